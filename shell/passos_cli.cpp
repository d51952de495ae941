// --passos: the steps of one command, as the trees tell them, printed one a line. Nothing here
// needs a display: the trees are built and run without any window.
#include "linha_comando.h"

#include "arvobina.h"
#include "arvoreva.h"
#include "btree.h"
#include "chaves.h"
#include "gdi.h"
#include "heap.h"
#include "legendas.h"
#include "listagens.h"
#include "passos.h"
#include "prefix.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The keys a node shows: a B-tree node's joined by '|', any other node's one key.
std::string ChavesDoNo(const CNo* No) {
    if (const auto* b = dynamic_cast<const CNoBTree*>(No)) {
        std::string s;
        for (int i = 0; i < b->QtdChaves; ++i) {
            if (i > 0)
                s += '|';
            s += std::to_string(b->ChaveAt(i));
        }
        return s;
    }
    return std::to_string(No->Chave);
}

// Writes each step as it is told, while the nodes it names are alive.
class CImpressora : public CObservadorPassos {
public:
    CImpressora(std::ostream& out, bool codigo) : Out(out), Codigo(codigo) {}

    void Passo(const CArvoreBinaria& arvore, const SPasso& passo) override {
        std::string chaves;
        for (const CNo* No : passo.Nos) {
            if (No == nullptr)
                continue;
            if (!chaves.empty())
                chaves += ',';
            chaves += ChavesDoNo(No);
        }
        Out << IdentificadorDoPasso(passo.Tipo) << '\t' << chaves << '\t'
            << LegendaDoPasso(arvore, passo);
        if (Codigo)
            Out << '\t' << (passo.Linha != nullptr ? passo.Linha : "");
        Out << '\n';
    }

private:
    std::ostream& Out;
    bool Codigo;
};

// The blank-separated keys of `texto`, each a whole number from -32768 to 32767; the first
// token that is not one is left in `ruim`.
std::optional<std::vector<std::int16_t>> Chaves(std::string_view texto, std::string& ruim) {
    std::vector<std::int16_t> chaves;
    std::istringstream in{std::string(texto)};
    std::string token;
    while (in >> token) {
        // Read as the tree window reads a token.
        const std::optional<std::int16_t> chave = ChaveDoToken(token);
        if (!chave) {
            ruim = token;
            return std::nullopt;
        }
        chaves.push_back(*chave);
    }
    return chaves;
}

// The tree window's insertion of a text into a prefix-code tree: each character's code, then 0.
void InsereTexto(CArvoreBinaria& arvore, const std::string& utf8) {
    for (unsigned char c : Cp1252FromUtf8(utf8))
        arvore.Insere(c);
    arvore.Insere(0);
}

// The first node in level order holding Chave: the heap and the prefix-code tree are not
// ordered for a descent.
CNo* PrimeiroComChave(CNo* Raiz, std::int16_t Chave) {
    if (Raiz == nullptr)
        return nullptr;
    std::vector<CNo*> fila{Raiz};
    for (std::size_t i = 0; i < fila.size(); ++i) {
        CNo* n = fila[i];
        if (n->Chave == Chave)
            return n;
        if (n->FilhoEsq != nullptr)
            fila.push_back(n->FilhoEsq);
        if (n->FilhoDir != nullptr)
            fila.push_back(n->FilhoDir);
    }
    return nullptr;
}

} // namespace

int ImprimePassos(const SOpcoesArvore& opcoes, const std::string& comando, std::ostream& out,
                  std::ostream& err) {
    const std::string& tipo = opcoes.Tipo;
    const bool prefix = tipo == "prefix";
    std::unique_ptr<CArvoreBinaria> arvore;
    if (tipo == "bst")
        arvore = std::make_unique<CArvoreBinaria>();
    else if (tipo == "va")
        arvore = std::make_unique<CArvoreVA>();
    else if (tipo == "heap")
        arvore = std::make_unique<CHeap>();
    else if (prefix)
        arvore = std::make_unique<CPrefix>();
    else if (tipo == "btree") {
        if (opcoes.Grau < CBTree::GrauMinimoMin || opcoes.Grau > CBTree::GrauMinimoMax) {
            err << "quelvo: o grau da árvore B vai de 2 a 20, não " << opcoes.Grau << '\n';
            return 2;
        }
        arvore = std::make_unique<CBTree>(opcoes.Grau);
    } else {
        err << "quelvo: tipo de árvore desconhecido: " << tipo
            << " (use bst, va, heap, prefix ou btree)\n";
        return 2;
    }

    std::string ruim;
    if (prefix) {
        InsereTexto(*arvore, opcoes.Chaves);
    } else {
        const auto iniciais = Chaves(opcoes.Chaves, ruim);
        if (!iniciais) {
            err << "quelvo: chave inválida em --chaves: " << ruim << '\n';
            return 2;
        }
        for (std::int16_t k : *iniciais)
            arvore->Insere(k);
    }

    // The verb, then what it works on; for the prefix-code insertion the rest is the text as
    // typed, blanks included.
    const std::size_t inicio = comando.find_first_not_of(" \t");
    const std::size_t fimVerbo = comando.find_first_of(" \t", inicio);
    const std::string verbo =
        inicio == std::string::npos ? std::string() : comando.substr(inicio, fimVerbo - inicio);
    const std::string resto = fimVerbo == std::string::npos ? std::string()
                                                            : comando.substr(fimVerbo + 1);

    CImpressora impressora(out, opcoes.Codigo);
    if (prefix && verbo == "inserir") {
        arvore->Observador = &impressora;
        InsereTexto(*arvore, resto);
        arvore->Observador = nullptr;
        return 0;
    }

    const bool rotacao = verbo == "rotacionar-esq" || verbo == "rotacionar-dir";
    if (verbo != "inserir" && verbo != "deletar" && verbo != "buscar" && !rotacao) {
        err << "quelvo: comando desconhecido: \"" << comando
            << "\" (use inserir, deletar, buscar, rotacionar-esq ou rotacionar-dir)\n";
        return 2;
    }

    // The window searches a prefix-code tree for the first character typed.
    if (prefix && verbo == "buscar") {
        const std::string texto = Cp1252FromUtf8(resto);
        if (texto.empty()) {
            err << "quelvo: buscar pede um caractere\n";
            return 2;
        }
        arvore->Observador = &impressora;
        arvore->EstaContido(static_cast<unsigned char>(texto[0]));
        arvore->Observador = nullptr;
        return 0;
    }

    const auto chaves = Chaves(resto, ruim);
    if (!chaves) {
        err << "quelvo: chave inválida: " << ruim << '\n';
        return 2;
    }
    if (chaves->empty() || ((verbo == "buscar" || rotacao) && chaves->size() != 1)) {
        err << "quelvo: " << verbo << (verbo == "inserir" || verbo == "deletar"
                                           ? " pede ao menos uma chave\n"
                                           : " pede uma chave só\n");
        return 2;
    }

    if (rotacao) {
        if (tipo == "btree") {
            err << "quelvo: a árvore B não tem rotações\n";
            return 2;
        }
        const std::int16_t k = chaves->front();
        CNo* No = nullptr;
        if (tipo == "bst" || tipo == "va") {
            if (arvore->Raiz != nullptr) {
                CNo* n = arvore->Busca(arvore->Raiz, k);
                No = n->Chave == k ? n : nullptr;
            }
        } else {
            No = PrimeiroComChave(arvore->Raiz, k);
        }
        if (No == nullptr) {
            err << "quelvo: " << k << " não está na árvore\n";
            return 2;
        }
        arvore->Observador = &impressora;
        if (verbo == "rotacionar-esq")
            arvore->LeftRotate(No);
        else
            arvore->RightRotate(No);
        arvore->Observador = nullptr;
        return 0;
    }

    arvore->Observador = &impressora;
    for (std::int16_t k : *chaves) {
        if (verbo == "inserir")
            arvore->Insere(k);
        else if (verbo == "deletar")
            arvore->Deleta(k);
        else
            arvore->EstaContido(k);
    }
    arvore->Observador = nullptr;
    return 0;
}

int ImprimeListagem(const std::string& tipo, const std::string& operacao, std::ostream& out,
                    std::ostream& err) {
    const std::vector<const SListagem*> listagens = ListagensDaOperacao(tipo, operacao);
    if (listagens.empty()) {
        err << "quelvo: não há listagem de \"" << operacao << "\" no tipo " << tipo
            << " (use inserir, deletar, buscar, rotacionar-esq ou rotacionar-dir)\n";
        return 2;
    }
    bool primeira = true;
    for (const SListagem* l : listagens) {
        if (!primeira)
            out << '\n';
        primeira = false;
        out << "# " << l->Titulo << '\n';
        for (const SLinhaCodigo& linha : l->Linhas)
            out << linha.Id << '\t' << linha.Texto << '\n';
    }
    return 0;
}
