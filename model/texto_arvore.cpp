// SPDX-License-Identifier: GPL-3.0-or-later

#include "texto_arvore.h"

#include "arvoreva.h"
#include "avl.h"
#include "bmais.h"
#include "btree.h"
#include "heap.h"
#include "limites.h"
#include "prefix.h"
#include "regras.h"
#include "splay.h"
#include "treap.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A text of character codes 1..255 as `nome` and two hexadecimal digits a character, on a line
// of its own; nothing for an empty text.
void EscreveHex(std::string& s, const char* nome, const std::string& texto) {
    // Writing no line at all is what keeps the text readable again: LeHex refuses an empty value,
    // while Le takes the line's absence as an empty text.
    if (texto.empty())
        return;
    static constexpr char Hex[] = "0123456789abcdef";
    s += nome;
    for (const char ch : texto) {
        // char may be signed, and a negative value would give a negative index into Hex. As
        // unsigned, code 225 is 0xe1 and comes out as "e1".
        const auto c = static_cast<unsigned char>(ch);
        s += Hex[c >> 4];
        s += Hex[c & 15];
    }
    s += '\n';
}

// Accepts only what EscreveHex can write: pairs of lower-case digits, at least one pair and at
// most MaximoDoTexto of them. When it fails midway, texto keeps the characters decoded so far, so
// the caller must not use it.
bool LeHex(std::string_view hex, std::string& texto) {
    if (hex.empty() || hex.size() % 2 != 0 || hex.size() > 2 * MaximoDoTexto)
        return false;
    // Upper-case digits give -1 as well, so each text has a single accepted spelling.
    const auto digito = [](char c) {
        return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    texto.clear();
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int alto = digito(hex[i]), baixo = digito(hex[i + 1]);
        // Code 0 ends a text: it is never one of its characters.
        if (alto < 0 || baixo < 0 || alto * 16 + baixo == 0)
            return false;
        // "e1" gives 14 * 16 + 1 = 225, the code that was written.
        texto += static_cast<char>(alto * 16 + baixo);
    }
    return true;
}

// In ETipoArvore's order.
constexpr const char* Nomes[] = {"bst", "va",    "heap",  "prefix", "btree",
                                 "avl", "bplus", "splay", "treap"};

// Appends the node's marks as one word, with no separators: each mark is a letter, and only c, r
// and h carry a number, which ends at the next letter. The casts to node types rely on tipo being
// the kind of arvore. With no marks even the blank is left out, because Palavras refuses a line
// that ends in one.
void EscreveFlags(std::string& s, const CArvoreBinaria& arvore, ETipoArvore tipo, const CNo* no) {
    std::string flags;
    if (tipo == ETipoArvore::VA)
        flags += static_cast<const CNoVA*>(no)->Cor == VERDE ? 'v' : 'a';
    if (tipo == ETipoArvore::Prefix) {
        if (no->Satelite.Indice != 0)
            flags += 'c' + std::to_string(no->Satelite.Indice);
        // An address means nothing in a text, so only the fact that the node points to itself is
        // kept; LeBinaria sets the pointer again from this letter.
        if (no->Satelite.Ponteiro == no)
            flags += 'p';
    }
    // Written even when the priority is 0, since the reader demands this mark on each treap node.
    if (tipo == ETipoArvore::Treap)
        flags += 'r' + std::to_string(static_cast<const CNoTreap*>(no)->Prioridade());
    if (tipo == ETipoArvore::AVL)
        flags += 'h' + std::to_string(static_cast<const CNoAVL*>(no)->Altura);
    if (no->Marcado)
        flags += 'm';
    if (tipo == ETipoArvore::Heap && static_cast<const CHeap&>(arvore).Ultimo == no)
        flags += 'u';
    if (!flags.empty()) {
        s += ' ';
        s += flags;
    }
}

// Writes one "n" line a node in pre-order. The letters after the key say which children follow, so
// no line is needed for an absent child: a root 5 over 3 and 8 gives "n 5 ed", "n 3 -" and "n 8 -"
// in a plain search tree. The explicit stack keeps a very tall tree from exhausting the call
// stack.
void EscreveBinaria(std::string& s, const CArvoreBinaria& arvore, ETipoArvore tipo) {
    std::vector<const CNo*> pilha;
    if (arvore.Raiz != nullptr)
        pilha.push_back(arvore.Raiz);
    while (!pilha.empty()) {
        const CNo* no = pilha.back();
        pilha.pop_back();
        s += "n ";
        s += std::to_string(no->Chave);
        s += ' ';
        if (no->FilhoEsq == nullptr && no->FilhoDir == nullptr)
            s += '-';
        if (no->FilhoEsq != nullptr)
            s += 'e';
        if (no->FilhoDir != nullptr)
            s += 'd';
        EscreveFlags(s, arvore, tipo, no);
        s += '\n';
        // The right child is pushed first so that the left one is popped first; LeBinaria fills
        // the places in that same order.
        if (no->FilhoDir != nullptr)
            pilha.push_back(no->FilhoDir);
        if (no->FilhoEsq != nullptr)
            pilha.push_back(no->FilhoEsq);
    }
}

// One "b" line a node in pre-order, for the B-tree and the B+ tree alike (whose leaves' links
// follow from their order).
template <class TNo>
void EscreveNosB(std::string& s, const TNo* raiz) {
    // raiz goes on the stack untested, so it must not be null. A tree without keys is still a root
    // leaf, written as "b - 0".
    std::vector<const TNo*> pilha{raiz};
    while (!pilha.empty()) {
        const TNo* no = pilha.back();
        pilha.pop_back();
        s += "b ";
        // The dash keeps the second word present; without it the line would have two blanks in a
        // row, which Palavras refuses.
        if (no->QtdChaves == 0)
            s += '-';
        for (int i = 0; i < no->QtdChaves; ++i) {
            if (i > 0)
                s += '/';
            s += std::to_string(no->ChaveAt(i));
        }
        // The count is taken from Folha and QtdChaves alone, so a leaf's Filhos is never looked
        // at. An inner node with keys 10 and 20 is written "b 10/20 3".
        const int filhos = no->Folha ? 0 : no->QtdChaves + 1;
        s += ' ';
        s += std::to_string(filhos);
        if (no->Marcado)
            s += " m";
        s += '\n';
        // Pushed from last to first, so the leftmost child is the next line written.
        for (int i = filhos - 1; i >= 0; --i)
            pilha.push_back(no->Filhos[i]);
    }
}

void EscreveBTree(std::string& s, const CBTree& arvore) {
    EscreveNosB(s, arvore.RaizB());
}

void EscreveBMais(std::string& s, const CBMais& arvore) {
    EscreveNosB(s, arvore.RaizB());
}

// ---- Reading ----------------------------------------------------------------------------------

std::vector<std::string_view> Palavras(std::string_view linha) {
    std::vector<std::string_view> palavras;
    std::size_t i = 0;
    while (i < linha.size()) {
        // After the last word find gives npos, which min turns into the end of the line.
        const std::size_t fim = std::min(linha.find(' ', i), linha.size());
        if (fim == i)
            return {}; // two blanks in a row, or one at an end: not text this program wrote
        palavras.push_back(linha.substr(i, fim - i));
        i = fim + 1;
        // The last word leaves i at size + 1, so i equal to the size means that the line ended in
        // a blank.
        if (i == linha.size())
            return {};
    }
    return palavras;
}

// The whole of texto must be one decimal number inside the range: "12x" stops short of fim and is
// refused, and so are "+5" and " 5", which from_chars does not accept. valor may already have
// changed when the answer is false, as with a number out of range.
bool Inteiro(std::string_view texto, int minimo, int maximo, int& valor) {
    if (texto.empty())
        return false;
    const char* fim = texto.data() + texto.size();
    const auto [p, ec] = std::from_chars(texto.data(), fim, valor);
    return ec == std::errc() && p == fim && valor >= minimo && valor <= maximo;
}

// The range is that of a 16-bit signed integer, so the later casts of keys to std::int16_t lose
// nothing.
bool Chave(std::string_view texto, int& valor) {
    return Inteiro(texto, -32768, 32767, valor);
}

// Each default lies outside what LeFlags accepts for its mark, so it doubles as "absent":
// characters and heights start at 1, but 0 is a valid priority, hence the -1.
struct SFlags {
    char cor = 0;        // 'v', 'a' or none
    int prioridade = -1; // treap; -1 when absent
    int caractere = 0;
    int altura = 0; // an AVL node's height; 0 for none
    bool interno = false;
    bool marcado = false;
    bool ultimo = false;
};

// Reads the marks in any order, each at most once: "c65p" sets caractere to 65 and interno to
// true. It knows nothing of the kind of tree; LeBinaria decides which marks the kind must or may
// have.
bool LeFlags(std::string_view texto, SFlags& f) {
    std::size_t i = 0;
    while (i < texto.size()) {
        const char c = texto[i++];
        switch (c) {
        case 'v':
        case 'a':
            // Both colours share one field, so "va" is refused just as "vv" is.
            if (f.cor != 0)
                return false;
            f.cor = c;
            break;
        case 'p':
            if (f.interno)
                return false;
            f.interno = true;
            break;
        case 'm':
            if (f.marcado)
                return false;
            f.marcado = true;
            break;
        case 'u':
            if (f.ultimo)
                return false;
            f.ultimo = true;
            break;
        case 'r': {
            // Takes the run of digits after the letter. A bare "r" or an "r-1" leaves an empty
            // run, which Inteiro refuses.
            std::size_t fim = i;
            while (fim < texto.size() && texto[fim] >= '0' && texto[fim] <= '9')
                ++fim;
            if (f.prioridade >= 0 ||
                !Inteiro(texto.substr(i, fim - i), 0, CTreap::PrioridadeMax, f.prioridade))
                return false;
            i = fim;
            break;
        }
        case 'c': {
            std::size_t fim = i;
            while (fim < texto.size() && texto[fim] >= '0' && texto[fim] <= '9')
                ++fim;
            if (f.caractere != 0 || !Inteiro(texto.substr(i, fim - i), 1, 255, f.caractere))
                return false;
            i = fim;
            break;
        }
        case 'h': {
            std::size_t fim = i;
            while (fim < texto.size() && texto[fim] >= '0' && texto[fim] <= '9')
                ++fim;
            if (f.altura != 0 || !Inteiro(texto.substr(i, fim - i), 1, 32767, f.altura))
                return false;
            i = fim;
            break;
        }
        default:
            return false;
        }
    }
    return true;
}

// Reads one tree in a single pass over the text. Le handles the header and the lines peculiar to a
// kind, then hands the first unread line to the reader of that kind of node. Each of these readers
// handles the line it holds and fetches the next one at the end of its loop, until it meets "fim".
// Trees and nodes in the making sit in unique_ptrs, so any step may give up with a plain return of
// Falha.
class CLeitor {
public:
    CLeitor(const std::string& texto, std::size_t& pos, std::string& erro)
        : texto_(texto), pos_(pos), erro_(erro) {}

    CArvoreBinaria* Le();

private:
    bool ProximaLinha(std::string_view& linha) {
        if (pos_ >= texto_.size())
            return false;
        std::size_t fim = texto_.find('\n', pos_);
        if (fim == std::string::npos)
            fim = texto_.size();
        linha = std::string_view(texto_).substr(pos_, fim - pos_);
        // Lines ending in "\r\n" are read as those ending in "\n".
        if (!linha.empty() && linha.back() == '\r')
            linha.remove_suffix(1);
        // Stops just past the line break, or at the end when the last line has none. After "fim"
        // the position is therefore where the caller's next text begins.
        pos_ = std::min(fim + 1, texto_.size());
        ++numero_;
        return true;
    }
    // Returns nullptr_t so that one return statement serves every reader, whatever its pointer
    // type. The line number counts from where this reader began, not from the start of the text;
    // when a line is lacking, it is that of the last one read.
    std::nullptr_t Falha(const std::string& porque) {
        erro_ = "linha " + std::to_string(numero_) + ": " + porque;
        return nullptr;
    }
    CArvoreBinaria* LeBinaria(std::unique_ptr<CArvoreBinaria> arvore, ETipoArvore tipo,
                              std::string_view linha);
    CArvoreBinaria* LeBTree(std::unique_ptr<CBTree> arvore, std::string_view linha);
    CArvoreBinaria* LeBMais(std::unique_ptr<CBMais> arvore, std::string_view linha);

    const std::string& texto_;
    std::size_t& pos_;
    std::string& erro_;
    int numero_ = 0;
};

// The optional lines have a fixed place between header and nodes, the order in which EscreveArvore
// writes them: for a prefix tree the counts, then the two texts; for a treap the seed, which is
// mandatory. Each block that uses up linha must fetch the next line, since the code after it
// expects an unread one.
CArvoreBinaria* CLeitor::Le() {
    std::string_view linha;
    if (!ProximaLinha(linha))
        return Falha("falta a árvore");
    const std::vector<std::string_view> cabeca = Palavras(linha);
    ETipoArvore tipo{};
    if (cabeca.size() < 2 || cabeca[0] != "arvore" || !TipoDoNome(std::string(cabeca[1]), tipo))
        return Falha("esperava \"arvore\" e um tipo");
    // Stays 0 for the kinds without a degree, where NovaArvore does not use it.
    int grau = 0;
    if (tipo == ETipoArvore::BTree) {
        if (cabeca.size() != 3 ||
            !Inteiro(cabeca[2], CBTree::GrauMinimoMin, CBTree::GrauMinimoMax, grau))
            return Falha("a B-tree precisa de um grau mínimo de 2 a 20");
    } else if (tipo == ETipoArvore::BMais) {
        if (cabeca.size() != 3 ||
            !Inteiro(cabeca[2], CBMais::GrauMinimoMin, CBMais::GrauMinimoMax, grau))
            return Falha("a árvore B+ precisa de um grau mínimo de 2 a 20");
    } else if (cabeca.size() != 2) {
        return Falha("palavras demais");
    }
    std::unique_ptr<CArvoreBinaria> arvore(NovaArvore(tipo, grau));
    if (!ProximaLinha(linha))
        return Falha("a árvore não termina com \"fim\"");
    if (tipo == ETipoArvore::Prefix && linha.starts_with("freq")) {
        auto* prefix = static_cast<CPrefix*>(arvore.get());
        const std::vector<std::string_view> contas = Palavras(linha);
        if (contas.empty())
            return Falha("contagem malformada");
        for (std::size_t i = 1; i < contas.size(); ++i) {
            // A word is a code, a colon and a count: "65:3" sets Freq[65] to 3. The loop starts at
            // 1 because word 0 is the line's name. A code given twice keeps its last count.
            const std::size_t dois = contas[i].find(':');
            int c = 0, n = 0;
            // The npos test must come first: without a colon, dois + 1 wraps to 0 and "65" would
            // pass as code 65 with count 65.
            if (dois == std::string_view::npos || !Inteiro(contas[i].substr(0, dois), 1, 255, c) ||
                !Inteiro(contas[i].substr(dois + 1), 0, 32767, n))
                return Falha("contagem malformada");
            prefix->Freq[c] = static_cast<std::int16_t>(n);
        }
        if (!ProximaLinha(linha))
            return Falha("a árvore não termina com \"fim\"");
    }
    if (tipo == ETipoArvore::Prefix) {
        auto* prefix = static_cast<CPrefix*>(arvore.get());
        // Each text is optional, but their order is not: a "texto" line before a "recebido" one
        // leaves the latter unread, and LeBinaria then refuses it as a node.
        for (const auto& [nome, destino] :
             {std::pair{"recebido ", &prefix->Recebido}, std::pair{"texto ", &prefix->Texto}}) {
            if (!linha.starts_with(nome))
                continue;
            if (!LeHex(linha.substr(std::strlen(nome)), *destino))
                return Falha("texto malformado");
            if (!ProximaLinha(linha))
                return Falha("a árvore não termina com \"fim\"");
        }
    }
    if (tipo == ETipoArvore::Treap) {
        // The generator's state: what the tree would draw next.
        const std::vector<std::string_view> p = Palavras(linha);
        // A negative value means failure, for an unreadable number and for one written with a
        // minus sign alike. The type must be wider than 32 bits to tell 4294967295, the largest
        // state, from a number beyond it.
        long long estado = -1;
        if (p.size() == 2 && p[0] == "semente" && !p[1].empty() && p[1].size() <= 10) {
            const auto [fim, ec] = std::from_chars(p[1].data(), p[1].data() + p[1].size(), estado);
            if (ec != std::errc() || fim != p[1].data() + p[1].size() || estado > 4294967295LL)
                estado = -1;
        }
        if (estado < 0)
            return Falha("o treap precisa da semente do seu gerador");
        static_cast<CTreap*>(arvore.get())->Estado = static_cast<std::uint32_t>(estado);
        if (!ProximaLinha(linha))
            return Falha("a árvore não termina com \"fim\"");
    }
    // Ownership passes to a pointer of the exact type. The cast holds because NovaArvore built the
    // object from this same tipo.
    if (tipo == ETipoArvore::BMais)
        return LeBMais(std::unique_ptr<CBMais>(static_cast<CBMais*>(arvore.release())), linha);
    if (tipo == ETipoArvore::BTree)
        return LeBTree(std::unique_ptr<CBTree>(static_cast<CBTree*>(arvore.release())), linha);
    return LeBinaria(std::move(arvore), tipo, linha);
}

// Rebuilds the shape from the child letters alone. It checks the marks, the node count and that
// every announced child arrives; keys are not compared with one another. An immediate "fim" gives
// an empty tree.
CArvoreBinaria* CLeitor::LeBinaria(std::unique_ptr<CArvoreBinaria> arvore, ETipoArvore tipo,
                                   std::string_view linha) {
    // The child places still to fill, the next one on top: pre-order fills a left place
    // before the right one.
    std::vector<std::pair<CNo*, bool>> vagas; // (parent, left place)
    std::size_t nos = 0;
    CNo* ultimo = nullptr;
    for (;;) {
        if (linha == "fim")
            break;
        const std::vector<std::string_view> p = Palavras(linha);
        int chave = 0;
        if (p.size() < 3 || p.size() > 4 || p[0] != "n" || !Chave(p[1], chave))
            return Falha("nó malformado");
        const std::string_view filhos = p[2];
        if (filhos != "-" && filhos != "e" && filhos != "d" && filhos != "ed")
            return Falha("filhos malformados");
        SFlags f;
        if (p.size() == 4 && !LeFlags(p[3], f))
            return Falha("marcas do nó malformadas");
        // Some marks are mandatory and some merely allowed. Each VA node needs a colour, each
        // treap node a priority and each AVL node a height, and no other kind may have them; "u"
        // may appear only in a heap, "c" and "p" only in a prefix tree.
        if ((f.cor != 0) != (tipo == ETipoArvore::VA) || (f.ultimo && tipo != ETipoArvore::Heap) ||
            (f.prioridade >= 0) != (tipo == ETipoArvore::Treap) ||
            ((f.caractere != 0 || f.interno) && tipo != ETipoArvore::Prefix) ||
            ((f.altura != 0) != (tipo == ETipoArvore::AVL)))
            return Falha("marcas que não são deste tipo de árvore");
        if (++nos > (tipo == ETipoArvore::Prefix ? MaximoDeNosDoCodigo : MaximoDeNos))
            return Falha("nós demais");
        // Only the first node needs no waiting place. Once all places are filled, a further node
        // line is an error rather than a second root.
        if (nos > 1 && vagas.empty())
            return Falha("nó sem lugar na árvore");

        // The casts below rely on CriaNo giving the node type of this kind of tree. Until the node
        // is linked as root or child nobody owns it, so no step that can fail may come in between.
        CNo* no = arvore->CriaNo(chave);
        if (tipo == ETipoArvore::Treap)
            static_cast<CNoTreap*>(no)->SetaPrioridade(f.prioridade);
        if (tipo == ETipoArvore::VA)
            static_cast<CNoVA*>(no)->Cor = f.cor == 'v' ? VERDE : AMARELO;
        if (tipo == ETipoArvore::AVL)
            static_cast<CNoAVL*>(no)->Altura = static_cast<std::int16_t>(f.altura);
        if (tipo == ETipoArvore::Prefix) {
            no->Satelite.Indice = static_cast<std::int16_t>(f.caractere);
            no->Satelite.Ponteiro = f.interno ? no : nullptr;
        }
        if (nos == 1) {
            arvore->Raiz = no;
        } else {
            // Copied, not bound by reference: pop_back destroys the entry.
            const auto [pai, esquerda] = vagas.back();
            vagas.pop_back();
            (esquerda ? pai->FilhoEsq : pai->FilhoDir) = no;
            no->Pai = pai;
        }
        if (f.marcado) {
            if (arvore->Marcado != nullptr)
                return Falha("mais de um nó marcado");
            no->Marcado = 1;
            arvore->Marcado = no;
        }
        if (f.ultimo) {
            if (ultimo != nullptr)
                return Falha("mais de uma última posição");
            ultimo = no;
        }
        // After "ed" the left place is on top. The left child's own places then pile up above the
        // right one, which so waits until the whole left subtree is read.
        if (filhos.find('d') != std::string_view::npos)
            vagas.emplace_back(no, false);
        if (filhos.find('e') != std::string_view::npos)
            vagas.emplace_back(no, true);
        if (!ProximaLinha(linha))
            return Falha("a árvore não termina com \"fim\"");
    }
    if (!vagas.empty())
        return Falha("faltam nós");
    if (tipo == ETipoArvore::Heap) {
        // A heap with nodes must name its last one, and an empty heap has none to name.
        if ((ultimo == nullptr) != (arvore->Raiz == nullptr))
            return Falha("o heap não diz qual é a sua última posição");
        static_cast<CHeap*>(arvore.get())->Ultimo = ultimo;
    }
    return arvore.release();
}

// Checks the B-tree rules line by line: key counts, key order against the ancestors, and leaves at
// one depth. The nodes stay in feitos and the tree keeps its initial root until all is read, so a
// failure midway never leaves the tree with half of its nodes.
CArvoreBinaria* CLeitor::LeBTree(std::unique_ptr<CBTree> arvore, std::string_view linha) {
    const int t = arvore->GrauMinimo;
    std::vector<std::unique_ptr<CNoBTree>> feitos; // owned here until the whole tree checks
    // A child place still to fill, with what its future node must obey; the next one to fill is on
    // top.
    struct SVaga {
        CNoBTree* pai;
        int indice;
        int profundidade;
        int minimo, maximo; // bounds the child's keys must keep
    };
    std::vector<SVaga> vagas;
    int profundidadeDasFolhas = -1;
    CNoBTree* marcado = nullptr;
    for (;;) {
        if (linha == "fim")
            break;
        const std::vector<std::string_view> p = Palavras(linha);
        if (p.size() < 3 || p.size() > 4 || p[0] != "b" || (p.size() == 4 && p[3] != "m"))
            return Falha("nó malformado");
        std::vector<int> chaves;
        if (p[1] != "-") {
            std::string_view resto = p[1];
            for (;;) {
                // "10/20" gives 10 and then 20, where barra reaches the end. "10/" leaves an empty
                // remainder, which Chave refuses.
                const std::size_t barra = std::min(resto.find('/'), resto.size());
                int chave = 0;
                if (!Chave(resto.substr(0, barra), chave))
                    return Falha("chave malformada");
                chaves.push_back(chave);
                if (barra == resto.size())
                    break;
                resto.remove_prefix(barra + 1);
            }
        }
        const int n = static_cast<int>(chaves.size());
        int filhos = 0;
        // A node has no children or one more than its keys; this is what lets the loop below read
        // chaves[i - 1] and chaves[i] for each child.
        if (!Inteiro(p[2], 0, 2 * t, filhos) || (filhos != 0 && filhos != n + 1))
            return Falha("número de filhos malformado");
        const bool raiz = feitos.empty();
        if (!raiz && vagas.empty())
            return Falha("nó sem lugar na árvore");
        if (feitos.size() >= MaximoDeNos)
            return Falha("nós demais");
        // With t = 2 a node holds 1 to 3 keys. The root may hold fewer, down to none, but without
        // keys it must be a leaf.
        if (n > 2 * t - 1 || (raiz ? (n == 0 && filhos != 0) : n < t - 1))
            return Falha("um nó da B-tree tem de " + std::to_string(t - 1) + " a " +
                         std::to_string(2 * t - 1) + " chaves");
        // The root's place: no parent, depth 0 and the full range of keys.
        SVaga vaga{nullptr, 0, 0, -32768, 32767};
        if (!raiz) {
            vaga = vagas.back();
            vagas.pop_back();
        }
        // The bounds are inclusive and neighbours may be equal, so repeated keys are accepted,
        // also between a parent and its child.
        for (int i = 0; i < n; ++i)
            if (chaves[i] < vaga.minimo || chaves[i] > vaga.maximo ||
                (i > 0 && chaves[i] < chaves[i - 1]))
                return Falha("chaves fora de ordem");
        // The first leaf sets the depth that the others must share; -1 means that none was met
        // yet.
        if (filhos == 0) {
            if (profundidadeDasFolhas == -1)
                profundidadeDasFolhas = vaga.profundidade;
            else if (profundidadeDasFolhas != vaga.profundidade)
                return Falha("folhas em profundidades diferentes");
        }

        feitos.emplace_back(CNoBTree::Cria(filhos == 0 ? 1 : 0, t));
        CNoBTree* no = feitos.back().get();
        for (int i = 0; i < n; ++i)
            no->Elementos[i].Chave = static_cast<std::int16_t>(chaves[i]);
        no->QtdChaves = static_cast<std::int16_t>(n);
        if (vaga.pai != nullptr) {
            vaga.pai->Filhos[vaga.indice] = no;
            no->Pai = vaga.pai;
        }
        if (p.size() == 4) {
            if (marcado != nullptr)
                return Falha("mais de um nó marcado");
            marcado = no;
        }
        // Child i lies between keys i - 1 and i, and the outermost ones inherit the node's own
        // bounds. Under a root 10/20 the ranges are -32768 to 10, 10 to 20, and 20 to 32767.
        // Pushed in reverse, so the leftmost is filled first.
        for (int i = filhos - 1; i >= 0; --i)
            vagas.push_back({no, i, vaga.profundidade + 1, i == 0 ? vaga.minimo : chaves[i - 1],
                             i == n ? vaga.maximo : chaves[i]});
        if (!ProximaLinha(linha))
            return Falha("a árvore não termina com \"fim\"");
    }
    // Even a tree without keys has its root line, so no nodes at all is an error too.
    if (!vagas.empty() || feitos.empty())
        return Falha("faltam nós");
    // Every node checks: the tree takes them over.
    delete arvore->RaizB();
    arvore->Raiz = feitos.front().get();
    // From here the tree owns the nodes through its root; without the release, feitos would delete
    // them on return.
    for (auto& no : feitos)
        no.release();
    if (marcado != nullptr) {
        marcado->Marcado = 1;
        arvore->Marcado = marcado;
    }
    return arvore.release();
}

// Unlike LeBTree, it checks only the form and the counts while reading; key order, depths and the
// remaining rules are left to VerificaBMais once the tree is whole.
CArvoreBinaria* CLeitor::LeBMais(std::unique_ptr<CBMais> arvore, std::string_view linha) {
    const int t = arvore->GrauMinimo;
    std::vector<std::unique_ptr<CNoBMais>> feitos; // owned here until the whole tree checks
    struct SVaga {
        CNoBMais* pai;
        int indice;
    };
    std::vector<SVaga> vagas;
    std::vector<CNoBMais*> folhas; // pre-order meets the leaves from left to right
    CNoBMais* marcado = nullptr;
    for (;;) {
        if (linha == "fim")
            break;
        const std::vector<std::string_view> p = Palavras(linha);
        if (p.size() < 3 || p.size() > 4 || p[0] != "b" || (p.size() == 4 && p[3] != "m"))
            return Falha("nó malformado");
        std::vector<int> chaves;
        if (p[1] != "-") {
            std::string_view resto = p[1];
            for (;;) {
                const std::size_t barra = std::min(resto.find('/'), resto.size());
                int chave = 0;
                // The limit is applied while reading because the keys are copied into the node
                // before VerificaBMais runs. With t = 2 a fourth key is refused here.
                if (chaves.size() >= static_cast<std::size_t>(2 * t - 1) ||
                    !Chave(resto.substr(0, barra), chave))
                    return Falha("chave malformada ou chaves demais");
                chaves.push_back(chave);
                if (barra == resto.size())
                    break;
                resto.remove_prefix(barra + 1);
            }
        }
        const int n = static_cast<int>(chaves.size());
        int filhos = 0;
        if (!Inteiro(p[2], 0, 2 * t, filhos) || (filhos != 0 && filhos != n + 1))
            return Falha("número de filhos malformado");
        const bool raiz = feitos.empty();
        if (!raiz && vagas.empty())
            return Falha("nó sem lugar na árvore");
        if (feitos.size() >= MaximoDeNos)
            return Falha("nós demais");
        feitos.emplace_back(CNoBMais::Cria(filhos == 0 ? 1 : 0, t));
        CNoBMais* no = feitos.back().get();
        for (int i = 0; i < n; ++i)
            no->Chaves[i] = static_cast<std::int16_t>(chaves[i]);
        no->QtdChaves = static_cast<std::int16_t>(n);
        if (!raiz) {
            const SVaga vaga = vagas.back();
            vagas.pop_back();
            vaga.pai->Filhos[vaga.indice] = no;
            no->Pai = vaga.pai;
        }
        if (filhos == 0)
            folhas.push_back(no);
        if (p.size() == 4) {
            if (marcado != nullptr)
                return Falha("mais de um nó marcado");
            marcado = no;
        }
        for (int i = filhos - 1; i >= 0; --i)
            vagas.push_back({no, i});
        if (!ProximaLinha(linha))
            return Falha("a árvore não termina com \"fim\"");
    }
    if (!vagas.empty() || feitos.empty())
        return Falha("faltam nós");
    // The text does not hold the links between leaves. Chaining them in reading order restores
    // them, and it must be done before the tree is verified.
    for (std::size_t i = 0; i + 1 < folhas.size(); ++i)
        folhas[i]->Proxima = folhas[i + 1];
    delete arvore->RaizB();
    arvore->Raiz = feitos.front().get();
    for (auto& no : feitos)
        no.release();
    if (marcado != nullptr) {
        marcado->Marcado = 1;
        arvore->Marcado = marcado;
    }
    // Every rule must hold: insertion and deletion rely on them. The nodes are the tree's now
    // and go with it.
    const SVerificacao v = VerificaBMais(*arvore);
    if (!v.Valida())
        return Falha("não é uma árvore B+ válida: " + v.Falha());
    return arvore.release();
}

} // namespace

// The enum value is the index, so a new kind needs its name at the same position in Nomes.
const char* NomeDoTipo(ETipoArvore tipo) {
    return Nomes[static_cast<int>(tipo)];
}

// The match is exact, and tipo is left alone when no name fits.
bool TipoDoNome(const std::string& nome, ETipoArvore& tipo) {
    for (int i = 0; i < static_cast<int>(std::size(Nomes)); ++i)
        if (nome == Nomes[i]) {
            tipo = static_cast<ETipoArvore>(i);
            return true;
        }
    return false;
}

// dynamic_cast also accepts classes derived from the one asked for, so a class derived from
// another in this list must be tested before it. The plain binary tree is the base of them all and
// is what remains when no test matches.
ETipoArvore TipoDaArvore(const CArvoreBinaria& arvore) {
    if (dynamic_cast<const CBMais*>(&arvore) != nullptr)
        return ETipoArvore::BMais;
    if (dynamic_cast<const CTreap*>(&arvore) != nullptr)
        return ETipoArvore::Treap;
    if (dynamic_cast<const CBTree*>(&arvore) != nullptr)
        return ETipoArvore::BTree;
    if (dynamic_cast<const CPrefix*>(&arvore) != nullptr)
        return ETipoArvore::Prefix;
    if (dynamic_cast<const CHeap*>(&arvore) != nullptr)
        return ETipoArvore::Heap;
    if (dynamic_cast<const CArvoreVA*>(&arvore) != nullptr)
        return ETipoArvore::VA;
    if (dynamic_cast<const CArvoreAVL*>(&arvore) != nullptr)
        return ETipoArvore::AVL;
    if (dynamic_cast<const CArvoreSplay*>(&arvore) != nullptr)
        return ETipoArvore::Splay;
    return ETipoArvore::Binaria;
}

// The caller owns the new tree. grau matters only to the two B kinds and semente only to the
// treap.
CArvoreBinaria* NovaArvore(ETipoArvore tipo, int grau, std::uint32_t semente) {
    switch (tipo) {
    case ETipoArvore::BMais:
        return new CBMais(grau);
    case ETipoArvore::Treap:
        return new CTreap(semente);
    case ETipoArvore::VA:
        return new CArvoreVA;
    case ETipoArvore::Heap:
        return new CHeap;
    case ETipoArvore::Prefix:
        return new CPrefix;
    case ETipoArvore::BTree:
        return new CBTree(grau);
    case ETipoArvore::AVL:
        return new CArvoreAVL;
    case ETipoArvore::Splay:
        return new CArvoreSplay;
    case ETipoArvore::Binaria:
        break;
    }
    return new CArvoreBinaria;
}

// Writes the lines in the order CLeitor expects them. A plain search tree with the single key 5
// gives "arvore bst", "n 5 -" and "fim"; an empty one has just the first and the last.
std::string EscreveArvore(const CArvoreBinaria& arvore) {
    const ETipoArvore tipo = TipoDaArvore(arvore);
    std::string s = "arvore ";
    s += NomeDoTipo(tipo);
    if (tipo == ETipoArvore::BTree) {
        s += ' ';
        s += std::to_string(static_cast<const CBTree&>(arvore).GrauMinimo);
    }
    if (tipo == ETipoArvore::BMais) {
        s += ' ';
        s += std::to_string(static_cast<const CBMais&>(arvore).GrauMinimo);
    }
    s += '\n';
    if (tipo == ETipoArvore::Treap)
        s += "semente " + std::to_string(static_cast<const CTreap&>(arvore).Estado) + '\n';
    if (tipo == ETipoArvore::Prefix) {
        const auto& prefix = static_cast<const CPrefix&>(arvore);
        std::string contas;
        // Starts at 1 because the reader accepts codes 1 to 255 only. Codes with a count of zero
        // are left out; three of code 65 give "freq 65:3".
        for (int c = 1; c < 256; ++c)
            if (prefix.Freq[c] != 0)
                contas += ' ' + std::to_string(c) + ':' + std::to_string(prefix.Freq[c]);
        if (!contas.empty())
            s += "freq" + contas + '\n';
        // The texts the rule checks and the code table read: a tree alone cannot tell them.
        EscreveHex(s, "recebido ", prefix.Recebido);
        EscreveHex(s, "texto ", prefix.Texto);
    }
    if (tipo == ETipoArvore::BTree)
        EscreveBTree(s, static_cast<const CBTree&>(arvore));
    else if (tipo == ETipoArvore::BMais)
        EscreveBMais(s, static_cast<const CBMais&>(arvore));
    else
        EscreveBinaria(s, arvore, tipo);
    s += "fim\n";
    return s;
}

// On success the tree belongs to the caller, pos is just past its "fim" line, so that another text
// can follow, and erro is untouched. On failure the result is null, erro tells the line and the
// reason, and pos has still moved past the lines read.
CArvoreBinaria* LeArvore(const std::string& texto, std::size_t& pos, std::string& erro) {
    CLeitor leitor(texto, pos, erro);
    return leitor.Le();
}

// Counts keys in a B-tree and nodes otherwise: a B-tree root 10/20 over three leaves of one key
// each counts 5, not 4. The order of the visit does not matter, so children are pushed as they
// come.
std::size_t TamanhoDaArvore(const CArvoreBinaria& arvore) {
    std::size_t n = 0;
    std::vector<const CNo*> pilha;
    if (arvore.Raiz != nullptr)
        pilha.push_back(arvore.Raiz);
    const bool btree = TipoDaArvore(arvore) == ETipoArvore::BTree;
    while (!pilha.empty()) {
        const CNo* no = pilha.back();
        pilha.pop_back();
        if (!btree) {
            ++n;
            if (no->FilhoEsq != nullptr)
                pilha.push_back(no->FilhoEsq);
            if (no->FilhoDir != nullptr)
                pilha.push_back(no->FilhoDir);
            continue;
        }
        const auto* b = static_cast<const CNoBTree*>(no);
        n += static_cast<std::size_t>(b->QtdChaves);
        if (!b->Folha)
            for (int i = 0; i <= b->QtdChaves; ++i)
                pilha.push_back(b->Filhos[i]);
    }
    return n;
}
