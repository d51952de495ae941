// SPDX-License-Identifier: GPL-3.0-or-later

// The tree window's kinds (the table of tipos_arvore.h) with "Manter as Chaves", the rotations
// about the marked node, and the deletion of a marked node that knows the multi-key nodes of the
// B-tree and B+ tree.
#include "quelvo.h"
#include "tipos_arvore.h"

#include "arvoreva.h"
#include "avl.h"
#include "bmais.h"
#include "btree.h"
#include "chaves.h"
#include "comandos.h"
#include "dono.h"
#include "extensao.h"
#include "heap.h"
#include "messagebox.h"
#include "prefix.h"
#include "tinputdialog.h"
#include "traducao.h"

#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

std::optional<int> PerguntaGrauMinimo(TWindowsObject& janela, const char* Sugerido) {
    const std::string Titulo = Cp1252FromUtf8(Traduz("Arvore", "Qual o Grau Mínimo ?"));
    const std::string Pergunta = Cp1252FromUtf8(Traduz("Arvore", "Entre com um valor de 2 a 20"));
    const std::string TituloAviso = Cp1252FromUtf8(Traduz("Arvore", "Grau Mínimo"));
    const std::string Aviso =
        Cp1252FromUtf8(Traduz("Arvore", "O grau mínimo deve estar entre 2 e 20."));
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

// Every key a tree of keys holds, in no particular order: a B-tree's in its nodes, a B+ tree's
// in its leaves (an inner node's keys are copies), the others' one a node.
std::vector<std::int16_t> ChavesDaArvore(const CArvoreBinaria& arvore) {
    std::vector<std::int16_t> chaves;
    if (const auto* bmais = dynamic_cast<const CBMais*>(&arvore)) {
        std::vector<const CNoBMais*> pilha{bmais->RaizB()};
        while (!pilha.empty()) {
            const CNoBMais* no = pilha.back();
            pilha.pop_back();
            if (no == nullptr)
                continue;
            if (no->Folha)
                for (int i = 0; i < no->QtdChaves; ++i)
                    chaves.push_back(no->ChaveAt(i));
            else
                for (int i = 0; i <= no->QtdChaves; ++i)
                    pilha.push_back(no->Filhos[i]);
        }
        return chaves;
    }
    if (const auto* btree = dynamic_cast<const CBTree*>(&arvore)) {
        std::vector<const CNoBTree*> pilha{btree->RaizB()};
        while (!pilha.empty()) {
            const CNoBTree* no = pilha.back();
            pilha.pop_back();
            if (no == nullptr)
                continue;
            for (int i = 0; i < no->QtdChaves; ++i)
                chaves.push_back(no->ChaveAt(i));
            if (!no->Folha)
                for (int i = 0; i <= no->QtdChaves; ++i)
                    pilha.push_back(no->Filhos[i]);
        }
        return chaves;
    }
    std::vector<const CNo*> pilha;
    if (arvore.Raiz != nullptr)
        pilha.push_back(arvore.Raiz);
    while (!pilha.empty()) {
        const CNo* no = pilha.back();
        pilha.pop_back();
        chaves.push_back(no->Chave);
        for (const CNo* filho : {no->FilhoEsq, no->FilhoDir})
            if (filho != nullptr)
                pilha.push_back(filho);
    }
    return chaves;
}

// What every kind command does: the old tree goes with its nodes and its mark, the new one
// takes its place (empty, or with "Manter as Chaves" the old one's keys inserted in their
// order), then the caption, the menu marks and a repaint (with erase when Apaga).
void TrocaArvore(CQuelvoArvore& janela, CArvoreBinaria* Nova, int Comando, const char* Titulo,
                 BOOL Apaga, bool Mantem) {
    janela.Interrompe();
    std::vector<std::int16_t> chaves;
    // The prefix-code tree holds characters and their counts, not keys: to or from it the new
    // tree starts empty.
    if (Mantem && janela.ArvoreBinaria != nullptr && dynamic_cast<CPrefix*>(Nova) == nullptr)
        chaves = janela.ChavesParaManter();
    delete janela.ArvoreBinaria;
    janela.ArvoreBinaria = Nova;
    for (const std::int16_t chave : chaves)
        Nova->Insere(chave);
    janela.OrdemDeInsercao = std::move(chaves);
    janela.SetCaption(Titulo);
    janela.AjustaMenu(Comando);
    InvalidateRect(janela.HWindow, nullptr, Apaga);
}

} // namespace

void CQuelvoArvore::TrataTipo(const STipoArvore& tipo) {
    if (!tipo.TemGrau) {
        TrocaPorTipo(tipo);
        return;
    }
    // The field starts with the degree of the B-tree or B+ tree the window has, else with the
    // smallest.
    int atual = CBTree::GrauMinimoMin;
    if (const auto* b = dynamic_cast<const CBTree*>(ArvoreBinaria))
        atual = b->GrauMinimo;
    else if (const auto* bm = dynamic_cast<const CBMais*>(ArvoreBinaria))
        atual = bm->GrauMinimo;
    const std::string sugerido = std::to_string(atual);
    const std::optional<int> grau = PerguntaGrauMinimo(*this, sugerido.c_str());
    if (!grau) {
        // Cancel keeps the tree the window has; a window still being made has none and starts
        // with a binary search tree, so that no window is ever without a tree.
        if (ArvoreBinaria == nullptr)
            TrocaPorTipo(TiposDeArvore().front());
        return;
    }
    TrocaPorTipo(tipo, *grau);
}

void CQuelvoArvore::TrocaPorTipo(const STipoArvore& tipo, int Grau) {
    TrocaArvore(*this, NovaArvoreDoTipo(tipo, Grau, SementeTreap).release(),
                static_cast<int>(tipo.Comando), TituloDoTipo(tipo, NumeroDaJanela, Grau).c_str(),
                tipo.ApagaAoTrocar ? TRUE : FALSE, Dono() != nullptr && Dono()->MantemAsChaves());
}

std::vector<std::int16_t> CQuelvoArvore::ChavesParaManter() const {
    if (ArvoreBinaria == nullptr || dynamic_cast<const CPrefix*>(ArvoreBinaria) != nullptr)
        return {};
    const std::vector<std::int16_t> tem = ChavesDaArvore(*ArvoreBinaria);
    std::multiset<std::int16_t> resto(tem.begin(), tem.end());
    std::vector<std::int16_t> chaves;
    for (const std::int16_t chave : OrdemDeInsercao)
        if (auto it = resto.find(chave); it != resto.end()) {
            chaves.push_back(chave);
            resto.erase(it);
        }
    chaves.insert(chaves.end(), resto.begin(), resto.end());
    return chaves;
}

void CQuelvoArvore::TrocaPorBTree(int Grau) {
    TrocaPorTipo(*TipoDoComando(cm::BTree), Grau);
}

const STipoArvore& CQuelvoArvore::Tipo() const {
    const STipoArvore* tipo = TipoDoComando(static_cast<unsigned>(ArvoreSelecionada));
    return tipo != nullptr ? *tipo : TiposDeArvore().front();
}

namespace {

// An AVL tree's heights follow the shape a rotation about its marked node gave it, so that the
// factors drawn are true and the rules show the balance the rotation broke.
void AjustaAlturasAVL(CArvoreBinaria* arvore) {
    if (auto* avl = dynamic_cast<CArvoreAVL*>(arvore))
        avl->AjustaAlturas(avl->Marcado);
}

} // namespace

// The rotations use only the binary links, so they reshape a heap or a prefix-code tree
// regardless of its rules; a B-tree node has no binary children and nothing turns.
void CQuelvoArvore::TrataSucessor(TMessage& /*Msg*/) {
    CComandoDaJanela comando(*this);
    if (ArvoreBinaria != nullptr) {
        Avisa(PorQueNaoGira(false));
        ArvoreBinaria->LeftRotate(ArvoreBinaria->Marcado);
        AjustaAlturasAVL(ArvoreBinaria);
    }
    InvalidateRect(HWindow, nullptr, TRUE);
}

void CQuelvoArvore::TrataAnterior(TMessage& /*Msg*/) {
    CComandoDaJanela comando(*this);
    if (ArvoreBinaria != nullptr) {
        Avisa(PorQueNaoGira(true));
        ArvoreBinaria->RightRotate(ArvoreBinaria->Marcado);
        AjustaAlturasAVL(ArvoreBinaria);
    }
    InvalidateRect(HWindow, nullptr, TRUE);
}

std::string CQuelvoArvore::PorQueNaoGira(bool direita) const {
    const CNo* x = ArvoreBinaria->Marcado;
    if (dynamic_cast<const CBTree*>(ArvoreBinaria) != nullptr)
        return Cp1252FromUtf8(Traduz("Arvore", "Uma B-Tree não tem rotações"));
    if (dynamic_cast<const CBMais*>(ArvoreBinaria) != nullptr)
        return Cp1252FromUtf8(Traduz("Arvore", "Uma Árvore B+ não tem rotações"));
    if (x == nullptr)
        return Cp1252FromUtf8(
            Traduz("Arvore", "Nenhum nó marcado: clique num nó para girar a árvore em torno dele"));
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
    if (auto* bmais = dynamic_cast<CBMais*>(ArvoreBinaria)) {
        // As in the B-tree, key by key; an inner node's keys are copies, and each takes one
        // key of that value out of the leaves.
        const auto* no = static_cast<const CNoBMais*>(marcado);
        std::vector<int> chaves(no->Chaves, no->Chaves + no->QtdChaves);
        marcado->Marcado = 0;
        bmais->Marcado = nullptr;
        for (const int chave : chaves)
            bmais->Deleta(chave);
        return;
    }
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
