// SPDX-License-Identifier: GPL-3.0-or-later

#include "arvoreva.h"

#include "ambiente.h"
#include "gdi.h"
#include "geral.h"
#include "support/small_stack.h"
#include "support/tree_dump.h"
#include "support/verifica.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// "V" or "A" after each key.
std::string Cores(const CNo& n) {
    return static_cast<const CNoVA&>(n).Cor == VERDE ? "V" : "A";
}

std::string DumpVA(const CArvoreVA& t) {
    return tree_dump::Dump(t, Cores);
}

std::vector<int> Chaves(const std::multiset<std::int16_t>& m) {
    return {m.begin(), m.end()};
}

using tree_dump::NoAleatorio;

struct Exemplo {
    const char* nome;
    const char* insere;
    const char* deleta; // keys deleted afterwards, in order
    const char* esperado;
};

class ExemplosVA : public ::testing::TestWithParam<Exemplo> {};

TEST_P(ExemplosVA, FormaECores) {
    const Exemplo& e = GetParam();
    CArvoreVA t;
    tree_dump::InsertKeys(t, e.insere);
    for (int k : tree_dump::ParseKeys(e.deleta))
        t.Deleta(k);
    EXPECT_EQ(DumpVA(t), e.esperado);
    std::string why;
    EXPECT_TRUE(Cumpre(VerificaVA(t), &why)) << why;
}

// Shapes and colours worked out by hand from the insertion and deletion steps. The root is not
// forced AMARELO: a lone root stays VERDE, and the recolouring of 1..4 ends at a VERDE root.
INSTANTIATE_TEST_SUITE_P(
    Casos, ExemplosVA,
    ::testing::Values(Exemplo{"raiz_sozinha_fica_verde", "10", "", "10 V\n"},
                      Exemplo{"segunda_chave_amarela_a_raiz", "1 2", "", "1 A\n  R 2 V\n"},
                      Exemplo{"tres_rotacao_a_esquerda", "1 2 3", "", "2 A\n  L 1 V\n  R 3 V\n"},
                      Exemplo{"quatro_recolore_ate_raiz_verde", "1 2 3 4", "",
                              "2 V\n  L 1 A\n  R 3 A\n    R 4 V\n"},
                      Exemplo{"um_a_seis", "1 2 3 4 5 6", "",
                              "2 A\n  L 1 A\n  R 4 V\n    L 3 A\n    R 5 A\n      R 6 V\n"},
                      Exemplo{"um_a_seis_sem_o_um", "1 2 3 4 5 6", "1",
                              "4 A\n  L 2 A\n    R 3 V\n  R 5 A\n    R 6 V\n"},
                      Exemplo{"unico_no_verde_apagado", "10", "10", "(empty)\n"},
                      Exemplo{"unico_no_amarelo_apagado", "1 2", "2 1", "(empty)\n"},
                      Exemplo{"chave_ausente_nada_muda", "1 2 3", "7", "2 A\n  L 1 V\n  R 3 V\n"},
                      Exemplo{"folha_verde_sem_reparo", "1 2 3", "3", "2 A\n  L 1 V\n"}),
    [](const ::testing::TestParamInfo<Exemplo>& info) { return std::string(info.param.nome); });

struct Retorno {
    const char* nome;
    const char* antes;
    int chave;
    int parada; // key of the node Insere returns
};

// Insere returns the node at which the repair stopped: the new node when no step ran, the node
// the recolouring climbed to otherwise.
TEST(InsereVA, DevolveONoOndeOReparoParou) {
    const Retorno casos[] = {
        {"arvore_vazia", "", 10, 10},
        {"pai_raiz_fica_amarelo", "1", 2, 2},
        {"rotacao_devolve_o_novo", "1 2", 3, 3},
        {"recoloracao_sobe_ate_a_raiz", "1 2 3", 4, 2},
        {"pai_amarelo_nenhum_passo", "2 1 3 4", -5, -5},
    };
    for (const Retorno& c : casos) {
        SCOPED_TRACE(c.nome);
        CArvoreVA t;
        tree_dump::InsertKeys(t, c.antes);
        CNo* r = t.Insere(c.chave);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->Chave, c.parada);
    }
}

TEST(DeletaVA, DoisFilhosMantemONoComAChaveDoSucessorESuaCor) {
    CArvoreVA t;
    tree_dump::InsertKeys(t, "1 2 3 4 5 6");
    CNoVA* quatro = static_cast<CNoVA*>(t.Raiz->FilhoDir);
    ASSERT_EQ(quatro->Chave, 4);
    ASSERT_EQ(quatro->Cor, VERDE);
    quatro->Satelite.Indice = 77;
    t.Deleta(quatro);
    // 5 was AMARELO with the VERDE child 6, which takes its place and turns AMARELO.
    EXPECT_EQ(DumpVA(t), "2 A\n  L 1 A\n  R 5 V\n    L 3 A\n    R 6 A\n");
    EXPECT_EQ(t.Raiz->FilhoDir, quatro);
    EXPECT_EQ(quatro->Chave, 5);
    EXPECT_EQ(quatro->Cor, VERDE);
    EXPECT_EQ(quatro->Satelite.Indice, 77);
}

TEST(DeletaVA, NuloNadaFaz) {
    CArvoreVA t;
    tree_dump::InsertKeys(t, "1 2 3");
    const std::string antes = DumpVA(t);
    t.Deleta(static_cast<CNo*>(nullptr));
    EXPECT_EQ(DumpVA(t), antes);
}

TEST(DeletaVA, ApagarOMarcadoDesfazAMarca) {
    CArvoreVA t;
    tree_dump::InsertKeys(t, "1 2 3");
    t.Marcado = t.Raiz->FilhoEsq;
    t.Marcado->Marcado = 1;
    t.Deleta(t.Marcado);
    EXPECT_EQ(t.Marcado, nullptr);
    EXPECT_TRUE(tree_dump::FlaggedNodes(t.Raiz).empty());
}

// The repair after deletion meets a missing sibling only where the rotation commands broke the
// colour rules; it must stop there without reading through the missing node.
TEST(DeletaVA, ReparoParaNoIrmaoAusenteAposRotacao) {
    struct Caso {
        const char* nome;
        const char* insere;
        bool esquerda; // rotate the root left (else right)
        int apaga;
        const char* esperado;
    };
    const Caso casos[] = {
        {"irmao_direito_ausente", "1 2", true, 1, "2 V\n"},
        {"irmao_esquerdo_ausente", "2 1", false, 2, "1 V\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CArvoreVA t;
        tree_dump::InsertKeys(t, c.insere);
        if (c.esquerda)
            t.LeftRotate(t.Raiz);
        else
            t.RightRotate(t.Raiz);
        t.Deleta(c.apaga);
        EXPECT_EQ(DumpVA(t), c.esperado);
        EXPECT_EQ(tree_dump::CheckLinks(t), "");
    }
}

TEST(RotacaoVA, EsquerdaEDireitaSobreARaizVoltamAForma) {
    CArvoreVA t;
    tree_dump::InsertKeys(t, "1 2 3 4 5 6");
    const std::string antes = DumpVA(t);
    CNo* raiz = t.Raiz;
    CNo* direito = raiz->FilhoDir;
    t.LeftRotate(t.Raiz);
    EXPECT_EQ(t.Raiz, direito);
    EXPECT_EQ(t.Raiz->Pai, nullptr);
    EXPECT_EQ(t.Raiz->FilhoEsq, raiz);
    // Colours travel with their nodes.
    EXPECT_EQ(DumpVA(t), "4 V\n  L 2 A\n    L 1 A\n    R 3 A\n  R 5 A\n    R 6 V\n");
    t.RightRotate(t.Raiz);
    EXPECT_EQ(t.Raiz, raiz);
    EXPECT_EQ(t.Raiz->FilhoDir, direito);
    EXPECT_EQ(DumpVA(t), antes);
    EXPECT_EQ(tree_dump::CheckLinks(t), "");
    // No child for the rotation, or no node: nothing happens.
    t.LeftRotate(t.Maximo(t.Raiz));
    t.RightRotate(t.Minimo(t.Raiz));
    t.LeftRotate(nullptr);
    EXPECT_EQ(DumpVA(t), antes);
}

// Long sequences of insertions and deletions (by key, and of random nodes) with keys in a small
// range, so that equal keys are common; the tree is checked and compared with a multiset after
// every step.
class SequenciaVA : public ::testing::TestWithParam<unsigned> {};

TEST_P(SequenciaVA, InvariantesAposCadaPasso) {
    std::mt19937 rng(GetParam());
    std::uniform_int_distribution<int> chave(-40, 40);
    std::uniform_int_distribution<int> acao(0, 9);
    CArvoreVA t;
    std::multiset<std::int16_t> ref;
    for (int passo = 0; passo < 4000; ++passo) {
        const int a = acao(rng);
        if (a < 5) {
            // Now and then a key beyond 16 bits, which wraps.
            const int k = passo % 97 == 0 ? 65536 + chave(rng) : chave(rng);
            t.Insere(k);
            ref.insert(static_cast<std::int16_t>(k));
        } else if (a < 8) {
            const int k = chave(rng);
            t.Deleta(k);
            auto it = ref.find(static_cast<std::int16_t>(k));
            if (it != ref.end())
                ref.erase(it);
        } else if (CNo* n = NoAleatorio(t, rng)) {
            // The key that leaves is the one the node held.
            ref.erase(ref.find(n->Chave));
            t.Deleta(n);
        }
        std::string why;
        ASSERT_TRUE(Cumpre(VerificaVA(t), &why)) << "step " << passo << ": " << why << "\n"
                                                 << DumpVA(t);
        ASSERT_EQ(tree_dump::InOrderKeys(t.Raiz), Chaves(ref)) << "step " << passo;
    }
}

// Rotations about random nodes mixed into the sequence break the colour rules, never the
// search order, the links or the set of keys; nothing may crash, leak or be freed twice (the
// sanitizer build checks the last two).
TEST_P(SequenciaVA, RotacoesMisturadasMantemLigacoesEChaves) {
    std::mt19937 rng(GetParam() * 7919u + 1u);
    std::uniform_int_distribution<int> chave(-30, 30);
    std::uniform_int_distribution<int> acao(0, 11);
    CArvoreVA t;
    std::multiset<std::int16_t> ref;
    for (int passo = 0; passo < 4000; ++passo) {
        const int a = acao(rng);
        if (a < 4) {
            const int k = chave(rng);
            t.Insere(k);
            ref.insert(static_cast<std::int16_t>(k));
        } else if (a < 6) {
            const int k = chave(rng);
            t.Deleta(k);
            auto it = ref.find(static_cast<std::int16_t>(k));
            if (it != ref.end())
                ref.erase(it);
        } else if (a < 8) {
            if (CNo* n = NoAleatorio(t, rng)) {
                ref.erase(ref.find(n->Chave));
                t.Deleta(n);
            }
        } else if (a < 10) {
            t.LeftRotate(NoAleatorio(t, rng));
        } else {
            t.RightRotate(NoAleatorio(t, rng));
        }
        std::string why;
        ASSERT_TRUE(Cumpre(VerificaBinaria(t, false), &why)) << "step " << passo << ": " << why;
        ASSERT_EQ(tree_dump::InOrderKeys(t.Raiz), Chaves(ref)) << "step " << passo;
    }
}

INSTANTIATE_TEST_SUITE_P(InicioFixo, SequenciaVA, ::testing::Values(1u, 2u, 3u, 42u, 2024u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             return "inicio_" + std::to_string(info.param);
                         });

// Rotations can make the tree a chain as tall as it has nodes; insertion, deletion and
// destruction must then not recurse once per level.
TEST(PilhaVA, CadeiaAltaNaoEstouraAPilha) {
    small_stack::RunWithSmallStack([] {
        const int n = 20000;
        auto t = std::make_unique<CArvoreVA>();
        for (int k = 0; k < n; ++k)
            t->Insere(k);
        // Straighten into a chain hanging to the right.
        CNo* no = t->Raiz;
        while (no != nullptr) {
            if (no->FilhoEsq != nullptr) {
                t->RightRotate(no);
                no = no->Pai;
            } else {
                no = no->FilhoDir;
            }
        }
        EXPECT_EQ(t->Maximo(t->Raiz)->Chave, n - 1);
        t->Insere(n);
        t->Insere(-1);
        t->Deleta(n / 2);
        t->Deleta(n - 1);
        t->Deleta(t->Raiz);
        EXPECT_EQ(Verifica(*t).Nos, n - 1);
        t.reset();
    });
}

// Green and yellow nodes drawn in their colour pairs, exchanged when marked, in both palettes;
// every drawing object is gone afterwards.
TEST(DesenhoVA, ParesDeCoresVerdeAmareloMarcadoOuNao) {
    for (int qtdCores : {16, 256}) {
        CAmbiente esquema(qtdCores);
        CAmbiente* anterior = Ambiente;
        Ambiente = &esquema;
        struct Caso {
            ECor cor;
            int marcado;
            COLORREF texto;
            COLORREF fundo;
        };
        const Caso casos[] = {
            {VERDE, 0, esquema.CorVT, esquema.CorVF},
            {AMARELO, 0, esquema.CorAT, esquema.CorAF},
            {VERDE, 1, esquema.CorVF, esquema.CorVT},
            {AMARELO, 1, esquema.CorAF, esquema.CorAT},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::to_string(qtdCores) + " colours, " +
                         (c.cor == VERDE ? "VERDE" : "AMARELO") + (c.marcado ? ", marked" : ""));
            const int vivos = GdiLiveObjects();
            HDC dc = CreateRasterDC(200, 100);
            SetRecording(dc, true);
            CNoVA no(-32768);
            no.Cor = c.cor;
            no.Marcado = static_cast<std::int16_t>(c.marcado);
            no.SetaCoord(0, 200, 30);
            no.Mostra(dc, nullptr);
            const std::vector<DrawRecord>& rec = Recorded(dc);
            std::vector<DrawRecord> caixas;
            std::vector<DrawRecord> textos;
            for (const DrawRecord& r : rec) {
                if (r.op == DrawOp::Rectangle)
                    caixas.push_back(r);
                if (r.op == DrawOp::DrawText)
                    textos.push_back(r);
            }
            // A yellow node first draws the frame of its double border, 3 pixels round the box
            // and its shadow, in the box's fill; a green node has none.
            const bool moldura = c.cor == AMARELO;
            ASSERT_EQ(caixas.size(), moldura ? 3u : 2u);
            ASSERT_EQ(textos.size(), 2u);
            // The shadow, then the box at the node's rectangle in the fill colour.
            const DrawRecord& caixa = caixas.back();
            EXPECT_EQ(caixa.brushColor, c.fundo);
            // -32768 is wider than 30 pixels: the box grows evenly about its centre, 100, until
            // the text fits.
            const int meia = (LarguraDoTexto(dc, "-32768", 16) + 2 * FolgaTexto + 1) / 2;
            ASSERT_GT(meia, 15);
            EXPECT_EQ(caixa.x1, 100 - meia);
            EXPECT_EQ(caixa.y1, 20);
            EXPECT_EQ(caixa.x2, 100 + meia);
            EXPECT_EQ(caixa.y2, 40);
            if (moldura) {
                EXPECT_EQ(caixas[0].brushColor, c.fundo);
                EXPECT_EQ(caixas[0].x1, 100 - meia - 3);
                EXPECT_EQ(caixas[0].y1, 17);
                EXPECT_EQ(caixas[0].x2, 100 + meia + 6);
                EXPECT_EQ(caixas[0].y2, 46);
            }
            EXPECT_EQ(textos[1].text, "-32768");
            EXPECT_EQ(textos[1].textColor, c.texto);
            EXPECT_EQ(textos[1].fontHeight, 16);
            DeleteDC(dc);
            EXPECT_EQ(GdiLiveObjects(), vivos);
        }
        Ambiente = anterior;
    }
}

} // namespace
