// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of every tree kind, checked over the whole tree: what the status bar states after
// every command, and what the tests and the fuzzers demand after every step.
//
// A check has two parts. The rules are what a student can break with the rotation commands, or
// a test by hand: each comes with a short Portuguese name and, when broken, the first node where
// it fails. The structure (parent links, the node class of the kind, the heap's Ultimo, a
// B-tree node's room and links) is what the operations keep whatever the student does; a fault
// there is a fault of the program, and the walk does not go below a node whose links are wrong.
//
// Every walk is a loop over an explicit stack or queue: a rotated heap or a chain of ascending
// keys is as tall as it has nodes. Each check visits every node once.
#pragma once

#include "arvobina.h"
#include "traduzivel.h"

#include <array>
#include <string>
#include <vector>

class CArvoreVA;
class CHeap;
class CPrefix;
class CBTree;
class CBMais;
class CTreap;
class CArvoreAVL;
class CArvoreSplay;

struct SRegra {
    const char* Nome = ""; // short name for the status bar, UTF-8
    bool Cumprida = true;  // the rule holds on the whole tree
    CNo* No = nullptr;     // the first node where it fails (see each check); null while it holds
    std::string Detalhe;   // what fails there, in Portuguese (UTF-8); empty while it holds
};

struct SVerificacao {
    std::vector<SRegra> Regras; // the kind's rules, in the order the status bar shows them
    int Nos = 0;                // nodes reached
    int Chaves = 0;             // keys: the node count, except in a B-tree
    int Altura = 0;             // levels: 0 for an empty tree, 1 for a root alone
    // Green-yellow: the AMARELO nodes on every path from the root to a missing child, or -1
    // when the paths disagree (and for the other kinds).
    int Amarelos = -1;
    // Green-yellow: the root's colour (an ECor), information only; -1 for an empty tree and
    // the other kinds.
    int CorDaRaiz = -1;
    // "" while the structure holds; otherwise its first fault, in English for the developer.
    std::string Estrutura;

    // Every rule and the structure hold.
    bool Valida() const;
    // The rule of that name (null when the kind has none such).
    const SRegra* Regra(const char* Nome) const;
    // "" when Valida(); otherwise the structure's fault or the first broken rule with its
    // detail, for a test's message.
    std::string Falha() const;
};

// The short names, shared by the checks, the status bar and the tests.
namespace regra {
inline constexpr const char* EmOrdem = QT_TRANSLATE_NOOP("Regras", "em ordem");
inline constexpr const char* SemVerdeVerde = QT_TRANSLATE_NOOP("Regras", "sem VERDE sob VERDE");
inline constexpr const char* Amarelos = QT_TRANSLATE_NOOP("Regras", "AMARELOS por caminho");
inline constexpr const char* OrdemHeap = QT_TRANSLATE_NOOP("Regras", "nó ≤ filhos");
inline constexpr const char* Completa = QT_TRANSLATE_NOOP("Regras", "completa");
inline constexpr const char* Somas = QT_TRANSLATE_NOOP("Regras", "somas");
inline constexpr const char* Folhas = QT_TRANSLATE_NOOP("Regras", "folhas = texto");
inline constexpr const char* Minimo = QT_TRANSLATE_NOOP("Regras", "código mínimo");
inline constexpr const char* ChavesPorNo = QT_TRANSLATE_NOOP("Regras", "chaves por nó");
inline constexpr const char* MesmoNivel = QT_TRANSLATE_NOOP("Regras", "folhas num só nível");
inline constexpr const char* Filhos = QT_TRANSLATE_NOOP("Regras", "filhos = chaves + 1");
// B+ tree
inline constexpr const char* Separadores =
    QT_TRANSLATE_NOOP("Regras", "separador = 1ª chave à direita");
inline constexpr const char* LigacoesFolhas =
    QT_TRANSLATE_NOOP("Regras", "folhas ligadas em ordem");
// Treap
inline constexpr const char* OrdemPrioridade =
    QT_TRANSLATE_NOOP("Regras", "prioridade do pai ≥ filhos");
// AVL tree.
inline constexpr const char* Balanco = QT_TRANSLATE_NOOP("Regras", "|fator| ≤ 1");
inline constexpr const char* Alturas = QT_TRANSLATE_NOOP("Regras", "alturas certas");
} // namespace regra

// Binary search tree. Rule "em ordem": every key of a left subtree is less than its node and
// every key of a right subtree not less, as insertion places equal keys; with
// IguaisADireita false an equal key may sit on either side. The first node where it fails is
// the first in pre-order whose key lies outside what its ancestors allow. Structure: parent
// links.
SVerificacao VerificaBinaria(const CArvoreBinaria& Arvore, bool IguaisADireita = true);

// Green-yellow tree. "em ordem" with equal keys on either side (the repair's rotations move
// them left); "sem VERDE sob VERDE", failing at the first VERDE node in pre-order with a VERDE
// child; "AMARELOS por caminho", failing at the lowest node whose two sides count different
// numbers of AMARELO nodes down to their missing children (the last such node in pre-order).
// Structure: parent links, every node a CNoVA.
SVerificacao VerificaVA(const CArvoreVA& Arvore);

// Linked heap. "nó ≤ filhos", failing at the first node in level order whose key is greater
// than a child's; "completa" (filled level by level, left to right), failing at the first node
// in level order that follows a missing place. Structure: parent links; Ultimo a node of the
// tree, null only when it is empty; with UltimoNoFim, also the last node in level order when
// the tree is complete, as it is while no rotation has reshaped the heap (after rotations a
// complete shape may come back with Ultimo elsewhere, which the program allows).
SVerificacao VerificaHeap(const CHeap& Arvore, bool UltimoNoFim = true);

// Prefix-code tree for a text with these counts per character code. "somas", failing at the
// first inner node in pre-order whose count is not the sum of its two children's (or that has
// one child, as a deletion leaves it); "folhas = texto", failing at the first leaf in pre-order
// whose character the text lacks, or counted otherwise, or met twice, or that is an inner node
// left without children, or at the first node of a character that has children (a rotation
// moved that leaf up; no node when a character of the text has no leaf); "código mínimo": the
// total code length (count x depth over the leaves) equals that of an independent Huffman
// computation (CustoHuffman), failing at the root. Structure: parent links; every node a
// CNoPrefix carrying (character code 1..255, null) or (0, itself); no heap left and no count
// pending, as after every build.
SVerificacao VerificaPrefix(const CPrefix& Arvore, const std::array<int, 256>& Contagens);
// The same for the text the tree was built from (CPrefix::Texto).
SVerificacao VerificaPrefix(const CPrefix& Arvore);

// B-tree. "em ordem": keys ascend within each node (equal keys allowed) and lie within the
// bounds its ancestors' keys give, inclusive, for an equal key may sit on either side of an
// equal separator; "chaves por nó": every node but the root holds t - 1 to 2t - 1 keys, the
// root at most 2t - 1 and at least 1 unless it is a leaf; "folhas num só nível": every leaf at
// the depth of the first leaf in pre-order; "filhos = chaves + 1": an inner node with n keys
// has n + 1 children (none null). Each fails at the first node in pre-order. Structure: the
// degree within 2..20, a root without Pai, every other node's Pai its parent, no node reached
// twice, room for 2t - 1 keys, the binary links null and the CNo key 0, and the tree's Marcado
// null or one of its nodes.
SVerificacao VerificaBTree(const CBTree& Arvore);

// B+ tree. "em ordem": keys ascend within each node (equal keys allowed) and lie within the
// bounds the ancestors' separators give (inclusive); "chaves por nó": every node but the root
// holds t - 1 to 2t - 1 keys, the root at most 2t - 1 and at least 1 unless it is a leaf;
// "folhas num só nível"; "separador = 1ª chave à direita": each separator equals the smallest
// key of the subtree right of it; "folhas ligadas em ordem": following Proxima from the leftmost
// leaf meets every leaf in left-to-right order and ends with a null link. Each of the first
// four fails at the first node in pre-order, the last at the first leaf whose link is wrong.
// Structure: the degree within 2..20, the root without Pai, every other node's Pai its parent,
// an inner node with n keys has n + 1 children (none null, none twice), the binary links null,
// the CNo key 0, and the tree's Marcado null or one of its nodes.
SVerificacao VerificaBMais(const CBMais& Arvore);

// Treap. "em ordem" with equal keys on either side (rotations move them left); "prioridade do
// pai ≥ filhos", failing at the first node in pre-order whose priority is less than a child's.
// Structure: parent links, every node a CNoTreap.
SVerificacao VerificaTreap(const CTreap& Arvore);
// AVL tree. "em ordem" with equal keys on either side (the rotations move them left);
// "|fator| ≤ 1": the real heights of every node's two subtrees differ by at most one, failing
// at the first node in pre-order where they differ by more; "alturas certas": every node keeps
// its real height, failing at the first node in pre-order that keeps another. Structure:
// parent links, every node a CNoAVL.
SVerificacao VerificaAVL(const CArvoreAVL& Arvore);

// Splay tree. "em ordem" with equal keys on either side; the shape is free. Structure: parent
// links.
SVerificacao VerificaSplay(const CArvoreSplay& Arvore);

// The check of the tree's own kind, found from its class, demanding of the structure only what
// holds whatever the student did (a heap's Ultimo as without UltimoNoFim).
SVerificacao Verifica(const CArvoreBinaria& Arvore);

// The total length in bits of an optimal prefix code for these counts (the sum of count x
// code length), by Huffman's merging of the two smallest weights on a standard priority queue,
// independent of the tree code. Fewer than two counted characters: 0.
long long CustoHuffman(const std::array<int, 256>& Contagens);

// The counts per character code of a text (code 0 is never counted, as the tree does).
std::array<int, 256> ContagensDe(const std::string& Texto);
