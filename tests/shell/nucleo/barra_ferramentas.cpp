// SPDX-License-Identifier: GPL-3.0-or-later

// The toolbar: the description band under the pointer, the pressed look of a button, and the
// entry field's limits.
#include "support/quelvo_app.h"

#include "barra_estado.h"

#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTimer>

#include <cstring>
#include <functional>

using quelvo_test::Pump;
using quelvo_test::QuelvoApp;

namespace {

class Toolbar : public QuelvoApp {
public:
    // The frame's status bar message in UTF-8.
    std::string Estado() const { return Utf8FromCp1252(MensagemEstado(frame->HWindow)); }

protected:
    HWND Window() const { return ferramentas->HWindow; }

    void Move(int x, int y) const {
        Mouse(Window(), QEvent::MouseMove, x, y);
        Pump();
    }

    // The toolbar's picture with `texto` written where the band is, as the band must show it.
    static QImage WithDescription(const QImage& base, const char* texto) {
        HDC dc = CreateRasterDC(base.width(), base.height());
        HBITMAP bitmap = CreateBitmapFromImage(base);
        HDC memory = CreateCompatibleDC(dc);
        HBITMAP before = SelectObject(memory, bitmap);
        BitBlt(dc, 0, 0, base.width(), base.height(), memory, 0, 0, SRCCOPY);
        SelectObject(memory, before);
        DeleteDC(memory);
        DeleteObject(bitmap);
        SetTextColor(dc, RGB(50, 50, 50));
        SetBkMode(dc, TRANSPARENT);
        TextOut(dc, 2, 34, texto, static_cast<int>(std::strlen(texto)));
        QImage out = GdiSurfaceImage(dc)->copy();
        DeleteDC(dc);
        return out;
    }

    // Repaints the toolbar from its template, as a fresh window.
    void Restore() const {
        InvalidateRect(Window(), nullptr, TRUE);
        UpdateWindow(Window());
    }

    static int DarkGreyPixels(const QImage& image) {
        int n = 0;
        for (int y = 34; y < 54; ++y)
            for (int x = 2; x < 102; ++x)
                n += quelvo_test::PixelOf(image, x, y) == RGB(50, 50, 50) ? 1 : 0;
        return n;
    }

    QPlainTextEdit* Edit() const { return EditWidgetOf(EntradaWindow()); }

    void Type(const QString& text) const {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(Edit(), &press);
        }
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             const QString& text = {}) const {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(Edit(), &press);
    }
};

const char* const Descricoes[13] = {"Inserir",
                                    "Deletar",
                                    "Buscar",
                                    "Desfazer",
                                    "Refazer",
                                    "Gerar Chaves",
                                    "Mostrar Passos",
                                    "Exportar Figura",
                                    "Em Todas as Janelas",
                                    "",
                                    "",
                                    "",
                                    "Ajuda"};

} // namespace

TEST_F(Toolbar, BandDescribesTheButtonAtTheCentreOfItsCell) {
    const QImage pristine = quelvo_test::Image(Window());
    ASSERT_EQ(DarkGreyPixels(pristine), 0);
    for (int botao = 0; botao < 13; ++botao) {
        SCOPED_TRACE(botao);
        Restore();
        ASSERT_EQ(quelvo_test::Image(Window()), pristine);
        Move(32 * botao + 16, 16);
        const QImage shown = quelvo_test::Image(Window());
        EXPECT_EQ(shown, WithDescription(pristine, Descricoes[botao]));
        EXPECT_EQ(DarkGreyPixels(shown) > 0, Descricoes[botao][0] != '\0');
        // Moving again inside the zone writes the same text over itself: nothing changes.
        Move(32 * botao + 17, 17);
        EXPECT_EQ(quelvo_test::Image(Window()), shown);
        // Leaving the zone empties the band.
        Move(32 * botao + 2, 16);
        EXPECT_EQ(quelvo_test::Image(Window()), pristine);
    }
    ExpectOnlyPictures();
}

// The pointer jumping from one button's zone straight into another's: the band shows only the
// new description.
TEST_F(Toolbar, BandShowsOnlyTheNewDescriptionWhenThePointerJumps) {
    const QImage pristine = quelvo_test::Image(Window());
    const int saltos[][2] = {{1, 0}, {0, 2}, {2, 12}, {12, 1}, {1, 5}};
    for (const auto& salto : saltos) {
        SCOPED_TRACE(std::to_string(salto[0]) + " to " + std::to_string(salto[1]));
        Move(32 * salto[0] + 16, 16);
        Move(32 * salto[1] + 16, 16);
        EXPECT_EQ(quelvo_test::Image(Window()), WithDescription(pristine, Descricoes[salto[1]]));
    }
}

TEST_F(Toolbar, InnerZoneOfACellRunsFrom6To24AcrossAnd8To28Down) {
    const QImage pristine = quelvo_test::Image(Window());
    struct Ponto {
        int x, y;
        bool mostra;
    };
    const Ponto pontos[] = {{6, 8, true},   {24, 28, true},  {5, 16, false}, {25, 16, false},
                            {16, 7, false}, {16, 29, false}, {38, 8, true},  {38, 40, false}};
    for (const Ponto& p : pontos) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        Restore();
        Move(p.x, p.y);
        EXPECT_EQ(quelvo_test::Image(Window()) != pristine, p.mostra);
    }
}

TEST_F(Toolbar, PressedLookShiftsTheFaceAndReleaseRestoresTheCell) {
    const QImage before = quelvo_test::Image(Window());
    const int qual = 1;
    ferramentas->DC = GetDC(Window());
    ferramentas->DCMemoria = CreateCompatibleDC(ferramentas->DC);
    ferramentas->BitMapMemoria = CreateCompatibleBitmap(ferramentas->DC, 416, 100);
    ferramentas->Antes = SelectObject(ferramentas->DCMemoria, ferramentas->BitMapMemoria);
    ferramentas->Aperta(qual);
    ReleaseDC(Window(), ferramentas->DC);

    const QImage pressed = quelvo_test::Image(Window());
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 416; ++x) {
            const int cx = x - 32 * qual;
            const bool moved = cx >= 4 && cx < 30 && y >= 4 && y < 26;
            // The 26 x 22 face at (2, 3) of the cell lands at (4, 4); the rest keeps its pixels.
            const QRgb expected = moved ? before.pixel(x - 2, y - 1) : before.pixel(x, y);
            ASSERT_EQ(pressed.pixel(x, y), expected) << x << "," << y;
        }

    ferramentas->Desaperta(qual);
    EXPECT_EQ(quelvo_test::Image(Window()), before);
    SelectObject(ferramentas->DCMemoria, ferramentas->Antes);
    DeleteObject(ferramentas->BitMapMemoria);
    DeleteDC(ferramentas->DCMemoria);
    ferramentas->DCMemoria = nullptr;
    ExpectOnlyPictures();
}

TEST_F(Toolbar, EntryFieldRefusesThe150thTypedCharacter) {
    Type(QString(149, QChar('7')));
    EXPECT_EQ(Estado(), "");
    Type(QStringLiteral("7"));
    EXPECT_EQ(GetWindowTextLength(EntradaWindow()), 149);
    EXPECT_EQ(Texto(), std::string(149, '7'));
    // The refused key is told, not only beeped.
    EXPECT_EQ(Estado(), "O campo de entrada está cheio: ele aceita até 149 caracteres");
    // Deleting one makes room for one.
    Key(Qt::Key_Backspace);
    Type(QStringLiteral("12"));
    EXPECT_EQ(Texto(), std::string(148, '7') + "1");
}

TEST_F(Toolbar, EntryFieldLimitsPastingButNotTheProgram) {
    Type(QString(145, QChar('1')));
    // A number cut at the limit would be another number: a paste keeps whole pieces only.
    QGuiApplication::clipboard()->setText(QStringLiteral("2345678"));
    Key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Texto(), std::string(145, '1'));
    EXPECT_EQ(Estado(), "Colado só o que cabe no campo (149 caracteres): 1 pedaço ficou de fora");
    struct Colagem {
        const char* colado;
        const char* fica;
        const char* estado;
    };
    const Colagem colagens[] = {
        {" 2 34 56 7", " 2 ",
         "Colado só o que cabe no campo (149 caracteres): 3 pedaços ficaram de fora"},
        {" 2\n3 4", " 2\r\n",
         "Colado só o que cabe no campo (149 caracteres): 2 pedaços ficaram de fora"},
        {" 234", " 234", ""},
    };
    for (const Colagem& c : colagens) {
        SCOPED_TRACE(c.colado);
        MostraMensagemEstado(frame->HWindow, "");
        SetWindowText(EntradaWindow(), std::string(145, '1').c_str());
        Key(Qt::Key_End, Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.colado));
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Texto(), std::string(145, '1') + c.fica);
        EXPECT_EQ(Estado(), c.estado);
    }

    // Text the program sets is not limited (a search answer, a file loaded).
    const std::string longo(300, '9');
    SetWindowText(EntradaWindow(), longo.c_str());
    EXPECT_EQ(GetWindowTextLength(EntradaWindow()), 300);
    Type(QStringLiteral("0"));
    EXPECT_EQ(GetWindowTextLength(EntradaWindow()), 300);
}

TEST_F(Toolbar, EnterStartsANewLineAndRunsNoCommand) {
    Type(QStringLiteral("5"));
    Key(Qt::Key_Return);
    Type(QStringLiteral("3"));
    // A line end reads as two characters and counts as two against the limit.
    EXPECT_EQ(Texto(), "5\r\n3");
    EXPECT_EQ(Janelas().at(0)->ArvoreBinaria->Raiz, nullptr);
    Type(QString(144, QChar('1')));
    EXPECT_EQ(GetWindowTextLength(EntradaWindow()), 148);
    Key(Qt::Key_Return);
    EXPECT_EQ(GetWindowTextLength(EntradaWindow()), 148);
    Type(QStringLiteral("1"));
    EXPECT_EQ(GetWindowTextLength(EntradaWindow()), 149);
}

TEST_F(Toolbar, EntryFieldKeepsTheWindows1252Text) {
    Escreve("ação");
    EXPECT_EQ(Texto(), "ação");
    EXPECT_EQ(Edit()->toPlainText(), QStringLiteral("ação"));
    Key(Qt::Key_End);
    // A character the 8-bit set has not reads as '?'.
    Type(QStringLiteral("\u4e2d"));
    EXPECT_EQ(Texto(), "ação?");
}

namespace {

// What the screen shows of a widget: its window's backing store, the pixels the window system
// gets, not the program's own image.
QImage OnScreen(QWidget* widget, const QRect& part) {
    auto* store = dynamic_cast<QImage*>(widget->window()->backingStore()->paintDevice());
    if (store == nullptr)
        return {};
    const qreal ratio = store->devicePixelRatio();
    const QPoint at = widget->mapTo(widget->window(), part.topLeft());
    return store->copy(QRectF(at * ratio, QSizeF(part.size()) * ratio).toRect());
}

// Runs `act` when a help window is shown: the help button's command is still running then.
class WhenHelpShows : public QObject {
public:
    explicit WhenHelpShows(std::function<void()> act) : act_(std::move(act)) {
        qApp->installEventFilter(this);
    }
    ~WhenHelpShows() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QTextBrowser*>(watched) != nullptr)
            act_();
        return false;
    }

private:
    std::function<void()> act_;
};

} // namespace

TEST_F(Toolbar, ThePressedButtonIsOnScreenWhileItsCommandRuns) {
    QWidget* barra = ClientWidgetOf(Window());
    const QRect celula(32 * 12, 0, 32, 32); // "Ajuda"
    Pump();
    const QImage solto = OnScreen(barra, celula);
    ASSERT_FALSE(solto.isNull());
    QImage durante, desenhado;
    {
        WhenHelpShows quando([&] {
            durante = OnScreen(barra, celula);
            desenhado = quelvo_test::Image(Window()).copy(celula);
        });
        ClicaFerramenta(celula.x() + 16, 16);
    }
    ASSERT_FALSE(durante.isNull()) << "the help button opened no help";
    EXPECT_NE(desenhado, solto.convertToFormat(desenhado.format())) << "the press was drawn";
    EXPECT_EQ(durante.convertToFormat(desenhado.format()), desenhado)
        << "what was drawn is what the screen shows";
    Pump();
    EXPECT_EQ(OnScreen(barra, celula), solto) << "released again";
}

TEST_F(Toolbar, UndoAndRedoButtonsTakeTheLastCommandBackAndForth) {
    CQuelvoArvore* j = Ativa();
    Escreve("10 20");
    ClicaFerramenta(16, 16); // "Inserir"
    ASSERT_EQ(quelvo_test::InOrder(j->ArvoreBinaria->Raiz), "10 20");
    ClicaFerramenta(32 * 3 + 16, 16);
    EXPECT_EQ(quelvo_test::InOrder(j->ArvoreBinaria->Raiz), "");
    ClicaFerramenta(32 * 4 + 16, 16);
    EXPECT_EQ(quelvo_test::InOrder(j->ArvoreBinaria->Raiz), "10 20");
    ExpectOnlyPictures();
}

TEST_F(Toolbar, GenerateKeysButtonFillsTheEntryFieldFromItsDialog) {
    Escreve("");
    bool aberto = false;
    QTimer::singleShot(0, [&aberto] {
        auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Gerar Chaves"));
        aberto = true;
        dialogo->accept();
    });
    ClicaFerramenta(32 * 5 + 16, 16);
    EXPECT_TRUE(aberto);
    EXPECT_FALSE(Texto().empty());
    // Nothing is inserted: the keys only wait in the field.
    EXPECT_EQ(Ativa()->ArvoreBinaria->Raiz, nullptr);
}

TEST_F(Toolbar, StepsAndEveryWindowButtonsSwitchTheirMenuItems) {
    HMENU menu = GetMenu(frame->HWindow);
    for (const auto& [botao, comando] :
         {std::pair{6, cm::MostraPassos}, std::pair{8, cm::EmTodas}}) {
        SCOPED_TRACE(botao);
        ASSERT_EQ(GetMenuState(menu, comando, MF_BYCOMMAND) & MF_CHECKED, 0u);
        ClicaFerramenta(32 * botao + 16, 16);
        EXPECT_EQ(GetMenuState(menu, comando, MF_BYCOMMAND) & MF_CHECKED,
                  static_cast<UINT>(MF_CHECKED));
        ClicaFerramenta(32 * botao + 16, 16);
        EXPECT_EQ(GetMenuState(menu, comando, MF_BYCOMMAND) & MF_CHECKED, 0u);
    }
}
