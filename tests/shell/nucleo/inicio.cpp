// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up: what the program shows before the user has done anything.
#include "support/quelvo_app.h"

#include <QScreen>
#include <QTest>

#include <QMdiArea>

using quelvo_test::QuelvoApp;

namespace {

// One expected menu entry. An ordinary command gives only its text and id, so its `estado` stays 0
// and the menu test then demands that it is neither greyed nor checked.
struct Item {
    const char* text; // UTF-8, the shortcuts after a tab
    // The command id, with two special values: separators carry 0, and entries that open a submenu
    // carry -1 cast to UINT, which is what GetMenuItemID answers for them.
    UINT id;
    // Compared for equality, not as a mask, so an extra flag on the real item fails too. The check
    // mark on 203 is not stored here; the menu test adds it.
    UINT estado = 0; // at start: checked, greyed, a separator
};

// A popup's index in the table is also its position on the menu bar, and the same holds for its
// items, so reordering entries here changes what the tests demand.
struct Popup {
    const char* text;
    std::vector<Item> items;
};

// The menu as the user must find it, item by item.
const std::vector<Popup> MenuEsperado = {
    {"&Arquivo",
     {{"Novo\tCtrl+N", 24339},
      {"Abrir ...\tCtrl+O", 220},
      {"Salvar\tCtrl+S", 221},
      {"Salvar Como ... \tCtrl+Shift+S", 222},
      {"", 0, MF_SEPARATOR},
      {"&Exportar Figura ...", 223},
      {"Exportar Figura com &Fundo ...", 224},
      {"Copiar Figura\tCtrl+C", 225},
      {"Exportar &Passos ...", 300, MF_GRAYED}, // no playback yet
      {"", 0, MF_SEPARATOR},
      {"Imprimir ...\tCtrl+P", 301},
      {"&Visualizar Impressão", 302},
      {"", 0, MF_SEPARATOR},
      {"A&brir Sessão ...", 227},
      {"Salvar &Sessão ...", 226},
      {"", 0, MF_SEPARATOR},
      {"Fechar Janela\tCtrl+W", 228}}},
    {"&Tipos",
     {{"Árvore de &Busca Binária", 203},
      {"Árvore &Verde-Amarela", 204},
      {"&Heap", 205},
      {"&Prefix Code Tree (Huffman's algorithm)", 206},
      {"B-&Tree", 207},
      {"Árvore &AVL", 270},
      {"Á&rvore B+ ...", 271},
      {"Árvore &Splay", 272},
      {"Tr&eap", 273},
      {"", 0, MF_SEPARATOR},
      {"&Manter as Chaves", 274}}},
    {"&Operações",
     {{"Inserção\tCtrl+I; Ctrl+Return; Ctrl+Enter", 101},
      {"Deleção\tCtrl+D", 102},
      {"Busca\tCtrl+F", 103},
      {"Sucessor\tCtrl+Right", 104},
      {"Antecessor\tCtrl+Left", 105},
      {"&Primeiro", 106},
      {"&Ultimo", 107},
      {"Em &Todas as Janelas", 108},
      {"Mostrar &Violação", 110},
      // Only for a prefix-code tree; the window at start holds a binary search tree.
      {"Tabela de &Códigos", 109, MF_GRAYED},
      {"Descrever Árvore\tCtrl+Shift+E", 350},
      {"", 0, MF_SEPARATOR},
      {"Desfazer\tCtrl+Z", 111, MF_GRAYED},
      {"Refazer\tCtrl+Shift+Z; Ctrl+Y", 112, MF_GRAYED},
      {"Desfazer &Em Todas as Janelas", 281, MF_GRAYED},
      {"Gerar Chaves ...\tCtrl+G", 113}}},
    {"&Configurações",
     {{"&Largura Arvore", 208},
      {"Desativa Arvores Tim&bradas", 209},
      {"A&justar Largura", 210},
      {"&Mostrar Passos", 211},
      {"", 0, MF_SEPARATOR},
      {"Ajustar à Ja&nela", 360},
      {"Aumentar Zoom\tCtrl++; Ctrl+=", 361},
      {"Diminuir Zoom\tCtrl+-", 362},
      {"Zoom 100 %\tCtrl+0", 363},
      {"", 0, MF_SEPARATOR},
      {"&Cores", static_cast<UINT>(-1), MF_POPUP},
      {"&Tamanho das Chaves", static_cast<UINT>(-1), MF_POPUP},
      {"&Idioma", static_cast<UINT>(-1), MF_POPUP}}},
    {"&Exercícios",
     {{"&Novo Exercício ...", 320}, {"Abrir &Código ...", 321}, {"&Folha para Imprimir ...", 322}}},
    // The toolbar shows: its item is checked.
    {"&Janelas",
     {{"&Lado a Lado", 24336},
      {"Em &Cascata", 24337},
      {"Comparar &Tipos", 260},
      {"", 0, MF_SEPARATOR},
      {"&Entrada de Dados", 280, MF_CHECKED}}},
    {"Aj&uda", {{"&Conteúdo\tF1", 201}, {"", 0, MF_SEPARATOR}, {"&Sobre ...", 250}}},
};

// `flags` decides how `item` is read: with MF_BYPOSITION it is a zero-based index, with
// MF_BYCOMMAND an id. Text beyond 127 bytes would be cut, so a longer entry in the table needs a
// larger buffer.
std::string MenuText(HMENU menu, UINT item, UINT flags) {
    char buffer[128];
    GetMenuString(menu, item, buffer, sizeof buffer, flags);
    // The menu hands out code page 1252, where ç is the single byte E7, while the table is UTF-8,
    // where it is C3 A7. Without the conversion every accented entry would compare as different.
    return Utf8FromCp1252(buffer);
}

// Same conversion as MenuText, for window titles, which are cut after 255 bytes.
std::string WindowText(HWND window) {
    char buffer[256];
    GetWindowText(window, buffer, sizeof buffer);
    return Utf8FromCp1252(buffer);
}

} // namespace

TEST_F(QuelvoApp, StartsWithTreeWindowOneHoldingAnEmptyBinarySearchTree) {
    const auto janelas = Janelas();
    // Fatal on purpose: the next line indexes the list.
    ASSERT_EQ(janelas.size(), 1u);
    CQuelvoArvore* j = janelas[0];
    EXPECT_EQ(j->NumeroDaJanela, 1);
    // The kind of tree is stored as the id of its command in the "&Tipos" popup; 203 is the binary
    // search tree.
    EXPECT_EQ(j->ArvoreSelecionada, 203);
    ASSERT_NE(j->ArvoreBinaria, nullptr);
    // An empty tree is an existing tree object with a null root, so the object is checked first
    // and its root after.
    EXPECT_EQ(j->ArvoreBinaria->Raiz, nullptr);
    EXPECT_EQ(j->FatorLargura, 1.0f);
    EXPECT_EQ(j->Timbrado, 1);
    // The tree window works with the toolbar's entry field, not one of its own.
    EXPECT_EQ(j->Entrada, ferramentas->Entrada);
    // The trailing space belongs to the title, and it turns up again in the window list of the
    // first popup.
    EXPECT_EQ(WindowText(j->HWindow), "Arvore de Busca Binaria (1) ");
    EXPECT_EQ(frame->ActiveChild, j);
    EXPECT_STREQ(j->GetClassName(), "3d:MAIN");
    // The background and the kind of the next window start as the frame says.
    EXPECT_EQ(frame->Timbrado, 1);
    EXPECT_EQ(frame->ArvoreSelecionada, 203);
    EXPECT_EQ(frame->FileName, "SemNome.txt");
    EXPECT_EQ(frame->GetChildCount(), 1);
    ExpectOnlyPictures();
}

TEST_F(QuelvoApp, FrameCoversTheScreenAndOwnsTheToolbarAsItsFirstChild) {
    EXPECT_EQ(WindowText(frame->HWindow), "Quelvo de Árvores");
    EXPECT_EQ(frame->Attr.X, 0);
    EXPECT_EQ(frame->Attr.Y, 0);
    // Attr keeps the size asked for, the whole screen. The size really reached is checked below
    // against the available area, which leaves out panels and may be smaller.
    EXPECT_EQ(frame->Attr.W, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(frame->Attr.H, GetSystemMetrics(SM_CYSCREEN));
    // The platform's maximised state, not a size guessed before the decorations are known.
    QWidget* top = TopWidgetOf(frame->HWindow);
    EXPECT_TRUE(top->isMaximized());
    // The window system may apply the maximised geometry some time after the state is set, so this
    // polls until the two rectangles agree or the wait times out. The size is printed on failure.
    EXPECT_TRUE(QTest::qWaitFor([top] {
        return top->frameGeometry() == top->screen()->availableGeometry();
    })) << top->frameGeometry().width()
        << "x" << top->frameGeometry().height();
    ASSERT_FALSE(frame->ChildList().empty());
    EXPECT_EQ(frame->ChildList().front(), ferramentas);

    EXPECT_EQ(WindowText(ferramentas->HWindow), "Entrada de Dados");
    RECT r;
    GetClientRect(ferramentas->HWindow, &r);
    // A client rectangle starts at (0, 0), so right and bottom are the width and height. 416 is 13
    // button cells of 32 pixels.
    EXPECT_EQ(r.right, 416);
    EXPECT_EQ(r.bottom, 100);
    // At (4, 163) dialog units from the frame's client area, two pixels each.
    QWidget* toolbar = TopWidgetOf(ferramentas->HWindow);
    ASSERT_TRUE(toolbar->isVisible());
    // The toolbar is a top-level widget, so its pos() is in screen coordinates; the MDI area's
    // origin is mapped to the screen before subtracting.
    EXPECT_EQ(toolbar->pos() - MdiAreaOf(frame->HWindow)->mapToGlobal(QPoint(0, 0)),
              QPoint(8, 326));
    EXPECT_NE(Ambiente, nullptr);
}

TEST_F(QuelvoApp, PicturesAreLoadedBeforeAnyWindowAndKeptUntilTheEnd) {
    ASSERT_NE(FiguraDeFundo(), nullptr);
    ASSERT_NE(FiguraSobre(), nullptr);
    // The two pictures differ in size, so loading one in place of the other would show here.
    EXPECT_EQ(FiguraDeFundo()->Width(), 640);
    EXPECT_EQ(FiguraDeFundo()->Height(), 480);
    EXPECT_EQ(FiguraSobre()->Width(), 399);
    EXPECT_EQ(FiguraSobre()->Height(), 299);
}

TEST_F(QuelvoApp, MenuHoldsEveryPopupItemAndIdInOrder) {
    HMENU menu = GetMenu(frame->HWindow);
    ASSERT_NE(menu, nullptr);
    // The counts are checked fatally, here and per popup, before the loops use table indices as
    // menu positions.
    ASSERT_EQ(GetMenuItemCount(menu), static_cast<int>(MenuEsperado.size()));
    for (std::size_t p = 0; p < MenuEsperado.size(); ++p) {
        SCOPED_TRACE(MenuEsperado[p].text);
        EXPECT_EQ(MenuText(menu, static_cast<UINT>(p), MF_BYPOSITION), MenuEsperado[p].text);
        HMENU popup = GetSubMenu(menu, static_cast<int>(p));
        ASSERT_NE(popup, nullptr);
        const auto& items = MenuEsperado[p].items;
        // "Arquivo" and "Janelas" also list the open windows after their own items.
        if (p == 0 || MenuEsperado[p].text == std::string("&Janelas"))
            ASSERT_GE(GetMenuItemCount(popup), static_cast<int>(items.size()));
        else
            ASSERT_EQ(GetMenuItemCount(popup), static_cast<int>(items.size()));
        // Runs over the table's items only; window entries that follow them are left to the next
        // test.
        for (std::size_t i = 0; i < items.size(); ++i) {
            SCOPED_TRACE(items[i].text);
            EXPECT_EQ(GetMenuItemID(popup, static_cast<int>(i)), items[i].id);
            EXPECT_EQ(MenuText(popup, static_cast<UINT>(i), MF_BYPOSITION), items[i].text);
            // The only check mark is the kind of the one window; nothing to undo yet.
            EXPECT_EQ(GetMenuState(popup, static_cast<UINT>(i), MF_BYPOSITION),
                      (items[i].id == 203 ? MF_CHECKED : 0u) | items[i].estado);
        }
    }
}

TEST_F(QuelvoApp, FirstPopupListsTheOpenWindowsFromId3841) {
    HMENU arquivo = GetSubMenu(GetMenu(frame->HWindow), 0);
    // After the popup's own items: a separator, then one item per window.
    const UINT n = static_cast<UINT>(MenuEsperado[0].items.size());
    // With the table's 17 items the popup has 19: the separator at position 17 and window 1 at 18.
    ASSERT_EQ(GetMenuItemCount(arquivo), static_cast<int>(n + 2));
    EXPECT_EQ(GetMenuState(arquivo, n, MF_BYPOSITION), MF_SEPARATOR);
    EXPECT_EQ(GetMenuItemID(arquivo, static_cast<int>(n + 1)), 3841u);
    EXPECT_EQ(MenuText(arquivo, n + 1, MF_BYPOSITION), "&1 Arvore de Busca Binaria (1) ");
    EXPECT_EQ(GetMenuState(arquivo, n + 1, MF_BYPOSITION), MF_CHECKED);

    // 24339 is "Novo". The list is read again through the same popup handle, so it has to be
    // updated in place.
    frame->RouteCommand(24339);
    quelvo_test::Pump();
    ASSERT_EQ(GetMenuItemCount(arquivo), static_cast<int>(n + 3));
    EXPECT_EQ(GetMenuItemID(arquivo, static_cast<int>(n + 2)), 3842u);
    EXPECT_EQ(MenuText(arquivo, n + 2, MF_BYPOSITION), "&2 Arvore de Busca Binaria (2) ");
    EXPECT_EQ(GetMenuState(arquivo, n + 2, MF_BYPOSITION), MF_CHECKED);
    // The mark follows the active window: opening the second one takes it away from the first.
    EXPECT_EQ(GetMenuState(arquivo, n + 1, MF_BYPOSITION), 0u);

    // Choosing the first entry on screen makes window 1 active again.
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, 3841));
    quelvo_test::Pump();
    EXPECT_EQ(Ativa(), Janelas()[0]);
    EXPECT_EQ(GetMenuState(arquivo, n + 1, MF_BYPOSITION), MF_CHECKED);
}
