// SPDX-License-Identifier: GPL-3.0-or-later

#include "tipos_arvore.h"

#include "bmais.h"
#include "btree.h"
#include "comandos.h"
#include "gdi.h"

#include <QCoreApplication>

#include <cstdio>
#include <vector>

namespace {

// One row a kind. The captions are the program's own, unaccented as they always were.
constexpr STipoArvore Tipos[] = {
    {.Comando = cm::Binaria,
     .Tipo = ETipoArvore::Binaria,
     .Titulo = QT_TRANSLATE_NOOP("Tipos", "Arvore de Busca Binaria (%i) "),
     .Nome = QT_TRANSLATE_NOOP("Tipos", "Árvore de Busca Binária"),
     .ApagaAoTrocar = true,
     .Ordenada = true,
     .Ajuda = QT_TRANSLATE_NOOP("Tipos", "árvore de busca binária, quando omitido")},
    {.Comando = cm::VA,
     .Tipo = ETipoArvore::VA,
     .Titulo = QT_TRANSLATE_NOOP("Tipos", "Arvore Verde-Amarela (%i) "),
     .Nome = QT_TRANSLATE_NOOP("Tipos", "Árvore Verde-Amarela"),
     .Ordenada = true,
     .Ajuda = QT_TRANSLATE_NOOP("Tipos", "verde-amarela")},
    {.Comando = cm::Heap,
     .Tipo = ETipoArvore::Heap,
     .Titulo = QT_TRANSLATE_NOOP("Tipos", "Heap (%i) "),
     .Nome = QT_TRANSLATE_NOOP("Tipos", "Heap")},
    {.Comando = cm::Prefix,
     .Tipo = ETipoArvore::Prefix,
     .Titulo = QT_TRANSLATE_NOOP("Tipos", "Prefix Code Tree (%i) "),
     .Nome = QT_TRANSLATE_NOOP("Tipos", "Prefix Code Tree"),
     .Texto = true,
     .Ajuda = QT_TRANSLATE_NOOP("Tipos", "código de prefixo, algoritmo de Huffman")},
    {.Comando = cm::BTree,
     .Tipo = ETipoArvore::BTree,
     .Titulo = QT_TRANSLATE_NOOP("Tipos", "B-Tree GM=%i (%i)"),
     .Nome = QT_TRANSLATE_NOOP("Tipos", "B-Tree GM="),
     .TemGrau = true,
     .GrauMinimo = CBTree::GrauMinimoMin,
     .GrauMaximo = CBTree::GrauMinimoMax,
     .SemRotacoes = QT_TRANSLATE_NOOP("Tipos", "a árvore B não tem rotações"),
     .Ajuda = QT_TRANSLATE_NOOP("Tipos", "árvore B")},
    // The captions of the kinds added later in Windows-1252: "\xC1" is "Á".
    {.Comando = cm::AVL,
     .Tipo = ETipoArvore::AVL,
     .Titulo = QT_TRANSLATE_NOOP("Tipos", "Árvore AVL (%i)"),
     .Nome = QT_TRANSLATE_NOOP("Tipos", "Árvore AVL"),
     .Ordenada = true,
     .Ajuda = QT_TRANSLATE_NOOP("Tipos", "árvore AVL")},
    {.Comando = cm::BMais,
     .Tipo = ETipoArvore::BMais,
     .Titulo = QT_TRANSLATE_NOOP("Tipos", "Árvore B+ GM=%i (%i)"),
     .Nome = QT_TRANSLATE_NOOP("Tipos", "Árvore B+ GM="),
     .TemGrau = true,
     .GrauMinimo = CBMais::GrauMinimoMin,
     .GrauMaximo = CBMais::GrauMinimoMax,
     .SemRotacoes = QT_TRANSLATE_NOOP("Tipos", "a árvore B+ não tem rotações"),
     .Ajuda = QT_TRANSLATE_NOOP("Tipos", "árvore B+")},
    {.Comando = cm::Splay,
     .Tipo = ETipoArvore::Splay,
     .Titulo = QT_TRANSLATE_NOOP("Tipos", "Árvore Splay (%i)"),
     .Nome = QT_TRANSLATE_NOOP("Tipos", "Árvore Splay"),
     .Ordenada = true,
     .Ajuda = QT_TRANSLATE_NOOP("Tipos", "árvore splay")},
    {.Comando = cm::Treap,
     .Tipo = ETipoArvore::Treap,
     .Titulo = QT_TRANSLATE_NOOP("Tipos", "Treap (%i)"),
     .Nome = QT_TRANSLATE_NOOP("Tipos", "Treap"),
     .TemSemente = true,
     .Ordenada = true},
};

// Joins the short names in table order, with a comma between them and the translated " ou " before
// the last. With comAjuda, a row's translated help follows its name in brackets; rows whose Ajuda
// is null, such as Heap and Treap, give the bare name.
std::string Junta(bool comAjuda) {
    std::string s;
    const std::size_t n = std::size(Tipos);
    for (std::size_t i = 0; i < n; ++i) {
        // The separator goes in front of a name, so the first has none. With nine rows, i = 1 to 7
        // put ", " and i = 8, where i + 1 == n, puts " ou ".
        if (i > 0)
            s += i + 1 == n ? QCoreApplication::translate("Tipos", " ou ").toStdString() : ", ";
        s += NomeCurto(Tipos[i]);
        if (comAjuda && Tipos[i].Ajuda != nullptr)
            s += " (" + QCoreApplication::translate("Tipos", Tipos[i].Ajuda).toStdString() + ")";
    }
    return s;
}

} // namespace

// The minimum degree sits in the two B-tree classes, not in the base, hence the casts. A new kind
// with TemGrau set needs a cast here too, or NomeDoTipo would show the fallback 2 as its degree.
int GrauDaArvore(const CArvoreBinaria& arvore) {
    if (const auto* b = dynamic_cast<const CBTree*>(&arvore))
        return b->GrauMinimo;
    if (const auto* b = dynamic_cast<const CBMais*>(&arvore))
        return b->GrauMinimo;
    return 2;
}

// The span views the static table, so it stays valid for the whole run and nobody frees it.
std::span<const STipoArvore> TiposDeArvore() {
    return Tipos;
}

// Null tells the caller that the id is not a kind's: 270 finds the AVL row, 208 (FatorLargura)
// finds none.
const STipoArvore* TipoDoComando(unsigned comando) {
    for (const STipoArvore& t : Tipos)
        if (t.Comando == comando)
            return &t;
    return nullptr;
}

const STipoArvore& TipoDoModelo(ETipoArvore tipo) {
    for (const STipoArvore& t : Tipos)
        if (t.Tipo == tipo)
            return t;
    // A model without a row falls back to the first one, the binary search tree, so the reference
    // is valid for any value. Keep that row first.
    return Tipos[0];
}

const STipoArvore& TipoDe(const CArvoreBinaria& arvore) {
    return TipoDoModelo(TipoDaArvore(arvore));
}

// Compares characters, not pointers, and exactly, case included; an unknown name gives null.
const STipoArvore* TipoDeNome(std::string_view nome) {
    for (const STipoArvore& t : Tipos)
        if (nome == NomeCurto(t))
            return &t;
    return nullptr;
}

std::string NomesCurtos() {
    return Junta(false);
}

std::string NomesCurtosComAjuda() {
    return Junta(true);
}

std::string NomesComGrau() {
    // The kinds with a degree are gathered first because the place of " ou " depends on how many
    // there are, not on the table's size. With BTree and BMais alone, the two names are joined by
    // " ou " and no comma appears.
    std::vector<const char*> nomes;
    for (const STipoArvore& t : Tipos)
        if (t.TemGrau)
            nomes.push_back(NomeCurto(t));
    std::string s;
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        if (i > 0)
            s += i + 1 == nomes.size() ? QCoreApplication::translate("Tipos", " ou ").toStdString()
                                       : ", ";
        s += nomes[i];
    }
    return s;
}

std::unique_ptr<CArvoreBinaria> NovaArvoreDoTipo(const STipoArvore& tipo, int grau,
                                                 std::uint32_t semente) {
    // The unique_ptr takes ownership of the raw pointer at once.
    return std::unique_ptr<CArvoreBinaria>(NovaArvore(tipo.Tipo, grau, semente));
}

std::string TituloDoTipo(const STipoArvore& tipo, int numeroDaJanela, int grau) {
    // The translated caption is UTF-8 and becomes Windows-1252 before it serves as the printf
    // format. A translation must therefore keep the same %i marks in the same order.
    const std::string modelo =
        Cp1252FromUtf8(QCoreApplication::translate("Tipos", tipo.Titulo).toStdString());
    // Room for 63 characters and the terminator; snprintf cuts a longer caption.
    char titulo[64];
    // The degree comes before the window number, as in the captions: degree 3 in window 2 gives
    // "B-Tree GM=3 (2)".
    if (tipo.TemGrau)
        std::snprintf(titulo, sizeof titulo, modelo.c_str(), grau, numeroDaJanela);
    else
        std::snprintf(titulo, sizeof titulo, modelo.c_str(), numeroDaJanela);
    return titulo;
}

// Unlike the caption, the result is UTF-8 and has no window number. The Nome of a kind with a
// degree ends in "GM=", so the number is appended directly: "Árvore B+ GM=3".
std::string NomeDoTipo(const CArvoreBinaria& arvore) {
    const STipoArvore& tipo = TipoDe(arvore);
    std::string nome = QCoreApplication::translate("Tipos", tipo.Nome).toStdString();
    if (tipo.TemGrau)
        nome += std::to_string(GrauDaArvore(arvore));
    return nome;
}
