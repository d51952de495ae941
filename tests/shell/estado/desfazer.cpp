// SPDX-License-Identifier: GPL-3.0-or-later

// The undo stack of a tree window: exact states back and forth, the redo history dropped by a
// new command, and the two bounds (steps and memory), oldest first.
#include "desfazer.h"

#include <QAction>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A window whose whole state is a string, changed by "commands" that the test runs itself.
class Alvo : public CAlvoDesfazer {
public:
    SEstadoJanela EstadoAtual() const override {
        SEstadoJanela e;
        e.Tipo = tipo;
        e.Arvore = CompactaArvore(arvore);
        e.Fator = fator;
        return e;
    }
    void RestauraEstado(const SEstadoJanela& e) override {
        tipo = e.Tipo;
        arvore = ExpandeArvore(e.Arvore);
        fator = e.Fator;
        ++restauracoes;
    }
    // Runs a command: the state before it goes on the stack.
    void Faz(CHistorico& h, std::string nova, const QString& texto, float novoFator = 1.0f) {
        SEstadoJanela antes = EstadoAtual();
        arvore = std::move(nova);
        fator = novoFator;
        h.Empilha(new CComandoArvore(*this, std::move(antes), texto));
    }
    int tipo = 203;
    std::string arvore = "vazia";
    float fator = 1.0f;
    int restauracoes = 0;
};

TEST(Desfazer, VoltaEAvancaExatamente) {
    Alvo a;
    CHistorico h;
    a.Faz(h, "A", "Inserção de 35 40");
    EXPECT_EQ(a.restauracoes, 0); // pushing does not run the command again
    a.tipo = 204;
    a.Faz(h, "B", "Largura", 2.5f);
    h.undo();
    EXPECT_EQ(a.arvore, "A");
    EXPECT_EQ(a.tipo, 204);
    EXPECT_EQ(a.fator, 1.0f);
    h.undo();
    EXPECT_EQ(a.arvore, "vazia");
    EXPECT_FALSE(h.canUndo());
    h.redo();
    h.redo();
    EXPECT_EQ(a.arvore, "B");
    EXPECT_EQ(a.fator, 2.5f);
}

TEST(Desfazer, TextoDoItemDizOQueDesfaz) {
    Alvo a;
    CHistorico h;
    QAction* desfazer = h.createUndoAction(nullptr, QStringLiteral("Desfazer"));
    QAction* refazer = h.createRedoAction(nullptr, QStringLiteral("Refazer"));
    EXPECT_FALSE(desfazer->isEnabled());
    a.Faz(h, "A", QStringLiteral("Inserção de 35 40"));
    EXPECT_EQ(desfazer->text(), QStringLiteral("Desfazer Inserção de 35 40"));
    EXPECT_TRUE(desfazer->isEnabled());
    EXPECT_FALSE(refazer->isEnabled());
    h.undo();
    EXPECT_EQ(refazer->text(), QStringLiteral("Refazer Inserção de 35 40"));
    delete desfazer;
    delete refazer;
}

TEST(Desfazer, NovoComandoDescartaORefazer) {
    Alvo a;
    CHistorico h;
    a.Faz(h, "A", "1");
    a.Faz(h, "B", "2");
    h.undo();
    a.Faz(h, "C", "3");
    EXPECT_FALSE(h.canRedo());
    h.undo();
    EXPECT_EQ(a.arvore, "A");
}

TEST(Desfazer, NoMaximoDuzentosPassos) {
    Alvo a;
    CHistorico h;
    for (int i = 0; i < 250; ++i)
        a.Faz(h, std::to_string(i), "passo");
    EXPECT_EQ(h.count(), LimiteDePassos);
    while (h.canUndo())
        h.undo();
    EXPECT_EQ(a.arvore, "49"); // the 50 oldest steps went first
}

TEST(Desfazer, OrcamentoDeMemoriaEsqueceOsMaisVelhos) {
    Alvo a;
    CHistorico h;
    // States that do not compress: random bytes, 5 MiB each.
    std::string grande(5u << 20, '\0');
    unsigned x = 1;
    for (char& c : grande)
        c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    for (int i = 0; i < 20; ++i) {
        grande[0] = static_cast<char>(i);
        a.Faz(h, grande, "grande");
    }
    EXPECT_LE(h.Bytes(), OrcamentoDeMemoria);
    EXPECT_GT(h.Bytes(), OrcamentoDeMemoria / 2);
    // The newest steps still undo exactly.
    h.undo();
    EXPECT_EQ(a.arvore[0], 18);
}

// One command whose state alone passes the budget is the newest and stays undoable: the budget
// forgets older steps, never the one just done.
TEST(Desfazer, UmComandoMaiorQueOOrcamentoSegueDesfazivel) {
    Alvo a;
    CHistorico h;
    a.Faz(h, "pequena", "pequeno");
    // Random bytes do not compress: the state before the next command passes the budget alone.
    std::string enorme(OrcamentoDeMemoria + (1u << 20), '\0');
    unsigned x = 7;
    for (char& c : enorme)
        c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    a.arvore = enorme;
    a.Faz(h, "depois", "enorme");
    ASSERT_GT(h.Bytes(), OrcamentoDeMemoria);
    ASSERT_TRUE(h.canUndo());
    EXPECT_EQ(h.undoText(), QStringLiteral("enorme"));
    h.undo();
    EXPECT_EQ(a.arvore, enorme);
    h.redo();
    EXPECT_EQ(a.arvore, "depois");
}

} // namespace
