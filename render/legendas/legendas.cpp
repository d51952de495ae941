// SPDX-License-Identifier: GPL-3.0-or-later

#include "legendas.h"

#include "arvoreva.h"
#include "avl.h"
#include "bmais.h"
#include "btree.h"
#include "gdi.h"
#include "heap.h"
#include "prefix.h"
#include "traduzivel.h"
#include "treap.h"

#include <charconv>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Frase for a sentence longer than Frase's buffer: built in the string itself.
std::string FraseLonga(const char* modelo, const std::string_view* partes, std::size_t quantas) {
    // Room for the template and each part once. A template that repeats a place, such as "%1 < %2:
    // desce à esquerda de %2", may need more, and the string then grows by itself.
    std::size_t tamanho = std::char_traits<char>::length(modelo);
    for (std::size_t i = 0; i < quantas; ++i)
        tamanho += partes[i].size();
    std::string s;
    s.reserve(tamanho);
    for (const char* c = modelo; *c != '\0'; ++c) {
        // A place is '%' and one digit from 1 to 9; any other '%' is copied as it is. Looking at
        // c[1] stays in bounds, since the last character is followed by the terminating zero.
        if (c[0] == '%' && c[1] >= '1' && c[1] <= '9') {
            const auto i = static_cast<std::size_t>(c[1] - '1');
            // A place with no part leaves nothing in the sentence, the same as in FraseDe.
            if (i < quantas)
                s += partes[i];
            // Steps over the digit; the loop's own step goes past it.
            ++c;
        } else {
            s += *c;
        }
    }
    return s;
}

// Frase of `quantas` places.
std::string FraseDe(const char* modelo, const std::string_view* partes, std::size_t quantas) {
    // A caption is worded for every step a tree tells: it is put together in a buffer on the
    // stack, without the string's checks at every character, and copied out once.
    // In the language chosen: the template's places stay numbered, in the translation's order.
    std::string traduzido;
    // `modelo` is pointed into `traduzido`, which therefore has to live until the sentence is
    // finished. FraseLonga gets the translated template and does not translate again.
    if (HaTraducao()) {
        traduzido = Traduzida("Legendas", modelo);
        modelo = traduzido.c_str();
    }
    // Counted in bytes, not characters, and without a terminating zero: `n` says how much is
    // filled, up to all 256.
    char texto[256];
    std::size_t n = 0;
    for (const char* c = modelo; *c != '\0'; ++c) {
        if (c[0] == '%' && c[1] >= '1' && c[1] <= '9') {
            const auto i = static_cast<std::size_t>(c[1] - '1');
            // Done before the test below, so that the digit is skipped even when its place has no
            // part.
            ++c;
            if (i >= quantas)
                continue;
            const std::string_view parte = partes[i];
            // `n` never passes the buffer's size, so the subtraction cannot wrap. With 250 bytes
            // written, a part of 6 still fits, while one of 7 drops the buffer and starts the
            // whole sentence again in FraseLonga.
            if (parte.size() > sizeof texto - n)
                return FraseLonga(modelo, partes, quantas);
            std::memcpy(texto + n, parte.data(), parte.size());
            n += parte.size();
        } else {
            if (n == sizeof texto)
                return FraseLonga(modelo, partes, quantas);
            texto[n++] = *c;
        }
    }
    // The length is given because the buffer has no terminating zero.
    return std::string(texto, n);
}

} // namespace

std::string Frase(const char* modelo, std::initializer_list<std::string_view> partes) {
    // The parts are only viewed during the call; the returned string owns its text.
    return FraseDe(modelo, partes.begin(), partes.size());
}

// The template and the words are kept as pointers, not copied, so they must outlive the caption,
// as literals do.
CLegenda::CLegenda(const char* Modelo, std::initializer_list<CParte> Partes) : Modelo(Modelo) {
    for (const CParte& parte : Partes) {
        // A caption kept as data has three places; further parts are dropped.
        if (Quantas == 3)
            break;
        if (parte.Palavra != nullptr) {
            Lugares[Quantas].Palavra = parte.Palavra;
            // Bit i of Palavras tells Texto() which kind place i holds. The parts {5, "à
            // esquerda", 9} set only bit 1, so Palavras is 2.
            Palavras = static_cast<std::uint8_t>(Palavras | (1u << Quantas));
        } else {
            Lugares[Quantas].Numero = parte.Numero;
        }
        ++Quantas;
    }
}

// The first part belongs to the frame and the others to the inner sentence, where they are
// numbered again from %1. Framing "Caso %1 — %2" round a sentence with the parts {3, 20, 25} puts
// 3 in the frame and gives 20 and 25 to the sentence as %1 and %2.
CLegenda CLegenda::Emoldurada(const char* Moldura, const char* Modelo,
                              std::initializer_list<CParte> Partes) {
    CLegenda l(Modelo, Partes);
    l.Moldura = Moldura;
    return l;
}

std::size_t CLegenda::BytesAMais() const {
    // A text of up to 15 bytes is taken to lie inside the string object and counts as nothing
    // extra; a longer one counts its whole reserved block and the terminating zero. A caption kept
    // as data leaves Pronta empty and gives 0.
    return Pronta.size() > 15 ? Pronta.capacity() + 1 : 0;
}

std::string CLegenda::Texto() && {
    // A null Modelo marks a caption worded when it was made. This overload works on a temporary,
    // so the text can be moved out instead of copied; a template still has to be worded by the
    // const overload.
    if (Modelo == nullptr)
        return std::move(Pronta);
    return static_cast<const CLegenda&>(*this).Texto();
}

std::string CLegenda::Texto() const& {
    // Worded when the caption was made, so a later change of language does not reach it.
    if (Modelo == nullptr)
        return Pronta;
    // Each number written on the stack, each word in the language installed now, the sentence
    // put together by Frase.
    // (A translated word is kept in `palavras`, reserved so that the views stay where they are.)
    char numeros[3][12];
    std::vector<std::string> palavras;
    std::string_view v[3];
    // A caption with numbers alone needs no check here; Frase still translates its template.
    const bool traduz = Palavras != 0 && HaTraducao();
    if (traduz)
        palavras.reserve(3);
    for (std::uint8_t i = 0; i < Quantas; ++i) {
        // The bit set by the constructor decides which member of the place may be read.
        if ((Palavras & (1u << i)) != 0) {
            if (traduz) {
                palavras.push_back(Traduzida("Legendas", Lugares[i].Palavra));
                v[i] = palavras.back();
            } else {
                v[i] = Lugares[i].Palavra;
            }
        } else {
            // `to_chars` writes no terminating zero, so the view's length comes from the pointer
            // it returns.
            const auto fim = std::to_chars(numeros[i], numeros[i] + 12, Lugares[i].Numero).ptr;
            v[i] = std::string_view(numeros[i], static_cast<std::size_t>(fim - numeros[i]));
        }
    }
    // Two sentences are worded, each translated by its own template: first the inner one with the
    // places after v[0], then the frame with v[0] and the result. With {3, 20, 25}, the inner
    // sentence gets 20 and 25, and the frame gets 3 and that sentence.
    if (Moldura != nullptr) {
        std::string dentro;
        switch (Quantas) {
        case 0:
        case 1:
            dentro = Frase(Modelo, {});
            break;
        case 2:
            dentro = Frase(Modelo, {v[1]});
            break;
        default:
            dentro = Frase(Modelo, {v[1], v[2]});
        }
        return Frase(Moldura, {v[0], dentro});
    }
    // Only the filled places are passed on, so a template that asks for more loses those places
    // instead of showing an empty view's contents.
    switch (Quantas) {
    case 0:
        return Frase(Modelo, {});
    case 1:
        return Frase(Modelo, {v[0]});
    case 2:
        return Frase(Modelo, {v[0], v[1]});
    default:
        return Frase(Modelo, {v[0], v[1], v[2]});
    }
}

namespace {

// A word or phrase of the captions in the language chosen.
std::string T(const char* texto) {
    // The context has to be the one in the QT_TRANSLATE_NOOP marks, or the translation is not
    // found.
    return Traduzida("Legendas", texto);
}

// A place of a caption: a number, a word (a literal, put in the language when worded) or a text
// already worded (which lives until the caption is made).
class CArg {
public:
    // The three constructors convert implicitly, so that a list given to L can mix numbers,
    // literals and strings.
    CArg(int Numero) : Numero(Numero) {}
    CArg(const char* Palavra) : Palavra(Palavra) {}
    // Keeps a view, not a copy. A temporary string in L's argument list lives until the whole call
    // ends, which is long enough because L words such parts before it returns.
    CArg(const std::string& Texto) : Texto(Texto), Pronto(true) {}

    int Numero = 0;
    const char* Palavra = nullptr;
    std::string_view Texto;
    bool Pronto = false;
};

CLegenda::CParte Parte(const CArg& a) {
    // Meant only for numbers and words: L sends captions with a ready text another way, because
    // such a text would come out here as the number 0.
    if (a.Palavra != nullptr)
        return a.Palavra;
    return a.Numero;
}

// The caption `modelo` with its places: kept as data when they are numbers and words, at most
// three; worded now otherwise, as Frase would.
CLegenda L(const char* modelo, std::initializer_list<CArg> partes) {
    // One ready text is enough to have the whole caption worded now, since a kept caption has no
    // place to own that text. {20, 30} stays data, while {TextoDoNo(b)} is worded at once.
    bool dados = partes.size() <= 3;
    for (const CArg& a : partes)
        dados = dados && !a.Pronto;
    const CArg* p = partes.begin();
    if (dados) {
        // An initializer list cannot be built with a length known only at run time, hence one case
        // for each size.
        switch (partes.size()) {
        case 0:
            return CLegenda(modelo, {});
        case 1:
            return CLegenda(modelo, {Parte(p[0])});
        case 2:
            return CLegenda(modelo, {Parte(p[0]), Parte(p[1])});
        default:
            return CLegenda(modelo, {Parte(p[0]), Parte(p[1]), Parte(p[2])});
        }
    }
    // Worded now, as Texto() would: numbers on the stack, words in the language installed.
    char numeros[9][12];
    // Holds the translated words that the views in `v` point to, until FraseDe has copied them.
    std::vector<std::string> palavras;
    std::string_view v[9];
    const bool traduz = HaTraducao();
    std::size_t n = 0;
    for (const CArg& a : partes) {
        // A template numbers its places from %1 to %9, so a tenth part could not be named.
        if (n == 9)
            break;
        if (a.Pronto) {
            v[n] = a.Texto;
        } else if (a.Palavra == nullptr) {
            // Twelve bytes are enough for a 32-bit number: the longest, -2147483648, takes eleven.
            const auto fim = std::to_chars(numeros[n], numeros[n] + 12, a.Numero).ptr;
            v[n] = std::string_view(numeros[n], static_cast<std::size_t>(fim - numeros[n]));
        } else if (traduz) {
            // Reserved once for the most words possible: if the vector grew later, its strings
            // would move and views already in `v` would point to freed memory.
            if (palavras.empty())
                palavras.reserve(9);
            palavras.push_back(T(a.Palavra));
            v[n] = palavras.back();
        } else {
            v[n] = a.Palavra;
        }
        ++n;
    }
    // The caption receives finished text and stays in the language installed at this moment.
    return CLegenda(FraseDe(modelo, v, n));
}

std::string ListaDe(const std::vector<std::string>& v) {
    // The conjunction is translated with the blanks round it, so each language decides its own
    // spacing.
    const std::string e = T(QT_TRANSLATE_NOOP("Legendas", " e "));
    std::string s;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The conjunction goes before the last item and a comma before the others: 20, 30 and 40
        // give "20, 30 e 40". One item stands alone, and an empty list gives an empty string.
        if (i > 0)
            s += i + 1 == v.size() ? e : std::string(", ");
        s += v[i];
    }
    return s;
}

std::string N(int v) {
    return std::to_string(v);
}

// Whether the step ran a line of the listing `nome`.
bool Em(const SPasso& p, std::string_view nome) {
    // A step without a listing line belongs to no listing.
    if (p.Linha == nullptr)
        return false;
    const std::string_view l(p.Linha);
    // The dot after the name has to be there: "b-insere" matches "b-insere.3" but not
    // "bmais-insere.3" or a bare "b-insere". The size test comes first and keeps the index of the
    // dot inside the view.
    return l.size() > nome.size() && l.substr(0, nome.size()) == nome && l[nome.size()] == '.';
}

std::string NomeDoCaso(const SPasso& p) {
    std::string s = N(p.Caso);
    // The subcase is added as a character: case 2 with subcase 'a' reads "2a".
    if (p.SubCaso != 0)
        s += p.SubCaso;
    return s;
}

// "Caso 2 — " before a caption, where the step has a case.
std::string ComCaso(const SPasso& p, const std::string& texto) {
    // Caso 0 means that the step belongs to no numbered case.
    if (p.Caso == 0)
        return texto;
    return Frase(QT_TRANSLATE_NOOP("Legendas", "Caso %1 — %2"), {NomeDoCaso(p), texto});
}

// The key a node shows; the green-yellow deletion's stand-in has none.
std::string Chave(const CArvoreBinaria& a, const CNo* n) {
    // Null is answered before the node is compared or read, so callers may pass a missing child or
    // sibling directly.
    if (n == nullptr)
        return T(QT_TRANSLATE_NOOP("Legendas", "nulo"));
    // The provisional node is a real object with a key of its own, which the reader must not see.
    // Only the green-yellow tree has one, hence the cast.
    if (const auto* va = dynamic_cast<const CArvoreVA*>(&a);
        va != nullptr && n == va->NoProvisorio())
        return T(QT_TRANSLATE_NOOP("Legendas", "nulo"));
    return N(n->Chave);
}

// The same as a place of a caption kept as data.
CArg ParteChave(const CArvoreBinaria& a, const CNo* n) {
    // Gives the literal untranslated, where Chave gives a translated string: L can then keep the
    // caption as data and translate the word when the caption is worded.
    if (n == nullptr)
        return QT_TRANSLATE_NOOP("Legendas", "nulo");
    if (const auto* va = dynamic_cast<const CArvoreVA*>(&a);
        va != nullptr && n == va->NoProvisorio())
        return QT_TRANSLATE_NOOP("Legendas", "nulo");
    return n->Chave;
}

// "[10 | 20 | 30]", as a B-tree or B+ node shows its keys.
std::string TextoDoNo(const CNo* n) {
    // A failed cast is taken to mean a B-tree node, so only nodes of these two kinds may be
    // passed. The caption shows the keys the node has now; a node without keys reads "[]".
    const auto* mais = dynamic_cast<const CNoBMais*>(n);
    std::string s = "[";
    for (int i = 0; i < n->QtdChaves; ++i) {
        if (i > 0)
            s += " | ";
        s += N(mais != nullptr ? mais->ChaveAt(i) : static_cast<const CNoBTree*>(n)->ChaveAt(i));
    }
    return s + "]";
}

// Whether the tree telling the step is a B+ tree.
bool EBMais(const CArvoreBinaria& a) {
    return dynamic_cast<const CBMais*>(&a) != nullptr;
}

// A treap node's priority.
std::string Prioridade(const CNo* n) {
    // The cast is unchecked: call this only for nodes of a treap.
    return N(static_cast<const CNoTreap*>(n)->Prioridade());
}

// A character code (Windows-1252) as a caption shows it: the character itself, the blank by
// name, control codes by number.
std::string Caractere(int codigo) {
    // The blank is tested before the control codes, as it would be invisible in a sentence. Code
    // 10 reads "#10" and 233 becomes "é" in UTF-8.
    if (codigo == ' ')
        return T(QT_TRANSLATE_NOOP("Legendas", "espaço"));
    if (codigo < ' ' || codigo == 127)
        return "#" + N(codigo);
    return Utf8FromCp1252(std::string(1, static_cast<char>(codigo)));
}

// "2 (b)" for a prefix-code leaf, "4" for an inner node.
std::string Rotulo(const CNo* n) {
    // A leaf has the character in Satelite.Indice and its count in Chave; an inner node has only a
    // count to show.
    if (n->EFolha())
        return Frase(QT_TRANSLATE_NOOP("Legendas", "%1 (%2)"),
                     {N(n->Chave), Caractere(n->Satelite.Indice)});
    return N(n->Chave);
}

std::string Vezes(int n) {
    // Two whole templates, not a word with an added letter, so that a translation can word each
    // freely. Only 1 is singular: 0 gives "0 vezes".
    return Frase(n == 1 ? QT_TRANSLATE_NOOP("Legendas", "%1 vez")
                        : QT_TRANSLATE_NOOP("Legendas", "%1 vezes"),
                 {N(n)});
}

// The code of a prefix-code leaf: its path from the root.
std::string Codigo(const CNo* n) {
    // The walk goes up from the leaf, so each bit is put in front of those found before. The right
    // child of the root's left child gives '1', then '0' before it: "01". The root itself gives an
    // empty code.
    std::string c;
    for (const CNo* f = n; f->Pai != nullptr; f = f->Pai)
        c.insert(c.begin(), f == f->Pai->FilhoEsq ? '0' : '1');
    return c;
}

// "recolore 20 e 40 de amarelo, 30 de verde": only the nodes whose colour changed, grouped by
// their new colour, the colour of the first node first.
std::string Recoloridos(const CArvoreBinaria& a, const SPasso& p) {
    // Two groups suffice because a node is either green or yellow: group 0 takes the colour of the
    // first changed node, group 1 the other.
    std::vector<std::string> grupos[2];
    ECor primeira = VERDE;
    bool achou = false;
    for (int i = 0; i < 3; ++i) {
        const auto* n = static_cast<const CNoVA*>(p.Nos[i]);
        // Bit i of Mudaram belongs to Nos[i]: a value of 5 names Nos[0] and Nos[2]. A node handled
        // by the step whose colour stayed the same is left out.
        if (n == nullptr || (p.Mudaram & (1 << i)) == 0)
            continue;
        if (!achou) {
            // The colour is read from the node now, so the caption has to be made after the
            // recolouring and before another step changes it.
            primeira = n->Cor;
            achou = true;
        }
        grupos[n->Cor == primeira ? 0 : 1].push_back(Chave(a, n));
    }
    if (!achou)
        return T(QT_TRANSLATE_NOOP("Legendas", "nenhuma cor muda"));
    const std::string verde = T(QT_TRANSLATE_NOOP("Legendas", "verde"));
    const std::string amarelo = T(QT_TRANSLATE_NOOP("Legendas", "amarelo"));
    // Lined up with the groups: entry 0 is the first changed node's colour, entry 1 the opposite
    // one.
    const std::string cor[2] = {primeira == VERDE ? verde : amarelo,
                                primeira == VERDE ? amarelo : verde};
    // When all the changed nodes took one colour, the second half of the sentence would have
    // nothing to list.
    if (grupos[1].empty())
        return Frase(QT_TRANSLATE_NOOP("Legendas", "recolore %1 de %2"),
                     {ListaDe(grupos[0]), cor[0]});
    return Frase(QT_TRANSLATE_NOOP("Legendas", "recolore %1 de %2, %3 de %4"),
                 {ListaDe(grupos[0]), cor[0], ListaDe(grupos[1]), cor[1]});
}

// "o tio 40 é amarelo", or the uncle that is not there.
std::string Tio(const CArvoreBinaria& a, const CNo* tio) {
    // A missing uncle needs its own sentence, since the other one names a key.
    if (tio == nullptr)
        return T(QT_TRANSLATE_NOOP("Legendas", "o tio não existe (conta como amarelo)"));
    return Frase(QT_TRANSLATE_NOOP("Legendas", "o tio %1 é amarelo"), {Chave(a, tio)});
}

// ---- one function per step ----------------------------------------------------------------

// A B+ descent: right of a separator equal to the key, but for a range's first key, which
// stays left of it.
CLegenda ComparaBMais(const SPasso& p) {
    const auto* b = static_cast<const CNoBMais*>(p.Nos[0]);
    // `pos` is the index of the child descended to, from 0 to n, and so lies between the
    // separators pos − 1 and pos.
    const int n = b->QtdChaves, pos = p.Valor;
    // Decides which side gets the equals sign. In a node [10 | 20 | 30] with key 20, a search goes
    // to child 2 and reads "20 ≤ 20 < 30", while a range goes to child 1 and reads "10 < 20 ≤ 20".
    const bool maior = !Em(p, "bmais-intervalo");
    // Read as a signed 16-bit number, so that the bits of 65535 show as -1.
    const int k = static_cast<std::int16_t>(p.Chave);
    // Has to come first: a node without keys has a single child and no separator that the
    // sentences below could name.
    if (n == 0)
        return L(QT_TRANSLATE_NOOP("Legendas", "Desce ao único filho de %1"), {TextoDoNo(b)});
    if (pos == 0)
        return L(maior ? QT_TRANSLATE_NOOP("Legendas", "%1 < %2: desce à esquerda de %2")
                       : QT_TRANSLATE_NOOP("Legendas", "%1 ≤ %2: desce à esquerda de %2"),
                 {k, b->ChaveAt(0)});
    // Past the last separator there is no ChaveAt(pos), so the sentence has only a lower bound.
    if (pos >= n)
        return L(maior ? QT_TRANSLATE_NOOP("Legendas", "%1 ≥ %2: desce à direita de %2")
                       : QT_TRANSLATE_NOOP("Legendas", "%1 > %2: desce à direita de %2"),
                 {k, b->ChaveAt(n - 1)});
    return L(maior ? QT_TRANSLATE_NOOP("Legendas", "%2 ≤ %1 < %3: desce entre %2 e %3")
                   : QT_TRANSLATE_NOOP("Legendas", "%2 < %1 ≤ %3: desce entre %2 e %3"),
             {k, b->ChaveAt(pos - 1), b->ChaveAt(pos)});
}

CLegenda Compara(const CArvoreBinaria& a, const SPasso& p) {
    const CNo* x = p.Nos[0];
    // The kind of tree and the listing are tested before any cast: the node's class, and what
    // p.Chave and p.Valor mean, depend on them.
    if (EBMais(a))
        return ComparaBMais(p);
    if (Em(p, "b-busca") || Em(p, "b-insere") || Em(p, "b-deleta")) {
        const auto* b = static_cast<const CNoBTree*>(x);
        // As in ComparaBMais, `pos` is the child taken, but an equal key always belongs to the
        // left side here. In [10 | 20 | 30], key 15 with pos 1 reads "10 < 15 ≤ 20: desce entre 10
        // e 20".
        const int n = b->QtdChaves, pos = p.Valor;
        const int k = static_cast<std::int16_t>(p.Chave);
        // Tested before the ends, because with no keys both of the following conditions could hold
        // and neither has a separator to show.
        if (n == 0)
            return L(QT_TRANSLATE_NOOP("Legendas", "Desce ao único filho de %1"), {TextoDoNo(b)});
        if (pos == 0)
            return L(QT_TRANSLATE_NOOP("Legendas", "%1 ≤ %2: desce à esquerda de %2"),
                     {k, b->ChaveAt(0)});
        if (pos >= n)
            return L(QT_TRANSLATE_NOOP("Legendas", "%1 > %2: desce à direita de %2"),
                     {k, b->ChaveAt(n - 1)});
        return L(QT_TRANSLATE_NOOP("Legendas", "%2 < %1 ≤ %3: desce entre %2 e %3"),
                 {k, b->ChaveAt(pos - 1), b->ChaveAt(pos)});
    }
    // Here p.Chave is a character code, while the node's key is a count, so the two are never
    // compared. A leaf shows its character, and an inner node only says that it is no leaf.
    if (Em(p, "prefixo-busca")) {
        if (x->EFolha())
            return CLegenda(Frase(QT_TRANSLATE_NOOP("Legendas", "%1 não é %2: segue"),
                                  {Rotulo(x), Caractere(p.Chave)}));
        return L(QT_TRANSLATE_NOOP("Legendas", "%1 não é folha: segue"), {x->Chave});
    }
    const int k = static_cast<std::int16_t>(p.Chave);
    // Lado 0 means that no side was chosen: the walk goes on to the next node instead of
    // descending by comparison.
    if (p.Lado == 0)
        return CLegenda(QT_TRANSLATE_NOOP("Legendas", "%1 ≠ %2: segue para o próximo nó"),
                        {k, x->Chave});
    // The sign is passed as a word, which keeps the caption within the three places that can be
    // stored as data. Equality is possible too, since Lado alone tells which way the walk went.
    const char* sinal = p.Chave < x->Chave ? "<" : (p.Chave > x->Chave ? ">" : "=");
    // The child is looked up while the caption is made: if the new node were already linked, "não
    // há nó" would turn into a descent. Key 15 at node 20 without a left child reads "15 < 20: à
    // esquerda não há nó".
    const CNo* prox = p.Lado < 0 ? x->FilhoEsq : x->FilhoDir;
    if (prox != nullptr)
        return CLegenda(p.Lado < 0 ? QT_TRANSLATE_NOOP("Legendas", "%1 %2 %3: desce à esquerda")
                                   : QT_TRANSLATE_NOOP("Legendas", "%1 %2 %3: desce à direita"),
                        {k, sinal, x->Chave});
    return CLegenda(p.Lado < 0 ? QT_TRANSLATE_NOOP("Legendas", "%1 %2 %3: à esquerda não há nó")
                               : QT_TRANSLATE_NOOP("Legendas", "%1 %2 %3: à direita não há nó"),
                    {k, sinal, x->Chave});
}

CLegenda Liga(const CArvoreBinaria&, const SPasso& p) {
    // No parent in Nos[1] means that the tree was empty and the node became its root.
    if (p.Nos[1] == nullptr)
        return CLegenda(QT_TRANSLATE_NOOP("Legendas", "%1 é a raiz"), {p.Nos[0]->Chave});
    // In a heap the place follows from the shape, not from comparing keys, so the sentence says it
    // is the first vacancy.
    const bool heap = Em(p, "heap-insere");
    if (p.Lado < 0)
        return CLegenda(
            heap ? QT_TRANSLATE_NOOP("Legendas", "Liga %1 à esquerda de %2, a primeira vaga")
                 : QT_TRANSLATE_NOOP("Legendas", "Liga %1 à esquerda de %2"),
            {p.Nos[0]->Chave, p.Nos[1]->Chave});
    return CLegenda(heap ? QT_TRANSLATE_NOOP("Legendas", "Liga %1 à direita de %2, a primeira vaga")
                         : QT_TRANSLATE_NOOP("Legendas", "Liga %1 à direita de %2"),
                    {p.Nos[0]->Chave, p.Nos[1]->Chave});
}

CLegenda Recolore(const CArvoreBinaria& a, const SPasso& p) {
    // Worded before the cases because most of them end with this list; as ready text, it makes L
    // word those captions at once.
    const std::string cores = Recoloridos(a, p);
    if (Em(p, "va-conserta-insercao")) {
        // Insertion and deletion number their cases separately, so the listing has to be settled
        // before Caso is read. Insertion recolours in case 1, in case 3 and, with Caso 0, at the
        // root.
        switch (p.Caso) {
        case 0:
            return L(QT_TRANSLATE_NOOP(
                         "Legendas",
                         "O pai %1 é a raiz e é verde, com um filho verde: a raiz fica amarela"),
                     {ParteChave(a, p.Nos[0])});
        case 1:
            return L(QT_TRANSLATE_NOOP("Legendas", "Caso 1 — o tio %1 é verde: %2"),
                     {ParteChave(a, p.Outros[0]), cores});
        default:
            // Outros[0] is the uncle, possibly missing, which Tio words as yellow. Valor2 is
            // already the key of the outer child, not an index.
            return L(QT_TRANSLATE_NOOP("Legendas", "Caso 3 — %1 e %2 é filho de fora: %3"),
                     {Tio(a, p.Outros[0]), p.Valor2, cores});
        }
    }
    // In the deletion cases Outros[0] is the sibling. Chave copes with a missing or provisional
    // node.
    const std::string irmao = Chave(a, p.Outros[0]);
    switch (p.Caso) {
    case 1:
        return L(QT_TRANSLATE_NOOP("Legendas", "Caso 1 — o irmão %1 é verde: %2"), {irmao, cores});
    case 2:
        return L(
            QT_TRANSLATE_NOOP("Legendas", "Caso 2 — o irmão %1 e os filhos dele são amarelos: %2"),
            {irmao, cores});
    // In this case Nos[0] is the inner nephew, whereas case 4 finds the outer nephew in Nos[2].
    case 3:
        return L(QT_TRANSLATE_NOOP(
                     "Legendas",
                     "Caso 3 — o irmão %1 é amarelo, o sobrinho de dentro %2 é verde e o de fora "
                     "é amarelo: %3"),
                 {irmao, ParteChave(a, p.Nos[0]), cores});
    // The rule is given in full and the nodes that really changed follow in brackets, as some may
    // already have had the colour the rule gives them.
    case 4:
        return L(QT_TRANSLATE_NOOP(
                     "Legendas",
                     "Caso 4 — o irmão %1 é amarelo e o sobrinho de fora %2 é verde: o irmão toma "
                     "a cor do pai, o pai e o sobrinho de fora ficam amarelos (%3)"),
                 {irmao, ParteChave(a, p.Nos[2]), cores});
    default:
        // Outside the four cases, one node ends up yellow; comparing it with the root tells the
        // end of the climb from a green node that takes up the missing yellow.
        if (p.Nos[0] == a.Raiz)
            return L(QT_TRANSLATE_NOOP("Legendas", "Fim: a raiz %1 fica amarela"),
                     {ParteChave(a, p.Nos[0])});
        return L(QT_TRANSLATE_NOOP("Legendas",
                                   "%1 era verde: recebe o amarelo que faltava e fica amarelo"),
                 {ParteChave(a, p.Nos[0])});
    }
}

CLegenda Rotaciona(const CArvoreBinaria& a, const SPasso& p) {
    // Every rotation caption depends on this: `esq` is the direction of the rotation, not the side
    // on which a node hangs.
    const bool esq = p.Tipo == EPasso::RotacionaEsq;
    // Kept as a number or a word, so that captions without other text can stay data. `rotacao`
    // names the same node as finished text, to be set inside a longer sentence.
    const CArg x = ParteChave(a, p.Nos[0]);
    const std::string rotacao =
        Frase(esq ? QT_TRANSLATE_NOOP("Legendas", "rotação à esquerda em %1")
                  : QT_TRANSLATE_NOOP("Legendas", "rotação à direita em %1"),
              {Chave(a, p.Nos[0])});
    if (Em(p, "va-conserta-insercao")) {
        // Case 2 rotates at the parent because the green node is an inner child; the remaining
        // rotation of this listing is case 3, where Nos[1] comes up.
        if (p.Caso == 2)
            return L(QT_TRANSLATE_NOOP("Legendas", "Caso 2 — %1 e %2 é filho de dentro: %3"),
                     {Tio(a, p.Outros[0]), ParteChave(a, p.Nos[1]), rotacao});
        return L(QT_TRANSLATE_NOOP("Legendas", "Caso 3 — %1: %2 sobe"),
                 {rotacao, ParteChave(a, p.Nos[1])});
    }
    if (Em(p, "avl-rebalanceia")) {
        // Indexed by the AVL case from 1 to 4. Entry 0 is only there to keep the numbers aligned.
        static const char* const casos[] = {"", QT_TRANSLATE_NOOP("Legendas", "esquerda-esquerda"),
                                            QT_TRANSLATE_NOOP("Legendas", "esquerda-direita"),
                                            QT_TRANSLATE_NOOP("Legendas", "direita-esquerda"),
                                            QT_TRANSLATE_NOOP("Legendas", "direita-direita")};
        // A case above 4 uses entry 0, so the index stays inside the array.
        const char* caso = casos[p.Caso <= 4 ? p.Caso : 0];
        // When both directions agree, one rotation is enough; the mixed cases need two, worded
        // below as first and then.
        if (p.Caso == CasoEsquerdaEsquerda || p.Caso == CasoDireitaDireita)
            return L(
                esq ? QT_TRANSLATE_NOOP("Legendas", "desbalanceado à %1: rotação à esquerda em %2")
                    : QT_TRANSLATE_NOOP("Legendas", "desbalanceado à %1: rotação à direita em %2"),
                {caso, x});
        // The first rotation of a double one turns the child of the node out of balance.
        const bool primeiro = p.Linha == std::string_view("avl-rebalanceia.6") ||
                              p.Linha == std::string_view("avl-rebalanceia.10");
        // The order within the double rotation is known only from the listing line, 6 or 10. If
        // the listing is renumbered, the strings above have to follow. They are compared as text,
        // not as pointers, and Em has already made sure that Linha is not null.
        if (primeiro)
            return L(esq ? QT_TRANSLATE_NOOP(
                               "Legendas",
                               "desbalanceado à %1: rotação dupla, primeiro à esquerda em %2")
                         : QT_TRANSLATE_NOOP(
                               "Legendas",
                               "desbalanceado à %1: rotação dupla, primeiro à direita em %2"),
                     {caso, x});
        return L(esq ? QT_TRANSLATE_NOOP(
                           "Legendas", "desbalanceado à %1: rotação dupla, depois à esquerda em %2")
                     : QT_TRANSLATE_NOOP(
                           "Legendas", "desbalanceado à %1: rotação dupla, depois à direita em %2"),
                 {caso, x});
    }
    // Nos[1] is the child that comes up and Nos[0] its parent. Priority 80 at key 15 over 40 at
    // key 20 reads "Prioridade 80 de 15 > 40 de 20: rotação à direita em 20".
    if (Em(p, "treap-insere"))
        return L(QT_TRANSLATE_NOOP("Legendas", "Prioridade %1 de %2 > %3 de %4: %5"),
                 {Prioridade(p.Nos[1]), ParteChave(a, p.Nos[1]), Prioridade(p.Nos[0]), x, rotacao});
    if (Em(p, "treap-deleta")) {
        // Outros[0] is the child that was not chosen. Only when there is one were two priorities
        // compared, so only then does the caption give the reason for the choice.
        if (p.Outros[0] != nullptr)
            return L(QT_TRANSLATE_NOOP("Legendas", "%1 desce: %2 tem a prioridade maior, %3: %4"),
                     {x, ParteChave(a, p.Nos[1]), Prioridade(p.Nos[1]), rotacao});
        return L(QT_TRANSLATE_NOOP("Legendas", "%1 desce: %2 é o seu único filho: %3"),
                 {x, ParteChave(a, p.Nos[1]), rotacao});
    }
    // Case 4 ends the repair, while cases 3 and 1 prepare another one; what is neither 4 nor 3 is
    // told as case 1.
    if (Em(p, "va-conserta-delecao")) {
        if (p.Caso == 4)
            return L(
                QT_TRANSLATE_NOOP("Legendas", "Caso 4 — %1: o amarelo que faltava está reposto"),
                {rotacao});
        if (p.Caso == 3)
            return L(QT_TRANSLATE_NOOP("Legendas", "Caso 3 — %1: o sobrinho de fora fica verde"),
                     {rotacao});
        return L(QT_TRANSLATE_NOOP("Legendas", "Caso 1 — %1: o novo irmão é amarelo"), {rotacao});
    }
    // Any other tree gets the bare rotation, with a capital letter because it opens the sentence,
    // and kept as data.
    return L(esq ? QT_TRANSLATE_NOOP("Legendas", "Rotação à esquerda em %1")
                 : QT_TRANSLATE_NOOP("Legendas", "Rotação à direita em %1"),
             {x});
}

CLegenda Troca(const CArvoreBinaria&, const SPasso& p) {
    // The keys are read after the swap: Nos[0] holds the key that is now above and Nos[1] the one
    // now below.
    const int acima = p.Nos[0]->Chave, abaixo = p.Nos[1]->Chave;
    // Lado 0 is not a comparison but the start of a removal, when the last key goes to the place
    // of the removed one.
    if (Em(p, "heap-deleta") && p.Lado == 0)
        return CLegenda(QT_TRANSLATE_NOOP("Legendas", "O último, %1, toma o lugar de %2"),
                        {acima, abaixo});
    // The key that climbed is now the upper one: after 5 changes places with its parent 9, the
    // caption reads "5 < 9: sobe, troca com o pai".
    if (p.Lado < 0)
        return CLegenda(QT_TRANSLATE_NOOP("Legendas", "%1 < %2: sobe, troca com o pai"),
                        {acima, abaixo});
    // The key that sank is now the lower one, so the two places are given in reverse. Outros[0] is
    // the other child; without it there was no smaller child to choose.
    if (p.Outros[0] == nullptr)
        return CLegenda(
            QT_TRANSLATE_NOOP("Legendas", "%1 > %2: desce, troca com o filho %2, o único"),
            {abaixo, acima});
    // With 9 sinking past 4 and the other child 7, it reads "9 > 4: desce, troca com o filho menor
    // 4, não com 7".
    return CLegenda(
        QT_TRANSLATE_NOOP("Legendas", "%1 > %2: desce, troca com o filho menor %2, não com %3"),
        {abaixo, acima, p.Outros[0]->Chave});
}

CLegenda Para(const CArvoreBinaria&, const SPasso& p) {
    const int x = p.Nos[0]->Chave;
    if (Em(p, "avl-rebalanceia")) {
        // Reaching the root is tested first because it ends the climb whatever the listing line
        // is.
        if (p.Valor != 0)
            return CLegenda(QT_TRANSLATE_NOOP("Legendas", "O ajuste chegou à raiz, %1"), {x});
        if (p.Linha == std::string_view("avl-rebalanceia.13"))
            return CLegenda(
                QT_TRANSLATE_NOOP("Legendas", "Em %1 a altura não mudou: o ajuste para aqui"), {x});
        return CLegenda(
            QT_TRANSLATE_NOOP(
                "Legendas",
                "Em %1 depois da rotação a subárvore tem a altura de antes: o ajuste para aqui"),
            {x});
    }
    // Below zero the key was climbing and Nos[1] is its parent; otherwise it was sinking and
    // Nos[1] is its smaller child. A null Nos[1] means the root in the first case and a node
    // without children in the second.
    if (p.Lado < 0) {
        if (p.Nos[1] == nullptr)
            return CLegenda(QT_TRANSLATE_NOOP("Legendas", "%1 chegou à raiz: para"), {x});
        // The parent comes first in the sentence: 4 above 7 reads "4 ≤ 7: o pai não é maior,
        // para".
        return CLegenda(QT_TRANSLATE_NOOP("Legendas", "%1 ≤ %2: o pai não é maior, para"),
                        {p.Nos[1]->Chave, x});
    }
    if (p.Nos[1] == nullptr)
        return CLegenda(QT_TRANSLATE_NOOP("Legendas", "%1 não tem filhos: para"), {x});
    return CLegenda(QT_TRANSLATE_NOOP("Legendas", "%1 ≤ %2, o filho menor: para"),
                    {x, p.Nos[1]->Chave});
}

CLegenda Substitui(const CArvoreBinaria& a, const SPasso& p) {
    // The old key comes in Chave and the new one in Valor; the tree may already hold the new one.
    const int antiga = static_cast<std::int16_t>(p.Chave), nova = p.Valor;
    if (EBMais(a))
        return L(QT_TRANSLATE_NOOP("Legendas",
                                   "O separador %1 passa a %2, a primeira chave à sua direita"),
                 {antiga, nova});
    // Lado tells which neighbour gave the key: the predecessor comes from the left child, the
    // successor from the right. Nos[1] is the child that had keys to spare, shown with the keys it
    // has now.
    if (dynamic_cast<const CBTree*>(&a) != nullptr)
        return L(p.Lado < 0
                     ? QT_TRANSLATE_NOOP("Legendas",
                                         "Caso 2a — o filho esquerdo %3 tem chaves sobrando: %1 dá "
                                         "lugar ao antecessor, %2")
                     : QT_TRANSLATE_NOOP("Legendas",
                                         "Caso 2b — o filho direito %3 tem chaves sobrando: %1 dá "
                                         "lugar ao sucessor, %2"),
                 {antiga, nova, TextoDoNo(p.Nos[1])});
    const char* modelo =
        QT_TRANSLATE_NOOP("Legendas", "%1 tem dois filhos: recebe a chave do sucessor, %2");
    // Without a case, the plain sentence can be kept as data.
    if (p.Caso == 0)
        return L(modelo, {antiga, nova});
    // A case with no letter is just a number, so frame and sentence can both be stored and
    // translated later. For case 3, key 20 and successor 25, it reads "Caso 3 — 20 tem dois
    // filhos: recebe a chave do sucessor, 25".
    if (p.SubCaso == 0)
        return CLegenda::Emoldurada(QT_TRANSLATE_NOOP("Legendas", "Caso %1 — %2"), modelo,
                                    {p.Caso, antiga, nova});
    // A case such as "3a" is text, not a number, so the caption is worded now.
    return CLegenda(ComCaso(p, Frase(modelo, {N(antiga), N(nova)})));
}

CLegenda Remove(const CArvoreBinaria& a, const SPasso& p) {
    const int x = static_cast<std::int16_t>(p.Chave);
    // The listings and kinds of tree with sentences of their own go first; the numbered cases and
    // the plain removal below serve the others.
    if (Em(p, "treap-deleta"))
        return L(QT_TRANSLATE_NOOP("Legendas", "Retira a folha %1"), {x});
    if (Em(p, "splay-deleta")) {
        // Told once the subtrees are joined: Nos[1] is the new root, and a root that came up
        // from the left took the right subtree.
        const CNo* nova = p.Nos[1];
        if (nova == nullptr)
            return L(QT_TRANSLATE_NOOP("Legendas", "Retira a raiz %1"), {x});
        if (p.Linha == std::string_view("splay-deleta.4"))
            return L(QT_TRANSLATE_NOOP(
                         "Legendas",
                         "Retira a raiz %1; sem subárvore esquerda, a direita, %2, fica sendo a "
                         "árvore"),
                     {x, nova->Chave});
        // Without a right child, the new root received no right subtree. When it did, removing 20
        // between 15 and 30 reads "Retira a raiz 20; o maior da esquerda, 15, é a nova raiz e
        // recebe à direita 30".
        if (nova->FilhoDir == nullptr)
            return L(QT_TRANSLATE_NOOP("Legendas",
                                       "Retira a raiz %1; o maior da esquerda, %2, é a nova raiz"),
                     {x, nova->Chave});
        return L(QT_TRANSLATE_NOOP(
                     "Legendas",
                     "Retira a raiz %1; o maior da esquerda, %2, é a nova raiz e recebe à direita "
                     "%3"),
                 {x, nova->Chave, nova->FilhoDir->Chave});
    }
    // A heap always gives up its last node, so the key named here is the one in that node.
    if (dynamic_cast<const CHeap*>(&a) != nullptr) {
        if (p.Nos[1] != nullptr)
            return L(QT_TRANSLATE_NOOP("Legendas",
                                       "Retira o último nó, com %1; %2 sobe para o seu lugar"),
                     {x, p.Nos[1]->Chave});
        return L(QT_TRANSLATE_NOOP("Legendas", "Retira o último nó, com %1"), {x});
    }
    if (p.Caso == 1)
        return L(QT_TRANSLATE_NOOP("Legendas", "Caso 1 — %1 é folha: retira o nó"), {x});
    // Having one child is what defines this case, so Nos[1] is read without a test: a step with
    // Caso 2 has to carry that child.
    if (p.Caso == 2)
        return L(QT_TRANSLATE_NOOP(
                     "Legendas", "Caso 2 — %1 tem um filho: retira o nó; %2 sobe para o seu lugar"),
                 {x, p.Nos[1]->Chave});
    // The node taken out is the successor's, whose key already replaced the one being deleted. It
    // may have a right child, which then moves up.
    if (p.Caso == 3)
        return p.Nos[1] != nullptr
                   ? L(QT_TRANSLATE_NOOP("Legendas",
                                         "Caso 3 — retira o nó do sucessor, %1; %2 sobe para o "
                                         "seu lugar"),
                       {x, p.Nos[1]->Chave})
                   : L(QT_TRANSLATE_NOOP("Legendas", "Caso 3 — retira o nó do sucessor, %1"), {x});
    // Removals without a case number start here. A child that takes the place is told first,
    // whatever the tree.
    if (p.Nos[1] != nullptr)
        return L(QT_TRANSLATE_NOOP("Legendas", "Retira o nó %1; %2 sobe para o seu lugar"),
                 {x, p.Nos[1]->Chave});
    // With no child to move up, the green-yellow tree keeps a provisional node in the place, so
    // that the repair has a node to start from.
    if (dynamic_cast<const CArvoreVA*>(&a) != nullptr)
        return L(QT_TRANSLATE_NOOP("Legendas",
                                   "Retira o nó %1; um nó nulo provisório fica no seu lugar"),
                 {x});
    return L(QT_TRANSLATE_NOOP("Legendas", "Retira o nó %1"), {x});
}

CLegenda Encontrado(const CArvoreBinaria& a, const SPasso& p) {
    if (dynamic_cast<const CPrefix*>(&a) != nullptr) {
        const CNo* n = p.Nos[0];
        const std::string codigo = Codigo(n);
        // The code is empty only when the leaf is the root, in a tree with a single character; the
        // sentence then leaves the code out.
        if (codigo.empty())
            return L(QT_TRANSLATE_NOOP("Legendas", "%1 está na árvore: %2"),
                     {Caractere(p.Chave), Vezes(n->Chave)});
        return L(QT_TRANSLATE_NOOP("Legendas", "%1 está na árvore: %2, código %3"),
                 {Caractere(p.Chave), Vezes(n->Chave), codigo});
    }
    const int k = static_cast<std::int16_t>(p.Chave);
    // Asked before the test for a B+ tree, which would otherwise claim this step and show a leaf.
    // Valor is the number of keys found, and Chave and Valor2 are the ends: "3 chaves de 10 a 25".
    if (Em(p, "bmais-intervalo"))
        return L(p.Valor == 1 ? QT_TRANSLATE_NOOP("Legendas", "%1 chave de %2 a %3")
                              : QT_TRANSLATE_NOOP("Legendas", "%1 chaves de %2 a %3"),
                 {p.Valor, k, p.Valor2});
    // The whole node is shown, since a B+ or B-tree node holds several keys and the reader has to
    // find the one named.
    if (EBMais(a))
        return L(QT_TRANSLATE_NOOP("Legendas", "%1 está na folha %2"), {k, TextoDoNo(p.Nos[0])});
    if (dynamic_cast<const CBTree*>(&a) != nullptr)
        return L(QT_TRANSLATE_NOOP("Legendas", "%1 está no nó %2"), {k, TextoDoNo(p.Nos[0])});
    return L(QT_TRANSLATE_NOOP("Legendas", "%1 está na árvore"), {k});
}

CLegenda Ausente(const CArvoreBinaria& a, const SPasso& p) {
    if (dynamic_cast<const CPrefix*>(&a) != nullptr) {
        // Character codes run from 1 to 255; anything else means that there was nothing to look
        // for, and Caractere is not asked to show it.
        if (p.Chave <= 0 || p.Chave > 255)
            return L(QT_TRANSLATE_NOOP("Legendas", "Nenhum caractere para buscar"), {});
        return L(QT_TRANSLATE_NOOP("Legendas", "%1 não está na árvore"), {Caractere(p.Chave)});
    }
    const int k = static_cast<std::int16_t>(p.Chave);
    if (Em(p, "bmais-intervalo"))
        return L(QT_TRANSLATE_NOOP("Legendas", "Nenhuma chave de %1 a %2"), {k, p.Valor2});
    // Valor counts the merges and Valor2 the borrowings made on the way down. They are not undone
    // when the key turns out to be missing, so the caption explains why the tree has changed all
    // the same.
    if (p.Valor > 0 && p.Valor2 > 0)
        return L(QT_TRANSLATE_NOOP(
                     "Legendas",
                     "%1 não está na árvore; os empréstimos e as junções feitos na descida ficam"),
                 {k});
    if (p.Valor > 0)
        return L(QT_TRANSLATE_NOOP("Legendas",
                                   "%1 não está na árvore; as junções feitas na descida ficam"),
                 {k});
    if (p.Valor2 > 0)
        return L(QT_TRANSLATE_NOOP("Legendas",
                                   "%1 não está na árvore; os empréstimos feitos na descida ficam"),
                 {k});
    // With both counts at zero the tree is as it was, and nothing else needs telling.
    return L(QT_TRANSLATE_NOOP("Legendas", "%1 não está na árvore"), {k});
}

CLegenda Divide(const CArvoreBinaria& a, const SPasso& p) {
    if (EBMais(a)) {
        // The node as it was, full: a leaf's two halves; an inner node's halves and the median
        // between them.
        const auto* x = static_cast<const CNoBMais*>(p.Nos[0]);
        // The split has already happened: Nos[0] holds the lower half and Nos[2] the upper one,
        // and the full node is put together again from them.
        const auto* z = static_cast<const CNoBMais*>(p.Nos[2]);
        const bool folha = x->Folha != 0;
        std::string cheio = "[";
        for (int i = 0; i < x->QtdChaves; ++i)
            cheio += (i > 0 ? " | " : "") + N(x->ChaveAt(i));
        // In a leaf the key copied up is still the first of the upper half, so adding it would
        // show it twice: halves [10 | 20] and [30 | 40] already give four keys. In an inner node
        // the median has left both halves, so [10] and [30] need the 20 back between them.
        if (!folha)
            cheio += " | " + N(p.Valor);
        for (int i = 0; i < z->QtdChaves; ++i)
            cheio += " | " + N(z->ChaveAt(i));
        cheio += "]";
        return L(
            folha ? QT_TRANSLATE_NOOP("Legendas", "Folha cheia %1: divide, %2 é copiada para cima")
                  : QT_TRANSLATE_NOOP("Legendas", "Nó cheio %1: divide, %2 sobe"),
            {cheio, p.Valor});
    }
    // The node as it was, full: its lower half, the median and the upper half.
    const auto* y = static_cast<const CNoBTree*>(p.Nos[0]);
    const auto* z = static_cast<const CNoBTree*>(p.Nos[2]);
    std::string cheio = "[";
    // Every key of the lower half is followed by a bar, because the median always comes next.
    for (int i = 0; i < y->QtdChaves; ++i)
        cheio += N(y->ChaveAt(i)) + " | ";
    // In a B-tree the median moves up from leaves too, so it is in neither half and is always put
    // back.
    cheio += N(p.Valor);
    for (int i = 0; i < z->QtdChaves; ++i)
        cheio += " | " + N(z->ChaveAt(i));
    cheio += "]";
    return L(QT_TRANSLATE_NOOP("Legendas", "Nó cheio %1: divide, %2 sobe"), {cheio, p.Valor});
}

CLegenda Junta(const CArvoreBinaria& a, const SPasso& p) {
    const int k = p.Valor;
    // Read after the merge, so it shows the joined node with all its keys.
    const std::string fica = TextoDoNo(p.Nos[0]);
    // The B+ sentence does not say that a separator comes down, so Valor is left out.
    if (EBMais(a))
        return L(QT_TRANSLATE_NOOP("Legendas", "Nenhum irmão tem chaves sobrando: junta, fica %1"),
                 {fica});
    // Case 2 merges because the key itself was in this node; the other merge is made to get a
    // child ready for the descent.
    if (p.Caso == 2)
        return L(QT_TRANSLATE_NOOP(
                     "Legendas",
                     "Caso 2c — os filhos ao lado de %1 têm só t − 1 chaves: %1 desce e os junta, "
                     "fica %2"),
                 {k, fica});
    return L(QT_TRANSLATE_NOOP(
                 "Legendas",
                 "Caso 3b — nenhum irmão tem chave sobrando: %1 desce do pai e junta os dois, "
                 "fica %2"),
             {k, fica});
}

CLegenda Raiz(const CArvoreBinaria& a, const SPasso& p) {
    // In a prefix code the root is what remains after the joins, not the result of a split or a
    // merge. A null Nos[0] means that there was no character at all.
    if (dynamic_cast<const CPrefix*>(&a) != nullptr) {
        if (p.Nos[0] == nullptr)
            return L(QT_TRANSLATE_NOOP("Legendas", "Nenhum caractere: a árvore fica vazia"), {});
        return L(QT_TRANSLATE_NOOP("Legendas", "Resta uma árvore só: a raiz é %1"),
                 {p.Nos[0]->Chave});
    }
    // Insertion gets a new root by splitting the old one; any other listing gets here because the
    // root lost its last key.
    if (Em(p, "b-insere") || Em(p, "bmais-insere"))
        return L(QT_TRANSLATE_NOOP("Legendas", "A árvore cresce: %1 é a nova raiz"),
                 {TextoDoNo(p.Nos[0])});
    return L(QT_TRANSLATE_NOOP("Legendas", "A raiz ficou sem chaves: %1 é a nova raiz"),
             {TextoDoNo(p.Nos[0])});
}

CLegenda Une(const CArvoreBinaria&, const SPasso& p) {
    // The joined node, Nos[2], already holds the sum of the two counts.
    const std::string esq = Rotulo(p.Nos[0]), dir = Rotulo(p.Nos[1]), soma = N(p.Nos[2]->Chave);
    // Bit 1 of Valor stands for a tie with the count left out, and this is tested first, so with
    // Valor 3 and a node in Outros[0] only that tie is told. The fifth place shows the count of
    // Nos[1], which the node left out equals.
    if ((p.Valor & 1) != 0 && p.Outros[0] != nullptr)
        return L(QT_TRANSLATE_NOOP(
                     "Legendas",
                     "Une %1 e %2 em %3: são as duas menores contagens; %4 também conta %5, e no "
                     "empate vale a ordem em que o heap as entrega"),
                 {esq, dir, soma, Rotulo(p.Outros[0]), p.Nos[1]->Chave});
    // The two joined counts are equal, so the caption explains which one went to the left and gets
    // the bit 0.
    if ((p.Valor & 2) != 0)
        return L(QT_TRANSLATE_NOOP(
                     "Legendas",
                     "Une %1 e %2 em %3: são as duas menores contagens; com contagens iguais, fica "
                     "à esquerda (bit 0) a que o heap entrega primeiro"),
                 {esq, dir, soma});
    return L(QT_TRANSLATE_NOOP("Legendas", "Une %1 e %2 em %3: são as duas menores contagens"),
             {esq, dir, soma});
}

CLegenda Codigos(const CArvoreBinaria&, const SPasso& p) {
    // A root that is a leaf has no path, so the list below would show its character with nothing
    // after the equals sign.
    if (p.Nos[0]->EFolha())
        return L(
            QT_TRANSLATE_NOOP("Legendas",
                              "Um caractere só: %1, com o código vazio (a raiz é a própria folha)"),
            {Caractere(p.Nos[0]->Satelite.Indice)});
    // The leaves left to right, each with its path, in one walk.
    std::vector<std::string> codigos;
    // Each entry carries the path walked so far, so no code has to be found again by climbing from
    // its leaf.
    std::vector<std::pair<const CNo*, std::string>> pilha{{p.Nos[0], std::string()}};
    while (!pilha.empty()) {
        // Taken out before pop_back destroys the entry; `n` and `codigo` name the parts of this
        // local copy.
        auto [n, codigo] = std::move(pilha.back());
        pilha.pop_back();
        if (n->EFolha()) {
            codigos.push_back(Frase(QT_TRANSLATE_NOOP("Legendas", "%1 = %2"),
                                    {Caractere(n->Satelite.Indice), codigo}));
            continue;
        }
        // The right child is pushed first, so that the left one is taken first and the leaves come
        // out from left to right. With a on the left and b and c under the right child, the list
        // reads "a = 0, b = 10 e c = 11".
        if (n->FilhoDir != nullptr)
            pilha.emplace_back(n->FilhoDir, codigo + '1');
        if (n->FilhoEsq != nullptr)
            pilha.emplace_back(n->FilhoEsq, codigo + '0');
    }
    return L(
        QT_TRANSLATE_NOOP("Legendas", "Os códigos, lidos da raiz (0 à esquerda, 1 à direita): %1"),
        {ListaDe(codigos)});
}

// "+1", "0", "-1", as the AVL drawing writes a balance factor.
std::string Fator(int fator) {
    // Only a positive number needs its sign added; a negative one brings its own.
    return fator > 0 ? "+" + N(fator) : N(fator);
}

CLegenda FatorAVL(const SPasso& p) {
    // A node is balanced from -1 to 1. In this step p.Chave is the height, not a key: node 20 with
    // height 3 and Valor 2 reads "20: altura 3, fator de balanço +2, desbalanceado".
    const bool desbalanceado = p.Valor < -1 || p.Valor > 1;
    return L(desbalanceado ? QT_TRANSLATE_NOOP("Legendas",
                                               "%1: altura %2, fator de balanço %3, desbalanceado")
                           : QT_TRANSLATE_NOOP("Legendas", "%1: altura %2, fator de balanço %3"),
             {p.Nos[0]->Chave, p.Chave, Fator(p.Valor)});
}

// A splay step: the side x hung on, and the rotation that brings a child of that side up.
const char* LadoDoFilho(bool esquerdo) {
    // Returns a marked literal, not a translated text, so that L translates it together with the
    // template.
    return esquerdo ? QT_TRANSLATE_NOOP("Legendas", "à esquerda")
                    : QT_TRANSLATE_NOOP("Legendas", "à direita");
}
const char* RotacaoQueSobe(bool esquerdo) {
    // A left child comes up by a rotation to the right and a right child by one to the left, hence
    // the opposite side.
    return LadoDoFilho(!esquerdo);
}

CLegenda Splay(const SPasso& p) {
    // Lado is the side on which x hung before the rotations, and the other directions are worked
    // out from it. The caption does not read the child pointers, which the rotations change.
    const bool xEsq = p.Lado < 0;
    const std::string x = N(p.Nos[0]->Chave), pai = N(p.Nos[1]->Chave);
    if (p.Tipo == EPasso::Zig)
        return L(QT_TRANSLATE_NOOP("Legendas", "zig: %1 é filho %2 de %3: rotação %4 em %3"),
                 {x, LadoDoFilho(xEsq), pai, RotacaoQueSobe(xEsq)});
    // Read only after the zig has returned, as that step has no grandparent to give.
    const std::string avo = N(p.Nos[2]->Chave);
    // The grandparent is rotated first. With 10 and its parent 20 both left children under 30, it
    // reads "rotação à direita em 30, depois em 20".
    if (p.Tipo == EPasso::ZigZig)
        return L(
            QT_TRANSLATE_NOOP(
                "Legendas", "zig-zig: %1 e o pai %2 são filhos %3: rotação %4 em %5, depois em %2"),
            {x, pai, LadoDoFilho(xEsq), RotacaoQueSobe(xEsq), avo});
    // In a zig-zag the parent hangs on the other side.
    return L(QT_TRANSLATE_NOOP(
                 "Legendas",
                 "zig-zag: %1 é filho %2 de %3, que é filho %4 de %5: rotação %6 em %3, depois %7 "
                 "em %5"),
             {x, LadoDoFilho(xEsq), pai, LadoDoFilho(!xEsq), avo, RotacaoQueSobe(xEsq),
              RotacaoQueSobe(!xEsq)});
}

CLegenda Continua(const CArvoreBinaria& a, const SPasso& p) {
    // Case 1 comes from insertion, which goes on two levels up at the grandparent; the other comes
    // from deletion, which goes up one level to the parent.
    if (p.Caso == 1)
        return L(QT_TRANSLATE_NOOP("Legendas", "Caso 1 — continua no avô %1, que ficou verde"),
                 {ParteChave(a, p.Nos[0])});
    return L(QT_TRANSLATE_NOOP("Legendas", "Caso 2 — a falta sobe para o pai %1: continua nele"),
             {ParteChave(a, p.Nos[0])});
}

CLegenda Termina(const CArvoreBinaria& a, const SPasso& p) {
    // Tells why no repair was needed. This first reason concerns the removed node, which is known
    // only by the key in Chave.
    if (p.Valor == FimRetiradoVerde)
        return L(QT_TRANSLATE_NOOP("Legendas", "O nó retirado, %1, era verde: nada a consertar"),
                 {static_cast<std::int16_t>(p.Chave)});
    // The yellow parent is in Nos[1]; for the root, the last reason, the node itself is in Nos[0].
    if (p.Valor == FimPaiAmarelo)
        return L(QT_TRANSLATE_NOOP("Legendas", "O pai %1 é amarelo: nada a consertar"),
                 {ParteChave(a, p.Nos[1])});
    return L(QT_TRANSLATE_NOOP("Legendas", "%1 é a raiz: nada a consertar"),
             {ParteChave(a, p.Nos[0])});
}

CLegenda Sucessor(const CArvoreBinaria& a, const SPasso& p) {
    const CArg y = ParteChave(a, p.Nos[0]);
    // The first step goes right, the following ones left, and Valor other than 0 marks the node
    // where the search ends. From 20 through 30 to 25, the first caption says "até 30; depois à
    // esquerda até o fim", and the second says that 25 is the successor.
    if (p.Lado > 0)
        return L(
            p.Valor != 0
                ? QT_TRANSLATE_NOOP("Legendas",
                                    "O sucessor de %1: um passo à direita, %2, que não tem filho "
                                    "à esquerda: é o sucessor")
                : QT_TRANSLATE_NOOP("Legendas",
                                    "O sucessor de %1: um passo à direita, até %2; depois à "
                                    "esquerda até o fim"),
            {static_cast<std::int16_t>(p.Chave), y});
    return L(p.Valor != 0
                 ? QT_TRANSLATE_NOOP("Legendas",
                                     "Desce à esquerda até %1, que não tem filho à esquerda: é o "
                                     "sucessor")
                 : QT_TRANSLATE_NOOP("Legendas", "Desce à esquerda até %1"),
             {y});
}

CLegenda PoucasChaves(const CArvoreBinaria&, const SPasso& p) {
    // Valor is t − 1, the fewest keys a node may have. Only t = 2 gives 1 and takes the singular
    // sentence.
    return L(
        p.Valor == 1
            ? QT_TRANSLATE_NOOP("Legendas",
                                "O filho %1 tem só t − 1 = %2 chave: antes de descer, precisa de "
                                "mais uma")
            : QT_TRANSLATE_NOOP("Legendas",
                                "O filho %1 tem só t − 1 = %2 chaves: antes de descer, precisa "
                                "de mais uma"),
        {TextoDoNo(p.Nos[0]), p.Valor});
}

CLegenda Empresta(const CArvoreBinaria& a, const SPasso& p) {
    // In a B+ tree the separator is only replaced by a new value, Valor, so nothing is told about
    // a key coming down from the parent.
    if (EBMais(a))
        return L(p.Tipo == EPasso::EmprestaEsq
                     ? QT_TRANSLATE_NOOP(
                           "Legendas",
                           "Irmão esquerdo tem chaves sobrando: empresta, o separador passa a %1")
                     : QT_TRANSLATE_NOOP(
                           "Legendas",
                           "Irmão direito tem chaves sobrando: empresta, o separador passa a %1"),
                 {p.Valor});
    // The key goes round through the parent: Valor comes down and Valor2 goes up. A child [5] with
    // separator 10 and right sibling [20 | 30] takes the 10, the 20 becomes the separator, and the
    // child is left as [5 | 10].
    return L(p.Tipo == EPasso::EmprestaEsq
                 ? QT_TRANSLATE_NOOP(
                       "Legendas",
                       "Caso 3a — o irmão esquerdo tem chave sobrando: %1 desce do pai para o "
                       "filho e %2 sobe do irmão para o pai; fica %3")
                 : QT_TRANSLATE_NOOP(
                       "Legendas",
                       "Caso 3a — o irmão direito tem chave sobrando: %1 desce do pai para o "
                       "filho e %2 sobe do irmão para o pai; fica %3"),
             {p.Valor, p.Valor2, TextoDoNo(p.Nos[0])});
}

CLegenda Falta(const CArvoreBinaria& a, const SPasso& p) {
    // The node now in the place of the removed one, which may be the provisional node.
    const CNo* x = p.Outros[1];
    const int retirado = static_cast<std::int16_t>(p.Chave);
    // "nulo" alone would not say where in the tree the yellow is missing, so when Nos[0] is null
    // the parent's key is given as well. Without a parent, or with a real node, the sentence below
    // is enough.
    if (x != nullptr && p.Nos[0] == nullptr && x->Pai != nullptr)
        return L(QT_TRANSLATE_NOOP(
                     "Legendas",
                     "O nó retirado, %1, era amarelo: falta um amarelo em nulo, abaixo de %2"),
                 {retirado, x->Pai->Chave});
    return L(
        QT_TRANSLATE_NOOP("Legendas", "O nó retirado, %1, era amarelo: falta um amarelo em %2"),
        {retirado, ParteChave(a, x)});
}

CLegenda DesceExtremo(const SPasso& p) {
    const CNo* x = p.Nos[0];
    // Without a node there is nothing to name, and the caption stays empty.
    if (x == nullptr)
        return {};
    // These nodes hold several keys and the descent compares none of them, so the sentence speaks
    // of the first or last child instead of a key.
    if (dynamic_cast<const CNoBTree*>(x) != nullptr || dynamic_cast<const CNoBMais*>(x) != nullptr)
        return p.Lado < 0 ? L(QT_TRANSLATE_NOOP("Legendas", "Desce pelo primeiro filho"), {})
                          : L(QT_TRANSLATE_NOOP("Legendas", "Desce pelo último filho"), {});
    return p.Lado < 0 ? L(QT_TRANSLATE_NOOP("Legendas", "%1: desce à esquerda"), {x->Chave})
                      : L(QT_TRANSLATE_NOOP("Legendas", "%1: desce à direita"), {x->Chave});
}

CLegenda Extremo(const SPasso& p) {
    const bool maior = p.Lado > 0;
    const int k = static_cast<std::int16_t>(p.Chave);
    // Valor says in which kind of tree the search ended, and Lado whether it was for the largest
    // or the smallest key.
    switch (p.Valor) {
    case ExtremoFolha:
        return maior ? L(QT_TRANSLATE_NOOP("Legendas", "Última folha: %1"), {k})
                     : L(QT_TRANSLATE_NOOP("Legendas", "Primeira folha: %1"), {k});
    // The two heap sentences ignore the side, because a root and a last position do not depend on
    // one.
    case ExtremoRaizDoHeap:
        return L(QT_TRANSLATE_NOOP("Legendas", "%1 está na raiz: é a menor chave"), {k});
    case ExtremoUltimoDoHeap:
        return L(QT_TRANSLATE_NOOP("Legendas", "%1 está na última posição"), {k});
    case ExtremoBTree:
        return maior ? L(QT_TRANSLATE_NOOP("Legendas", "%1 é a maior chave"), {k})
                     : L(QT_TRANSLATE_NOOP("Legendas", "%1 é a menor chave"), {k});
    case ExtremoBMais:
        return maior
                   ? L(QT_TRANSLATE_NOOP("Legendas", "%1 é a maior chave, na última folha"), {k})
                   : L(QT_TRANSLATE_NOOP("Legendas", "%1 é a menor chave, na primeira folha"), {k});
    // In the remaining trees the end is recognized by a missing child on the side followed, and
    // the caption gives that as its reason.
    default:
        return maior ? L(QT_TRANSLATE_NOOP("Legendas", "%1: à direita não há nó; é a maior chave"),
                         {k})
                     : L(QT_TRANSLATE_NOOP("Legendas", "%1: à esquerda não há nó; é a menor chave"),
                         {k});
    }
}

} // namespace

std::string Lista(std::initializer_list<std::string_view> itens) {
    // The views are copied into strings, since ListaDe works on strings; the conjunction comes in
    // the language installed now.
    return ListaDe(std::vector<std::string>(itens.begin(), itens.end()));
}

CLegenda LegendaAdiada(const CArvoreBinaria& a, const SPasso& p) {
    // Chooses the sentence by the step's type. Keys, children and colours are read from the tree
    // during this call, so it has to be made at the step itself; what can wait for Texto() is only
    // the template's wording and language.
    switch (p.Tipo) {
    case EPasso::Compara:
        return Compara(a, p);
    case EPasso::Liga:
        return Liga(a, p);
    case EPasso::Recolore:
        return Recolore(a, p);
    case EPasso::RotacionaEsq:
    case EPasso::RotacionaDir:
        return Rotaciona(a, p);
    case EPasso::Troca:
        return Troca(a, p);
    case EPasso::Substitui:
        return Substitui(a, p);
    case EPasso::Remove:
        return Remove(a, p);
    case EPasso::Encontrado:
        return Encontrado(a, p);
    case EPasso::Ausente:
        return Ausente(a, p);
    case EPasso::Divide:
        return Divide(a, p);
    case EPasso::InsereFolha:
        // The leaf is shown with the new key already in it.
        return L(QT_TRANSLATE_NOOP("Legendas", "Coloca %1 na folha: %2"),
                 {N(p.Valor), TextoDoNo(p.Nos[0])});
    case EPasso::RemoveFolha:
        // Only the B-tree's deletion numbers its cases, so the B+ sentence names none.
        if (EBMais(a))
            return L(QT_TRANSLATE_NOOP("Legendas", "Retira %1 da folha: %2"),
                     {N(p.Valor), TextoDoNo(p.Nos[0])});
        return L(QT_TRANSLATE_NOOP("Legendas", "Caso 1 — %1 está numa folha: retira, fica %2"),
                 {N(p.Valor), TextoDoNo(p.Nos[0])});
    case EPasso::EmprestaEsq:
    case EPasso::EmprestaDir:
        return Empresta(a, p);
    case EPasso::Junta:
        return Junta(a, p);
    case EPasso::Raiz:
        return Raiz(a, p);
    case EPasso::Conta:
        // The fields change roles in this step: Valor is the character's code and Chave is how
        // many times it appears.
        return L(QT_TRANSLATE_NOOP("Legendas", "%1 aparece %2"),
                 {Caractere(p.Valor), Vezes(p.Chave)});
    case EPasso::Une:
        return Une(a, p);
    case EPasso::Fator:
        return FatorAVL(p);
    case EPasso::Zig:
    case EPasso::ZigZig:
    case EPasso::ZigZag:
        return Splay(p);
    case EPasso::SegueFolha:
        return L(QT_TRANSLATE_NOOP("Legendas", "Segue a ligação para a folha %1"),
                 {TextoDoNo(p.Nos[0])});
    case EPasso::Continua:
        return Continua(a, p);
    case EPasso::Termina:
        return Termina(a, p);
    case EPasso::Sucessor:
        return Sucessor(a, p);
    case EPasso::Para:
        return Para(a, p);
    case EPasso::PoucasChaves:
        return PoucasChaves(a, p);
    case EPasso::Codigos:
        return Codigos(a, p);
    case EPasso::Falta:
        return Falta(a, p);
    case EPasso::DesceExtremo:
        return DesceExtremo(p);
    case EPasso::Extremo:
        return Extremo(p);
    }
    // Reached only by a value that none of the cases names, which gives an empty caption.
    return CLegenda();
}

std::string LegendaDoPasso(const CArvoreBinaria& a, const SPasso& p) {
    // The caption is a temporary, so the overload that moves a ready text out is chosen and the
    // text is not copied.
    return LegendaAdiada(a, p).Texto();
}
