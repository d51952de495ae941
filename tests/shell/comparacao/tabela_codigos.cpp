// SPDX-License-Identifier: GPL-3.0-or-later

// "Tabela de Códigos": a modeless window that shows the codes of a prefix-code tree window and
// follows it, with the figures of the text and a tab-separated copy.
#include "support/quelvo_app.h"

#include "barra_regras.h"
#include "comandos.h"
#include "prefix.h"
#include "tabela_codigos.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <string>
#include <vector>

using quelvo_test::Pump;
using quelvo_test::QuelvoApp;

namespace {

// The fixture drives the window through its menu as a user would and reads the results from the
// child widgets of the table. The helpers find those widgets by type, so a second grid or text box
// inside the table would make the lookups ambiguous.
class Tabela : public QuelvoApp {
protected:
    // A failed ASSERT returns only from this helper, so the calling test goes on; Abre still
    // counts the tables afterwards.
    void Escolhe(UINT id) {
        ASSERT_TRUE(ChooseMenuItem(frame->HWindow, id)) << id;
        Pump();
    }

    bool Habilitado(UINT id) const {
        return (GetMenuState(GetMenu(frame->HWindow), id, MF_BYCOMMAND) & MF_GRAYED) == 0;
    }

    // Looks only at direct children of the frame's top widget, so a table given another parent
    // would not be counted.
    std::vector<CTabelaCodigos*> Tabelas() const {
        std::vector<CTabelaCodigos*> out;
        for (QObject* o : TopWidgetOf(frame->HWindow)->children())
            if (auto* t = dynamic_cast<CTabelaCodigos*>(o))
                out.push_back(t);
        return out;
    }

    // Opens the table on a prefix-code tree of `texto`.
    CTabelaCodigos* Abre(const char* texto) {
        Escolhe(cm::Prefix);
        Escreve(texto);
        Escolhe(cm::Insere);
        Escolhe(cm::TabelaCodigos);
        const auto t = Tabelas();
        // Null stands for none as well as for more than one, so each test checks the pointer
        // before using it.
        return t.size() == 1 ? t[0] : nullptr;
    }

    // Row `i` must exist and have an item in every column, since the items are dereferenced
    // unchecked; tests assert the row count first.
    static std::vector<std::string> Linha(const CTabelaCodigos* t, int i) {
        const auto* grade = t->findChild<QTableWidget*>();
        std::vector<std::string> out;
        for (int c = 0; c < grade->columnCount(); ++c)
            out.push_back(grade->item(i, c)->text().toStdString());
        return out;
    }

    static int Linhas(const CTabelaCodigos* t) { return t->findChild<QTableWidget*>()->rowCount(); }

    static std::string Figuras(const CTabelaCodigos* t) {
        std::string s;
        // Hidden labels are skipped, so a message that no longer applies cannot satisfy a search.
        // The newline keeps the texts of two labels from running together.
        for (const QLabel* l : t->findChildren<QLabel*>())
            if (l->isVisibleTo(t))
                s += l->text().toStdString() + "\n";
        return s;
    }
};

TEST_F(Tabela, OnlyForAPrefixCodeTree) {
    EXPECT_FALSE(Habilitado(cm::TabelaCodigos));
    // Sends the command straight to the frame, past the greyed menu item.
    frame->MenuCommand(cm::TabelaCodigos); // even if it came: nothing opens
    Pump();
    EXPECT_TRUE(Tabelas().empty());
    Escolhe(cm::Prefix);
    EXPECT_TRUE(Habilitado(cm::TabelaCodigos));
    Escolhe(cm::Heap);
    EXPECT_FALSE(Habilitado(cm::TabelaCodigos));
}

TEST_F(Tabela, ShowsTheCodesAndFiguresAndFollowsTheTree) {
    CTabelaCodigos* t = Abre("abracadabra");
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->isModal());
    EXPECT_TRUE(t->isVisible());
    ASSERT_EQ(Linhas(t), 5);
    const std::vector<std::string> a = Linha(t, 0);
    EXPECT_EQ(a[0], "a");
    EXPECT_EQ(a[1], "5");
    // With counts 5, 2, 2, 1, 1 the other four characters join into a subtree of 6 before "a" is
    // merged, so "a" sits right below the root.
    EXPECT_EQ(a[2].size(), 1u);
    EXPECT_EQ(a[3], "1");
    const std::string f = Figuras(t);
    EXPECT_NE(f.find("Comprimento do texto: 11 caracteres"), std::string::npos) << f;
    EXPECT_NE(f.find("Sem compressão (8 bits por caractere): 88 bits"), std::string::npos) << f;
    // The merges weigh 2, 4, 6 and 11, which add up to 23 bits; 23/88 gives 26,1 % and 88/23 gives
    // 3,83.
    EXPECT_NE(f.find("Codificado: 23 bits"), std::string::npos) << f;
    EXPECT_NE(f.find("Taxa de compressão: 26,1 % do tamanho (3,83 : 1)"), std::string::npos) << f;
    EXPECT_NE(f.find("Entropia do texto (limite de Shannon): 2,040 bits"), std::string::npos) << f;
    EXPECT_EQ(t->findChild<QPlainTextEdit*>()->toPlainText().size(), 23);

    // Opening it again brings the same table forward.
    Escolhe(cm::TabelaCodigos);
    EXPECT_EQ(Tabelas().size(), 1u);

    // A new text, then a rotation: the table reads the tree again each time.
    Escreve("aab");
    Escolhe(cm::Insere);
    ASSERT_EQ(Linhas(t), 2);
    EXPECT_EQ(Linha(t, 0)[1], "2");
    Escreve("aaaabbc");
    Escolhe(cm::Insere);
    const std::string antes = Linha(t, 0)[2];
    // The rotation acts on the marked node. It changes the paths to the leaves but not the text,
    // so only a table that reads the tree again shows another code for "a".
    MarcaNo(*Ativa(), Ativa()->ArvoreBinaria->Raiz);
    Escolhe(cm::Anterior);
    EXPECT_NE(Linha(t, 0)[2], antes);

    // Another kind in its window, then the window gone: the table says so.
    Escolhe(cm::Binaria);
    EXPECT_EQ(Linhas(t), 0);
    EXPECT_NE(Figuras(t).find("não tem mais uma árvore de códigos"), std::string::npos);
    // The pointer `t` is still used after this: the table must outlive the tree window it follows.
    Ativa()->CloseWindow();
    Pump();
    EXPECT_NE(Figuras(t).find("foi fechada"), std::string::npos);
}

// A character of the text whose leaf was deleted has no code: its row says "?" and its length
// counts nothing.
TEST_F(Tabela, ACharacterWhoseLeafWasDeletedShowsAQuestionMark) {
    CTabelaCodigos* t = Abre("aaab");
    ASSERT_NE(t, nullptr);
    CNo* b = nullptr;
    // Goes down the left spine and looks at both children of each node; for "aaab" both leaves
    // hang from the root, so the first pass finds "b".
    for (CNo* n = Ativa()->ArvoreBinaria->Raiz; n != nullptr && b == nullptr; n = n->FilhoEsq)
        for (CNo* f : {n->FilhoEsq, n->FilhoDir})
            if (f != nullptr && f->EFolha() && f->Satelite.Indice == 'b')
                b = f;
    ASSERT_NE(b, nullptr);
    MarcaNo(*Ativa(), b);
    Escolhe(cm::Deleta);
    ASSERT_EQ(Linhas(t), 2);
    EXPECT_EQ(Linha(t, 1), (std::vector<std::string>{"b", "1", "?", "0"}));
    EXPECT_EQ(Linha(t, 0)[0], "a");
    EXPECT_NE(Linha(t, 0)[2], "?");
}

TEST_F(Tabela, OneCharacterTextHasAnEmptyCodeAndNoRatio) {
    CTabelaCodigos* t = Abre("zzz");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(Linhas(t), 1);
    // The only leaf is the root, so no branch gives a bit: 24 bits against 0, a ratio that would
    // divide by zero.
    EXPECT_EQ(Linha(t, 0), (std::vector<std::string>{"z", "3", "(vazio)", "0"}));
    const std::string f = Figuras(t);
    EXPECT_NE(f.find("Taxa de compressão: indefinida"), std::string::npos) << f;
    EXPECT_NE(f.find("código dele é vazio"), std::string::npos) << f;
    EXPECT_EQ(f.find("nan"), std::string::npos) << f;
    EXPECT_EQ(f.find("inf"), std::string::npos) << f;
}

TEST_F(Tabela, BlanksAndLineEndsShowVisibly) {
    // Counts are b 3, blank 2, and one each of tab (9), LF (10), CR (13) and "a" (97); CR and LF
    // stay separate rows.
    CTabelaCodigos* t = Abre("a b\r\nb \tb");
    ASSERT_NE(t, nullptr);
    std::vector<std::string> caracteres;
    for (int i = 0; i < Linhas(t); ++i)
        caracteres.push_back(Linha(t, i)[0]);
    // The most frequent first, equal counts by character code; the blank by its name.
    EXPECT_EQ(caracteres, (std::vector<std::string>{"b", "espaço", "⇥", "↵", "␍", "a"}));
}

TEST_F(Tabela, CopiarPutsTabSeparatedTextOnTheClipboard) {
    CTabelaCodigos* t = Abre("abracadabra");
    ASSERT_NE(t, nullptr);
    // Emptied first, so that text from an earlier copy cannot pass for this one.
    QApplication::clipboard()->clear();
    QPushButton* copiar = nullptr;
    for (QPushButton* b : t->findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("Copiar"))
            copiar = b;
    ASSERT_NE(copiar, nullptr);
    copiar->click();
    const std::string texto = QApplication::clipboard()->text().toStdString();
    // Both sides come from the same table, so this checks only the copying; the lines below check
    // the content.
    EXPECT_EQ(texto, TabelaComoTexto(t->Tabela()));
    std::vector<std::string> linhas;
    for (std::size_t ini = 0, fim; ini < texto.size(); ini = fim + 1) {
        fim = texto.find('\n', ini);
        if (fim == std::string::npos)
            fim = texto.size();
        linhas.push_back(texto.substr(ini, fim - ini));
    }
    // Heading, five characters and the blank separator: indexes 0 to 6 must exist before they are
    // read.
    ASSERT_GE(linhas.size(), 7u);
    EXPECT_EQ(linhas[0], "Caractere\tContagem\tCódigo\tComprimento");
    EXPECT_EQ(linhas[1].substr(0, 4), "a\t5\t");
    EXPECT_EQ(linhas[6], "");
    bool taxa = false;
    bool bits = false;
    for (const std::string& l : linhas) {
        taxa = taxa || l == "Taxa de compressão\t26,1 % do tamanho (3,83 : 1)";
        // The label with its tab takes 17 bytes, and the 23 code bits follow as one character
        // each.
        bits = bits || (l.rfind("Texto codificado\t", 0) == 0 && l.size() == 17 + 23);
    }
    EXPECT_TRUE(taxa);
    EXPECT_TRUE(bits);
}

} // namespace
