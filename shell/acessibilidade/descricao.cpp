// SPDX-License-Identifier: GPL-3.0-or-later

#include "descricao.h"

#include "arvoreva.h"
#include "bmais.h"
#include "btree.h"
#include "regras.h"

#include <algorithm>

std::vector<CNo*> FilhosDesenhados(const CNo* No) {
    std::vector<CNo*> filhos;
    if (No == nullptr)
        return filhos;
    if (const auto* b = dynamic_cast<const CNoBTree*>(No)) {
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
        return s.empty() ? "(sem chaves)" : s;
    }
    if (const auto* m = dynamic_cast<const CNoBMais*>(No)) {
        for (int i = 0; i < m->QtdChaves; ++i)
            junta(m->Chaves[i]);
        return s.empty() ? "(sem chaves)" : s;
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
        return " verde";
    return Feminino ? " amarela" : " amarelo";
}

std::string ChaveECor(const CNo* No) {
    return Chaves(No) + Cor(No);
}

std::string Plural(int n, const char* um, const char* varios) {
    return std::to_string(n) + ' ' + (n == 1 ? um : varios);
}

} // namespace

std::string ResumoDaArvore(const CArvoreBinaria& Arvore, const std::string& Nome) {
    if (Arvore.Raiz == nullptr)
        return Nome + " vazia";
    const SVerificacao v = Verifica(Arvore);
    std::string s = Nome + " com " + Plural(v.Nos, "nó", "nós");
    if (v.Chaves != v.Nos)
        s += ", " + Plural(v.Chaves, "chave", "chaves");
    s += ", altura " + std::to_string(v.Altura) + ", raiz " + Chaves(Arvore.Raiz) +
         Cor(Arvore.Raiz, true) + "; regras: ";
    std::string quebradas;
    for (const SRegra& r : v.Regras)
        if (!r.Cumprida)
            quebradas += (quebradas.empty() ? "" : ", ") + std::string(r.Nome);
    s += quebradas.empty() ? "todas valem" : "não vale " + quebradas;
    return s;
}

std::string DescreveNo(const CNo* No) {
    if (No == nullptr)
        return "nenhum nó marcado";
    std::string s = ChaveECor(No);
    s += No->Pai != nullptr ? ", pai " + ChaveECor(No->Pai) : ", raiz";
    const std::vector<CNo*> filhos = FilhosDesenhados(No);
    if (filhos.empty())
        return s + ", folha";
    if (filhos.size() == 2 && dynamic_cast<const CNoBTree*>(No) == nullptr &&
        dynamic_cast<const CNoBMais*>(No) == nullptr)
        return s + ", filhos " + ChaveECor(filhos[0]) + " e " + ChaveECor(filhos[1]);
    if (filhos.size() == 1 && dynamic_cast<const CNoBTree*>(No) == nullptr &&
        dynamic_cast<const CNoBMais*>(No) == nullptr)
        return s + (filhos[0] == No->FilhoEsq ? ", filho esquerdo " : ", filho direito ") +
               ChaveECor(filhos[0]);
    s += ", filhos";
    for (std::size_t i = 0; i < filhos.size(); ++i)
        s += (i == 0 ? " " : i + 1 == filhos.size() ? " e " : ", ") + ChaveECor(filhos[i]);
    return s;
}

std::string ContornoDaArvore(const CArvoreBinaria& Arvore) {
    if (Arvore.Raiz == nullptr)
        return "(vazia)\n";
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
        s.append(static_cast<std::size_t>(item.Nivel) * 2, ' ');
        const CNo* pai = no->Pai;
        if (pai != nullptr && FilhosDesenhados(pai).size() == 1 &&
            (pai->FilhoEsq == no || pai->FilhoDir == no))
            s += pai->FilhoEsq == no ? "esquerdo: " : "direito: ";
        s += ChaveECor(no);
        if (no->Marcado)
            s += " (marcado)";
        s += '\n';
        const std::vector<CNo*> filhos = FilhosDesenhados(no);
        for (auto f = filhos.rbegin(); f != filhos.rend(); ++f)
            pilha.push_back({*f, item.Nivel + 1});
    }
    return s;
}

CNo* MoveMarca(const CArvoreBinaria& Arvore, const CNo* De, EMovimento Movimento) {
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
        return Movimento == EMovimento::Esquerda ? filhos.front() : filhos.back();
    }
    case EMovimento::VizinhoEsq:
    case EMovimento::VizinhoDir: {
        // Level by level from the root, left to right, until the level that holds De.
        std::vector<CNo*> nivel{Arvore.Raiz};
        while (!nivel.empty()) {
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
        return nullptr;
    }
    }
    return nullptr;
}
