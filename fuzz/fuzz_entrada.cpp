// SPDX-License-Identifier: GPL-3.0-or-later

// The entry text: any bytes, at most 999 as the entry field holds, turned into keys the way the
// tree window does it and handed to every kind (inserted, searched, then deleted one by
// one), and handed as characters, then 0, to the prefix-code tree. After each kind's pass its
// invariants hold; the search trees and the B-trees end empty.
#include "ambiente.h"
#include "arvobina.h"
#include "arvoreva.h"
#include "btree.h"
#include "chaves.h"
#include "heap.h"
#include "prefix.h"
#include "support/btree_dump.h"
#include "support/tree_dump.h"
#include "support/verifica.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMaxTexto = 999;

[[noreturn]] void Falha(const std::string& texto, const std::string& porque) {
    std::fprintf(stderr, "\n*** entry text of %zu bytes: %s\n", texto.size(), porque.c_str());
    std::abort();
}

// The keys the text must give, found another way: the pieces between runs of white space,
// each read by from_chars (a '+' taken off first) and kept when the whole piece is a number in
// 16 bits.
std::vector<std::int16_t> ChavesEsperadas(const std::string& texto) {
    static constexpr char Brancos[] = " \t\n\v\f\r\xA0";
    std::vector<std::int16_t> chaves;
    std::size_t inicio = 0;
    while ((inicio = texto.find_first_not_of(Brancos, inicio)) != std::string::npos) {
        std::size_t fim = texto.find_first_of(Brancos, inicio);
        if (fim == std::string::npos)
            fim = texto.size();
        std::string peca = texto.substr(inicio, fim - inicio);
        inicio = fim;
        if (peca.size() > 1 && peca[0] == '+' && peca[1] != '-')
            peca.erase(0, 1);
        long long valor = 0;
        const auto [ptr, erro] = std::from_chars(peca.data(), peca.data() + peca.size(), valor);
        if (erro == std::errc() && ptr == peca.data() + peca.size() && valor >= -32768 &&
            valor <= 32767)
            chaves.push_back(static_cast<std::int16_t>(valor));
    }
    return chaves;
}

std::vector<std::int16_t> Ordenadas(std::vector<std::int16_t> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Insert every key, check, search the text's key, delete every key by key, check. The search
// trees answer EstaContido exactly; the heap's binary descent may miss a key it holds.
void PorTipo(const std::string& texto, const std::vector<std::int16_t>& chaves, CArvoreBinaria& t,
             const char* nome, bool buscaExata, bool (*valida)(CArvoreBinaria&, std::string*),
             std::vector<std::int16_t> (*conteudo)(CArvoreBinaria&)) {
    std::string why;
    for (std::int16_t k : chaves)
        t.Insere(k);
    if (!valida(t, &why))
        Falha(texto, std::string(nome) + " after insertion: " + why);
    if (conteudo(t) != Ordenadas(chaves))
        Falha(texto, std::string(nome) + " does not hold the keys inserted");

    std::multiset<std::int16_t> restantes(chaves.begin(), chaves.end());
    const std::int16_t busca = chaves.empty() ? 0 : chaves.front();
    const int contido = t.EstaContido(busca);
    if (buscaExata ? contido != (restantes.count(busca) > 0 ? 1 : 0)
                   : (contido == 1 && restantes.count(busca) == 0))
        Falha(texto, std::string(nome) + ": EstaContido(" + std::to_string(busca) + ") is " +
                         std::to_string(contido));

    for (std::int16_t k : chaves) {
        const int tinha = t.EstaContido(k);
        if (buscaExata && tinha != 1)
            Falha(texto, std::string(nome) + " lost key " + std::to_string(k));
        t.Deleta(k);
        if (tinha == 1)
            restantes.erase(restantes.find(k));
    }
    if (!valida(t, &why))
        Falha(texto, std::string(nome) + " after deletion: " + why);
    const std::vector<std::int16_t> sobra = conteudo(t);
    if (!std::equal(sobra.begin(), sobra.end(), restantes.begin(), restantes.end()))
        Falha(texto, std::string(nome) + " does not hold the keys left after the deletions");
    if (buscaExata && !sobra.empty())
        Falha(texto, std::string(nome) + " is not empty after deleting every key");
}

std::vector<std::int16_t> ChavesBinarias(CArvoreBinaria& t) {
    std::vector<std::int16_t> v;
    for (const CNo* n : tree_dump::PreOrder(t.Raiz))
        v.push_back(n->Chave);
    return Ordenadas(v);
}

std::vector<std::int16_t> ChavesB(CArvoreBinaria& t) {
    return btree_dump::Chaves(static_cast<CBTree&>(t));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (Ambiente == nullptr)
        Ambiente = new CAmbiente(-1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // What the entry field hands over: at most 999 bytes, up to the first zero.
    std::string texto(reinterpret_cast<const char*>(data), std::min(size, kMaxTexto));
    texto.resize(std::char_traits<char>::length(texto.c_str()));

    std::vector<std::int16_t> chaves;
    SeparaChaves(texto.c_str(), [&chaves](std::int16_t k) { chaves.push_back(k); });
    if (chaves != ChavesEsperadas(texto))
        Falha(texto, "the keys differ from the whole numbers between runs of white space");

    // A search looks for the first of those keys.
    const std::optional<std::int16_t> busca = ChaveDeBusca(texto.c_str());
    if (busca != (chaves.empty() ? std::nullopt : std::optional<std::int16_t>(chaves.front())))
        Falha(texto, "the search key differs from the first key");

    {
        CArvoreBinaria t;
        PorTipo(
            texto, chaves, t, "binaria", true,
            [](CArvoreBinaria& a, std::string* why) {
                return Cumpre(VerificaBinaria(a, false), why);
            },
            ChavesBinarias);
    }
    {
        CArvoreVA t;
        PorTipo(
            texto, chaves, t, "verde-amarela", true,
            [](CArvoreBinaria& a, std::string* why) {
                return Cumpre(VerificaVA(static_cast<CArvoreVA&>(a)), why);
            },
            ChavesBinarias);
    }
    {
        // The heap keeps its order through insertions; a deletion by key below the root may
        // leave a key above a greater one, so only the shape is checked at the end.
        CHeap t;
        PorTipo(
            texto, chaves, t, "heap", false,
            [](CArvoreBinaria& a, std::string* why) {
                return Cumpre(VerificaHeap(static_cast<CHeap&>(a)), why, {regra::OrdemHeap});
            },
            ChavesBinarias);
    }
    for (int grau : {2, 3, 20}) {
        CBTree t(grau);
        PorTipo(
            texto, chaves, t, "b-tree", true,
            [](CArvoreBinaria& a, std::string* why) {
                return Cumpre(VerificaBTree(static_cast<CBTree&>(a)), why);
            },
            ChavesB);
    }
    {
        // The heap's order, checked after the insertions alone.
        CHeap t;
        for (std::int16_t k : chaves)
            t.Insere(k);
        std::string why;
        if (!Cumpre(VerificaHeap(t), &why))
            Falha(texto, "heap order after insertion: " + why);
    }

    // The prefix-code tree gets every character as its code, then 0; then, as the window's
    // deletion does with nothing marked, every key of the split text by key.
    CPrefix p;
    std::array<int, 256> contagens{};
    for (char c : texto) {
        const auto codigo = static_cast<unsigned char>(c);
        ++contagens[codigo];
        p.Insere(codigo);
    }
    p.Insere(0);
    std::string why;
    if (!Cumpre(VerificaPrefix(p, contagens), &why))
        Falha(texto, "prefix: " + why);
    // Its search looks for the leaf of the text's first character: found exactly when the text
    // holds that character, and the leaf counts it as often as the text does.
    const int primeiro = texto.empty() ? 0 : static_cast<unsigned char>(texto[0]);
    const int achou = p.EstaContido(primeiro);
    if (achou != (primeiro != 0 ? 1 : 0))
        Falha(texto, "prefix: EstaContido of the first character is " + std::to_string(achou));
    if (achou == 1) {
        const CNo* folha = nullptr;
        for (const CNo* n : tree_dump::PreOrder(p.Raiz))
            if (n->EFolha() && n->Satelite.Indice == primeiro)
                folha = n;
        if (folha == nullptr || folha->Chave != contagens[static_cast<std::size_t>(primeiro)])
            Falha(texto, "prefix: the first character's leaf is missing or miscounted");
    }
    for (std::int16_t k : chaves)
        p.Deleta(k);
    why = tree_dump::CheckLinks(p);
    if (!why.empty())
        Falha(texto, "prefix after deletion: " + why);
    return 0;
}
