// SPDX-License-Identifier: GPL-3.0-or-later

// Codes, names and the dispatch to each exercise type.
#include "exercicio.h"

#include "exercicio_interno.h"

#include <algorithm>
#include <cctype>

namespace exercicio {

// Ties the exercise types together: turns exercise codes into text and back, and sends building,
// grading and answer wording to the functions of the type named in the code. One table,
// kExercicios, links a type to its name and title and sets the order in which types are listed.
// Control usually runs from LeCodigo, which validates a code, to GeraExercicio, which seeds a
// generator from it, and then to Corrige or RespostaEmTexto on the resulting SExercicio.
// MontaExercicio takes the same path with keys given by the caller instead of drawn ones. The
// helpers in the exercicio namespace supply random keys, tree walks and sentence pieces.
std::vector<int> CSorteio::Chaves(int n, int maior) {
    std::vector<int> todas(static_cast<std::size_t>(maior));
    // Starts from 1..maior in order, so the keys that come out are distinct and start at 1, which
    // leaves 0 out.
    for (int i = 0; i < maior; ++i)
        todas[static_cast<std::size_t>(i)] = i + 1;
    // Fisher-Yates from the last place down: place i swaps with one of 0..i, itself included. The
    // whole range is shuffled even when n is small, so the number of draws depends on maior and
    // not on n; changing that would shift the later draws of the same seed.
    for (int i = maior - 1; i > 0; --i)
        std::swap(todas[static_cast<std::size_t>(i)], todas[static_cast<std::size_t>(Ate(i + 1))]);
    // Asking for more keys than exist gives maior of them: n = 10 with maior = 7 returns 7 keys.
    todas.resize(static_cast<std::size_t>(std::min(n, maior)));
    return todas;
}

// Draws a tree size for the difficulty. The upper figures 7, 15 and 31 must agree with
// NosDaDificuldade, which states the same limits as fixed numbers.
int NosDoExercicio(CSorteio& s, EDificuldade d) {
    switch (d) {
    case EDificuldade::Facil:
        return s.Entre(5, 7);
    case EDificuldade::Medio:
        return s.Entre(10, 15);
    // Leaves the switch for the last return, so a value is returned whatever d holds.
    case EDificuldade::Dificil:
        break;
    }
    return s.Entre(20, 31);
}

// Walks with an explicit stack instead of recursion. An empty tree gives an empty list; the
// pointers returned still belong to the tree and are valid only while its nodes are.
std::vector<CNo*> PreOrdem(CNo* raiz) {
    std::vector<CNo*> nos, pilha;
    if (raiz != nullptr)
        pilha.push_back(raiz);
    while (!pilha.empty()) {
        CNo* n = pilha.back();
        pilha.pop_back();
        nos.push_back(n);
        // The right child goes in first because the stack returns the last one pushed: for a root
        // 2 with children 1 and 3, 3 and then 1 are pushed, 1 is popped first, and the order is 2,
        // 1, 3.
        if (n->FilhoDir != nullptr)
            pilha.push_back(n->FilhoDir);
        if (n->FilhoEsq != nullptr)
            pilha.push_back(n->FilhoEsq);
    }
    return nos;
}

// Looks through the nodes without relying on how the keys are ordered, so it also serves trees
// that are not search trees, such as heaps. With repeated keys the first in pre-order wins;
// nullptr means the key is absent.
CNo* NoDaChave(CNo* raiz, int chave) {
    for (CNo* n : PreOrdem(raiz))
        if (n->Chave == chave)
            return n;
    return nullptr;
}

std::string Lista(const std::vector<int>& chaves) {
    std::string s;
    // A number's text is never empty, so s is empty only before the first key and the comma falls
    // strictly between keys: 3, 1, 2 gives "3, 1, 2".
    for (const int c : chaves)
        s += (s.empty() ? "" : ", ") + std::to_string(c);
    return s;
}

// Only exactly 1 takes the singular text; 0 takes the plural. Both texts receive the number as
// their first argument.
std::string Quantos(long long n, const char* um, const char* varios) {
    return Tx(n == 1 ? um : varios, {std::to_string(n)});
}

// Supplies the opening word and the final full stop, so explicacao should be a fragment without
// its own full stop. QT_TRANSLATE_NOOP marks the literal for Qt's translation tools and leaves it
// unchanged; Tx receives that same literal.
std::string Veredito(bool certa, const std::string& explicacao) {
    return certa ? Tx(QT_TRANSLATE_NOOP("Exercicios", "Certo: %1."), {explicacao})
                 : Tx(QT_TRANSLATE_NOOP("Exercicios", "Errado: %1."), {explicacao});
}

// Words a broken rule as a lower-case fragment without a full stop, which fits the slot in
// Veredito. Four whole sentences cover the cases with or without a node and with or without a
// detail, so a translation can place the arguments freely.
std::string FalhaDaRegra(const SRegra& regra) {
    const std::string nome = Traduzida("Regras", regra.Nome);
    const std::string detalhe = regra.Detalhe;
    if (regra.No == nullptr)
        return detalhe.empty() ? Tx(QT_TRANSLATE_NOOP("Exercicios", "a regra \"%1\" falha"), {nome})
                               : Tx(QT_TRANSLATE_NOOP("Exercicios", "a regra \"%1\" falha (%2)"),
                                    {nome, detalhe});
    const std::string no = std::to_string(regra.No->Chave);
    return detalhe.empty()
               ? Tx(QT_TRANSLATE_NOOP("Exercicios", "a regra \"%1\" falha no nó %2"), {nome, no})
               : Tx(QT_TRANSLATE_NOOP("Exercicios", "a regra \"%1\" falha no nó %2 (%3)"),
                    {nome, no, detalhe});
}

} // namespace exercicio

using namespace exercicio;

// The limits are the sizes of full binary trees of 3, 4 and 5 levels: 7, 15 and 31.
int NosDaDificuldade(EDificuldade d) {
    return d == EDificuldade::Facil ? 7 : d == EDificuldade::Medio ? 15 : 31;
}

namespace {

// One row per exercise type. Nome must stay in lower case, since ExercicioDoNome lowers its input
// before comparing, and must hold no hyphen, since LeCodigo splits on it.
struct SNomeExercicio {
    ETipoExercicio Tipo;
    const char* Nome;
    const char* Titulo;
};
constexpr SNomeExercicio kExercicios[] = {
    {ETipoExercicio::Pinte, "pinte", QT_TRANSLATE_NOOP("Exercicios", "Pinte a árvore")},
    {ETipoExercicio::Onde, "onde", QT_TRANSLATE_NOOP("Exercicios", "Onde entra?")},
    {ETipoExercicio::Percurso, "percurso", QT_TRANSLATE_NOOP("Exercicios", "Percurso")},
    {ETipoExercicio::Proximo, "proximo", QT_TRANSLATE_NOOP("Exercicios", "Qual o próximo passo?")},
    {ETipoExercicio::Sobe, "sobe", QT_TRANSLATE_NOOP("Exercicios", "Qual chave sobe?")},
    {ETipoExercicio::Conserte, "conserte", QT_TRANSLATE_NOOP("Exercicios", "Conserte a árvore")},
    {ETipoExercicio::Empresta, "empresta", QT_TRANSLATE_NOOP("Exercicios", "Empresta ou junta?")},
    {ETipoExercicio::Una, "una", QT_TRANSLATE_NOOP("Exercicios", "Una as duas menores")},
    {ETipoExercicio::Codigo, "codigo", QT_TRANSLATE_NOOP("Exercicios", "Qual o código de c?")},
    {ETipoExercicio::Extraia, "extraia", QT_TRANSLATE_NOOP("Exercicios", "Extraia o mínimo")},
    {ETipoExercicio::Insira, "insira", QT_TRANSLATE_NOOP("Exercicios", "Insira K")},
};

// The cast to unsigned char is needed because std::tolower is undefined for negative values other
// than EOF, which the bytes of accented UTF-8 letters can be where char is signed.
std::string Minusculas(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string SemBrancos(const std::string& s) {
    const auto a = s.find_first_not_of(" \t\r\n");
    // Empty or all-blank input ends here; past this point a non-blank character exists, so the
    // search from the end must find one too.
    if (a == std::string::npos)
        return {};
    // For " va " the first non-blank is at 1 and the last at 2, so the length is 2 - 1 + 1 = 2.
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

} // namespace

// Returns a pointer to a literal in the table, which the caller must not free; a type without a
// row gives an empty string.
const char* NomeDoExercicio(ETipoExercicio t) {
    for (const SNomeExercicio& n : kExercicios)
        if (n.Tipo == t)
            return n.Nome;
    return "";
}

// Returns a reference into e, so e must outlive its use; do not keep the result of a call on a
// temporary.
const std::string& EnunciadoNoPapel(const SExercicio& e) {
    return e.EnunciadoImpresso.empty() ? e.Enunciado : e.EnunciadoImpresso;
}

// The title comes back as the untranslated source text; to show it, pass it through Tx as LeCodigo
// does.
const char* TituloDoExercicio(ETipoExercicio t) {
    for (const SNomeExercicio& n : kExercicios)
        if (n.Tipo == t)
            return n.Titulo;
    return "";
}

// Blanks around the name and ASCII case are ignored. On failure t keeps its earlier value, so the
// result must be checked first.
bool ExercicioDoNome(const std::string& nome, ETipoExercicio& t) {
    const std::string m = Minusculas(SemBrancos(nome));
    for (const SNomeExercicio& n : kExercicios)
        if (m == n.Nome) {
            t = n.Tipo;
            return true;
        }
    return false;
}

// Accepts words as well as digits, unlike the difficulty field in LeCodigo, which takes a digit
// alone. On failure d is left as it was.
bool DificuldadeDoNome(const std::string& nome, EDificuldade& d) {
    const std::string m = Minusculas(SemBrancos(nome));
    // The accented capitals are two bytes in UTF-8 that tolower leaves; both spellings count.
    if (m == "facil" || m == "fácil" || m == "fÁcil" || m == "1")
        d = EDificuldade::Facil;
    else if (m == "medio" || m == "médio" || m == "mÉdio" || m == "2")
        d = EDificuldade::Medio;
    else if (m == "dificil" || m == "difícil" || m == "difÍcil" || m == "3")
        d = EDificuldade::Dificil;
    else
        return false;
    return true;
}

const char* TituloDaDificuldade(EDificuldade d) {
    return d == EDificuldade::Facil   ? QT_TRANSLATE_NOOP("Exercicios", "Fácil")
           : d == EDificuldade::Medio ? QT_TRANSLATE_NOOP("Exercicios", "Médio")
                                      : QT_TRANSLATE_NOOP("Exercicios", "Difícil");
}

// The gate for both ExercicioSeAplica and LeCodigo: a kind not listed here has no exercises and
// its codes are refused.
bool ArvoreDosExercicios(ETipoArvore arvore) {
    // The exercises are written for the five first kinds; the others have none yet.
    switch (arvore) {
    case ETipoArvore::Binaria:
    case ETipoArvore::VA:
    case ETipoArvore::Heap:
    case ETipoArvore::Prefix:
    case ETipoArvore::BTree:
        return true;
    default:
        break;
    }
    return false;
}

bool ExercicioSeAplica(ETipoArvore arvore, ETipoExercicio t) {
    // This check must come before the switch: Onde's test below excludes just Prefix, so without
    // the gate it would accept the kinds that have no exercises.
    if (!ArvoreDosExercicios(arvore))
        return false;
    switch (t) {
    case ETipoExercicio::Pinte:
        return arvore == ETipoArvore::VA;
    case ETipoExercicio::Onde:
        return arvore != ETipoArvore::Prefix;
    case ETipoExercicio::Percurso:
        return arvore == ETipoArvore::Binaria || arvore == ETipoArvore::VA ||
               arvore == ETipoArvore::Heap;
    case ETipoExercicio::Proximo:
        return arvore == ETipoArvore::VA || arvore == ETipoArvore::Heap ||
               arvore == ETipoArvore::BTree;
    case ETipoExercicio::Sobe:
    case ETipoExercicio::Empresta:
        return arvore == ETipoArvore::BTree;
    case ETipoExercicio::Conserte:
        return arvore == ETipoArvore::VA;
    case ETipoExercicio::Codigo:
    case ETipoExercicio::Una:
        return arvore == ETipoArvore::Prefix;
    case ETipoExercicio::Extraia:
    case ETipoExercicio::Insira:
        return arvore == ETipoArvore::Heap;
    }
    return false;
}

std::vector<ETipoExercicio> TodosOsExercicios() {
    std::vector<ETipoExercicio> tipos;
    for (const SNomeExercicio& n : kExercicios)
        tipos.push_back(n.Tipo);
    return tipos;
}

// Filters the table and keeps its order: the heap gives Onde, Percurso, Proximo, Extraia and
// Insira. An unsupported kind gives an empty list.
std::vector<ETipoExercicio> ExerciciosDoTipo(ETipoArvore arvore) {
    std::vector<ETipoExercicio> tipos;
    for (const SNomeExercicio& n : kExercicios)
        if (ExercicioSeAplica(arvore, n.Tipo))
            tipos.push_back(n.Tipo);
    return tipos;
}

// The inverse of LeCodigo, which lowers the capitals again. The seed is written without leading
// zeros, so a code read with seed 007 is written back with 7.
std::string EscreveCodigo(const SCodigoExercicio& c) {
    std::string s;
    // The capitals are for show; the names looked up by LeCodigo are in lower case.
    for (const char ch : std::string(NomeDoTipo(c.Arvore)) + "-" + NomeDoExercicio(c.Tipo))
        s += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s + "-" + std::to_string(static_cast<int>(c.Dificuldade)) + "-" +
           std::to_string(c.Semente);
}

// Checks run from left to right and stop at the first failure, which sets erro; on success erro is
// not touched. Later checks use fields filled by earlier ones, so their order matters.
std::optional<SCodigoExercicio> LeCodigo(const std::string& texto, std::string& erro) {
    const std::string m = Minusculas(SemBrancos(texto));
    // Starts with one empty part, so n hyphens give n + 1 parts. Doubled hyphens leave an empty
    // part that fails its own check, and a minus sign before the seed makes a fifth part and
    // counts as malformed.
    std::vector<std::string> partes(1);
    for (const char c : m) {
        if (c == '-')
            partes.emplace_back();
        else
            partes.back() += c;
    }
    // Messages quote the text in the case it was typed, not the lowered copy.
    const std::string mostrado = "\"" + SemBrancos(texto) + "\"";
    if (partes.size() != 4) {
        erro = Tx(QT_TRANSLATE_NOOP("Exercicios", "código de exercício malformado: %1 (a forma é "
                                                  "TIPO-EXERCICIO-DIFICULDADE-SEMENTE, como "
                                                  "VA-PINTE-2-81734)"),
                  {mostrado});
        return std::nullopt;
    }
    SCodigoExercicio c;
    // The short circuit matters: c.Arvore is tested only after TipoDoNome has accepted the name.
    if (!TipoDoNome(partes[0], c.Arvore) || !ArvoreDosExercicios(c.Arvore)) {
        erro = Tx(QT_TRANSLATE_NOOP("Exercicios", "código de exercício %1: tipo de árvore "
                                                  "desconhecido \"%2\" (use BST, VA, HEAP, PREFIX "
                                                  "ou BTREE)"),
                  {mostrado, partes[0]});
        return std::nullopt;
    }
    if (!ExercicioDoNome(partes[1], c.Tipo)) {
        erro = Tx(QT_TRANSLATE_NOOP("Exercicios",
                                    "código de exercício %1: exercício desconhecido \"%2\""),
                  {mostrado, partes[1]});
        return std::nullopt;
    }
    // Kind and type can each be valid and still not go together, as in a heap with "pinte".
    if (!ExercicioSeAplica(c.Arvore, c.Tipo)) {
        erro = Tx(QT_TRANSLATE_NOOP("Exercicios",
                                    "código de exercício %1: \"%2\" não se aplica a esse tipo de "
                                    "árvore"),
                  {mostrado, Tx(TituloDoExercicio(c.Tipo))});
        return std::nullopt;
    }
    // Exactly one character from 1 to 3, so "02" is refused and the cast below yields a declared
    // enumerator: '2' - '0' is 2, Medio.
    if (partes[2].size() != 1 || partes[2][0] < '1' || partes[2][0] > '3') {
        erro = Tx(QT_TRANSLATE_NOOP("Exercicios",
                                    "código de exercício %1: a dificuldade deve ser 1, 2 ou 3"),
                  {mostrado});
        return std::nullopt;
    }
    c.Dificuldade = static_cast<EDificuldade>(partes[2][0] - '0');
    const std::string& semente = partes[3];
    // The limit is on length, not value: nine digits reach at most 999999999, which is
    // MaximaSemente, while ten characters are refused even when they are leading zeros. Past this
    // check std::stoul has digits to convert and the result fits 32 bits.
    if (semente.empty() || semente.size() > 9 ||
        !std::all_of(semente.begin(), semente.end(),
                     [](char ch) { return ch >= '0' && ch <= '9'; })) {
        erro =
            Tx(QT_TRANSLATE_NOOP("Exercicios",
                                 "código de exercício %1: a semente deve ser um número de 0 a %2"),
               {mostrado, std::to_string(MaximaSemente)});
        return std::nullopt;
    }
    c.Semente = static_cast<std::uint32_t>(std::stoul(semente));
    return c;
}

const char* NomeDaOrdem(EOrdemPercurso o) {
    switch (o) {
    case EOrdemPercurso::EmOrdem:
        return "em-ordem";
    case EOrdemPercurso::PreOrdem:
        return "pre-ordem";
    case EOrdemPercurso::PosOrdem:
        return "pos-ordem";
    // Nivel leaves the switch for the return after it, which also answers a value outside the
    // enum.
    case EOrdemPercurso::Nivel:
        break;
    }
    return "nivel";
}

// Like the other titles, this is source text marked for translation and still has to go through
// Tx. The wording is a phrase to set inside a sentence, unlike the hyphenated identifier from
// NomeDaOrdem.
const char* TituloDaOrdem(EOrdemPercurso o) {
    switch (o) {
    case EOrdemPercurso::EmOrdem:
        return QT_TRANSLATE_NOOP("Exercicios", "em ordem");
    case EOrdemPercurso::PreOrdem:
        return QT_TRANSLATE_NOOP("Exercicios", "em pré-ordem");
    case EOrdemPercurso::PosOrdem:
        return QT_TRANSLATE_NOOP("Exercicios", "em pós-ordem");
    case EOrdemPercurso::Nivel:
        break;
    }
    return QT_TRANSLATE_NOOP("Exercicios", "em ordem de nível");
}

// The generator and the exercise are passed on to the type's function, which fills e from the
// draws. The seed uses the numeric values of the enums, so reordering their members would change
// the exercise that an existing code gives. The unsigned arithmetic wraps modulo 2 to the 32,
// which is well defined and the same on every platform.
SExercicio GeraExercicio(const SCodigoExercicio& c) {
    SExercicio e;
    // Set before the dispatch because the generators receive only s and e, and so can learn the
    // kind and difficulty from e.Codigo alone.
    e.Codigo = c;
    // The type and kind are mixed into the seed so that the same seed gives unrelated
    // exercises of different types on one sheet.
    CSorteio s(c.Semente * 2654435761u + static_cast<std::uint32_t>(c.Tipo) * 97u +
               static_cast<std::uint32_t>(c.Arvore) * 13u +
               static_cast<std::uint32_t>(c.Dificuldade));
    switch (c.Tipo) {
    case ETipoExercicio::Pinte:
        GeraPinte(s, e);
        break;
    case ETipoExercicio::Onde:
        GeraOnde(s, e);
        break;
    case ETipoExercicio::Percurso:
        GeraPercurso(s, e);
        break;
    case ETipoExercicio::Proximo:
        GeraProximo(s, e);
        break;
    case ETipoExercicio::Sobe:
        GeraSobe(s, e);
        break;
    case ETipoExercicio::Conserte:
        GeraConserte(s, e);
        break;
    case ETipoExercicio::Empresta:
        GeraEmpresta(s, e);
        break;
    case ETipoExercicio::Codigo:
        GeraCodigo(s, e);
        break;
    case ETipoExercicio::Una:
        GeraUna(s, e);
        break;
    // Both heap exercises share one generator; e.Codigo.Tipo tells it which of the two is wanted.
    case ETipoExercicio::Extraia:
    case ETipoExercicio::Insira:
        GeraTrocas(s, e);
        break;
    }
    return e;
}

// Uses no random numbers: the caller's values are copied into e first, and then the type's
// function completes it from those fields. Here passo reaches Proximo alone; the other types
// ignore it.
SExercicio MontaExercicio(const SCodigoExercicio& c, const std::vector<int>& chaves, int chave,
                          EOrdemPercurso ordem, int grau, int passo) {
    SExercicio e;
    e.Codigo = c;
    e.Chaves = chaves;
    e.Chave = chave;
    e.Ordem = ordem;
    e.Grau = grau;
    switch (c.Tipo) {
    case ETipoExercicio::Pinte:
        MontaPinte(e);
        break;
    case ETipoExercicio::Onde:
        MontaOnde(e);
        break;
    case ETipoExercicio::Percurso:
        MontaPercurso(e);
        break;
    case ETipoExercicio::Proximo:
        MontaProximo(e, passo, 0);
        break;
    case ETipoExercicio::Sobe:
        MontaSobe(e);
        break;
    case ETipoExercicio::Conserte:
        MontaConserte(e);
        break;
    case ETipoExercicio::Empresta:
        MontaEmpresta(e);
        break;
    case ETipoExercicio::Codigo:
        MontaCodigo(e);
        break;
    case ETipoExercicio::Una:
        MontaUna(e);
        break;
    case ETipoExercicio::Extraia:
    case ETipoExercicio::Insira:
        MontaTrocas(e);
        break;
    }
    return e;
}

// Types that ask about a tree as it stands return early with Existe false, though Chave is already
// filled in; callers must test Existe first. The types that break out of the switch reach the end,
// where Existe becomes true.
SOperacaoDoExercicio OperacaoDoExercicio(const SExercicio& e) {
    SOperacaoDoExercicio o;
    o.Chave = e.Chave;
    switch (e.Codigo.Tipo) {
    case ETipoExercicio::Pinte:
    case ETipoExercicio::Percurso:
    case ETipoExercicio::Codigo:
        return o;
    case ETipoExercicio::Onde:
    case ETipoExercicio::Proximo:
    case ETipoExercicio::Sobe:
    case ETipoExercicio::Insira:
        break;
    case ETipoExercicio::Una:
        // The build itself, which the code tree runs on the terminating 0.
        o.Chave = 0;
        break;
    case ETipoExercicio::Conserte:
        // Presence in the key list decides the operation: with keys 5, 3, 8, a Chave of 3 means a
        // deletion and a Chave of 6 an insertion.
        o.Deleta = std::find(e.Chaves.begin(), e.Chaves.end(), e.Chave) != e.Chaves.end();
        break;
    case ETipoExercicio::Empresta:
        o.Deleta = true;
        break;
    case ETipoExercicio::Extraia:
        // The minimum is the root's key: the heap's deletion of that key takes the root.
        o.Deleta = true;
        // Keys 9, 4, 7 give 4. The empty test is needed because std::min_element would return the
        // end iterator, which must not be dereferenced.
        o.Chave = e.Chaves.empty() ? 0 : *std::min_element(e.Chaves.begin(), e.Chaves.end());
        break;
    }
    o.Existe = true;
    return o;
}

// Inserts in the order of Chaves, which must be kept because the shape of a tree can depend on it.
// The caller owns the new tree, and e is not changed.
std::unique_ptr<CArvoreBinaria> ArvoreAntesDaOperacao(const SExercicio& e) {
    std::unique_ptr<CArvoreBinaria> arvore(NovaArvore(e.Codigo.Arvore, e.Grau));
    for (const int c : e.Chaves)
        arvore->Insere(c);
    // The 0 makes the code tree build itself. For Una that build is the operation to be played,
    // with the key 0 from OperacaoDoExercicio, so the tree is handed over before it.
    if (e.Codigo.Arvore == ETipoArvore::Prefix && e.Codigo.Tipo != ETipoExercicio::Una)
        arvore->Insere(0);
    return arvore;
}

// Parses the stored text anew on each call, so the caller can alter its tree without affecting e.
// It differs from ArvoreAntesDaOperacao, which rebuilds from the keys.
std::unique_ptr<CArvoreBinaria> ArvoreDoExercicio(const SExercicio& e) {
    std::size_t pos = 0;
    std::string erro;
    return std::unique_ptr<CArvoreBinaria>(LeArvore(e.Arvore, pos, erro));
}

// The type comes from the exercise, since the answer carries none; the answer must have been
// filled in the fields that this type reads.
SCorrecao Corrige(const SExercicio& e, const SResposta& r) {
    switch (e.Codigo.Tipo) {
    case ETipoExercicio::Pinte:
        return CorrigePinte(e, r);
    case ETipoExercicio::Onde:
        return CorrigeOnde(e, r);
    // Percurso is handled by the return after the switch, so the function ends with a value on
    // every path.
    case ETipoExercicio::Percurso:
        break;
    case ETipoExercicio::Proximo:
        return CorrigeProximo(e, r);
    case ETipoExercicio::Sobe:
        return CorrigeSobe(e, r);
    case ETipoExercicio::Conserte:
        return CorrigeConserte(e, r);
    case ETipoExercicio::Empresta:
        return CorrigeEmpresta(e, r);
    case ETipoExercicio::Codigo:
        return CorrigeCodigo(e, r);
    case ETipoExercicio::Una:
        return CorrigeUna(e, r);
    case ETipoExercicio::Extraia:
    case ETipoExercicio::Insira:
        return CorrigeTrocas(e, r);
    }
    return CorrigePercurso(e, r);
}

std::string RespostaEmTexto(const SExercicio& e) {
    switch (e.Codigo.Tipo) {
    case ETipoExercicio::Pinte:
        return RespostaPinte(e);
    case ETipoExercicio::Onde:
        return RespostaOnde(e);
    case ETipoExercicio::Percurso:
        break;
    // These three share one wording function because their answers are all an index into e.Opcoes.
    case ETipoExercicio::Proximo:
    case ETipoExercicio::Sobe:
    case ETipoExercicio::Empresta:
        return RespostaProximo(e);
    case ETipoExercicio::Conserte:
        return RespostaConserte(e);
    case ETipoExercicio::Codigo:
        // The model answer is already the text of 0s and 1s, so it needs just the closing full
        // stop.
        return e.Modelo.Texto + ".";
    case ETipoExercicio::Una:
        return RespostaUna(e);
    case ETipoExercicio::Extraia:
    case ETipoExercicio::Insira:
        return RespostaTrocas(e);
    }
    return RespostaPercurso(e);
}
