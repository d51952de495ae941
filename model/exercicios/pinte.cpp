// SPDX-License-Identifier: GPL-3.0-or-later

// "Pinte a árvore": a search-tree shape with its keys, every node VERDE; the student colours it
// until the green-yellow rules hold, or answers "Impossível". Graded by VerificaVA, so every
// valid colouring counts.
#include "exercicio_interno.h"

#include "arvoreva.h"
#include "regras.h"

#include <array>
#include <cstdint>
#include <memory>

namespace exercicio {
namespace {

// A colouring of the shape, if one exists. Per node and colour, the set (a bit mask) of the
// counts of AMARELO nodes, the node's own included, that paths from it down to a missing child
// can all have; a missing child is AMARELO and counts 0. A VERDE node needs AMARELO children.
// The tree has at most 31 nodes, so no count passes 32.
class CPintura {
public:
    explicit CPintura(CNo* raiz) {
        const std::vector<CNo*> pre = PreOrdem(raiz);
        // Children before parents: the reverse of pre-order.
        for (auto it = pre.rbegin(); it != pre.rend(); ++it) {
            CNo* n = *it;
            const SConjuntos e = De(n->FilhoEsq), d = De(n->FilhoDir);
            // Counts both sides can give, for each colour of this node.
            const std::uint64_t qualquer = (e.Verde | e.Amarelo) & (d.Verde | d.Amarelo);
            conjuntos_.push_back({n, {e.Amarelo & d.Amarelo, qualquer << 1}});
        }
        if (raiz == nullptr)
            return;
        const SConjuntos r = De(raiz);
        // The root AMARELO when it can be, as the algorithms leave it most often.
        int cor = r.Amarelo != 0 ? AMARELO : VERDE;
        const std::uint64_t c = cor == AMARELO ? r.Amarelo : r.Verde;
        if (c == 0)
            return;
        Possivel = true;
        int altura = 0;
        while ((c >> altura & 1u) == 0)
            ++altura;
        Escolhe(raiz, cor, altura);
    }

    bool Possivel = false;
    std::vector<std::pair<int, int>> Cores; // (key, ECor) in pre-order

private:
    struct SConjuntos {
        std::uint64_t Verde = 0, Amarelo = 0;
    };

    SConjuntos De(CNo* n) const {
        if (n == nullptr)
            return {0, 1};
        for (const auto& [no, c] : conjuntos_)
            if (no == n)
                return c;
        return {};
    }

    // Top down: the node takes `cor` with `altura`; each child takes a colour its set allows
    // with the count left.
    void Escolhe(CNo* raiz, int corRaiz, int alturaRaiz) {
        std::vector<std::tuple<CNo*, int, int>> pilha{{raiz, corRaiz, alturaRaiz}};
        while (!pilha.empty()) {
            auto [n, cor, altura] = pilha.back();
            pilha.pop_back();
            Cores.emplace_back(n->Chave, cor);
            const int resto = altura - (cor == AMARELO ? 1 : 0);
            for (CNo* f : {n->FilhoDir, n->FilhoEsq}) {
                if (f == nullptr)
                    continue;
                const SConjuntos c = De(f);
                const int corFilho = (c.Amarelo >> resto & 1u) != 0 ? AMARELO : VERDE;
                pilha.emplace_back(f, corFilho, resto);
            }
        }
    }

    std::vector<std::pair<CNo*, SConjuntos>> conjuntos_;
};

// The node whose longest way down to a missing child is more than twice its shortest (nodes
// counted), which no colouring can balance; null when none.
CNo* NoDesequilibrado(CNo* raiz, int& curto, int& longo) {
    const std::vector<CNo*> pre = PreOrdem(raiz);
    std::vector<std::pair<CNo*, std::pair<int, int>>> medidas;
    auto medida = [&medidas](CNo* n) -> std::pair<int, int> {
        if (n == nullptr)
            return {0, 0};
        for (const auto& [no, m] : medidas)
            if (no == n)
                return m;
        return {0, 0};
    };
    CNo* achado = nullptr;
    for (auto it = pre.rbegin(); it != pre.rend(); ++it) {
        const auto e = medida((*it)->FilhoEsq), d = medida((*it)->FilhoDir);
        const std::pair<int, int> m{1 + std::min(e.first, d.first),
                                    1 + std::max(e.second, d.second)};
        medidas.emplace_back(*it, m);
        if (m.second > 2 * m.first) {
            achado = *it;
            curto = m.first;
            longo = m.second;
        }
    }
    return achado;
}

std::string ComoImpossivel(CNo* raiz) {
    int curto = 0, longo = 0;
    if (CNo* n = NoDesequilibrado(raiz, curto, longo))
        return Tx(QT_TRANSLATE_NOOP("Exercicios",
                                    "abaixo do nó %1 há um caminho de %2 nós e outro de %3, e "
                                    "nenhum caminho pode ter mais que o dobro de nós de outro"),
                  {std::to_string(n->Chave), std::to_string(longo), std::to_string(curto)});
    return Tx(QT_TRANSLATE_NOOP("Exercicios",
                                "nenhuma escolha de cores cumpre as duas regras ao mesmo tempo"));
}

std::vector<int> Amarelos(const std::vector<std::pair<int, int>>& cores) {
    std::vector<int> a;
    for (const auto& [chave, cor] : cores)
        if (cor == AMARELO)
            a.push_back(chave);
    return a;
}

} // namespace

void GeraPinte(CSorteio& s, SExercicio& e) {
    const int n = NosDoExercicio(s, e.Codigo.Dificuldade);
    std::vector<int> chaves = s.Chaves(n);
    // Two exercises in three show a shape the green-yellow tree itself made (always colourable);
    // the third, the shape of a plain search tree in the order drawn, which often is not.
    if (s.Ate(3) != 0) {
        CArvoreVA forma;
        for (const int c : chaves)
            forma.Insere(c);
        chaves.clear();
        for (const CNo* no : PreOrdem(forma.Raiz))
            chaves.push_back(no->Chave);
    }
    e.Chaves = chaves;
    MontaPinte(e);
}

void MontaPinte(SExercicio& e) {
    // Keys in pre-order rebuild the same shape by plain insertion.
    CArvoreVA arvore;
    for (const int c : e.Chaves)
        arvore.CArvoreBinaria::Insere(c);
    for (CNo* no : PreOrdem(arvore.Raiz))
        static_cast<CNoVA*>(no)->Cor = VERDE;
    e.Arvore = EscreveArvore(arvore);
    const CPintura p(arvore.Raiz);
    e.Modelo.Impossivel = !p.Possivel;
    e.Modelo.Cores = p.Cores;
    e.Enunciado = Tx(QT_TRANSLATE_NOOP("Exercicios",
                                       "Pinte cada nó de verde ou de amarelo de modo que a árvore "
                                       "seja uma árvore verde-amarela válida, ou responda "
                                       "\"Impossível\" se não houver como."));
}

SCorrecao CorrigePinte(const SExercicio& e, const SResposta& r) {
    SCorrecao c;
    std::unique_ptr<CArvoreBinaria> arvore = ArvoreDoExercicio(e);
    if (r.Impossivel) {
        c.Certa = e.Modelo.Impossivel;
        c.Explicacao =
            c.Certa ? Tx(QT_TRANSLATE_NOOP("Exercicios", "Certo: é impossível, pois %1."),
                         {ComoImpossivel(arvore->Raiz)})
                    : Tx(QT_TRANSLATE_NOOP("Exercicios", "Errado: há uma pintura válida, por "
                                                         "exemplo com amarelos %1 e os demais "
                                                         "verdes."),
                         {Lista(Amarelos(e.Modelo.Cores))});
        return c;
    }
    for (const auto& [chave, cor] : r.Cores)
        if (CNo* no = NoDaChave(arvore->Raiz, chave))
            static_cast<CNoVA*>(no)->Cor = cor == AMARELO ? AMARELO : VERDE;
    const SVerificacao v = VerificaVA(static_cast<const CArvoreVA&>(*arvore));
    if (v.Valida()) {
        c.Certa = true;
        c.Explicacao =
            Tx(QT_TRANSLATE_NOOP("Exercicios", "Certo: nenhum verde tem filho verde e todo "
                                               "caminho passa por %1."),
               {Quantos(static_cast<long long>(v.Amarelos),
                        QT_TRANSLATE_NOOP("Exercicios", "%1 amarelo"),
                        QT_TRANSLATE_NOOP("Exercicios", "%1 amarelos"))});
        return c;
    }
    for (const SRegra& regra : v.Regras)
        if (!regra.Cumprida) {
            c.Erro = regra.No != nullptr ? regra.No->Chave : 0;
            c.Explicacao = Veredito(false, FalhaDaRegra(regra));
            break;
        }
    if (e.Modelo.Impossivel)
        c.Explicacao += Tx(QT_TRANSLATE_NOOP("Exercicios", " Nenhuma pintura serve: %1."),
                           {ComoImpossivel(arvore->Raiz)});
    return c;
}

std::string RespostaPinte(const SExercicio& e) {
    if (e.Modelo.Impossivel) {
        std::unique_ptr<CArvoreBinaria> arvore = ArvoreDoExercicio(e);
        return Tx(QT_TRANSLATE_NOOP("Exercicios", "Impossível: %1."),
                  {ComoImpossivel(arvore->Raiz)});
    }
    return Tx(QT_TRANSLATE_NOOP("Exercicios", "Amarelos: %1; os demais verdes."),
              {Lista(Amarelos(e.Modelo.Cores))});
}

} // namespace exercicio
