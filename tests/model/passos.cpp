// SPDX-License-Identifier: GPL-3.0-or-later

// The steps every tree kind tells its observer: the hand-worked tables, the captions, searches
// that tell exactly the nodes they visit, and steps after the window's rotations.
#include "ambiente.h"
#include "support/passos_casos.h"
#include "support/tree_dump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using passos_casos::Caso;
using passos_casos::CGravador;

class StepTables : public ::testing::TestWithParam<Caso> {};

TEST_P(StepTables, TellTheStepsWorkedOutByHand) {
    const Caso& c = GetParam();
    auto arvore = passos_casos::Prepara(c);
    CGravador g;
    passos_casos::Executa(c, *arvore, g);
    EXPECT_EQ(g.Completas, c.esperado);
    EXPECT_EQ(arvore->Observador, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Kinds, StepTables, ::testing::ValuesIn(passos_casos::Casos()),
                         [](const auto& info) { return std::string(info.param.nome); });

// A prefix-code node as the forest shows it: "a:5" for a leaf, the count for an inner node.
std::string NoDaFloresta(const CNo* No) {
    // The key of every node in this tree is a count; the character is taken from Satelite.Indice
    // only for a leaf.
    if (No->EFolha())
        return std::string(1, static_cast<char>(No->Satelite.Indice)) + ":" +
               std::to_string(No->Chave);
    return std::to_string(No->Chave);
}

TEST(PrefixBuildSteps, ShowTheForestInTheOrderTheHeapYieldsIt) {
    CPrefix t;
    CGravador g;
    t.Observador = &g;
    for (unsigned char c : std::string("abracadabra"))
        t.Insere(c);
    EXPECT_TRUE(g.Passos.empty()) << "counting a character is told by the build";
    t.Insere(0);
    t.Observador = nullptr;
    std::vector<std::string> florestas;
    for (const SPasso& p : g.Passos) {
        std::string f;
        for (const CNo* No : p.Floresta) {
            // Piece by piece: "" or " " plus a temporary trips GCC 12's -Wrestrict at -O3.
            if (!f.empty())
                f += ' ';
            f += NoDaFloresta(No);
        }
        florestas.push_back(f);
    }
    EXPECT_EQ(florestas,
              (std::vector<std::string>{
                  "a:5", "a:5 b:2", "a:5 b:2 c:1", "a:5 b:2 c:1 d:1", "a:5 b:2 c:1 d:1 r:2",
                  // the two joined, then the rest as the heap would yield it
                  "c:1 d:1 r:2 b:2 a:5", "r:2 2 b:2 a:5", "b:2 4 a:5", "a:5 6",
                  "", // the root
                  "", // the codes read off the tree
              }));
    // Every node a step names is one of the finished tree's: the leaves made for the count
    // are the leaves the tree keeps.
    const auto nos = tree_dump::PreOrder(t.Raiz);
    for (const SPasso& p : g.Passos)
        for (const CNo* No : p.Nos) {
            if (No != nullptr) {
                EXPECT_NE(std::find(nos.begin(), nos.end(), No), nos.end());
            }
        }
}

TEST(PrefixSearch, FindsTheLeafOfTheCharacterAndItsCode) {
    CPrefix t;
    for (unsigned char c : std::string("abracadabra"))
        t.Insere(c);
    t.Insere(0);
    struct Busca {
        char c;
        int contido;
    };
    // The captions of these searches are tested with the others (tests/render/legendas).
    for (const Busca& b : {Busca{'a', 1}, Busca{'r', 1}, Busca{'d', 1}, Busca{'z', 0},
                           // a control code the text lacks
                           Busca{'\5', 0}}) {
        CGravador g;
        t.Observador = &g;
        EXPECT_EQ(t.EstaContido(static_cast<unsigned char>(b.c)), b.contido) << b.c;
        t.Observador = nullptr;
        ASSERT_FALSE(g.Passos.empty());
        EXPECT_EQ(g.Passos.back().Tipo, b.contido ? EPasso::Encontrado : EPasso::Ausente);
        CNo* achado = t.Procura(static_cast<unsigned char>(b.c));
        if (b.contido) {
            ASSERT_NE(achado, nullptr);
            EXPECT_TRUE(achado->EFolha());
            EXPECT_EQ(achado->Satelite.Indice, static_cast<unsigned char>(b.c));
        } else {
            EXPECT_EQ(achado, nullptr);
        }
    }
    // A count is not a character: 5 (the count of a) finds nothing.
    EXPECT_EQ(t.EstaContido(5), 0);
}

// The path a binary-search descent takes, computed here from the links.
std::vector<const CNo*> Caminho(const CNo* x, std::int16_t k) {
    std::vector<const CNo*> out;
    while (x != nullptr) {
        // Only real nodes enter the path: for an absent key it ends at the last node met, not at
        // the empty place below it.
        out.push_back(x);
        if (x->Chave == k)
            break;
        x = k < x->Chave ? x->FilhoEsq : x->FilhoDir;
    }
    return out;
}

// Every node a step of the search names, in order, without repeating the last one.
std::vector<const CNo*> NosVisitados(const CGravador& g) {
    std::vector<const CNo*> out;
    // A closing step that names the same node as the step before adds nothing, and a step with no
    // node in its first slot is skipped. What is left can be compared with a path worked out from
    // the links.
    for (const SPasso& p : g.Passos)
        if (p.Nos[0] != nullptr && (out.empty() || out.back() != p.Nos[0]))
            out.push_back(p.Nos[0]);
    return out;
}

TEST(SearchSteps, NameExactlyTheNodesOnTheSearchPathAfterRandomRotations) {
    // The fixed seed makes every run use the same trees, so a failure can be repeated.
    std::mt19937 rng(20261222);
    for (int rodada = 0; rodada < 40; ++rodada) {
        CArvoreBinaria t;
        // Keys are drawn from 121 values for 40 insertions, so the searches below meet both keys
        // that are present and keys that are not.
        std::uniform_int_distribution<int> chave(-60, 60);
        for (int i = 0; i < 40; ++i)
            t.Insere(chave(rng));
        // Rotations about random nodes reshape the tree; the descent follows what is there.
        for (int i = 0; i < 15; ++i) {
            CNo* n = t.Busca(t.Raiz, chave(rng));
            if (i % 2 == 0)
                t.LeftRotate(n);
            else
                t.RightRotate(n);
        }
        for (int i = 0; i < 10; ++i) {
            const std::int16_t k = static_cast<std::int16_t>(chave(rng));
            CGravador g;
            t.Observador = &g;
            const int achou = t.EstaContido(k);
            t.Observador = nullptr;
            // Computed after the rotations and from the same links the search followed, so it
            // expects the present shape and not the one the insertions left.
            const auto caminho = Caminho(t.Raiz, k);
            ASSERT_EQ(NosVisitados(g), caminho) << "key " << k;
            ASSERT_FALSE(g.Passos.empty());
            EXPECT_EQ(g.Passos.back().Tipo, achou ? EPasso::Encontrado : EPasso::Ausente);
            // Every step but the last must be a comparison, since the last gives the verdict.
            // Writing j + 1 < size() avoids subtracting from an unsigned size.
            for (std::size_t j = 0; j + 1 < g.Passos.size(); ++j) {
                const SPasso& p = g.Passos[j];
                ASSERT_EQ(p.Tipo, EPasso::Compara);
                // Lado is the side the descent takes: -1 for left when the key is smaller, 1 for
                // right.
                EXPECT_EQ(p.Lado, k < p.Nos[0]->Chave ? -1 : 1);
            }
        }
    }
}

// A heap's search path: every node in level order up to the first one holding the key.
std::vector<const CNo*> CaminhoEmNivel(const CNo* raiz, std::int16_t k) {
    // One vector serves as both queue and answer. It is walked by index because push_back may move
    // its storage, which would invalidate an iterator.
    std::vector<const CNo*> fila;
    if (raiz != nullptr)
        fila.push_back(raiz);
    for (std::size_t i = 0; i < fila.size(); ++i) {
        if (fila[i]->Chave == k) {
            // Drops the nodes queued but not yet visited. In [10] [20 30] [40 50], looking for 30
            // stops at index 2 with 40 and 50 already queued, and the cut leaves 10, 20, 30. An
            // absent key leaves every node in the list.
            fila.resize(i + 1);
            break;
        }
        for (const CNo* f : {fila[i]->FilhoEsq, fila[i]->FilhoDir})
            if (f != nullptr)
                fila.push_back(f);
    }
    return fila;
}

TEST(SearchSteps, HeapSearchNamesEveryNodeInLevelOrderUpToTheKey) {
    std::mt19937 rng(1312);
    for (int rodada = 0; rodada < 40; ++rodada) {
        CHeap h;
        std::uniform_int_distribution<int> chave(-40, 40);
        for (int i = 0; i < 30; ++i)
            h.Insere(chave(rng));
        for (int i = 0; i < 6; ++i) {
            // Rotations can put a smaller key below a greater one, so the search may not skip a
            // subtree by comparing keys and has to go level by level.
            CNo* n = tree_dump::NoAleatorio(h, rng);
            if (i % 2 == 0)
                h.LeftRotate(n);
            else
                h.RightRotate(n);
        }
        for (int i = 0; i < 10; ++i) {
            const auto k = static_cast<std::int16_t>(chave(rng));
            CGravador g;
            h.Observador = &g;
            const int achou = h.EstaContido(k);
            h.Observador = nullptr;
            ASSERT_EQ(NosVisitados(g), CaminhoEmNivel(h.Raiz, k)) << "key " << k;
            ASSERT_FALSE(g.Passos.empty());
            EXPECT_EQ(g.Passos.back().Tipo, achou ? EPasso::Encontrado : EPasso::Ausente);
            // Only the kind of step is checked, with no Lado, as a walk in level order does not
            // choose a side.
            for (std::size_t j = 0; j + 1 < g.Passos.size(); ++j)
                ASSERT_EQ(g.Passos[j].Tipo, EPasso::Compara);
        }
    }
}

TEST(SearchSteps, BTreeSearchNamesTheNodesOfTheDescent) {
    std::mt19937 rng(2026);
    for (int grau : {2, 3, 5}) {
        CBTree t(grau);
        std::uniform_int_distribution<int> chave(-200, 200);
        for (int i = 0; i < 150; ++i)
            t.Insere(chave(rng));
        // Some of these keys are absent and delete nothing; the others may borrow or merge, so the
        // searches also run over nodes reshaped by deletion.
        for (int i = 0; i < 40; ++i)
            t.Deleta(chave(rng));
        for (int i = 0; i < 40; ++i) {
            const auto k = static_cast<std::int16_t>(chave(rng));
            // The path, from the keys: the first key not less than k picks the child.
            std::vector<const CNo*> caminho;
            const CNoBTree* x = t.RaizB();
            for (;;) {
                caminho.push_back(x);
                int pos = 0;
                // Stops at the first key not less than k, or past the last key. In [20 | 40] the
                // key 30 gives pos 1, the child between the two.
                while (pos < x->QtdChaves && x->ChaveAt(pos) < k)
                    ++pos;
                // The path ends at the node holding the key or at a leaf; the node is already in
                // the list, so the leaf of a failed search counts as visited.
                if ((pos < x->QtdChaves && x->ChaveAt(pos) == k) || x->Folha)
                    break;
                x = x->FilhoEsq(pos);
            }
            CGravador g;
            t.Observador = &g;
            const int achou = t.EstaContido(k);
            t.Observador = nullptr;
            ASSERT_EQ(NosVisitados(g), caminho) << "key " << k << " degree " << grau;
            // There is a last step to read: the path holds at least the root, and the assertion
            // above has just matched it against the recorded steps.
            EXPECT_EQ(g.Passos.back().Tipo, achou ? EPasso::Encontrado : EPasso::Ausente);
        }
    }
}

TEST(RotationSteps, InsertionAfterARotationDescribesTheNewShape) {
    CArvoreBinaria t;
    tree_dump::InsertKeys(t, "50 30 70 20 40 60 80");
    CGravador g;
    t.Observador = &g;
    t.LeftRotate(t.Raiz); // 70 on top, 50 to its left with 30 and 60 below
    t.Insere(65);
    t.Observador = nullptr;
    EXPECT_EQ(g.Linhas, (std::vector<std::string>{"rotaciona-esq 50,70", "compara 70", "compara 50",
                                                  "compara 60", "liga 65,60"}));
}

// Keeps the colour every node had after the last step, and checks that each "recolore" says
// exactly which of its nodes changed colour since then.
class CCores : public CObservadorPassos {
public:
    void Passo(const CArvoreBinaria& arvore, const SPasso& p) override {
        std::map<const CNo*, ECor> agora;
        for (const CNo* n : tree_dump::PreOrder(arvore.Raiz))
            agora[n] = static_cast<const CNoVA*>(n)->Cor;
        if (p.Tipo == EPasso::Recolore) {
            ++Recolore;
            for (int i = 0; i < 3; ++i) {
                if (p.Nos[i] == nullptr) {
                    EXPECT_EQ(p.Mudaram & (1 << i), 0);
                    continue;
                }
                const auto antes = Antes.find(p.Nos[i]);
                ASSERT_NE(antes, Antes.end());
                const bool mudou = antes->second != agora[p.Nos[i]];
                EXPECT_EQ((p.Mudaram & (1 << i)) != 0, mudou) << "key " << p.Nos[i]->Chave;
                Inalterados += mudou ? 0 : 1;
            }
        }
        Antes = std::move(agora);
    }
    std::map<const CNo*, ECor> Antes;
    int Recolore = 0, Inalterados = 0;
};

TEST(StepData, RecolouringSaysWhichNodesChangedColour) {
    std::mt19937 rng(2323);
    std::uniform_int_distribution<int> chave(0, 60);
    CCores cores;
    for (int rodada = 0; rodada < 30; ++rodada) {
        CArvoreVA t;
        t.Observador = &cores;
        cores.Antes.clear();
        for (int i = 0; i < 40; ++i)
            t.Insere(chave(rng));
        for (int i = 0; i < 40; ++i)
            t.Deleta(chave(rng));
        t.Observador = nullptr;
    }
    EXPECT_GT(cores.Recolore, 100);
    // Some rule named a node that already had the colour it gives (the deletion's case 4).
    EXPECT_GT(cores.Inalterados, 0);
}

// The data a caption is made from: the colour of the first node recoloured, the median of a
// split, the keys a borrowing moves, the uncle named even when the rule recolours it.
TEST(StepData, CarryWhatTheCaptionsNeed) {
    CArvoreVA t;
    tree_dump::InsertKeys(t, "30 20 40");
    CGravador g;
    t.Observador = &g;
    t.Insere(10);
    t.Observador = nullptr;
    ASSERT_GE(g.Passos.size(), 4u);
    EXPECT_EQ(g.Passos[3].Tipo, EPasso::Recolore);
    EXPECT_EQ(g.Passos[3].Valor, AMARELO);
    EXPECT_EQ(g.Passos[3].Caso, 1);
    EXPECT_EQ(g.Passos[3].Mudaram, 7);
    ASSERT_NE(g.Passos[3].Outros[0], nullptr);
    EXPECT_EQ(g.Passos[3].Outros[0]->Chave, 40);

    CBTree b(2);
    tree_dump::InsertKeys(b, "10 20 30");
    CGravador h;
    b.Observador = &h;
    b.Insere(40);
    b.Observador = nullptr;
    ASSERT_FALSE(h.Passos.empty());
    EXPECT_EQ(h.Passos[0].Valor, 20);

    CBTree e(2);
    tree_dump::InsertKeys(e, "10 20 30 40 50 60 15");
    CGravador k;
    e.Observador = &k;
    e.Deleta(30);
    e.Observador = nullptr;
    const auto emprestimo = std::find_if(k.Passos.begin(), k.Passos.end(), [](const SPasso& p) {
        return p.Tipo == EPasso::EmprestaEsq;
    });
    ASSERT_NE(emprestimo, k.Passos.end());
    EXPECT_EQ(emprestimo->Valor, 20);  // down from the parent
    EXPECT_EQ(emprestimo->Valor2, 15); // up from the sibling
    EXPECT_EQ(emprestimo->Caso, 3);
    EXPECT_EQ(emprestimo->SubCaso, 'a');
}

TEST(StepCaptions, MarkingRepeatsNoStep) {
    CArvoreBinaria t;
    tree_dump::InsertKeys(t, "50 30 70");
    if (Ambiente == nullptr)
        Ambiente = new CAmbiente(-1);
    CGravador g;
    t.Observador = &g;
    HDC dc = CreateRasterDC(200, 100);
    // Marking has to find the node with key 30, but that lookup must not reach the observer as a
    // search would. The surface is only needed for the call and is deleted right after it.
    t.Marca(dc, 30, nullptr);
    DeleteDC(dc);
    t.Observador = nullptr;
    EXPECT_TRUE(g.Linhas.empty());
    // Shows that the silence above is not for want of work: the node was found and marked.
    EXPECT_EQ(t.Marcado->Chave, 30);
}

} // namespace
