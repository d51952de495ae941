// SPDX-License-Identifier: GPL-3.0-or-later

// --passos: the steps of one command, as the trees tell them, printed one a line. Nothing here
// needs a display: the trees are built and run without any window.
#include "linha_comando.h"

#include "arvobina.h"
#include "avl.h"
#include "bmais.h"
#include "btree.h"
#include "chaves.h"
#include "gdi.h"
#include "legendas.h"
#include "listagens.h"
#include "passos.h"
#include "tipos_arvore.h"
#include "traduzivel.h"

#include <cstddef>
#include <cstdint>
#include <functional>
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
    // The node's real class decides how its keys are read, so No must not be null. Keys 5 and 9
    // give "5|9", and a node with no keys yet gives an empty string.
    if (const auto* b = dynamic_cast<const CNoBTree*>(No)) {
        std::string s;
        for (int i = 0; i < b->QtdChaves; ++i) {
            if (i > 0)
                s += '|';
            s += std::to_string(b->ChaveAt(i));
        }
        return s;
    }
    if (const auto* b = dynamic_cast<const CNoBMais*>(No)) {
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

// Writes each step as it is told, while the nodes it names are alive. Past `limite` bytes the steps
// are counted, not printed: 20,000 keys once printed gigabytes.
class CImpressora : public CObservadorPassos {
public:
    CImpressora(std::ostream& out, std::size_t limite, bool codigo)
        : Out(out), Limite(limite), Codigo(codigo) {}

    // The line is built at once because a later step may change or free the nodes that passo
    // points to. After the first omission no more lines are built, so a very long run costs only a
    // counter.
    void Passo(const CArvoreBinaria& arvore, const SPasso& passo) override {
        // Once one step is left out, so is every later one: what is printed is the start.
        if (Omitidos == 0) {
            const std::string linha = Linha(arvore, passo);
            // A line is written whole or not at all. With a limit of 100 and 90 bytes written, a
            // 15-byte line is left out, and a 5-byte line after it is too, though it would fit. A
            // line that lands exactly on the limit is printed.
            if (Bytes + linha.size() <= Limite) {
                Out << linha;
                Bytes += linha.size();
                ++Impressos;
                return;
            }
        }
        ++Omitidos;
    }

    // The end of the work: says how many steps were left out, and whether the output could be
    // written at all. The exit status.
    int Termina(std::ostream& err) {
        // Flushing comes first because a buffered write may fail only when the buffer is emptied;
        // testing the stream earlier could miss a full disk.
        Out.flush();
        if (!Out) {
            err << "quelvo: "
                << TraduzidaCom("LinhaDeComando",
                                QT_TRANSLATE_NOOP("LinhaDeComando",
                                                  "não foi possível escrever os passos: a saída "
                                                  "recusou a escrita (disco cheio ou fechada)"),
                                {})
                << '\n';
            return 1;
        }
        // Left-out steps are reported but are not a failure: the status is still 0.
        if (Omitidos > 0)
            err << "quelvo: "
                << TraduzidaCom("LinhaDeComando",
                                QT_TRANSLATE_NOOP("LinhaDeComando",
                                                  "passos demais: %1 impressos e %2 omitidos, pois "
                                                  "a saída vai até %3 bytes"),
                                {std::to_string(Impressos), std::to_string(Omitidos),
                                 std::to_string(Limite)})
                << '\n';
        return 0;
    }

private:
    std::string Linha(const CArvoreBinaria& arvore, const SPasso& passo) const {
        std::string chaves;
        // Null entries are skipped, as ChavesDoNo reads through the pointer. Commas part the nodes
        // and '|' parts the keys inside one, so a node with 3 and 7 followed by one with 12 gives
        // "3|7,12".
        for (const CNo* No : passo.Nos) {
            if (No == nullptr)
                continue;
            if (!chaves.empty())
                chaves += ',';
            chaves += ChavesDoNo(No);
        }
        std::string linha = IdentificadorDoPasso(passo.Tipo);
        linha += '\t';
        linha += chaves;
        linha += '\t';
        linha += LegendaDoPasso(arvore, passo);
        if (Codigo) {
            // The tab is written even when the step has no pseudo-code line, so that with Codigo
            // each row has the same four columns.
            linha += '\t';
            if (passo.Linha != nullptr)
                linha += passo.Linha;
        }
        linha += '\n';
        return linha;
    }

    std::ostream& Out;
    std::size_t Limite;
    bool Codigo;
    std::size_t Bytes = 0;
    long long Impressos = 0;
    long long Omitidos = 0;
};

// The blank-separated keys of `texto`, each a whole number from -32768 to 32767; the first
// token that is not one is left in `ruim`.
std::optional<std::vector<std::int16_t>> Chaves(std::string_view texto, std::string& ruim) {
    // Keys are gathered before the caller touches the tree, so a bad token stops the command
    // before any of its keys is used. Text with no tokens gives an empty vector; callers that need
    // a key check for that themselves.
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
    // Going through unsigned char keeps codes above 127 positive: "é" is inserted as 233, not as
    // -23.
    for (unsigned char c : Cp1252FromUtf8(utf8))
        arvore.Insere(c);
    arvore.Insere(0);
}

// The first node in level order holding Chave: the heap and the prefix-code tree are not
// ordered for a descent.
CNo* PrimeiroComChave(CNo* Raiz, std::int16_t Chave) {
    if (Raiz == nullptr)
        return nullptr;
    // The vector serves as the queue: i is the front and children are added at the back. It is
    // walked by index because push_back may move the storage and would invalidate an iterator.
    // With repeated keys the node nearest the root wins, and the leftmost one on that level.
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
                  std::ostream& err, std::size_t limite) {
    CImpressora impressora(out, limite, opcoes.Codigo);
    // A refused command returns its status directly, without the closing report, since no step was
    // told.
    const int status = RodaComando(opcoes, comando, impressora, err);
    return status != 0 ? status : impressora.Termina(err);
}

// Every refusal returns 2 before the observer is attached and before either callback runs, so a
// caller that gets 2 has received no steps. The tree lives only for this call: callbacks and
// observer must not keep pointers to it or to its nodes.
int RodaComando(const SOpcoesArvore& opcoes, const std::string& comando,
                CObservadorPassos& observador, std::ostream& err,
                const std::function<void(const CArvoreBinaria&)>& antes,
                const std::function<void(const CArvoreBinaria&)>& depois) {
    const STipoArvore* tipo = TipoDeNome(opcoes.Tipo);
    if (tipo == nullptr) {
        err << "quelvo: "
            << TraduzidaCom(
                   "LinhaDeComando",
                   QT_TRANSLATE_NOOP("LinhaDeComando", "tipo de árvore desconhecido: %1 (use %2)"),
                   {opcoes.Tipo, NomesCurtos()})
            << '\n';
        return 2;
    }
    if (tipo->TemGrau && (opcoes.Grau < tipo->GrauMinimo || opcoes.Grau > tipo->GrauMaximo)) {
        err << "quelvo: "
            << TraduzidaCom(
                   "LinhaDeComando",
                   QT_TRANSLATE_NOOP("LinhaDeComando", "o grau da %1 vai de %2 a %3, não %4"),
                   {Traduzida("Tipos", tipo->Ajuda), std::to_string(tipo->GrauMinimo),
                    std::to_string(tipo->GrauMaximo), std::to_string(opcoes.Grau)})
            << '\n';
        return 2;
    }
    const bool prefix = tipo->Texto;
    // No observer is attached while the starting keys go in, so the steps told are those of the
    // command alone.
    std::unique_ptr<CArvoreBinaria> arvore = NovaArvoreDoTipo(*tipo, opcoes.Grau, opcoes.Semente);

    std::string ruim;
    if (prefix) {
        InsereTexto(*arvore, opcoes.Chaves);
    } else {
        const auto iniciais = Chaves(opcoes.Chaves, ruim);
        if (!iniciais) {
            err << "quelvo: "
                << TraduzidaCom(
                       "LinhaDeComando",
                       QT_TRANSLATE_NOOP("LinhaDeComando", "chave inválida em --chaves: %1"),
                       {ruim})
                << '\n';
            return 2;
        }
        for (std::int16_t k : *iniciais)
            arvore->Insere(k);
    }

    // The verb, then what it works on; for the prefix-code insertion the rest is the text as
    // typed, blanks included.
    const std::size_t inicio = comando.find_first_not_of(" \t");
    // For "  inserir 10 20", inicio is 2 and fimVerbo is 9, which gives the verb "inserir" and the
    // rest "10 20". A blank command leaves both at npos, and the verb is then empty and refused
    // below.
    const std::size_t fimVerbo = comando.find_first_of(" \t", inicio);
    const std::string verbo =
        inicio == std::string::npos ? std::string() : comando.substr(inicio, fimVerbo - inicio);
    // Just one blank after the verb is dropped. Any further ones stay in resto, where they count
    // as characters of a prefix-code text and are skipped when keys are read.
    const std::string resto = fimVerbo == std::string::npos ? std::string()
                                                            : comando.substr(fimVerbo + 1);

    // The tree before the command, once the command is known to be one.
    bool comecou = false;
    // Each branch calls this after its last check and before attaching the observer, so antes sees
    // the tree as built and is not called for a refused command.
    auto comeca = [&] {
        if (antes && !comecou)
            antes(*arvore);
        comecou = true;
    };
    // Called once the observer is detached, so whatever depois does with the tree is not told as a
    // step. Returning 0 lets each branch end with it.
    auto termina = [&] {
        if (depois)
            depois(*arvore);
        return 0;
    };
    // This branch comes before the parsing of keys because the rest is free text here: "inserir
    // 10" inserts the characters '1' and '0', not the key 10. An empty rest is accepted and
    // inserts just the closing 0.
    if (prefix && verbo == "inserir") {
        comeca();
        arvore->Observador = &observador;
        InsereTexto(*arvore, resto);
        arvore->Observador = nullptr;
        return termina();
    }

    const bool rotacao = verbo == "rotacionar-esq" || verbo == "rotacionar-dir";
    if (verbo != "inserir" && verbo != "deletar" && verbo != "buscar" && !rotacao) {
        err << "quelvo: "
            << TraduzidaCom("LinhaDeComando",
                            QT_TRANSLATE_NOOP("LinhaDeComando",
                                              "comando desconhecido: \"%1\" (use inserir, deletar, "
                                              "buscar, rotacionar-esq ou rotacionar-dir)"),
                            {std::string(comando)})
            << '\n';
        return 2;
    }

    // The window searches a prefix-code tree for the first character typed.
    if (prefix && verbo == "buscar") {
        // Characters after the first are ignored. Conversion comes before taking texto[0], since
        // the first byte of the UTF-8 form may be only part of a character.
        const std::string texto = Cp1252FromUtf8(resto);
        if (texto.empty()) {
            err << "quelvo: "
                << TraduzidaCom("LinhaDeComando",
                                QT_TRANSLATE_NOOP("LinhaDeComando", "buscar pede um caractere"), {})
                << '\n';
            return 2;
        }
        comeca();
        arvore->Observador = &observador;
        arvore->EstaContido(static_cast<unsigned char>(texto[0]));
        arvore->Observador = nullptr;
        return termina();
    }

    // A prefix-code tree also gets here for deletar and the rotations, so those name a node by its
    // number, not by a typed character.
    const auto chaves = Chaves(resto, ruim);
    if (!chaves) {
        err << "quelvo: "
            << TraduzidaCom("LinhaDeComando",
                            QT_TRANSLATE_NOOP("LinhaDeComando", "chave inválida: %1"), {ruim})
            << '\n';
        return 2;
    }
    // The B+ tree's search takes one key or the two ends of a range.
    if (auto* bmais = dynamic_cast<CBMais*>(arvore.get());
        bmais != nullptr && verbo == "buscar" && chaves->size() == 2) {
        // The range must be handled before the count check below, which refuses a search with two
        // keys. The ends are passed in the order typed.
        comeca();
        arvore->Observador = &observador;
        bmais->BuscaIntervalo((*chaves)[0], (*chaves)[1]);
        arvore->Observador = nullptr;
        return termina();
    }
    // Inserting and deleting take one or more keys; searching and rotating take exactly one. So
    // "buscar 3 4" is refused here for a kind that is not a B+ tree, and "deletar 3 4" goes on.
    if (chaves->empty() || ((verbo == "buscar" || rotacao) && chaves->size() != 1)) {
        err << "quelvo: "
            << (verbo == "inserir" || verbo == "deletar"
                    ? TraduzidaCom(
                          "LinhaDeComando",
                          QT_TRANSLATE_NOOP("LinhaDeComando", "%1 pede ao menos uma chave"),
                          {std::string(verbo)})
                    : TraduzidaCom("LinhaDeComando",
                                   QT_TRANSLATE_NOOP("LinhaDeComando", "%1 pede uma chave só"),
                                   {std::string(verbo)}))
            << '\n';
        return 2;
    }

    if (rotacao) {
        // SemRotacoes doubles as flag and message: when set, it is the reason why this kind cannot
        // be rotated.
        if (tipo->SemRotacoes != nullptr) {
            err << "quelvo: " << Traduzida("Tipos", tipo->SemRotacoes) << '\n';
            return 2;
        }
        const std::int16_t k = chaves->front();
        CNo* No = nullptr;
        // An ordered tree is searched by descent. Busca may end on a node with another key, so its
        // result is compared with k before use. The root is tested first because the result is
        // read without a null check.
        if (tipo->Ordenada) {
            if (arvore->Raiz != nullptr) {
                CNo* n = arvore->Busca(arvore->Raiz, k);
                No = n->Chave == k ? n : nullptr;
            }
        } else {
            No = PrimeiroComChave(arvore->Raiz, k);
        }
        if (No == nullptr) {
            err << "quelvo: "
                << TraduzidaCom("LinhaDeComando",
                                QT_TRANSLATE_NOOP("LinhaDeComando", "%1 não está na árvore"),
                                {std::to_string(k)})
                << '\n';
            return 2;
        }
        // The node was looked up before the observer is attached, so the lookup adds no steps to
        // those of the rotation.
        comeca();
        arvore->Observador = &observador;
        if (verbo == "rotacionar-esq")
            arvore->LeftRotate(No);
        else
            arvore->RightRotate(No);
        // Detaching here, ahead of the height update, keeps that bookkeeping out of the steps
        // told.
        arvore->Observador = nullptr;
        // As the window does: the AVL heights follow the new shape.
        if (auto* avl = dynamic_cast<CArvoreAVL*>(arvore.get()))
            avl->AjustaAlturas(No);
        return termina();
    }

    comeca();
    // One observer stays attached for the whole list, so the steps of several keys form a single
    // run in the order typed.
    arvore->Observador = &observador;
    // Rotations have already returned and a search has exactly one key by now, so the last branch
    // runs once at most.
    for (std::int16_t k : *chaves) {
        if (verbo == "inserir")
            arvore->Insere(k);
        else if (verbo == "deletar")
            arvore->Deleta(k);
        else
            arvore->EstaContido(k);
    }
    arvore->Observador = nullptr;
    return termina();
}

int ImprimeListagem(const std::string& tipo, const std::string& operacao, std::ostream& out,
                    std::ostream& err) {
    // An empty result is treated as a bad argument, and the message names both the operation and
    // the kind, as either may be the cause.
    const std::vector<const SListagem*> listagens = ListagensDaOperacao(tipo, operacao);
    if (listagens.empty()) {
        err << "quelvo: "
            << TraduzidaCom("LinhaDeComando",
                            QT_TRANSLATE_NOOP("LinhaDeComando",
                                              "não há listagem de \"%1\" no tipo %2 (use inserir, "
                                              "deletar, buscar, rotacionar-esq ou rotacionar-dir)"),
                            {std::string(operacao), std::string(tipo)})
            << '\n';
        return 2;
    }
    // The flag puts a blank line between listings but none before the first or after the last.
    bool primeira = true;
    for (const SListagem* l : listagens) {
        if (!primeira)
            out << '\n';
        primeira = false;
        // The "# " marks a title, which tells it apart from the code rows with their tab after the
        // id.
        out << "# " << Traduzida("Listagens", l->Titulo) << '\n';
        for (const SLinhaCodigo& linha : l->Linhas)
            out << linha.Id << '\t' << Traduzida("Listagens", linha.Texto) << '\n';
    }
    return 0;
}
