// SPDX-License-Identifier: GPL-3.0-or-later

// A tree written as text and read back must be the same tree: not only the same dump, but a
// tree that goes on behaving the same under further operations (so the heap's last position,
// the prefix-code counts and the B-tree's degree came back too).
#include "texto_arvore.h"

#include "arvoreva.h"
#include "avl.h"
#include "btree.h"
#include "heap.h"
#include "prefix.h"
#include "support/btree_dump.h"
#include "support/tree_dump.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace {

// Key, colour, character and mark of a node, for an exact comparison of two trees.
std::string Anota(const CNo& no) {
    // Only values go into the string, never addresses, since the two trees compared live at
    // different places in memory.
    std::string s;
    if (const auto* va = dynamic_cast<const CNoVA*>(&no))
        s += va->Cor == VERDE ? " V" : " A";
    // The height stored in the node is printed, not one recomputed from the shape, so a wrong
    // value read back shows even when the shape is right.
    if (const auto* avl = dynamic_cast<const CNoAVL*>(&no))
        s += " h" + std::to_string(avl->Altura);
    if (no.Satelite.Indice != 0)
        s += " c" + std::to_string(no.Satelite.Indice);
    // The pointer is reduced to whether it points at its own node, which holds or fails alike in
    // both trees; its raw value would differ between them.
    if (no.Satelite.Ponteiro == &no)
        s += " p";
    if (no.Marcado)
        s += " *";
    return s;
}

// Two trees count as the same when these strings are equal. Whatever a kind keeps outside its
// nodes has to be appended here, or its loss in the text would go unnoticed.
std::string DumpExato(const CArvoreBinaria& t) {
    // B-tree nodes hold several keys and have a dump of their own, so this branch returns before
    // the binary dump and its casts. The marked node is named by its keys, or "-" when there is
    // none.
    if (const auto* b = dynamic_cast<const CBTree*>(&t)) {
        std::string marca =
            t.Marcado != nullptr ? btree_dump::No(*static_cast<const CNoBTree*>(t.Marcado)) : "-";
        return btree_dump::Dump(*b) + "marca " + marca + "\n";
    }
    std::string s = tree_dump::Dump(t, Anota);
    // The last position is told by its key, with "-" for an empty heap.
    if (const auto* h = dynamic_cast<const CHeap*>(&t))
        s += "ultimo " + (h->Ultimo ? std::to_string(h->Ultimo->Chave) : std::string("-")) + "\n";
    if (const auto* p = dynamic_cast<const CPrefix*>(&t))
        for (int c = 0; c < 256; ++c)
            if (p->Freq[c] != 0)
                s += "freq " + std::to_string(c) + ":" + std::to_string(p->Freq[c]) + "\n";
    if (const auto* p = dynamic_cast<const CPrefix*>(&t))
        s += "recebido " + p->Recebido + "\ntexto " + p->Texto + "\n";
    return s;
}

// Returns null when the text is refused, so callers assert on the result before using it. The
// check here is an EXPECT because an ASSERT cannot be used in a function that returns a value. The
// final position must be the end of the text: nothing written may be left unread.
std::unique_ptr<CArvoreBinaria> Relida(const CArvoreBinaria& t) {
    const std::string texto = EscreveArvore(t);
    std::size_t pos = 0;
    std::string erro;
    std::unique_ptr<CArvoreBinaria> lida(LeArvore(texto, pos, erro));
    EXPECT_NE(lida, nullptr) << erro << "\n" << texto;
    EXPECT_EQ(pos, texto.size());
    return lida;
}

// The same random operations on both trees: insertions, deletions and rotations about the same
// pre-order position.
void Opera(CArvoreBinaria& t, std::mt19937& rng) {
    // Operation and key are drawn in separate statements, which fixes their order. Half the draws
    // insert, a quarter delete and a quarter rotate; with 40 possible keys, duplicates and
    // deletions of absent keys both come up. On a B-tree or an empty tree the rotation does
    // nothing and draws no more numbers.
    const int op = static_cast<int>(rng() % 4);
    const int chave = static_cast<int>(rng() % 40);
    if (op == 0 || op == 1) {
        t.Insere(chave);
    } else if (op == 2) {
        t.Deleta(chave);
    } else if (dynamic_cast<CBTree*>(&t) == nullptr && t.Raiz != nullptr) {
        const auto nos = tree_dump::PreOrder(t.Raiz);
        // The position depends on the number of nodes, so two equally seeded runs pick the same
        // place only while both trees have the same size. The cast is legitimate because the tree
        // itself is not const.
        CNo* no = const_cast<CNo*>(nos[rng() % nos.size()]);
        if (rng() % 2)
            t.LeftRotate(no);
        else
            t.RightRotate(no);
    }
}

// The degree matters to the B-tree cases alone; the others pass 0.
struct Caso {
    const char* nome;
    ETipoArvore tipo;
    int grau;
};

class TextoArvore : public testing::TestWithParam<Caso> {};

TEST_P(TextoArvore, RelidaEhAMesmaArvoreEContinuaIgual) {
    const Caso c = GetParam();
    for (unsigned partida = 1; partida <= 20; ++partida) {
        std::unique_ptr<CArvoreBinaria> original(NovaArvore(c.tipo, c.grau));
        std::mt19937 rng(partida);
        // The literal is split after \xE9 because the b that follows would be read as another
        // hexadecimal digit. The cast to unsigned char makes that character 233 instead of a
        // negative number where char is signed.
        if (c.tipo == ETipoArvore::Prefix) {
            // A line end, a blank and a character past 127 in the text, kept exactly.
            for (const char ch : std::string("abra\ncada \xE9"
                                             "bra"))
                original->Insere(static_cast<unsigned char>(ch));
            original->Insere(0);
            original->Insere('x'); // counts of a text not yet built
        } else {
            for (int i = 0; i < 30; ++i)
                Opera(*original, rng);
        }
        // A mark is both the node's flag and the tree's pointer, so both are set. B-trees are left
        // out here and have their mark tested apart.
        if (original->Raiz != nullptr && c.tipo != ETipoArvore::BTree) {
            const auto nos = tree_dump::PreOrder(original->Raiz);
            CNo* marcado = const_cast<CNo*>(nos[rng() % nos.size()]);
            marcado->Marcado = 1;
            original->Marcado = marcado;
        }
        std::unique_ptr<CArvoreBinaria> lida = Relida(*original);
        ASSERT_NE(lida, nullptr);
        EXPECT_EQ(DumpExato(*lida), DumpExato(*original)) << "partida " << partida;
        if (c.tipo != ETipoArvore::BTree) {
            EXPECT_EQ(tree_dump::CheckLinks(*lida), "");
        }
        // Both trees finish the pending text, so the counts read back are put to use and not just
        // compared.
        if (c.tipo == ETipoArvore::Prefix) {
            original->Insere(0);
            lida->Insere(0);
        }
        // Two generators with one seed, as each tree consumes its own draws: for partida 3 both
        // start from 21.
        std::mt19937 a(partida * 7), b(partida * 7);
        for (int i = 0; i < 30; ++i) {
            Opera(*original, a);
            Opera(*lida, b);
        }
        EXPECT_EQ(DumpExato(*lida), DumpExato(*original)) << "partida " << partida;
    }
}

// Degree 2 gives the smallest nodes, and 20 is just below the degree 21 that the malformed texts
// expect to be refused.
INSTANTIATE_TEST_SUITE_P(
    Tipos, TextoArvore,
    testing::Values(Caso{"binaria", ETipoArvore::Binaria, 0}, Caso{"va", ETipoArvore::VA, 0},
                    Caso{"heap", ETipoArvore::Heap, 0}, Caso{"prefix", ETipoArvore::Prefix, 0},
                    Caso{"btree2", ETipoArvore::BTree, 2}, Caso{"btree3", ETipoArvore::BTree, 3},
                    Caso{"btree20", ETipoArvore::BTree, 20}, Caso{"avl", ETipoArvore::AVL, 0},
                    Caso{"splay", ETipoArvore::Splay, 0}),
    [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

TEST(TextoArvore, MarcaDaBTreeVolta) {
    CBTree t(2);
    btree_dump::Aplica(t, "10 20 30 40 50");
    // The five keys leave 20 in the root over [10] and [30 40 50], so child 1 is the right leaf.
    CNoBTree* folha = t.RaizB()->Filhos[1];
    folha->Marcado = 1;
    t.Marcado = folha;
    std::unique_ptr<CArvoreBinaria> lida = Relida(t);
    ASSERT_NE(lida, nullptr);
    EXPECT_EQ(DumpExato(*lida), DumpExato(t));
    // Equal dumps alone would also pass if both said "marca -"; this proves that the mark was
    // there.
    EXPECT_EQ(DumpExato(*lida).find("marca [30 40 50]") != std::string::npos, true);
}

TEST(TextoArvore, DuasArvoresSeguidasNoMesmoTexto) {
    CArvoreBinaria a;
    tree_dump::InsertKeys(a, "5 3 8");
    CBTree b(3);
    btree_dump::Aplica(b, "1 2 3 4 5 6");
    const std::string texto = EscreveArvore(a) + EscreveArvore(b);
    std::size_t pos = 0;
    std::string erro;
    std::unique_ptr<CArvoreBinaria> x(LeArvore(texto, pos, erro));
    // The second read starts where the first left pos, so the order of these two calls matters.
    std::unique_ptr<CArvoreBinaria> y(LeArvore(texto, pos, erro));
    ASSERT_NE(x, nullptr);
    ASSERT_NE(y, nullptr) << erro;
    EXPECT_EQ(DumpExato(*x), DumpExato(a));
    EXPECT_EQ(DumpExato(*y), DumpExato(b));
    EXPECT_EQ(pos, texto.size());
}

struct Malformado {
    const char* nome;
    const char* texto;
};

class TextoMalformado : public testing::TestWithParam<Malformado> {};

// A refusal is a null tree together with a non-empty reason.
TEST_P(TextoMalformado, RecusadoComMotivo) {
    std::size_t pos = 0;
    std::string erro;
    std::unique_ptr<CArvoreBinaria> lida(LeArvore(GetParam().texto, pos, erro));
    EXPECT_EQ(lida, nullptr);
    EXPECT_FALSE(erro.empty());
}

// Some of the limits at work: 40000 exceeds 32767, the greatest 16-bit key. "e" promises a left
// child that never comes. Text bytes take two digits each, so 616 is cut short and 6100 contains a
// zero. In a B-tree of degree 2 a node holds at most 3 keys, and in one of degree 3 a child needs
// at least 2, which the lone 20 lacks. One key needs two children, 11 cannot lie left of 10, and
// leaf 5 sits one level above leaf 12.
INSTANTIATE_TEST_SUITE_P(
    Casos, TextoMalformado,
    testing::Values(
        Malformado{"vazio", ""}, Malformado{"tipo_desconhecido", "arvore rubro\nfim\n"},
        Malformado{"sem_fim", "arvore bst\nn 5 -\n"},
        Malformado{"chave_fora_de_16_bits", "arvore bst\nn 40000 -\nfim\n"},
        Malformado{"chave_nao_numero", "arvore bst\nn 5x -\nfim\n"},
        Malformado{"filho_prometido_falta", "arvore bst\nn 5 e\nfim\n"},
        Malformado{"no_a_mais", "arvore bst\nn 5 -\nn 6 -\nfim\n"},
        Malformado{"dois_marcados", "arvore bst\nn 5 e m\nn 3 - m\nfim\n"},
        Malformado{"va_sem_cor", "arvore va\nn 5 -\nfim\n"},
        Malformado{"cor_em_bst", "arvore bst\nn 5 - v\nfim\n"},
        Malformado{"heap_sem_ultimo", "arvore heap\nn 5 -\nfim\n"},
        Malformado{"caractere_zero", "arvore prefix\nn 5 - c0\nfim\n"},
        Malformado{"freq_fora", "arvore prefix\nfreq 300:1\nfim\n"},
        Malformado{"texto_impar", "arvore prefix\ntexto 616\nfim\n"},
        Malformado{"texto_com_zero", "arvore prefix\ntexto 6100\nfim\n"},
        Malformado{"texto_nao_hexadecimal", "arvore prefix\ntexto 6g\nfim\n"},
        Malformado{"btree_sem_grau", "arvore btree\nb - 0\nfim\n"},
        Malformado{"btree_grau_21", "arvore btree 21\nb - 0\nfim\n"},
        Malformado{"btree_no_cheio_demais", "arvore btree 2\nb 1/2/3/4 0\nfim\n"},
        Malformado{"btree_filho_pequeno", "arvore btree 3\nb 10 2\nb 1/2 0\nb 20 0\nfim\n"},
        Malformado{"btree_fora_de_ordem", "arvore btree 2\nb 10 2\nb 11 0\nb 12 0\nfim\n"},
        Malformado{"btree_folhas_desniveladas",
                   "arvore btree 2\nb 10/20 3\nb 5 0\nb 15 2\nb 12 0\nb 17 0\nb 25 0\nfim\n"},
        Malformado{"btree_filhos_errados", "arvore btree 2\nb 10 1\nb 5 0\nfim\n"},
        Malformado{"espaco_duplo", "arvore  bst\nfim\n"},
        Malformado{"avl_sem_altura", "arvore avl\nn 5 -\nfim\n"},
        Malformado{"avl_altura_zero", "arvore avl\nn 5 - h0\nfim\n"},
        Malformado{"avl_duas_alturas", "arvore avl\nn 5 - h1h1\nfim\n"},
        Malformado{"altura_em_splay", "arvore splay\nn 5 - h1\nfim\n"}),
    [](const testing::TestParamInfo<Malformado>& i) { return std::string(i.param.nome); });

} // namespace
