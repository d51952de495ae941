// SPDX-License-Identifier: GPL-3.0-or-later

#include "descricao.h"

#include "arvoreva.h"
#include "bmais.h"
#include "btree.h"
#include "regras.h"

#include <QCoreApplication>

#include <algorithm>
#include <initializer_list>

// Puts a tree into words and finds where the mark goes next. FilhosDesenhados hides the difference
// between binary, B-tree and B+ nodes by giving the children from left to right without null
// links; the node's sentence, the outline and the moves of the mark are built on it. The tree's
// summary takes its counts and rules from Verifica instead. The texts pass through Tr, which
// translates a template and then fills it. The functions only read the tree: setting the mark is
// left to the caller.
std::vector<CNo*> FilhosDesenhados(const CNo* No) {
    std::vector<CNo*> filhos;
    if (No == nullptr)
        return filhos;
    if (const auto* b = dynamic_cast<const CNoBTree*>(No)) {
        // A node of k keys has k + 1 child slots, so the loop includes QtdChaves itself: 2 keys
        // give slots 0 to 2. A leaf's slots are not read.
        if (!b->Folha)
            for (int i = 0; i <= b->QtdChaves; ++i)
                if (b->Filhos[i] != nullptr)
                    filhos.push_back(b->Filhos[i]);
    } else if (const auto* m = dynamic_cast<const CNoBMais*>(No)) {
        if (!m->Folha)
            for (int i = 0; i <= m->QtdChaves; ++i)
                if (m->Filhos[i] != nullptr)
                    filhos.push_back(m->Filhos[i]);
    } else {
        if (No->FilhoEsq != nullptr)
            filhos.push_back(No->FilhoEsq);
        if (No->FilhoDir != nullptr)
            filhos.push_back(No->FilhoDir);
    }
    return filhos;
}

namespace {

// A text of the descriptions in the language installed, its places %1, %2, ... filled.
std::string Tr(const char* modelo, std::initializer_list<std::string> valores = {}) {
    // Callers wrap the templates in QT_TRANSLATE_NOOP so that Qt's tools can collect them, as only
    // a variable is seen here.
    QString s = QCoreApplication::translate("Descricao", modelo);
    for (const std::string& v : valores)
        s = s.arg(QString::fromStdString(v));
    return s.toStdString();
}

// The keys the box shows: one, or a B-tree node's all, blank-separated.
std::string Chaves(const CNo* No) {
    std::string s;
    auto junta = [&s](int chave) {
        if (!s.empty())
            s += ' ';
        s += std::to_string(chave);
    };
    if (const auto* b = dynamic_cast<const CNoBTree*>(No)) {
        for (int i = 0; i < b->QtdChaves; ++i)
            junta(b->Elementos[i].Chave);
        // A node left without keys still gets a text, so no sentence has a gap where the node is
        // named.
        return s.empty() ? Tr(QT_TRANSLATE_NOOP("Descricao", "(sem chaves)")) : s;
    }
    if (const auto* m = dynamic_cast<const CNoBMais*>(No)) {
        for (int i = 0; i < m->QtdChaves; ++i)
            junta(m->Chaves[i]);
        return s.empty() ? Tr(QT_TRANSLATE_NOOP("Descricao", "(sem chaves)")) : s;
    }
    junta(No->Chave);
    return s;
}

// " verde" / " amarelo" for a green-yellow node, else nothing.
std::string Cor(const CNo* No, bool Feminino = false) {
    const auto* va = dynamic_cast<const CNoVA*>(No);
    if (va == nullptr)
        return {};
    if (va->Cor == VERDE)
        return Tr(QT_TRANSLATE_NOOP("Descricao", " verde"));
    // "Raiz" is feminine and "nó" masculine, so yellow needs two forms; "verde" serves both. The
    // leading blank lets the colour follow the keys directly, as in "8 verde".
    return Feminino ? Tr(QT_TRANSLATE_NOOP("Descricao", " amarela"))
                    : Tr(QT_TRANSLATE_NOOP("Descricao", " amarelo"));
}

std::string ChaveECor(const CNo* No) {
    return Chaves(No) + Cor(No);
}

std::string Plural(int n, const char* um, const char* varios) {
    // Only 1 takes the singular, whose template has no place to fill; 0 gives "0 nós".
    return n == 1 ? Tr(um) : Tr(varios, {std::to_string(n)});
}

} // namespace

std::string ResumoDaArvore(const CArvoreBinaria& Arvore, const std::string& Nome) {
    if (Arvore.Raiz == nullptr)
        return Tr(QT_TRANSLATE_NOOP("Descricao", "%1 vazia"), {Nome});
    const SVerificacao v = Verifica(Arvore);
    std::string quebradas;
    // Names only the broken rules, joined by commas; when the list stays empty, the summary says
    // that all hold.
    for (const SRegra& r : v.Regras)
        if (!r.Cumprida)
            quebradas += (quebradas.empty() ? "" : ", ") +
                         QCoreApplication::translate("Regras", r.Nome).toStdString();
    const std::string regras = quebradas.empty()
                                   ? Tr(QT_TRANSLATE_NOOP("Descricao", "todas valem"))
                                   : Tr(QT_TRANSLATE_NOOP("Descricao", "não vale %1"), {quebradas});
    const std::string nos = Plural(v.Nos, QT_TRANSLATE_NOOP("Descricao", "1 nó"),
                                   QT_TRANSLATE_NOOP("Descricao", "%1 nós"));
    const std::string raiz = Chaves(Arvore.Raiz) + Cor(Arvore.Raiz, true);
    // The key count is told only when it differs from the node count: 4 nodes with 8 keys give "4
    // nós, 8 chaves". A B-tree with one key in each node gets the shorter sentence.
    if (v.Chaves != v.Nos)
        return Tr(QT_TRANSLATE_NOOP("Descricao", "%1 com %2, %3, altura %4, raiz %5; regras: %6"),
                  {Nome, nos,
                   Plural(v.Chaves, QT_TRANSLATE_NOOP("Descricao", "1 chave"),
                          QT_TRANSLATE_NOOP("Descricao", "%1 chaves")),
                   std::to_string(v.Altura), raiz, regras});
    return Tr(QT_TRANSLATE_NOOP("Descricao", "%1 com %2, altura %3, raiz %4; regras: %5"),
              {Nome, nos, std::to_string(v.Altura), raiz, regras});
}

std::string DescreveNo(const CNo* No) {
    if (No == nullptr)
        return Tr(QT_TRANSLATE_NOOP("Descricao", "nenhum nó marcado"));
    // For a binary node 5 under 8 with children 3 and 7 the result is "5, pai 8, filhos 3 e 7".
    std::string s = ChaveECor(No);
    s += No->Pai != nullptr ? Tr(QT_TRANSLATE_NOOP("Descricao", ", pai %1"), {ChaveECor(No->Pai)})
                            : Tr(QT_TRANSLATE_NOOP("Descricao", ", raiz"));
    const std::vector<CNo*> filhos = FilhosDesenhados(No);
    if (filhos.empty())
        return s + Tr(QT_TRANSLATE_NOOP("Descricao", ", folha"));
    if (filhos.size() == 2 && dynamic_cast<const CNoBTree*>(No) == nullptr &&
        dynamic_cast<const CNoBMais*>(No) == nullptr)
        return s + Tr(QT_TRANSLATE_NOOP("Descricao", ", filhos %1 e %2"),
                      {ChaveECor(filhos[0]), ChaveECor(filhos[1])});
    // A lone child of a binary node is named by its side, which the count alone would not tell.
    if (filhos.size() == 1 && dynamic_cast<const CNoBTree*>(No) == nullptr &&
        dynamic_cast<const CNoBMais*>(No) == nullptr)
        return s + Tr(filhos[0] == No->FilhoEsq
                          ? QT_TRANSLATE_NOOP("Descricao", ", filho esquerdo %1")
                          : QT_TRANSLATE_NOOP("Descricao", ", filho direito %1"),
                      {ChaveECor(filhos[0])});
    // Three or more: "a, b e c", the list's last join in the language.
    std::string lista;
    // Stops before the last child, which the template joins: 3, 7 and 12 give the list "3, 7" and
    // then "filhos 3, 7 e 12". B-tree nodes with two children come this way too.
    for (std::size_t i = 0; i + 1 < filhos.size(); ++i)
        lista += (i == 0 ? "" : ", ") + ChaveECor(filhos[i]);
    return s + Tr(QT_TRANSLATE_NOOP("Descricao", ", filhos %1 e %2"),
                  {lista, ChaveECor(filhos.back())});
}

std::string ContornoDaArvore(const CArvoreBinaria& Arvore) {
    if (Arvore.Raiz == nullptr)
        return Tr(QT_TRANSLATE_NOOP("Descricao", "(vazia)")) + "\n";
    std::string s;
    // An explicit stack: a rotated chain is as deep as it has nodes.
    struct SItem {
        const CNo* No;
        int Nivel;
    };
    std::vector<SItem> pilha{{Arvore.Raiz, 0}};
    while (!pilha.empty()) {
        const SItem item = pilha.back();
        pilha.pop_back();
        const CNo* no = item.No;
        // Two blanks a level: a grandchild of the root starts after four.
        s.append(static_cast<std::size_t>(item.Nivel) * 2, ' ');
        const CNo* pai = no->Pai;
        // The side is written only for the lone child of a binary node, where indentation cannot
        // show it. Two children need no label, as the left one comes first.
        if (pai != nullptr && FilhosDesenhados(pai).size() == 1 &&
            (pai->FilhoEsq == no || pai->FilhoDir == no))
            s += pai->FilhoEsq == no ? Tr(QT_TRANSLATE_NOOP("Descricao", "esquerdo: "))
                                     : Tr(QT_TRANSLATE_NOOP("Descricao", "direito: "));
        s += ChaveECor(no);
        if (no->Marcado)
            s += Tr(QT_TRANSLATE_NOOP("Descricao", " (marcado)"));
        s += '\n';
        const std::vector<CNo*> filhos = FilhosDesenhados(no);
        // Pushed from last to first, so that the leftmost is popped next: of children 3 and 7, the
        // whole subtree of 3 is written before 7.
        for (auto f = filhos.rbegin(); f != filhos.rend(); ++f)
            pilha.push_back({*f, item.Nivel + 1});
    }
    return s;
}

CNo* MoveMarca(const CArvoreBinaria& Arvore, const CNo* De, EMovimento Movimento) {
    // Without a mark any movement leads to the root, which is null in an empty tree.
    if (De == nullptr)
        return Arvore.Raiz;
    switch (Movimento) {
    case EMovimento::Pai:
        return De->Pai;
    case EMovimento::Esquerda:
    case EMovimento::Direita: {
        const std::vector<CNo*> filhos = FilhosDesenhados(De);
        if (filhos.empty())
            return nullptr;
        // In a node with many children these are the first and the last; the ones between are
        // reached by the neighbour moves. A lone child is reached by both.
        return Movimento == EMovimento::Esquerda ? filhos.front() : filhos.back();
    }
    case EMovimento::VizinhoEsq:
    case EMovimento::VizinhoDir: {
        // Level by level from the root, left to right, until the level that holds De.
        std::vector<CNo*> nivel{Arvore.Raiz};
        while (!nivel.empty()) {
            // Neighbours need not share a parent: with 4 and 12 under 8, 6 under 4 and 10 under
            // 12, going right from 6 gives 10. The ends of a level give null and do not wrap
            // round.
            const auto i = std::find(nivel.begin(), nivel.end(), De);
            if (i != nivel.end()) {
                if (Movimento == EMovimento::VizinhoEsq)
                    return i == nivel.begin() ? nullptr : *(i - 1);
                return i + 1 == nivel.end() ? nullptr : *(i + 1);
            }
            std::vector<CNo*> proximo;
            for (CNo* no : nivel)
                for (CNo* f : FilhosDesenhados(no))
                    proximo.push_back(f);
            nivel = std::move(proximo);
        }
        // The levels ran out, so De is not in this tree.
        return nullptr;
    }
    }
    return nullptr;
}
