// SPDX-License-Identifier: GPL-3.0-or-later

// "Primeiro" and "Ultimo" in the tree window: the node of the smallest or the largest key found,
// marked and named in the status bar, its walk played when "Mostrar Passos" is on.
#include "quelvo.h"

#include "bmais.h"
#include "btree.h"
#include "chaves.h"
#include "comandos.h"
#include "extensao.h"
#include "extremos.h"
#include "traducao.h"

#include <cstdio>
#include <string>

namespace {

// The status bar's line (Windows-1252) for the node found.
std::string Descreve(const CQuelvoArvore& janela, const CNo* no, bool ultimo) {
    char linha[96];
    // In a prefix-code tree the node stands for a character: Satelite.Indice is its code and Chave
    // its count, so an "e" counted 12 times reads "e" (12). A space is spelled out, being hard to
    // see between quotes.
    if (janela.ArvoreSelecionada == cm::Prefix) {
        const auto c = static_cast<unsigned char>(no->Satelite.Indice);
        const std::string caractere = c == ' ' ? Cp1252FromUtf8(Traduz("Arvore", "espaço"))
                                               : std::string("\"") + static_cast<char>(c) + '"';
        return Cp1252FromUtf8(Argumentos(ultimo ? Traduz("Arvore", "Última folha: %1 (%2)")
                                                : Traduz("Arvore", "Primeira folha: %1 (%2)"),
                                         {caractere, std::to_string(no->Chave)}));
    }
    int chave = no->Chave;
    // A multi-key node is found whole, so the key is picked inside it: of 3, 7 and 9 in a B+ leaf,
    // index 0 gives 3 and QtdChaves - 1 = 2 gives 9.
    if (const auto* b = dynamic_cast<const CNoBTree*>(no))
        chave = ultimo ? b->MaximoChave() : b->ChaveAt(0);
    else if (const auto* bm = dynamic_cast<const CNoBMais*>(no))
        chave = bm->ChaveAt(ultimo ? bm->QtdChaves - 1 : 0);
    // A heap's last position need not hold its largest key, so the wording differs.
    if (janela.ArvoreSelecionada == cm::Heap && ultimo)
        std::snprintf(linha, sizeof linha, "%s: %d",
                      Cp1252FromUtf8(Traduz("Arvore", "Última posição do heap")).c_str(), chave);
    else
        std::snprintf(linha, sizeof linha, "%s: %d",
                      Cp1252FromUtf8(ultimo ? Traduz("Arvore", "Maior chave")
                                            : Traduz("Arvore", "Menor chave"))
                          .c_str(),
                      chave);
    return linha;
}

} // namespace

void CQuelvoArvore::MarcaExtremo(bool ultimo) {
    if (ArvoreBinaria == nullptr)
        return;
    CComandoDaJanela comando(*this);
    CNo* no = Extremo(*ArvoreBinaria, ultimo);
    if (no == nullptr) {
        const std::string Vazia = Cp1252FromUtf8(Traduz("Arvore", "A árvore está vazia"));
        Avisa(Vazia);
        return;
    }
    HDC DC = DCDeMarca();
    // The old mark goes first: were the same node found again, clearing afterwards would take off
    // the new mark.
    ArvoreBinaria->Desmarca(DC, Scroller);
    no->Marcado = 1;
    // Kept in step with the node's flag, since rotations and DeletaMarcado start from this
    // pointer.
    ArvoreBinaria->Marcado = no;
    no->Mostra(DC, Scroller);
    // At a zoom other than 100 % this drops the kept recording and asks for the repaint that shows
    // the mark.
    LiberaDCDeMarca(DC);
    Avisa(Descreve(*this, no, ultimo));
}

void CQuelvoArvore::TrataPrimeiro(TMessage& /*Msg*/) {
    MarcaExtremo(false);
}

void CQuelvoArvore::TrataUltimo(TMessage& /*Msg*/) {
    MarcaExtremo(true);
}
