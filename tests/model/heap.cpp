// SPDX-License-Identifier: GPL-3.0-or-later

#include "heap.h"

#include "ambiente.h"
#include "prefix.h"
#include "support/small_stack.h"
#include "support/tree_dump.h"
#include "support/verifica.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// The keys level by level, e.g. "[1] [3 2] [5 9 8]"; "" for an empty heap.
std::string Niveis(const CNo* raiz) {
    std::string out;
    std::vector<const CNo*> nivel;
    if (raiz != nullptr)
        nivel.push_back(raiz);
    while (!nivel.empty()) {
        std::vector<const CNo*> proximo;
        out += out.empty() ? "[" : " [";
        for (std::size_t i = 0; i < nivel.size(); ++i) {
            if (i != 0)
                out += ' ';
            out += std::to_string(nivel[i]->Chave);
            if (nivel[i]->FilhoEsq != nullptr)
                proximo.push_back(nivel[i]->FilhoEsq);
            if (nivel[i]->FilhoDir != nullptr)
                proximo.push_back(nivel[i]->FilhoDir);
        }
        out += "]";
        nivel = std::move(proximo);
    }
    return out;
}

// Inserts the keys in order, each with its position in the list as Satelite.Indice, so that
// equal keys can be told apart.
void InsereNumerados(CHeap& h, const char* chaves) {
    std::int16_t i = 0;
    for (int k : tree_dump::ParseKeys(chaves)) {
        SSatelite s;
        s.Indice = i++;
        h.Insere(k, s);
    }
}

CNo* NoComChave(CHeap& h, int chave) {
    for (const CNo* n : tree_dump::PreOrder(h.Raiz))
        if (n->Chave == chave)
            return const_cast<CNo*>(n);
    return nullptr;
}

using tree_dump::NoAleatorio;

std::vector<int> ChavesOrdenadas(const CHeap& h) {
    std::vector<int> out;
    for (const CNo* n : tree_dump::PreOrder(h.Raiz))
        out.push_back(n->Chave);
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<int> Chaves(const std::multiset<std::int16_t>& m) {
    return {m.begin(), m.end()};
}

struct Insercao {
    const char* nome;
    const char* chaves;
    const char* niveis;
    int raizIndice; // Satelite.Indice of the root: which of equal keys stayed on top
};

class InsercaoHeap : public ::testing::TestWithParam<Insercao> {};

TEST_P(InsercaoHeap, NiveisAposInserir) {
    const Insercao& c = GetParam();
    CHeap h;
    InsereNumerados(h, c.chaves);
    EXPECT_EQ(Niveis(h.Raiz), c.niveis);
    EXPECT_EQ(h.Raiz->Satelite.Indice, c.raizIndice);
    std::string why;
    EXPECT_TRUE(Cumpre(VerificaHeap(h), &why)) << why;
}

// An equal key stops the climb: the first of two equal keys keeps the root.
INSTANTIATE_TEST_SUITE_P(
    Casos, InsercaoHeap,
    ::testing::Values(Insercao{"seis_chaves", "5 3 8 1 9 2", "[1] [3 2] [5 9 8]", 3},
                      Insercao{"tres_repetido_para_abaixo_do_primeiro", "7 3 5 3", "[3] [3 5] [7]",
                               1},
                      Insercao{"quatro_e_quatro", "4 4", "[4] [4]", 0},
                      Insercao{"sem_subida", "1 10 2 11 12 3", "[1] [10 2] [11 12 3]", 0}),
    [](const ::testing::TestParamInfo<Insercao>& info) { return std::string(info.param.nome); });

TEST(InsercaoHeap, UltimoEOFilhoEsquerdoDoNoCom2) {
    CHeap h;
    tree_dump::InsertKeys(h, "5 3 8 1 9 2");
    ASSERT_NE(h.Ultimo, nullptr);
    EXPECT_EQ(h.Ultimo->Chave, 8);
    ASSERT_NE(h.Ultimo->Pai, nullptr);
    EXPECT_EQ(h.Ultimo->Pai->Chave, 2);
    EXPECT_EQ(h.Ultimo->Pai->FilhoEsq, h.Ultimo);
}

TEST(InsercaoHeap, QuartaEOitavaPosicaoAbaixoDoMaisAEsquerda) {
    CHeap h;
    for (int k = 1; k <= 8; ++k) {
        h.Insere(k);
        if (k == 4) {
            EXPECT_EQ(h.Ultimo, h.Raiz->FilhoEsq->FilhoEsq);
        }
    }
    EXPECT_EQ(h.Ultimo, h.Raiz->FilhoEsq->FilhoEsq->FilhoEsq);
    EXPECT_EQ(Niveis(h.Raiz), "[1] [2 3] [4 5 6 7] [8]");
}

// A key sifted through the marked node leaves the mark with the position.
TEST(InsercaoHeap, MarcaFicaComAPosicao) {
    CHeap h;
    tree_dump::InsertKeys(h, "5 3 8");
    CNo* raiz = h.Raiz;
    h.Marcado = raiz;
    raiz->Marcado = 1;
    h.Insere(1);
    EXPECT_EQ(h.Marcado, raiz);
    EXPECT_EQ(raiz->Marcado, 1);
    EXPECT_EQ(raiz->Chave, 1);
}

TEST(ExtracaoHeap, OrdemCrescenteENiveisAposAPrimeira) {
    CHeap h;
    tree_dump::InsertKeys(h, "5 3 8 1 9 2");
    std::vector<int> saida;
    std::string aposPrimeira;
    while (CNo* x = h.ExtractMin()) {
        saida.push_back(x->Chave);
        delete x;
        if (saida.size() == 1)
            aposPrimeira = Niveis(h.Raiz);
        std::string why;
        ASSERT_TRUE(Cumpre(VerificaHeap(h), &why)) << why;
    }
    EXPECT_EQ(saida, (std::vector<int>{1, 2, 3, 5, 8, 9}));
    EXPECT_EQ(aposPrimeira, "[2] [3 8] [5 9]");
    EXPECT_EQ(h.Raiz, nullptr);
    EXPECT_EQ(h.Ultimo, nullptr);
}

// Ties in the sift-down: a key equal to a child's stays; equal children send it to the left.
TEST(ExtracaoHeap, EmpatesNaDescida) {
    struct Caso {
        const char* nome;
        const char* chaves;
        const char* niveis; // after one extraction
        int raizIndice;     // position in the list of the key now at the root
    };
    const Caso casos[] = {
        {"filhos_iguais_vai_a_esquerda", "1 5 5 9", "[5] [9 5]", 1},
        {"igual_ao_filho_fica", "1 5 6 5", "[5] [5 6]", 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CHeap h;
        InsereNumerados(h, c.chaves);
        delete h.ExtractMin();
        EXPECT_EQ(Niveis(h.Raiz), c.niveis);
        EXPECT_EQ(h.Raiz->Satelite.Indice, c.raizIndice);
    }
}

TEST(ExtracaoHeap, UmNoEVazio) {
    CHeap h;
    EXPECT_EQ(h.ExtractMin(), nullptr);
    h.Insere(7);
    CNo* x = h.ExtractMin();
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->Chave, 7);
    delete x;
    EXPECT_EQ(h.Raiz, nullptr);
    EXPECT_EQ(h.Ultimo, nullptr);
    EXPECT_EQ(h.ExtractMin(), nullptr);
}

// The copy is a plain CNo whatever the root's kind, with every field of the root as it was.
TEST(ExtracaoHeap, CopiaSimplesDeCadaCampo) {
    CHeap h;
    SSatelite s;
    s.Indice = 65;
    s.Ponteiro = &h;
    h.Insere(new CNoPrefix(1, s));
    h.Insere(new CNoPrefix(2));
    h.Insere(new CNoPrefix(3));
    CNo* raiz = h.Raiz;
    CNo* esq = raiz->FilhoEsq;
    CNo* dir = raiz->FilhoDir;
    raiz->QtdChaves = 3;
    raiz->Marcado = 1;
    h.Marcado = raiz;
    raiz->SetaCoord(10, 575, 25);
    RECT r;
    raiz->Coordenadas(r);
    const SCoord coord = raiz->Coord;

    CNo* x = h.ExtractMin();
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(typeid(*x), typeid(CNo));
    EXPECT_EQ(x->Chave, 1);
    EXPECT_EQ(x->Satelite.Indice, 65);
    EXPECT_EQ(x->Satelite.Ponteiro, &h);
    EXPECT_EQ(x->Pai, nullptr);
    EXPECT_EQ(x->FilhoEsq, esq);
    EXPECT_EQ(x->FilhoDir, dir);
    EXPECT_EQ(x->Marcado, 1);
    EXPECT_EQ(x->QtdChaves, 3);
    EXPECT_EQ(x->Coord.ColEsq, coord.ColEsq);
    EXPECT_EQ(x->Coord.ColDir, coord.ColDir);
    EXPECT_EQ(x->Coord.Linha, coord.Linha);
    EXPECT_EQ(x->Coord.Coluna, coord.Coluna);
    delete x;
    // The root node stays, with the next key, and the mark is gone.
    EXPECT_EQ(h.Raiz, raiz);
    EXPECT_EQ(raiz->Chave, 2);
    EXPECT_EQ(raiz->Marcado, 0);
    EXPECT_EQ(h.Marcado, nullptr);
}

// The last key moved into a node below the root goes up when it is smaller than the parent
// there, and down otherwise: the heap keeps its order either way.
TEST(DeletaHeap, NoDoMeioSobeOuDesce) {
    struct Caso {
        const char* nome;
        const char* chaves;
        int apagada;
        const char* niveis;
    } casos[] = {
        {"sobe", "1 10 2 11 12 3", 11, "[1] [3 2] [10 12]"},
        {"desce", "1 2 10 3 4 11 12", 2, "[1] [3 10] [12 4 11]"},
        {"fica", "1 2 10 3 4 11 12", 11, "[1] [2 10] [3 4 12]"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CHeap h;
        tree_dump::InsertKeys(h, c.chaves);
        h.Deleta(NoComChave(h, c.apagada));
        EXPECT_EQ(Niveis(h.Raiz), c.niveis);
        std::string why;
        EXPECT_TRUE(Cumpre(VerificaHeap(h), &why)) << why;
    }
}

TEST(DeletaHeap, ODoMarcadoDesfazAMarca) {
    CHeap h;
    tree_dump::InsertKeys(h, "1 2 3 4");
    CNo* dois = NoComChave(h, 2);
    h.Marcado = dois;
    dois->Marcado = 1;
    h.Deleta(dois);
    EXPECT_EQ(h.Marcado, nullptr);
    EXPECT_TRUE(tree_dump::FlaggedNodes(h.Raiz).empty());
    EXPECT_EQ(Niveis(h.Raiz), "[1] [4 3]");
    h.Deleta(static_cast<CNo*>(nullptr));
    EXPECT_EQ(Niveis(h.Raiz), "[1] [4 3]");
}

// Search and deletion by key walk the whole heap: a key can sit below any greater key, in a
// heap as built (40 below 20, not below 30) and more so after a rotation.
struct BuscaPorChave {
    const char* nome;
    const char* chaves;
    int rotacaoDir; // key of the node rotated right first; 0 none
    int chave;
    int contido;
    const char* niveisAposDeletar;
};

class BuscaHeap : public ::testing::TestWithParam<BuscaPorChave> {};

TEST_P(BuscaHeap, AchaENaoAchaEmQualquerLugarEDeletaOAchado) {
    const BuscaPorChave& c = GetParam();
    CHeap h;
    tree_dump::InsertKeys(h, c.chaves);
    if (c.rotacaoDir != 0)
        h.RightRotate(NoComChave(h, c.rotacaoDir));
    EXPECT_EQ(h.EstaContido(c.chave), c.contido);
    CNo* achado = h.Procura(c.chave);
    EXPECT_EQ(achado, c.contido ? NoComChave(h, c.chave) : nullptr);
    h.Deleta(c.chave);
    EXPECT_EQ(Niveis(h.Raiz), c.niveisAposDeletar);
    EXPECT_EQ(tree_dump::CheckLinks(h), "");
}

INSTANTIATE_TEST_SUITE_P(
    Casos, BuscaHeap,
    ::testing::Values(
        BuscaPorChave{"QuarentaSobVinte", "10 20 30 40 50", 0, 40, 1, "[10] [20 30] [50]"},
        // The last key moves into the place of 20 and sifts down past 40.
        BuscaPorChave{"VinteNoMeio", "10 20 30 40 50", 0, 20, 1, "[10] [40 30] [50]"},
        BuscaPorChave{"AusenteNadaMuda", "10 20 30 40 50", 0, 35, 0, "[10] [20 30] [40 50]"},
        // After the rotation 10 lies below 20 and 50 below 10: a descent ordered by the keys
        // would not reach them. [20] [40 10] [50 30]: 50 takes the place of 10, sifts past 30.
        BuscaPorChave{"DezSobVinteAposRotacao", "10 20 30 40 50", 10, 10, 1, "[20] [40 30] [50]"},
        BuscaPorChave{"CinquentaAposRotacao", "10 20 30 40 50", 10, 50, 1, "[20] [40 10] [30]"}),
    [](const auto& info) { return std::string(info.param.nome); });

// On heaps as built, every key put in is found, deleted by key one at a time, and each
// deletion keeps the heap's shape and the rest of the keys (as the deletion of a node does, it
// sifts only down, so the order is not checked).
TEST(BuscaHeap, CadaChaveInseridaEAchadaEDeletadaPorChave) {
    std::mt19937 rng(1213);
    std::uniform_int_distribution<int> chave(-30, 30);
    for (int rodada = 0; rodada < 30; ++rodada) {
        CHeap h;
        std::multiset<std::int16_t> ref;
        for (int i = 0; i < 25; ++i) {
            const int k = chave(rng);
            h.Insere(k);
            ref.insert(static_cast<std::int16_t>(k));
        }
        for (int k = -31; k <= 31; ++k)
            ASSERT_EQ(h.EstaContido(k), ref.count(static_cast<std::int16_t>(k)) > 0 ? 1 : 0) << k;
        std::vector<std::int16_t> ordem(ref.begin(), ref.end());
        std::shuffle(ordem.begin(), ordem.end(), rng);
        for (std::int16_t k : ordem) {
            h.Deleta(static_cast<int>(k));
            ref.erase(ref.find(k));
            ASSERT_EQ(ChavesOrdenadas(h), Chaves(ref)) << "after deleting " << k;
            std::string why;
            ASSERT_TRUE(Cumpre(VerificaHeap(h), &why, {regra::OrdemHeap}))
                << why << " after deleting " << k;
        }
        EXPECT_EQ(h.Raiz, nullptr);
    }
}

TEST(BuscaHeap, MarcaONoAchadoPelaBusca) {
    if (Ambiente == nullptr)
        Ambiente = new CAmbiente(-1);
    CHeap h;
    tree_dump::InsertKeys(h, "10 20 30 40 50");
    h.RightRotate(h.Raiz);
    HDC dc = CreateRasterDC(400, 300);
    h.Mostra(dc, RECT{0, 0, 400, 300});
    h.Marca(dc, 10, nullptr);
    ASSERT_NE(h.Marcado, nullptr);
    EXPECT_EQ(h.Marcado->Chave, 10);
    EXPECT_EQ(tree_dump::FlaggedNodes(h.Raiz), std::vector<const CNo*>{h.Marcado});
    h.Desmarca(dc, nullptr);
    h.Marca(dc, 99, nullptr);
    EXPECT_EQ(h.Marcado, nullptr);
    DeleteDC(dc);
}

TEST(MenorHeap, Tabela) {
    CNo tres(3), cinco(5), outroCinco(5);
    struct Caso {
        const char* nome;
        const CNo* a;
        const CNo* b;
        int esperado;
    };
    const Caso casos[] = {
        {"ambos_nulos", nullptr, nullptr, 0}, {"a_nulo", nullptr, &cinco, 0},
        {"b_nulo", &cinco, nullptr, 1},       {"menor", &tres, &cinco, 1},
        {"igual", &cinco, &outroCinco, 1},    {"maior", &cinco, &tres, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Menor(c.a, c.b), c.esperado);
    }
}

// After rotations the walks meet places that are taken or missing, and the last node can have
// children. Every node must stay linked, Ultimo must stay a node of the tree, nothing crashes.
TEST(HeapRemodelado, CaminhadasProtegidasAposRotacao) {
    struct Caso {
        const char* nome;
        const char* chaves;
        std::function<void(CHeap&)> rotaciona;
        std::function<void(CHeap&)> opera;
        const char* esperado;
        int ultimo;
    };
    const Caso casos[] = {
        // The root is Ultimo and has a child: its node is spliced out, not freed with a child.
        {"ultimo_com_filhos_nao_e_destruido", "1 2 3", [](CHeap& h) { h.LeftRotate(h.Raiz); },
         [](CHeap& h) {
             CNo* x = h.ExtractMin();
             EXPECT_EQ(x->Chave, 3);
             delete x;
         },
         "1\n  L 2\n", 2},
        // The walk would hang the new node on the root's taken right place.
        {"vaga_ocupada_usa_primeira_livre", "1 2 3 4",
         [](CHeap& h) { h.RightRotate(NoComChave(h, 2)); }, [](CHeap& h) { h.Insere(5); },
         "1\n  L 4\n    L 5\n    R 2\n  R 3\n", 5},
        // The walk's place, right of 3, is free, but it is not the first free place in level
        // order (left of 4, which the rotation brought up): the walk's place is taken.
        {"vaga_da_caminhada_antes_da_primeira_livre", "1 2 3 4 5 6",
         [](CHeap& h) { h.RightRotate(NoComChave(h, 2)); }, [](CHeap& h) { h.Insere(7); },
         "1\n  L 4\n    R 2\n      R 5\n  R 3\n    L 6\n    R 7\n", 7},
        // The new last node would be a missing left sibling.
        {"irmao_ausente_ultimo_em_nivel", "1 2 3", [](CHeap& h) { h.RightRotate(h.Raiz); },
         [](CHeap& h) {
             CNo* x = h.ExtractMin();
             EXPECT_EQ(x->Chave, 2);
             delete x;
         },
         "1\n  R 3\n", 3},
        // Both children of the last node are kept when it is removed.
        {"ultimo_com_dois_filhos", "1 2 3 4 5",
         [](CHeap& h) {
             h.LeftRotate(NoComChave(h, 2)); // 2 (L 4, R 5) becomes 5 (L 2 (L 4))
             h.Ultimo = h.Raiz;              // the root as last node, with two children
         },
         [](CHeap& h) { h.DeletaUltimaPosicao(); }, "5\n  L 2\n    L 4\n  R 3\n", 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CHeap h;
        tree_dump::InsertKeys(h, c.chaves);
        c.rotaciona(h);
        c.opera(h);
        EXPECT_EQ(tree_dump::Dump(h), c.esperado);
        EXPECT_EQ(tree_dump::CheckLinks(h), "");
        ASSERT_NE(h.Ultimo, nullptr);
        EXPECT_EQ(h.Ultimo->Chave, c.ultimo);
    }
}

// Insertions and extractions only: shape, Ultimo and order after every step, and each
// extraction yields the smallest key held.
class SequenciaHeap : public ::testing::TestWithParam<unsigned> {};

TEST_P(SequenciaHeap, InsercaoEExtracaoMantemFormaEOrdem) {
    std::mt19937 rng(GetParam());
    std::uniform_int_distribution<int> chave(-50, 50);
    std::uniform_int_distribution<int> acao(0, 9);
    CHeap h;
    std::multiset<std::int16_t> ref;
    for (int passo = 0; passo < 5000; ++passo) {
        if (acao(rng) < 6) {
            const int k = passo % 101 == 0 ? chave(rng) - 65536 : chave(rng);
            h.Insere(k);
            ref.insert(static_cast<std::int16_t>(k));
        } else {
            CNo* x = h.ExtractMin();
            if (ref.empty()) {
                ASSERT_EQ(x, nullptr);
            } else {
                ASSERT_NE(x, nullptr);
                ASSERT_EQ(x->Chave, *ref.begin()) << "step " << passo;
                ref.erase(ref.begin());
                delete x;
            }
        }
        std::string why;
        ASSERT_TRUE(Cumpre(VerificaHeap(h), &why)) << "step " << passo << ": " << why;
    }
    ASSERT_EQ(ChavesOrdenadas(h), Chaves(ref));
}

// Deleting nodes other than the root may break the order but never the shape.
TEST_P(SequenciaHeap, DelecaoDeNosMantemAForma) {
    std::mt19937 rng(GetParam() + 100u);
    std::uniform_int_distribution<int> chave(-50, 50);
    std::uniform_int_distribution<int> acao(0, 9);
    CHeap h;
    std::multiset<std::int16_t> ref;
    for (int passo = 0; passo < 5000; ++passo) {
        const int a = acao(rng);
        if (a < 5) {
            const int k = chave(rng);
            h.Insere(k);
            ref.insert(static_cast<std::int16_t>(k));
        } else if (a < 7) {
            if (CNo* x = h.ExtractMin()) {
                ref.erase(ref.find(x->Chave));
                delete x;
            }
        } else if (CNo* n = NoAleatorio(h, rng)) {
            ref.erase(ref.find(n->Chave));
            h.Deleta(n);
        }
        std::string why;
        ASSERT_TRUE(Cumpre(VerificaHeap(h), &why, {regra::OrdemHeap}))
            << "step " << passo << ": " << why;
        ASSERT_EQ(ChavesOrdenadas(h), Chaves(ref)) << "step " << passo;
    }
}

// Rotations about random nodes mixed with every operation: links hold, every node stays
// reachable, the keys held are exactly those put in and not taken out, and Ultimo is a node of
// the tree (the sanitizer build adds: nothing leaked or freed twice).
TEST_P(SequenciaHeap, RotacoesMisturadasNaoPerdemNos) {
    std::mt19937 rng(GetParam() * 31u + 7u);
    std::uniform_int_distribution<int> chave(-50, 50);
    std::uniform_int_distribution<int> acao(0, 13);
    CHeap h;
    std::multiset<std::int16_t> ref;
    for (int passo = 0; passo < 5000; ++passo) {
        const int a = acao(rng);
        if (a < 4) {
            const int k = chave(rng);
            h.Insere(k);
            ref.insert(static_cast<std::int16_t>(k));
        } else if (a < 6) {
            if (CNo* x = h.ExtractMin()) {
                ref.erase(ref.find(x->Chave));
                delete x;
            }
        } else if (a < 8) {
            if (CNo* n = NoAleatorio(h, rng)) {
                ref.erase(ref.find(n->Chave));
                h.Deleta(n);
            }
        } else if (a < 9) {
            const int k = chave(rng);
            if (h.EstaContido(k))
                ref.erase(ref.find(static_cast<std::int16_t>(k)));
            h.Deleta(k);
        } else if (a < 11) {
            h.LeftRotate(NoAleatorio(h, rng));
        } else {
            h.RightRotate(NoAleatorio(h, rng));
        }
        ASSERT_EQ(tree_dump::CheckLinks(h), "") << "step " << passo;
        ASSERT_EQ(ChavesOrdenadas(h), Chaves(ref)) << "step " << passo;
        std::vector<const CNo*> nos = tree_dump::PreOrder(h.Raiz);
        if (nos.empty()) {
            ASSERT_EQ(h.Ultimo, nullptr) << "step " << passo;
        } else {
            ASSERT_NE(std::find(nos.begin(), nos.end(), h.Ultimo), nos.end())
                << "step " << passo << ": Ultimo is not in the tree";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(InicioFixo, SequenciaHeap, ::testing::Values(1u, 2u, 3u, 42u, 2024u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "inicio_" + std::to_string(info.param);
                         });

// A heap rotated into a chain as tall as it has nodes: insertion, sift-down, deletion and
// destruction must not recurse once per level.
TEST(PilhaHeap, CadeiaAltaNaoEstouraAPilha) {
    small_stack::RunWithSmallStack([] {
        const int n = 20000;
        auto h = std::make_unique<CHeap>();
        for (int k = n; k > 0; --k)
            h->Insere(k);
        CNo* no = h->Raiz;
        while (no != nullptr) {
            if (no->FilhoEsq != nullptr) {
                h->RightRotate(no);
                no = no->Pai;
            } else {
                no = no->FilhoDir;
            }
        }
        // The chain's top holds a large key now; removing the root sifts down the whole chain.
        h->Deleta(h->Raiz);
        h->Insere(-1);
        for (int i = 0; i < 3; ++i)
            delete h->ExtractMin();
        h->Deleta(h->Ultimo);
        EXPECT_EQ(Verifica(*h).Nos, n - 4);
        h.reset();
    });
}

} // namespace
