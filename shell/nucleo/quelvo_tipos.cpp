// The tree window's kinds (binary search tree, green-yellow, heap, prefix code, B-tree), the
// rotations about the marked node, and the deletion of a marked node that knows the B-tree's
// multi-key nodes.
#include "quelvo.h"

#include "arvoreva.h"
#include "btree.h"
#include "chaves.h"
#include "comandos.h"
#include "heap.h"
#include "messagebox.h"
#include "prefix.h"
#include "tinputdialog.h"
#include "tocador.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

std::optional<int> PerguntaGrauMinimo(TWindowsObject& janela, const char* Sugerido) {
    static const std::string Titulo = Cp1252FromUtf8("Qual o Grau Mínimo ?");
    static const std::string Pergunta = Cp1252FromUtf8("Entre com um valor de 2 a 20");
    static const std::string TituloAviso = Cp1252FromUtf8("Grau Mínimo");
    static const std::string Aviso = Cp1252FromUtf8("O grau mínimo deve estar entre 2 e 20.");
    // The field starts with the suggestion; after a refusal, with what was typed.
    char buffer[20] = "";
    std::snprintf(buffer, sizeof buffer, "%s", Sugerido != nullptr ? Sugerido : "");
    for (;;) {
        const int resultado = janela.GetModule()->ExecDialog(
            new TInputDialog(&janela, Titulo.c_str(), Pergunta.c_str(), buffer, sizeof buffer));
        if (resultado != IDOK)
            return std::nullopt;
        // One whole number, read as every key is read; anything more is refused.
        Ignorados resto;
        const std::optional<std::int16_t> grau = ChaveDeBusca(buffer, &resto);
        if (grau && resto.Vazio() && *grau >= CBTree::GrauMinimoMin &&
            *grau <= CBTree::GrauMinimoMax)
            return *grau;
        janela.GetModule()->ExecDialog(new TMessageBox(&janela, Aviso.c_str(), TituloAviso.c_str(),
                                                       MB_OK | MB_ICONEXCLAMATION));
    }
}

namespace {

// What every kind command does: the old tree goes with its nodes and its mark, the new empty
// one takes its place, then the caption, the menu marks and a repaint (with erase when Apaga).
void TrocaArvore(CQuelvoArvore& janela, CArvoreBinaria* Nova, int Comando, const char* Titulo,
                 BOOL Apaga) {
    janela.EncerraPassos();
    delete janela.ArvoreBinaria;
    janela.ArvoreBinaria = Nova;
    janela.SetCaption(Titulo);
    janela.AjustaMenu(Comando);
    InvalidateRect(janela.HWindow, nullptr, Apaga);
}

} // namespace

void CQuelvoArvore::TrataBinaria(TMessage& /*Msg*/) {
    char titulo[64];
    std::snprintf(titulo, sizeof titulo, "Arvore de Busca Binaria (%i) ", NumeroDaJanela);
    TrocaArvore(*this, new CArvoreBinaria, cm::Binaria, titulo, TRUE);
}

void CQuelvoArvore::TrataVA(TMessage& /*Msg*/) {
    char titulo[64];
    std::snprintf(titulo, sizeof titulo, "Arvore Verde-Amarela (%i) ", NumeroDaJanela);
    TrocaArvore(*this, new CArvoreVA, cm::VA, titulo, FALSE);
}

void CQuelvoArvore::TrataHeap(TMessage& /*Msg*/) {
    char titulo[64];
    std::snprintf(titulo, sizeof titulo, "Heap (%i) ", NumeroDaJanela);
    TrocaArvore(*this, new CHeap, cm::Heap, titulo, FALSE);
}

void CQuelvoArvore::TrataPrefix(TMessage& /*Msg*/) {
    char titulo[64];
    std::snprintf(titulo, sizeof titulo, "Prefix Code Tree (%i) ", NumeroDaJanela);
    TrocaArvore(*this, new CPrefix, cm::Prefix, titulo, FALSE);
}

void CQuelvoArvore::TrataBTree(TMessage& Msg) {
    // The field starts with the degree of the B-tree the window has, else with the smallest.
    const auto* atual = dynamic_cast<const CBTree*>(ArvoreBinaria);
    const std::string sugerido =
        std::to_string(atual != nullptr ? atual->GrauMinimo : CBTree::GrauMinimoMin);
    const std::optional<int> grau = PerguntaGrauMinimo(*this, sugerido.c_str());
    if (!grau) {
        // Cancel keeps the tree the window has; a window still being made has none and starts
        // with a binary search tree, so that no window is ever without a tree.
        if (ArvoreBinaria == nullptr)
            TrataBinaria(Msg);
        return;
    }
    TrocaPorBTree(*grau);
}

void CQuelvoArvore::TrocaPorBTree(int Grau) {
    char titulo[64];
    std::snprintf(titulo, sizeof titulo, "B-Tree GM=%i (%i)", Grau, NumeroDaJanela);
    TrocaArvore(*this, new CBTree(Grau), cm::BTree, titulo, FALSE);
}

// The rotations use only the binary links, so they reshape a heap or a prefix-code tree
// regardless of its rules; a B-tree node has no binary children and nothing turns.
void CQuelvoArvore::TrataSucessor(TMessage& /*Msg*/) {
    CPassosDoComando passos(*this);
    if (ArvoreBinaria != nullptr) {
        Avisa(PorQueNaoGira(false));
        ArvoreBinaria->LeftRotate(ArvoreBinaria->Marcado);
    }
    InvalidateRect(HWindow, nullptr, TRUE);
}

void CQuelvoArvore::TrataAnterior(TMessage& /*Msg*/) {
    CPassosDoComando passos(*this);
    if (ArvoreBinaria != nullptr) {
        Avisa(PorQueNaoGira(true));
        ArvoreBinaria->RightRotate(ArvoreBinaria->Marcado);
    }
    InvalidateRect(HWindow, nullptr, TRUE);
}

std::string CQuelvoArvore::PorQueNaoGira(bool direita) const {
    const CNo* x = ArvoreBinaria->Marcado;
    if (dynamic_cast<const CBTree*>(ArvoreBinaria) != nullptr)
        return Cp1252FromUtf8("Uma B-Tree não tem rotações");
    if (x == nullptr)
        return Cp1252FromUtf8("Nenhum nó marcado: clique num nó para girar a árvore em torno dele");
    // The left rotation lifts the right child, the right rotation the left one.
    if ((direita ? x->FilhoEsq : x->FilhoDir) != nullptr)
        return {};
    char linha[128];
    std::snprintf(
        linha, sizeof linha, "%s %d %s",
        Cp1252FromUtf8(direita ? "Rotação à direita impossível:" : "Rotação à esquerda impossível:")
            .c_str(),
        x->Chave,
        Cp1252FromUtf8(direita ? "não tem filho à esquerda" : "não tem filho à direita").c_str());
    return linha;
}

void CQuelvoArvore::DeletaMarcado() {
    CNo* marcado = ArvoreBinaria->Marcado;
    if (auto* btree = dynamic_cast<CBTree*>(ArvoreBinaria)) {
        // A B-tree node is never removed whole: its keys go one by one, each by key, and the
        // node they leave may be merged away on the way. Take the keys before the first one
        // changes the tree.
        const auto* no = static_cast<const CNoBTree*>(marcado);
        std::vector<int> chaves;
        for (int i = 0; i < no->QtdChaves; ++i)
            chaves.push_back(no->ChaveAt(i));
        marcado->Marcado = 0;
        btree->Marcado = nullptr;
        for (const int chave : chaves)
            btree->Deleta(chave);
        return;
    }
    ArvoreBinaria->Deleta(marcado);
    ArvoreBinaria->Marcado = nullptr;
}
