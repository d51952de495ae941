// SPDX-License-Identifier: GPL-3.0-or-later

#include "reprodutor.h"

#include "ambiente.h"
#include "arvoreva.h"
#include "avl.h"
#include "bmais.h"
#include "btree.h"
#include "legendas.h"
#include "traduzivel.h"
#include "treap.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <typeinfo>

namespace {

std::int16_t W16(long long v) {
    return static_cast<std::int16_t>(v);
}
std::int32_t W32(long long v) {
    return static_cast<std::int32_t>(v);
}

// A node can stick out of its cell by half its box: a full B-tree node of degree 20 is 1170
// pixels wide.
constexpr int MargemCelula = 600;

bool Cruza(RECT a, RECT b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

COLORREF Mistura(COLORREF c, COLORREF fundo, double a) {
    // a = 1: c itself; a = 0: the background.
    auto canal = [a](int x, int y) { return static_cast<int>(std::lround(y + (x - y) * a)); };
    return RGB(canal(GetRValue(c), GetRValue(fundo)), canal(GetGValue(c), GetGValue(fundo)),
               canal(GetBValue(c), GetBValue(fundo)));
}

} // namespace

namespace {

const std::vector<SNoGravado> SemNos;
constexpr std::uint32_t SemCorrida = 0xFFFFFFFFu;
const std::vector<SElo> SemElos;

bool Igual(RECT a, RECT b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool Igual(const SAresta& a, const SAresta& b) {
    return a.Tem == b.Tem && (!a.Tem || (a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 &&
                                         a.Y2 == b.Y2 && a.Cor == b.Cor && a.Estilo == b.Estilo &&
                                         a.Largura == b.Largura && a.Antes == b.Antes));
}

bool Igual(const SNoGravado& a, const SNoGravado& b) {
    return a.No == b.No && Igual(a.Caixa, b.Caixa) && a.Pai == b.Pai && a.Corrida == b.Corrida &&
           Igual(a.Aresta, b.Aresta) && a.Marcado == b.Marcado;
}

bool Igual(const SDesenhoDoPasso& a, const SDesenhoDoPasso& b) {
    if (a.Nos.size() != b.Nos.size() || a.Elos.size() != b.Elos.size())
        return false;
    for (std::size_t i = 0; i < a.Nos.size(); ++i)
        if (!Igual(a.Nos[i], b.Nos[i]))
            return false;
    for (std::size_t i = 0; i < a.Elos.size(); ++i)
        if (a.Elos[i].De != b.Elos[i].De || a.Elos[i].Para != b.Elos[i].Para ||
            a.Elos[i].Corrida != b.Elos[i].Corrida)
            return false;
    return true;
}

// One step of FNV-1a, a 64-bit word at a time.
std::uint64_t Acumula(std::uint64_t h, std::uint64_t v) {
    h ^= v;
    h *= 0x100000001b3ull;
    return h;
}

// Every field of every primitive, and whether the run is the green-yellow stand-in's.
std::uint64_t Hash(const std::vector<SPrimitiva>& ps, bool nulo) {
    std::uint64_t h = 0xcbf29ce484222325ull ^ (nulo ? 1u : 0u);
    for (const SPrimitiva& p : ps) {
        h = Acumula(h, static_cast<std::uint64_t>(p.Op) |
                           static_cast<std::uint64_t>(p.EstiloCaneta) << 8 |
                           static_cast<std::uint64_t>(p.LarguraCaneta) << 16 |
                           static_cast<std::uint64_t>(p.ModoFundo) << 24 |
                           static_cast<std::uint64_t>(p.Formato) << 32 |
                           static_cast<std::uint64_t>(p.Face) << 48);
        h = Acumula(h, static_cast<std::uint32_t>(p.X1) |
                           static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.Y1)) << 32);
        h = Acumula(h, static_cast<std::uint32_t>(p.X2) |
                           static_cast<std::uint64_t>(static_cast<std::uint32_t>(p.Y2)) << 32);
        h = Acumula(h, p.Caneta | static_cast<std::uint64_t>(p.Pincel) << 32);
        h = Acumula(
            h, p.CorTexto |
                   static_cast<std::uint64_t>(static_cast<std::uint16_t>(p.AlturaFonte)) << 32 |
                   static_cast<std::uint64_t>(static_cast<std::uint16_t>(p.PesoFonte)) << 48);
        for (char c : p.Texto)
            h = Acumula(h, static_cast<unsigned char>(c));
    }
    return h ^ (h >> 29);
}

// Two words mixed into one: their product in 128 bits, folded. Each place a word is mixed at
// has constants of its own, so that no two fields can trade values unseen.
std::uint64_t Mum(std::uint64_t a, std::uint64_t b) {
    const unsigned __int128 m = static_cast<unsigned __int128>(a) * b;
    return static_cast<std::uint64_t>(m) ^ static_cast<std::uint64_t>(m >> 64);
}

std::uint64_t Ponteiro(const void* p) {
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
}

// The node classes the recorder knows what they draw from, told from the class once per run of
// nodes of one class (typeid's comparison of two different classes compares their names).
enum class EClasseNo { Simples, VA, AVL, BTree, BMais, Outra };

EClasseNo ClasseDoNo(const std::type_info& t) {
    thread_local const std::type_info* ultimo = nullptr;
    thread_local EClasseNo classe = EClasseNo::Outra;
    if (&t == ultimo)
        return classe;
    classe = t == typeid(CNo) || t == typeid(CNoTreap) ? EClasseNo::Simples // a treap's
                                                                            // priority is its
                                                                            // satellite
             : t == typeid(CNoVA)    ? EClasseNo::VA
             : t == typeid(CNoAVL)   ? EClasseNo::AVL
             : t == typeid(CNoBTree) ? EClasseNo::BTree
             : t == typeid(CNoBMais) ? EClasseNo::BMais
                                     : EClasseNo::Outra;
    ultimo = &t;
    return classe;
}

// What every node of every kind holds: its identity, layout cell, column, mark, keys count,
// measured text, key, satellite and links, in one word. Independent products, so that the
// processor runs them side by side.
std::uint64_t CamposDoNo(const CNo* n) {
    const SCoord& c = n->Coord;
    const std::uint64_t celula =
        static_cast<std::uint16_t>(c.ColEsq) |
        static_cast<std::uint64_t>(static_cast<std::uint16_t>(c.ColDir)) << 16 |
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.Linha)) << 32;
    const std::uint64_t campos =
        static_cast<std::uint16_t>(c.Coluna) |
        static_cast<std::uint64_t>(static_cast<std::uint16_t>(n->Marcado)) << 16 |
        static_cast<std::uint64_t>(static_cast<std::uint16_t>(n->QtdChaves)) << 32 |
        static_cast<std::uint64_t>(static_cast<std::uint16_t>(n->LarguraTexto)) << 48;
    const std::uint64_t chave =
        static_cast<std::uint16_t>(n->Chave) |
        static_cast<std::uint64_t>(static_cast<std::uint16_t>(n->Satelite.Indice)) << 16;
    return Mum(celula ^ 0x9E3779B97F4A7C15ull, campos ^ 0xC2B2AE3D27D4EB4Full) +
           Mum(chave ^ 0x165667B19E3779F9ull,
               Ponteiro(n->Satelite.Ponteiro) ^ 0xD6E8FEB86659FD93ull) +
           Mum(Ponteiro(n->Pai) ^ 0xA0761D6478BD642Full,
               Ponteiro(n->FilhoEsq) ^ 0xE7037ED1A0B428DBull) +
           Mum(Ponteiro(n->FilhoDir) ^ 0x8EBC6AF09C88C6E3ull, Ponteiro(n) ^ 0x589965CC75374CC3ull);
}

// A kind's own fields, folded into `h`: a green-yellow node's colour, an AVL node's height or
// balance factor, a B-tree or B+ node's keys (and its satellites, `satelites`) and children.
// False for a class not named here.
template <typename Mistura>
bool CamposDaClasse(const CNo* n, EClasseNo classe, bool satelites, bool fator, Mistura mistura) {
    switch (classe) {
    case EClasseNo::Simples:
        return true;
    case EClasseNo::VA:
        mistura(static_cast<std::uint64_t>(static_cast<const CNoVA*>(n)->Cor));
        return true;
    case EClasseNo::AVL:
        mistura(fator ? static_cast<std::uint32_t>(FatorDeBalanco(static_cast<const CNoAVL*>(n)))
                      : static_cast<std::uint16_t>(static_cast<const CNoAVL*>(n)->Altura));
        return true;
    case EClasseNo::BTree: {
        const auto* b = static_cast<const CNoBTree*>(n);
        mistura(static_cast<std::uint16_t>(b->Folha));
        for (int i = 0; i < b->QtdChaves; ++i)
            mistura(static_cast<std::uint16_t>(b->Elementos[i].Chave) |
                    (satelites ? static_cast<std::uint64_t>(
                                     static_cast<std::uint16_t>(b->Elementos[i].Satelite.Indice))
                                     << 16
                               : 0));
        if (b->Folha == 0)
            for (int i = 0; i <= b->QtdChaves; ++i)
                mistura(Ponteiro(b->Filhos[i]));
        return true;
    }
    case EClasseNo::BMais: {
        const auto* b = static_cast<const CNoBMais*>(n);
        mistura(static_cast<std::uint16_t>(b->Folha));
        mistura(Ponteiro(b->Proxima));
        for (int i = 0; i < b->QtdChaves; ++i)
            mistura(static_cast<std::uint16_t>(b->Chaves[i]));
        if (b->Folha == 0)
            for (int i = 0; i <= b->QtdChaves; ++i)
                mistura(Ponteiro(b->Filhos[i]));
        return true;
    }
    case EClasseNo::Outra:
        break;
    }
    return false;
}

// Everything a node's drawing reads of the tree, and every layout cell a drawing leaves in it,
// in one number: the node fields of every kind the recorder draws, the keys and children of a
// B-tree or B+ node, the stand-in and the root. Two steps with the same number draw the same
// nodes in the same places, so the second keeps the first's node list without drawing. Nothing
// (no shortcut) for a node of a kind not named here, such as the prefix-code tree's, whose
// labels lie outside its nodes. Each node's fields are mixed with its identity and the nodes
// summed: every step of a descent walks the whole tree, and this keeps the walk cheap.
std::optional<std::uint64_t> ImpressaoDaArvore(const CArvoreBinaria& arvore,
                                               const CNo* provisorio) {
    std::uint64_t soma = Mum(Ponteiro(arvore.Raiz) ^ 0x2D358DCCAA6C78A5ull,
                             Ponteiro(provisorio) ^ 0x8BB84B93962EACC9ull);
    // Level by level, the order being of no matter to a sum: a node is read long after it was
    // found, so it is fetched from memory meanwhile instead of waited for.
    thread_local std::vector<const CNo*> fila;
    std::size_t fim = 0;
    const auto poe = [&fim](const CNo* n) {
        if (n == nullptr)
            return;
        // A node takes two cache lines.
        __builtin_prefetch(n);
        __builtin_prefetch(reinterpret_cast<const char*>(n) + 64);
        if (fim == fila.size()) [[unlikely]]
            fila.resize(std::max<std::size_t>(1024, 2 * fila.size()));
        fila[fim++] = n;
    };
    poe(arvore.Raiz);
    for (std::size_t i = 0; i < fim; ++i) {
        const CNo* n = fila[i];
        std::uint64_t h = CamposDoNo(n);
        const EClasseNo classe = ClasseDoNo(typeid(*n));
        if (classe != EClasseNo::Simples &&
            !CamposDaClasse(n, classe, true, false, [&h](std::uint64_t v) { h = Acumula(h, v); }))
            return std::nullopt;
        soma += Mum(h ^ 0x4B33A62ED433D4A3ull, Ponteiro(n) ^ 0x4D5A2DA51DE1AA47ull);
        if (classe == EClasseNo::BTree) {
            const auto* b = static_cast<const CNoBTree*>(n);
            if (b->Folha == 0)
                for (int k = 0; k <= b->QtdChaves; ++k)
                    poe(b->Filhos[k]);
        } else if (classe == EClasseNo::BMais) {
            const auto* b = static_cast<const CNoBMais*>(n);
            if (b->Folha == 0)
                for (int k = 0; k <= b->QtdChaves; ++k)
                    poe(b->Filhos[k]);
        } else {
            poe(n->FilhoEsq);
            poe(n->FilhoDir);
        }
    }
    return soma;
}

// What one node's drawing reads, taken before it draws: its layout cell as its parent gave it,
// its fields and each kind's own (the keys of a B-tree or B+ node, the balance factor an AVL node
// shows), whether its children are there, its parent's column and row (its edge starts there),
// whether its parent is drawn, whether it is the green-yellow stand-in, and its class. A node
// whose number is what it was at the step kept last draws what it drew there. 0 (never reused)
// for a node of a kind not named here.
std::uint64_t ChaveDoNo(const CNo* n, std::int32_t pai, const CNo* provisorio) {
    const std::type_info& tipo = typeid(*n);
    const EClasseNo classe = ClasseDoNo(tipo);
    std::uint64_t h = CamposDoNo(n);
    const std::uint64_t doPai =
        n->Pai != nullptr
            ? static_cast<std::uint16_t>(n->Pai->Coord.Coluna) |
                  static_cast<std::uint64_t>(static_cast<std::uint32_t>(n->Pai->Coord.Linha)) << 32
            : 0;
    h += Mum(doPai ^ 0x1D8E4E27C47D124Full,
             (static_cast<std::uint64_t>(pai >= 0 ? 1 : 0) |
              static_cast<std::uint64_t>(n == provisorio ? 1 : 0) << 1) ^
                 Ponteiro(&tipo));
    if (classe != EClasseNo::Simples &&
        !CamposDaClasse(n, classe, false, true, [&h](std::uint64_t v) { h = Acumula(h, v); }))
        return 0;
    return h | 1;
}

// What one more primitive of a run takes: the primitive, and its text when too long to sit
// inside the string.
std::size_t BytesDe(const SPrimitiva& p) {
    return sizeof(SPrimitiva) + (p.Texto.size() > 15 ? p.Texto.capacity() + 1 : 0);
}

std::size_t BytesDe(const std::string& s) {
    return s.size() > 15 ? s.capacity() + 1 : 0;
}

// A run's own bookkeeping: its entry, and its place in the index by content.
constexpr std::size_t BytesDaCorrida = sizeof(SCorrida) + 4 * sizeof(void*) + 16;

} // namespace

const std::vector<SNoGravado>& SQuadro::Nos() const {
    return Desenho != nullptr ? Desenho->Nos : SemNos;
}

const std::vector<SElo>& SQuadro::Elos() const {
    return Desenho != nullptr ? Desenho->Elos : SemElos;
}

bool SQuadro::Destaque(std::size_t i) const {
    for (std::int32_t d : Destacados)
        if (d >= 0 && static_cast<std::size_t>(d) == i)
            return true;
    return false;
}

bool SQuadro::Secundario(std::size_t i) const {
    for (std::int32_t d : Secundarios)
        if (d >= 0 && static_cast<std::size_t>(d) == i)
            return true;
    return false;
}

std::int32_t SQuadro::Procura(const CNo* no) const {
    return Desenho != nullptr ? Desenho->Procura(no) : -1;
}

std::int32_t SDesenhoDoPasso::Procura(const CNo* no) const {
    const std::vector<SNoGravado>& nos = Nos;
    const std::vector<std::int32_t>& ordem = Ordem;
    auto it =
        std::lower_bound(ordem.begin(), ordem.end(), no, [&nos](std::int32_t i, const CNo* n) {
            return std::less<const CNo*>()(nos[static_cast<std::size_t>(i)].No, n);
        });
    return it != ordem.end() && nos[static_cast<std::size_t>(*it)].No == no ? *it : -1;
}

namespace {

// The runs of the seed, unless they have grown past half the budget: the window's recordings
// then start again from none, so that what they share stays bounded.
std::shared_ptr<SReservatorio> ReservatorioDa(const SSemente* semente, std::size_t orcamento) {
    if (semente != nullptr && semente->Reservatorio != nullptr &&
        semente->Reservatorio->Bytes <= orcamento / 2)
        return semente->Reservatorio;
    return std::make_shared<SReservatorio>();
}

} // namespace

CGravador::CGravador(SVista vista, std::size_t orcamento, std::size_t limiteDeNos,
                     const SSemente* semente)
    : Reservatorio(ReservatorioDa(semente, orcamento)), Primitivas(Reservatorio->Primitivas),
      Corridas(Reservatorio->Corridas), Faces(Reservatorio->Faces), Orcamento(orcamento),
      LimiteDeNos(limiteDeNos), Vista(vista), Gravacao(CreateCompatibleDC(nullptr)),
      Vazio(CreateCompatibleBitmap(nullptr, 0, 0)), PorConteudo(Reservatorio->PorConteudo) {
    // A bitmap without pixels: every primitive is recorded and none rasterised.
    SelectObject(Gravacao, Vazio);
    // Its node list indexes its runs: without them it is of no use.
    if (semente != nullptr && semente->Reservatorio == Reservatorio && semente->Desenho != nullptr)
        Semente_ = *semente;
}

namespace {

std::optional<CAmbiente> AparenciaAtual() {
    return Ambiente != nullptr ? std::optional<CAmbiente>(*Ambiente) : std::nullopt;
}

// What a node read tells what it drew only for the same tree in the same colours and size.
bool DaMesmaArvore(const SSemente& s, const CArvoreBinaria& arvore) {
    return s.Desenho != nullptr && s.Arvore == &arvore && s.Tipo == &typeid(arvore) &&
           s.Aparencia == AparenciaAtual();
}

} // namespace

void CGravador::TomaSemente(const CArvoreBinaria& arvore) {
    Aparencia = AparenciaAtual();
    Arvore = &arvore;
    Tipo = &typeid(arvore);
    if (!Semente_)
        return;
    const SSemente s = std::move(*Semente_);
    Semente_.reset();
    if (!DaMesmaArvore(s, arvore) || s.Chaves.size() != s.Desenho->Nos.size())
        return;
    Anterior = s.Desenho;
    AnteriorDaSemente = true;
    ChavesDoAnterior = s.Chaves;
    // Its list covers the view it was drawn for: for the whole of it to serve, the same view.
    const bool mesmaVista = Igual(s.Vista.Desenho, Vista.Desenho) &&
                            Igual(s.Vista.Visivel, Vista.Visivel);
    ImpressaoDoAnterior = mesmaVista ? s.Impressao : std::nullopt;
}

bool SementeServe(const SSemente& semente, const CArvoreBinaria& arvore) {
    if (!DaMesmaArvore(semente, arvore))
        return false;
    const auto* va = dynamic_cast<const CArvoreVA*>(&arvore);
    // A kind the fingerprint does not know is drawn whole by every recording anyway.
    return !semente.Impressao ||
           semente.Impressao ==
               ImpressaoDaArvore(arvore, va != nullptr ? va->NoProvisorio() : nullptr);
}

SSemente CGravador::Semente() const {
    SSemente s;
    if (Anterior == nullptr || Arvore == nullptr)
        return s;
    s.Reservatorio = Reservatorio;
    s.Desenho = Anterior;
    s.Chaves = ChavesDoAnterior;
    s.Impressao = ImpressaoDoAnterior;
    s.Vista = Vista;
    s.Arvore = Arvore;
    s.Tipo = Tipo;
    s.Aparencia = Aparencia;
    return s;
}

CGravador::~CGravador() {
    DeleteDC(Gravacao);
    DeleteObject(Vazio);
}

std::uint16_t CGravador::IndiceFace(const std::string& face) {
    for (std::size_t i = 0; i < Faces.size(); ++i)
        if (Faces[i] == face)
            return static_cast<std::uint16_t>(i);
    Faces.push_back(face);
    return static_cast<std::uint16_t>(Faces.size() - 1);
}

std::vector<SPrimitiva> CGravador::PrimitivasDe(const SNoGravado& n) const {
    std::vector<SPrimitiva> out;
    auto aresta = [&] {
        if (!n.Aresta.Tem)
            return;
        SPrimitiva p;
        p.Op = DrawOp::Line;
        p.X1 = n.Aresta.X1;
        p.Y1 = n.Aresta.Y1;
        p.X2 = n.Aresta.X2;
        p.Y2 = n.Aresta.Y2;
        p.Caneta = n.Aresta.Cor;
        p.EstiloCaneta = n.Aresta.Estilo;
        p.LarguraCaneta = n.Aresta.Largura;
        out.push_back(p);
    };
    if (n.Aresta.Antes)
        aresta();
    const SCorrida& c = Corridas[n.Corrida];
    for (std::uint32_t i = 0; i < c.Quantas; ++i) {
        SPrimitiva p = Primitivas[c.Primeira + i];
        p.X1 += n.Caixa.left;
        p.X2 += n.Caixa.left;
        p.Y1 += n.Caixa.top;
        p.Y2 += n.Caixa.top;
        out.push_back(std::move(p));
    }
    if (!n.Aresta.Antes)
        aresta();
    return out;
}

RECT CGravador::Extensao(const SNoGravado& n) const {
    const SCorrida& c = Corridas[n.Corrida];
    return RECT{W16(c.Esquerda + n.Caixa.left), W32(c.Topo + 1LL * n.Caixa.top),
                W16(c.Direita + n.Caixa.left), W32(c.Base + 1LL * n.Caixa.top)};
}

void CGravador::GuardaNo(SDesenhoDoPasso& d, CNo* no, std::int32_t pai) {
    ++Desenhados;
    const std::size_t indice = d.Nos.size();
    const std::uint64_t chave = ChaveDoNo(no, pai, Provisorio);
    ChavesDoPasso.push_back(chave);
    // Drawn at the step kept last from the same, under the same parent: its record serves, and
    // its children are laid out as its drawing would. It is found by its identity: a node added
    // or taken away moves every node after it in the drawing order, by the same few places.
    std::int64_t j = -1;
    if (Anterior != nullptr) {
        const std::vector<SNoGravado>& antes = Anterior->Nos;
        j = static_cast<std::int64_t>(indice) + Desvio;
        if (j < 0 || static_cast<std::size_t>(j) >= antes.size() ||
            antes[static_cast<std::size_t>(j)].No != no) {
            j = Anterior->Procura(no);
            if (j >= 0)
                Desvio = j - static_cast<std::int64_t>(indice);
        }
    }
    AntigosDoPasso.push_back(static_cast<std::int32_t>(j));
    if (chave != 0 && Anterior != nullptr) {
        const std::vector<SNoGravado>& antes = Anterior->Nos;
        if (j >= 0 && static_cast<std::size_t>(j) < ChavesDoAnterior.size() &&
            ChavesDoAnterior[static_cast<std::size_t>(j)] == chave) {
            const SNoGravado& n = antes[static_cast<std::size_t>(j)];
            const bool mesmoPai = pai < 0
                                      ? n.Pai < 0
                                      : n.Pai >= 0 && antes[static_cast<std::size_t>(n.Pai)].No ==
                                                          d.Nos[static_cast<std::size_t>(pai)].No;
            if (mesmoPai) {
                no->AjustaCoordFilhos();
                ++Reaproveitados;
                d.Nos.push_back(n);
                d.Nos.back().Pai = pai;
                return;
            }
        }
    }
    SetRecording(Gravacao, true);
    no->Mostra(Gravacao, nullptr);
    const std::vector<DrawRecord>& recs = Recorded(Gravacao);
    SNoGravado n;
    n.No = no;
    n.Pai = pai;
    n.Marcado = no->Marcado != 0;
    Rascunho.clear();
    Origens.clear();
    for (const DrawRecord& r : recs) {
        if (r.op != DrawOp::Rectangle && r.op != DrawOp::Line && r.op != DrawOp::DrawText &&
            r.op != DrawOp::TextOut)
            continue;
        // An edge to a parent this step does not draw (a subtree of the prefix-code forest
        // already joined) would end nowhere.
        if (r.op == DrawOp::Line && pai < 0)
            continue;
        SPrimitiva& p = Rascunho.emplace_back();
        p.Op = r.op;
        p.X1 = W16(r.x1);
        p.Y1 = r.y1;
        p.X2 = W16(r.x2);
        p.Y2 = r.y2;
        p.Caneta = r.penColor;
        p.Pincel = r.brushColor;
        p.CorTexto = r.textColor;
        p.EstiloCaneta = static_cast<std::uint8_t>(r.penStyle);
        p.LarguraCaneta = static_cast<std::uint8_t>(std::clamp(r.penWidth, 0, 255));
        p.ModoFundo = static_cast<std::uint8_t>(r.bkMode);
        p.Formato = static_cast<std::uint16_t>(r.format);
        p.AlturaFonte = W16(r.fontHeight);
        p.PesoFonte = W16(r.fontWeight);
        if (r.op == DrawOp::DrawText || r.op == DrawOp::TextOut) {
            p.Face = IndiceFace(r.fontFace);
            p.Texto = r.text;
            p.Unicode = r.unicode;
        }
        if (r.op == DrawOp::Rectangle)
            n.Caixa = RECT{W16(p.X1), p.Y1, W16(p.X2), p.Y2};
        Origens.push_back(&r);
    }
    const bool nulo = no == Provisorio;
    if (nulo)
        TrocaPorNulo(n);
    // The edge, a line drawn first or last, is kept with the node: it changes whenever the
    // node and its parent move apart, and the rest of the node then still draws the same run.
    std::size_t linhas = 0, linha = 0;
    for (std::size_t i = 0; i < Rascunho.size(); ++i)
        if (Rascunho[i].Op == DrawOp::Line) {
            ++linhas;
            linha = i;
        }
    if (linhas == 1 && (linha == 0 || linha + 1 == Rascunho.size())) {
        const SPrimitiva& p = Rascunho[linha];
        n.Aresta = SAresta{W16(p.X1),
                           p.Y1,
                           W16(p.X2),
                           p.Y2,
                           p.Caneta,
                           p.EstiloCaneta,
                           p.LarguraCaneta,
                           true,
                           linha == 0 && Rascunho.size() > 1};
        Rascunho.erase(Rascunho.begin() + static_cast<std::ptrdiff_t>(linha));
        if (linha < Origens.size())
            Origens.erase(Origens.begin() + static_cast<std::ptrdiff_t>(linha));
    }
    // Most nodes draw what they drew at the step before, in the same place of the drawing order.
    const std::size_t i = d.Nos.size();
    const std::uint32_t antes = !nulo && Anterior != nullptr && i < Anterior->Nos.size() &&
                                        Anterior->Nos[i].No == no
                                    ? Anterior->Nos[i].Corrida
                                    : SemCorrida;
    n.Corrida = Corrida(n.Caixa.left, n.Caixa.top, nulo, nulo ? &n.Caixa : nullptr, antes);
    d.Nos.push_back(n);
}

std::uint32_t CGravador::Corrida(int x, int y, bool nulo, const RECT* extensao,
                                 std::uint32_t provavel) {
    for (SPrimitiva& p : Rascunho) {
        p.X1 -= x;
        p.X2 -= x;
        p.Y1 -= y;
        p.Y2 -= y;
    }
    const auto mesma = [this](std::uint32_t k) {
        const SCorrida& c = Corridas[k];
        if (c.Quantas != Rascunho.size())
            return false;
        for (std::uint32_t i = 0; i < c.Quantas; ++i)
            if (!(Primitivas[c.Primeira + i] == Rascunho[i]))
                return false;
        return true;
    };
    if (provavel != SemCorrida && mesma(provavel))
        return provavel;
    const std::uint64_t h = Hash(Rascunho, nulo);
    for (auto [it, fim] = PorConteudo.equal_range(h); it != fim; ++it)
        if (mesma(it->second))
            return it->second;
    // A new run: what it covers, the edge left out, as the node drew it.
    SCorrida c;
    c.Primeira = static_cast<std::uint32_t>(Primitivas.size());
    c.Quantas = static_cast<std::uint32_t>(Rascunho.size());
    RECT e{};
    if (extensao != nullptr) {
        e = *extensao;
    } else {
        bool tem = false;
        for (std::size_t i = 0; i < Rascunho.size(); ++i) {
            const SPrimitiva& p = Rascunho[i];
            if (p.Op == DrawOp::Line)
                continue;
            const RECT u =
                p.Op == DrawOp::TextOut && i < Origens.size()
                    ? RecordedBounds({*Origens[i]})
                    : RECT{W16(p.X1 + x), W32(p.Y1 + 1LL * y), W16(p.X2 + x), W32(p.Y2 + 1LL * y)};
            if (!tem) {
                e = u;
                tem = true;
            } else {
                e.left = std::min(e.left, u.left);
                e.top = std::min(e.top, u.top);
                e.right = std::max(e.right, u.right);
                e.bottom = std::max(e.bottom, u.bottom);
            }
        }
    }
    c.Esquerda = e.left - x;
    c.Topo = e.top - y;
    c.Direita = e.right - x;
    c.Base = e.bottom - y;
    const std::size_t antes = NovosBytes;
    NovosBytes += BytesDaCorrida;
    for (SPrimitiva& p : Rascunho) {
        NovosBytes += BytesDe(p);
        Primitivas.push_back(std::move(p));
    }
    Reservatorio->Bytes += NovosBytes - antes;
    Corridas.push_back(c);
    const auto indice = static_cast<std::uint32_t>(Corridas.size() - 1);
    PorConteudo.emplace(h, indice);
    return indice;
}

void CGravador::TrocaPorNulo(SNoGravado& n) {
    // The green-yellow deletion's stand-in holds no key: only its edge is kept, and a small
    // dashed box without a number marks the empty place.
    std::vector<SPrimitiva> aresta;
    for (const SPrimitiva& p : Rascunho)
        if (p.Op == DrawOp::Line)
            aresta.push_back(p);
    Rascunho = std::move(aresta);
    Origens.clear();
    const int cx = (n.Caixa.left + n.Caixa.right) / 2, cy = (n.Caixa.top + n.Caixa.bottom) / 2;
    const RECT caixa{W16(cx - 9), cy - 7, W16(cx + 9), cy + 7};
    auto traco = [&](int l, int t, int r, int b) {
        SPrimitiva p;
        p.Op = DrawOp::Rectangle;
        p.X1 = W16(l);
        p.Y1 = t;
        p.X2 = W16(r);
        p.Y2 = b;
        p.EstiloCaneta = PS_NULL;
        p.Pincel = RGB(160, 160, 160); // seen on a dark background and on a light one
        Rascunho.push_back(p);
    };
    // Dashes of 3 pixels, 2 apart; a rectangle without an outline fills one pixel less each way.
    for (int x = caixa.left; x < caixa.right; x += 5) {
        const int fim = std::min<int>(x + 3, caixa.right);
        traco(x, caixa.top, fim + 1, caixa.top + 2);
        traco(x, caixa.bottom - 1, fim + 1, caixa.bottom + 1);
    }
    for (int y = caixa.top; y < caixa.bottom; y += 5) {
        const int fim = std::min<int>(y + 3, caixa.bottom);
        traco(caixa.left, y, caixa.left + 2, fim + 1);
        traco(caixa.right - 1, y, caixa.right + 1, fim + 1);
    }
    n.Caixa = caixa;
}

void CGravador::GravaSubarvore(SDesenhoDoPasso& d, CNo* raiz, std::int32_t pai) {
    // The order of the tree's own drawing: node, then its children left to right, each child
    // laid out by its parent's drawing. A cell wholly outside the view is left out with its
    // subtree: the rows only grow downwards and a subtree keeps within its cell. What a node
    // draws begins at the top of the edge to it, its parent's bottom edge: a node just below
    // the view still shows the start of that edge.
    const RECT& v = Vista.Visivel;
    struct SItem {
        CNo* No;
        std::int32_t Pai;
        int Topo; // the highest row the node draws on: its parent's bottom, or its box's top
    };
    std::vector<SItem> pilha{{raiz, pai, raiz->Coord.Linha - Escala(10)}};
    while (!pilha.empty()) {
        const SItem it = pilha.back();
        pilha.pop_back();
        CNo* n = it.No;
        const SCoord& c = n->Coord;
        if (it.Topo > v.bottom || c.ColDir < v.left - MargemCelula ||
            c.ColEsq > v.right + MargemCelula)
            continue;
        auto* b = dynamic_cast<CNoBTree*>(n);
        auto* bm = dynamic_cast<CNoBMais*>(n);
        std::int32_t aqui = it.Pai;
        if (bm != nullptr) {
            // A B+ node: as a B-tree node, its children from left to right.
            if (bm->QtdChaves <= 0)
                continue;
            GuardaNo(d, n, it.Pai);
            aqui = static_cast<std::int32_t>(d.Nos.size() - 1);
            if (!bm->Folha)
                for (int i = bm->QtdChaves; i >= 0; --i)
                    if (bm->Filhos[i] != nullptr)
                        pilha.push_back({bm->Filhos[i], aqui, c.Linha + Escala(10)});
            continue;
        }
        if (b == nullptr || b->QtdChaves > 0) {
            GuardaNo(d, n, it.Pai);
            aqui = static_cast<std::int32_t>(d.Nos.size() - 1);
        } else {
            continue; // an empty B-tree root draws nothing, nor anything below it
        }
        const int base = c.Linha + Escala(10);
        if (b != nullptr) {
            if (!b->Folha)
                for (int i = b->QtdChaves; i >= 0; --i)
                    if (b->Filhos[i] != nullptr)
                        pilha.push_back({b->Filhos[i], aqui, base});
        } else {
            if (n->FilhoDir != nullptr)
                pilha.push_back({n->FilhoDir, aqui, base});
            if (n->FilhoEsq != nullptr)
                pilha.push_back({n->FilhoEsq, aqui, base});
        }
    }
}

void CGravador::GravaElos(SDesenhoDoPasso& d, const CArvoreBinaria& arvore) {
    // The links between neighbouring leaves, which the B+ tree draws after all its nodes. Only
    // a link whose two leaves this step keeps: a leaf left out was not laid out.
    const auto* bm = dynamic_cast<const CBMais*>(&arvore);
    if (bm == nullptr || bm->Raiz == nullptr)
        return;
    for (CNoBMais* f = bm->PrimeiraFolha(); f != nullptr && f->Proxima != nullptr; f = f->Proxima) {
        if (d.Procura(f) < 0 || d.Procura(f->Proxima) < 0)
            continue;
        SetRecording(Gravacao, true);
        bm->MostraElo(Gravacao, f);
        Rascunho.clear();
        Origens.clear();
        for (const DrawRecord& r : Recorded(Gravacao)) {
            if (r.op != DrawOp::Line)
                continue;
            SPrimitiva& p = Rascunho.emplace_back();
            p.Op = r.op;
            p.X1 = W16(r.x1);
            p.Y1 = r.y1;
            p.X2 = W16(r.x2);
            p.Y2 = r.y2;
            p.Caneta = r.penColor;
            p.EstiloCaneta = static_cast<std::uint8_t>(r.penStyle);
            p.LarguraCaneta = static_cast<std::uint8_t>(std::clamp(r.penWidth, 0, 255));
        }
        if (Rascunho.empty())
            continue;
        const RECT nada{};
        d.Elos.push_back(SElo{f, f->Proxima, Corrida(0, 0, false, &nada, SemCorrida)});
    }
    SetRecording(Gravacao, false);
}

void CGravador::OrdenaPorIdentidade(SDesenhoDoPasso& d) {
    const std::vector<SNoGravado>& nos = d.Nos;
    const std::less<const CNo*> menor;
    const auto porNo = [&nos, &menor](std::int32_t a, std::int32_t b) {
        return menor(nos[static_cast<std::size_t>(a)].No, nos[static_cast<std::size_t>(b)].No);
    };
    d.Ordem.clear();
    d.Ordem.reserve(nos.size());
    // The nodes the list before drew come in the order it keeps for them; only the others need
    // sorting, and the two orders are merged. A node twice in a list (never, but for a kind
    // drawn in pieces) leaves it to the plain sort.
    bool simples = Anterior == nullptr || AntigosDoPasso.size() != nos.size();
    std::vector<std::int32_t> outros;
    if (!simples) {
        NovosDoAnterior.assign(Anterior->Nos.size(), -1);
        for (std::size_t i = 0; i < nos.size() && !simples; ++i) {
            const std::int32_t j = AntigosDoPasso[i];
            if (j < 0) {
                outros.push_back(static_cast<std::int32_t>(i));
            } else {
                std::int32_t& novo = NovosDoAnterior[static_cast<std::size_t>(j)];
                simples = novo >= 0;
                novo = static_cast<std::int32_t>(i);
            }
        }
    }
    if (simples) {
        d.Ordem.resize(nos.size());
        for (std::size_t i = 0; i < d.Ordem.size(); ++i)
            d.Ordem[i] = static_cast<std::int32_t>(i);
        std::sort(d.Ordem.begin(), d.Ordem.end(), porNo);
        return;
    }
    std::sort(outros.begin(), outros.end(), porNo);
    auto o = outros.begin();
    for (const std::int32_t j : Anterior->Ordem) {
        const std::int32_t i = NovosDoAnterior[static_cast<std::size_t>(j)];
        if (i < 0)
            continue;
        for (; o != outros.end() && porNo(*o, i); ++o)
            d.Ordem.push_back(*o);
        d.Ordem.push_back(i);
    }
    d.Ordem.insert(d.Ordem.end(), o, outros.end());
}

void CGravador::DesenhaArvore(SQuadro& q, const CArvoreBinaria& arvore, const SPasso* passo,
                              bool floresta) {
    auto d = std::make_shared<SDesenhoDoPasso>();
    ChavesDoPasso.clear();
    AntigosDoPasso.clear();
    Desvio = 0;
    const RECT r = Vista.Desenho;
    // The nodes are the tree's own; drawing them writes only their layout cells.
    if (floresta) {
        // A prefix-code build in progress: its subtrees side by side, each in a cell of its own,
        // in the order the heap would yield them.
        const long largura = r.right - r.left;
        const long k = static_cast<long>(passo->Floresta.size());
        for (long i = 0; i < k; ++i) {
            auto* raiz = const_cast<CNo*>(passo->Floresta[static_cast<std::size_t>(i)]);
            if (raiz == nullptr)
                continue;
            raiz->SetaCoord(W16(r.left + largura * i / k), W16(r.left + largura * (i + 1) / k),
                            W32(r.top + 25LL));
            GravaSubarvore(*d, raiz, -1);
        }
    } else if (arvore.Raiz != nullptr) {
        arvore.Raiz->SetaCoord(r.left, r.right, W32(r.top + 25LL));
        GravaSubarvore(*d, arvore.Raiz, -1);
    }
    SetRecording(Gravacao, false);
    OrdenaPorIdentidade(*d);
    if (!floresta)
        GravaElos(*d, arvore);
    // What the tree is as this drawing left it, its layout cells written.
    ImpressaoDoPasso = floresta ? std::nullopt : ImpressaoDaArvore(arvore, Provisorio);
    // The same tree drawn the same way as the step before: its list serves both.
    if (Anterior != nullptr && Igual(*Anterior, *d)) {
        q.Desenho = Anterior;
    } else {
        d->Nos.shrink_to_fit();
        d->Elos.shrink_to_fit();
        d->Bytes = sizeof(SDesenhoDoPasso) + 2 * sizeof(void*) + 8 +
                   d->Nos.capacity() * sizeof(SNoGravado) +
                   d->Ordem.capacity() * sizeof(std::int32_t) + d->Elos.capacity() * sizeof(SElo);
        q.Bytes += d->Bytes;
        q.Desenho = std::move(d);
    }
}

SQuadro CGravador::Desenha(const CArvoreBinaria& arvore, const SPasso* passo) {
    if (Arvore == nullptr)
        TomaSemente(arvore);
    SQuadro q;
    NovosBytes = 0;
    PrimeiraCorrida = static_cast<std::uint32_t>(Corridas.size());
    const auto* va = dynamic_cast<const CArvoreVA*>(&arvore);
    Provisorio = va != nullptr ? va->NoProvisorio() : nullptr;
    const bool floresta = passo != nullptr && !passo->Floresta.empty();
    // Nothing the drawing reads has changed since the step kept last (the comparisons of a
    // descent): its node list serves as it is, counted as drawn again.
    std::optional<std::uint64_t> agora;
    if (!floresta && Anterior != nullptr && ImpressaoDoAnterior)
        agora = ImpressaoDaArvore(arvore, Provisorio);
    if (agora && agora == ImpressaoDoAnterior) {
        Desenhados += Anterior->Nos.size();
        ImpressaoDoPasso = agora;
        ChavesDoPasso = ChavesDoAnterior;
        q.Desenho = Anterior;
    } else {
        DesenhaArvore(q, arvore, passo, floresta);
    }
    q.Bytes += NovosBytes;
    if (passo != nullptr) {
        if (passo->Tipo == EPasso::Troca) {
            q.Trocados[0] = passo->Nos[0];
            q.Trocados[1] = passo->Nos[1];
        }
        q.Identificador = IdentificadorDoPasso(passo->Tipo);
        q.Legenda = LegendaAdiada(arvore, *passo);
        q.Linha = passo->Linha;
        for (int i = 0; i < 3; ++i) {
            // A new node's parent is only where it hangs.
            if (passo->Nos[i] == nullptr || (passo->Tipo == EPasso::Liga && i > 0))
                continue;
            q.Destacados[i] = q.Procura(passo->Nos[i]);
        }
        for (int i = 0; i < 2; ++i)
            q.Secundarios[i] = passo->Outros[i] != nullptr ? q.Procura(passo->Outros[i]) : -1;
    }
    return q;
}

void CGravador::Comeca(const CArvoreBinaria& arvore) {
    SQuadro q = Desenha(arvore, nullptr);
    q.Legenda = CLegenda(LegendaInicial, {});
    Guarda(std::move(q));
}

void CGravador::Passo(const CArvoreBinaria& arvore, const SPasso& passo) {
    // This step and the final tree draw about as many nodes as the largest step before.
    if (!Cheio && Desenhados + 2 * MaisNos > LimiteDeNos) {
        Cheio = true;
        PeloLimiteDeNos = true;
    }
    if (Cheio) {
        ++Omitidos;
        return;
    }
    Guarda(Desenha(arvore, &passo));
}

void CGravador::NovaChave() {
    const int proximo = static_cast<int>(Quadros.size());
    // A key whose steps were all left out, or that told none, begins nowhere of its own.
    if (Cheio || (!InicioDasChaves.empty() && InicioDasChaves.back() == proximo))
        return;
    InicioDasChaves.push_back(proximo);
}

std::size_t CGravador::BytesComOPasso(SQuadro& q) const {
    // The step's strings, and the list of steps as it will be with this one: every step takes
    // its place in the list's capacity, which doubles when full.
    q.Bytes += BytesDe(q.Identificador) + q.Legenda.BytesAMais();
    const std::size_t capacidade = Quadros.size() < Quadros.capacity() ? Quadros.capacity()
                                                                       : 2 * Quadros.capacity() + 1;
    return BytesDosPassos + q.Bytes + capacidade * sizeof(SQuadro);
}

void CGravador::Guarda(SQuadro q) {
    // Room is kept for the final tree, which at worst is as large as the largest node list
    // with as many new runs as any step made. The seed's list, once a step draws it, is this
    // recording's to count.
    const bool novo = q.Desenho != Anterior || AnteriorDaSemente;
    if (AnteriorDaSemente && q.Desenho == Anterior)
        q.Bytes += Anterior->Bytes;
    MaisNos = std::max(MaisNos, q.Nos().size());
    if (novo)
        MaiorDesenho = std::max(MaiorDesenho, q.Desenho->Bytes);
    MaioresCorridas = std::max(MaioresCorridas, NovosBytes);
    if (BytesComOPasso(q) + MaiorDesenho + MaioresCorridas > Orcamento) {
        // From here on nothing more is drawn, so a long command on a huge tree stays quick.
        // The runs this step made are given back: no step kept draws them.
        Cheio = true;
        ++Omitidos;
        const std::uint32_t n = PrimeiraCorrida;
        std::erase_if(PorConteudo, [n](const auto& e) { return e.second >= n; });
        if (n < Corridas.size()) {
            Primitivas.resize(Corridas[n].Primeira);
            Corridas.resize(n);
            ++Reservatorio->Geracao; // the next run made takes an index a player may know
        }
        Reservatorio->Bytes -= std::min(Reservatorio->Bytes, NovosBytes);
        return;
    }
    BytesDosPassos += q.Bytes;
    if (novo) {
        Anterior = q.Desenho;
        AnteriorDaSemente = false;
    }
    ImpressaoDoAnterior = ImpressaoDoPasso;
    ChavesDoAnterior.swap(ChavesDoPasso);
    Quadros.push_back(std::move(q));
    Bytes = BytesDosPassos + Quadros.capacity() * sizeof(SQuadro);
}

void CGravador::Termina(const CArvoreBinaria& arvore) {
    SQuadro q = Desenha(arvore, nullptr);
    q.Final = true;
    q.Legenda = LegendaFinalGuardada(Omitidos, Orcamento, PeloLimiteDeNos ? LimiteDeNos : 0);
    if (AnteriorDaSemente && q.Desenho == Anterior)
        q.Bytes += Anterior->Bytes;
    BytesComOPasso(q);
    BytesDosPassos += q.Bytes;
    Anterior = q.Desenho;
    AnteriorDaSemente = false;
    ImpressaoDoAnterior = ImpressaoDoPasso;
    ChavesDoAnterior.swap(ChavesDoPasso);
    Quadros.push_back(std::move(q));
    Bytes = BytesDosPassos + Quadros.capacity() * sizeof(SQuadro);
}

const char* const LegendaInicial = QT_TRANSLATE_NOOP("Legendas", "Árvore antes do comando");

std::string LegendaFinal(int omitidos, std::size_t orcamento, std::size_t limiteDeNos) {
    return LegendaFinalGuardada(omitidos, orcamento, limiteDeNos).Texto();
}

CLegenda LegendaFinalGuardada(int omitidos, std::size_t orcamento, std::size_t limiteDeNos) {
    if (omitidos == 0)
        return CLegenda(QT_TRANSLATE_NOOP("Legendas", "Árvore após o comando"), {});
    const bool um = omitidos == 1;
    if (limiteDeNos > 0) {
        const std::size_t milhoes = limiteDeNos / 1'000'000;
        const char* modelo =
            milhoes == 0 ? (um ? QT_TRANSLATE_NOOP("Legendas",
                                                   "Árvore após o comando (%1 passo não foi "
                                                   "guardado: a gravação de um comando desenha no "
                                                   "máximo %2 nós)")
                               : QT_TRANSLATE_NOOP("Legendas",
                                                   "Árvore após o comando (%1 passos não foram "
                                                   "guardados: a gravação de um comando desenha no "
                                                   "máximo %2 nós)"))
            : milhoes == 1
                ? (um ? QT_TRANSLATE_NOOP("Legendas",
                                          "Árvore após o comando (%1 passo não foi guardado: a "
                                          "gravação de um comando desenha no máximo %2 milhão de "
                                          "nós)")
                      : QT_TRANSLATE_NOOP("Legendas",
                                          "Árvore após o comando (%1 passos não foram guardados: a "
                                          "gravação de um comando desenha no máximo %2 milhão de "
                                          "nós)"))
                : (um ? QT_TRANSLATE_NOOP("Legendas",
                                          "Árvore após o comando (%1 passo não foi guardado: a "
                                          "gravação de um comando desenha no máximo %2 milhões de "
                                          "nós)")
                      : QT_TRANSLATE_NOOP("Legendas",
                                          "Árvore após o comando (%1 passos não foram guardados: a "
                                          "gravação de um comando desenha no máximo %2 milhões de "
                                          "nós)"));
        return CLegenda(modelo, {omitidos, static_cast<int>(milhoes > 0 ? milhoes : limiteDeNos)});
    }
    return CLegenda(
        um ? QT_TRANSLATE_NOOP("Legendas", "Árvore após o comando (%1 passo não foi guardado: a "
                                           "reprodução desta janela se limita a %2 MiB de memória)")
           : QT_TRANSLATE_NOOP("Legendas",
                               "Árvore após o comando (%1 passos não foram guardados: a "
                               "reprodução desta janela se limita a %2 MiB de memória)"),
        {omitidos, static_cast<int>(orcamento / (1024u * 1024u))});
}

COLORREF CorDestaque() {
    return RGB(255, 32, 32);
}

COLORREF CorSecundaria() {
    return RGB(32, 112, 255);
}

// ---- Drawing ----------------------------------------------------------------------------------

CPinceis::~CPinceis() {
    LiberaFolha();
    for (auto& [k, v] : Canetas)
        DeleteObject(v);
    for (auto& [k, v] : Pinceis)
        DeleteObject(v);
    for (auto& [k, v] : Fontes)
        DeleteObject(v);
}

void CPinceis::LiberaFolha() {
    if (Folha != nullptr)
        DeleteDC(Folha);
    if (Bitmap != nullptr)
        DeleteObject(Bitmap);
    Folha = nullptr;
    Bitmap = nullptr;
    Lugares.clear();
    Quadro = -1;
}

HPEN CPinceis::Caneta(int estilo, int largura, COLORREF cor) {
    HPEN& h = Canetas[{estilo, largura, cor}];
    if (h == nullptr)
        h = CreatePen(estilo, largura, cor);
    return h;
}

HBRUSH CPinceis::Pincel(COLORREF cor) {
    HBRUSH& h = Pinceis[cor];
    if (h == nullptr)
        h = CreateSolidBrush(cor);
    return h;
}

HFONT CPinceis::Fonte(int altura, int peso, const std::string& face) {
    HFONT& h = Fontes[{altura, peso, face}];
    if (h == nullptr)
        h = CreateFont(altura, 0, 0, 0, peso, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       face.c_str());
    return h;
}

namespace {

struct SDesloc {
    int dx = 0, dy = 0;
};

// How one node is drawn at this moment.
struct SModo {
    SDesloc Proprio, DoPai;
    SDesloc Aresta; // the lower end of the edge to the parent: the box's own place, even when
                    // the box shows a key coming from another node
    double Opacidade = 1.0; // 1: as recorded; towards 0: faded into the background
    bool Destaque = false;
    bool Secundario = false;
    bool SemAresta = false; // the node's picture: the edge is drawn apart
};

// How far the outlines reach beyond the box: the double frame's outer ring, the dashed frame.
constexpr int AlcanceContorno = 8;

// What a node's picture covers, in drawing coordinates where it was recorded: its primitives
// and, when highlighted, the outline.
RECT AreaDaFigura(const CGravador& g, const SQuadro& q, std::size_t i) {
    const SNoGravado& n = q.Nos()[i];
    RECT a = g.Extensao(n);
    if (q.Destaque(i) || q.Secundario(i)) {
        a.left = std::min<LONG>(a.left, W16(n.Caixa.left - AlcanceContorno));
        a.top = std::min(a.top, n.Caixa.top - AlcanceContorno);
        a.right = std::max<LONG>(a.right, W16(n.Caixa.right + AlcanceContorno + 4));
        a.bottom = std::max(a.bottom, n.Caixa.bottom + AlcanceContorno + 4);
    }
    return a;
}

// What of a node is left out: all its drawing but its lines, its lines, its outline; and that
// its run holds no lines (its edge is apart), so that a node left out but its edge is not
// looked through.
constexpr unsigned PulaCorpo = 1, PulaLinhas = 2, PulaContorno = 4, SemLinhasNaCorrida = 8;

class CDesenho {
public:
    CDesenho(HDC dc, const CGravador& g, COLORREF fundo, CPinceis& p)
        : DC(dc), G(g), Fundo(fundo), P(p) {
        CanetaAntiga = static_cast<HPEN>(GetCurrentObject(DC, GdiKind::Pen));
        PincelAntigo = static_cast<HBRUSH>(GetCurrentObject(DC, GdiKind::Brush));
        FonteAntiga = static_cast<HFONT>(GetCurrentObject(DC, GdiKind::Font));
        TextoAntigo = GetTextColor(DC);
        ModoAntigo = GetBkMode(DC);
    }
    ~CDesenho() {
        SelectObject(DC, CanetaAntiga);
        SelectObject(DC, PincelAntigo);
        SelectObject(DC, FonteAntiga);
        SetTextColor(DC, TextoAntigo);
        SetBkMode(DC, ModoAntigo);
    }
    CDesenho(const CDesenho&) = delete;
    CDesenho& operator=(const CDesenho&) = delete;

    // `pula` leaves out what later drawing covers (PulaCorpo and the rest); `primitivas`, bit i
    // set, primitive i of its run.
    void No(const SNoGravado& n, const SModo& m, unsigned pula = 0, std::uint32_t primitivas = 0);
    // A leaf link's arrow, its start moved with one leaf and the rest with the other.
    void Elo(const SElo& e, SDesloc de, SDesloc para, double opacidade);
    // The node's picture (`area` of the drawing where it was recorded) copied to where it is
    // now, then its edge.
    void Figura(const SNoGravado& n, const SModo& m, RECT area, RECT fonte, unsigned pula = 0);

private:
    COLORREF Cor(COLORREF c, const SModo& m) const {
        return m.Opacidade >= 1.0 ? c : Mistura(c, Fundo, m.Opacidade);
    }
    // The pen, brush and font selected unless they already are: most primitives in a row draw
    // with the same, and finding them among those made is what costs.
    void UsaCaneta(int estilo, int largura, COLORREF cor) {
        if (TemCaneta && estilo == EstiloAtual && largura == LarguraAtual && cor == CanetaAtual)
            return;
        SelectObject(DC, P.Caneta(estilo, largura, cor));
        TemCaneta = true;
        EstiloAtual = estilo;
        LarguraAtual = largura;
        CanetaAtual = cor;
    }
    void UsaPincel(COLORREF cor) {
        if (TemPincel && cor == PincelAtual)
            return;
        SelectObject(DC, P.Pincel(cor));
        TemPincel = true;
        PincelAtual = cor;
    }
    void UsaFonte(const SPrimitiva& p) {
        if (TemFonte && p.AlturaFonte == AlturaAtual && p.PesoFonte == PesoAtual &&
            p.Face == FaceAtual)
            return;
        SelectObject(DC, P.Fonte(p.AlturaFonte, p.PesoFonte, G.Faces[p.Face]));
        TemFonte = true;
        AlturaAtual = p.AlturaFonte;
        PesoAtual = p.PesoFonte;
        FaceAtual = p.Face;
    }
    void Contorno(RECT caixa, const SModo& m);
    void Tracejado(RECT caixa, const SModo& m);
    void Linha(const SPrimitiva& p, int x, int y, const SModo& m, bool cor);
    void Aresta(const SAresta& a, const SModo& m, bool cor);

    HDC DC;
    const CGravador& G;
    COLORREF Fundo;
    CPinceis& P;
    HPEN CanetaAntiga;
    HBRUSH PincelAntigo;
    HFONT FonteAntiga;
    COLORREF TextoAntigo;
    int ModoAntigo;
    bool TemCaneta = false, TemPincel = false, TemFonte = false;
    int EstiloAtual = 0, LarguraAtual = 0;
    COLORREF CanetaAtual = 0, PincelAtual = 0;
    std::int16_t AlturaAtual = 0, PesoAtual = 0;
    std::uint16_t FaceAtual = 0;
};

void CDesenho::Linha(const SPrimitiva& p, int x, int y, const SModo& m, bool cor) {
    UsaCaneta(p.EstiloCaneta, p.LarguraCaneta, cor ? Cor(p.Caneta, m) : p.Caneta);
    MoveTo(DC, p.X1 + x + m.DoPai.dx, p.Y1 + y + m.DoPai.dy);
    LineTo(DC, p.X2 + x + m.Aresta.dx, p.Y2 + y + m.Aresta.dy);
}

void CDesenho::Aresta(const SAresta& a, const SModo& m, bool cor) {
    UsaCaneta(a.Estilo, a.Largura, cor ? Cor(a.Cor, m) : a.Cor);
    MoveTo(DC, a.X1 + m.DoPai.dx, a.Y1 + m.DoPai.dy);
    LineTo(DC, a.X2 + m.Aresta.dx, a.Y2 + m.Aresta.dy);
}

void CDesenho::No(const SNoGravado& n, const SModo& m, unsigned pula, std::uint32_t primitivas) {
    // Every primitive as recorded: a node the step acts on keeps its colours, so that it never
    // looks like the marked node (whose colours are exchanged); its outline tells it apart.
    const bool linhas = !m.SemAresta && (pula & PulaLinhas) == 0;
    const bool corpo = (pula & PulaCorpo) == 0;
    if (n.Aresta.Tem && n.Aresta.Antes && linhas)
        Aresta(n.Aresta, m, true);
    const SCorrida& c = G.Corridas[n.Corrida];
    // The run is measured from the box's corner.
    const int x = n.Caixa.left, y = n.Caixa.top;
    const int dx = x + m.Proprio.dx, dy = y + m.Proprio.dy;
    const bool linhasNaCorrida = linhas && (pula & SemLinhasNaCorrida) == 0;
    for (std::uint32_t i = 0; i < c.Quantas && (corpo || linhasNaCorrida); ++i) {
        const SPrimitiva& p = G.Primitivas[c.Primeira + i];
        if (p.Op != DrawOp::Line && (!corpo || (i < 32 && ((primitivas >> i) & 1) != 0)))
            continue;
        switch (p.Op) {
        case DrawOp::Rectangle:
            UsaCaneta(p.EstiloCaneta, p.LarguraCaneta, Cor(p.Caneta, m));
            UsaPincel(Cor(p.Pincel, m));
            Rectangle(DC, p.X1 + dx, p.Y1 + dy, p.X2 + dx, p.Y2 + dy);
            break;
        case DrawOp::Line:
            if (linhas)
                Linha(p, x, y, m, true);
            break;
        case DrawOp::DrawText:
        case DrawOp::TextOut: {
            UsaFonte(p);
            SetTextColor(DC, Cor(p.CorTexto, m));
            SetBkMode(DC, p.ModoFundo);
            if (p.Op == DrawOp::DrawText) {
                RECT r{W16(p.X1 + dx), W32(p.Y1 + 1LL * dy), W16(p.X2 + dx), W32(p.Y2 + 1LL * dy)};
                if (p.Unicode)
                    DrawTextUtf8(DC, p.Texto, &r, p.Formato);
                else
                    DrawText(DC, p.Texto.c_str(), static_cast<int>(p.Texto.size()), &r, p.Formato);
            } else {
                TextOut(DC, p.X1 + dx, p.Y1 + dy, p.Texto.c_str(),
                        static_cast<int>(p.Texto.size()));
            }
            break;
        }
        default:
            break;
        }
    }
    if (n.Aresta.Tem && !n.Aresta.Antes && linhas)
        Aresta(n.Aresta, m, true);
    if (!corpo || (pula & PulaContorno) != 0)
        return;
    if (m.Destaque)
        Contorno(n.Caixa, m);
    else if (m.Secundario)
        Tracejado(n.Caixa, m);
}

void CDesenho::Elo(const SElo& e, SDesloc de, SDesloc para, double opacidade) {
    SModo m;
    m.Opacidade = opacidade;
    const SCorrida& c = G.Corridas[e.Corrida];
    for (std::uint32_t i = 0; i < c.Quantas; ++i) {
        const SPrimitiva& p = G.Primitivas[c.Primeira + i];
        const SDesloc inicio = i == 0 ? de : para;
        UsaCaneta(p.EstiloCaneta, p.LarguraCaneta, Cor(p.Caneta, m));
        MoveTo(DC, p.X1 + inicio.dx, p.Y1 + inicio.dy);
        LineTo(DC, p.X2 + para.dx, p.Y2 + para.dy);
    }
}

void CDesenho::Figura(const SNoGravado& n, const SModo& m, RECT a, RECT fonte, unsigned pula) {
    if ((pula & PulaCorpo) == 0)
        BitBlt(DC, a.left + m.Proprio.dx, a.top + m.Proprio.dy, fonte.right - fonte.left,
               fonte.bottom - fonte.top, P.Folha, fonte.left, fonte.top, SRCCOPY);
    if ((pula & PulaLinhas) != 0)
        return;
    if (n.Aresta.Tem && n.Aresta.Antes)
        Aresta(n.Aresta, m, false);
    const SCorrida& c = G.Corridas[n.Corrida];
    for (std::uint32_t i = 0; i < c.Quantas; ++i) {
        const SPrimitiva& p = G.Primitivas[c.Primeira + i];
        if (p.Op == DrawOp::Line)
            Linha(p, n.Caixa.left, n.Caixa.top, m, false);
    }
    if (n.Aresta.Tem && !n.Aresta.Antes)
        Aresta(n.Aresta, m, false);
}

void CDesenho::Contorno(RECT c, const SModo& m) {
    // A double frame round the box and its shadow: a ring of three pixels one pixel apart from
    // the box, and a thin ring two pixels outside it.
    auto anel = [&](int folga, int e) {
        const int l = c.left + m.Proprio.dx - folga, t = c.top + m.Proprio.dy - folga;
        const int r = c.right + m.Proprio.dx + folga + 3, b = c.bottom + m.Proprio.dy + folga + 3;
        // Without an outline a rectangle fills one pixel less each way.
        Rectangle(DC, l, t, r + 1, t + e + 1);
        Rectangle(DC, l, b - e, r + 1, b + 1);
        Rectangle(DC, l, t, l + e + 1, b + 1);
        Rectangle(DC, r - e, t, r + 1, b + 1);
    };
    UsaCaneta(PS_NULL, 1, 0);
    UsaPincel(Cor(CorDestaque(), m));
    anel(4, 3);
    anel(AlcanceContorno, 1);
}

void CDesenho::Tracejado(RECT c, const SModo& m) {
    // Dashes of five pixels, three apart, two pixels thick, three pixels off the box.
    const int l = c.left + m.Proprio.dx - 4, t = c.top + m.Proprio.dy - 4;
    const int r = c.right + m.Proprio.dx + 6, b = c.bottom + m.Proprio.dy + 6;
    UsaCaneta(PS_NULL, 1, 0);
    UsaPincel(Cor(CorSecundaria(), m));
    for (int x = l; x <= r; x += 8) {
        const int fim = std::min(x + 5, r + 1);
        Rectangle(DC, x, t, fim + 1, t + 3);
        Rectangle(DC, x, b - 1, fim + 1, b + 2);
    }
    for (int y = t; y <= b; y += 8) {
        const int fim = std::min(y + 5, b + 1);
        Rectangle(DC, l, y, l + 3, fim + 1);
        Rectangle(DC, r - 1, y, r + 2, fim + 1);
    }
}

RECT Alcance(const SQuadro& q, const SNoGravado& n, const SModo& m) {
    // The box with shadow and outline, the edge, and the prefix-code tree's bits beside it.
    RECT a{W16(n.Caixa.left + m.Proprio.dx - 40), W32(n.Caixa.top + 1LL * m.Proprio.dy - 20),
           W16(n.Caixa.right + m.Proprio.dx + 40), W32(n.Caixa.bottom + 1LL * m.Proprio.dy + 40)};
    if (n.Pai >= 0) {
        const RECT& pc = q.Nos()[static_cast<std::size_t>(n.Pai)].Caixa;
        a.left = std::min<LONG>(a.left, W16(pc.left + m.DoPai.dx));
        a.right = std::max<LONG>(a.right, W16(pc.right + m.DoPai.dx));
        a.top = std::min(a.top, W32(pc.top + 1LL * m.DoPai.dy));
    }
    return a;
}

int Centro(RECT r, bool x) {
    return x ? (r.left + r.right) / 2 : (r.top + r.bottom) / 2;
}

// ---- What later drawing covers --------------------------------------------------------------
//
// A frame drawn straight onto an image draws its nodes one over another (a large tree at 100 %
// piles thousands of them on the same pixels). Walking the frame's nodes from the last drawn
// back to the first, keeping the pixels that what comes after paints opaquely (rectangles, which
// fill every pixel they cover, and the nodes' copied pictures), a node whose every pixel is
// among them leaves the image as it would be without it: its last painter of each pixel comes
// later. The same holds for its edge. The B+ tree's links, drawn after every node, paint over
// them and are never left out.

// The image's pixel a logical column lands on, as the surface places it: 16-bit columns.
int ColunaNaImagem(long long x, int origem) {
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(static_cast<unsigned>(x) + static_cast<unsigned>(origem)));
}
// ... and a logical row, held where the surface holds it.
long long LinhaNaImagem(long long y, int origem) {
    constexpr long long limite = 1LL << 29;
    return std::clamp(y + origem, -limite, limite);
}

// One bit a pixel of the image: set where what is drawn later paints the pixel opaquely.
class CMascara {
public:
    void Limpa(int largura, int altura) {
        W = largura;
        H = altura;
        Palavras = (largura + 63) / 64;
        Bits.assign(static_cast<std::size_t>(Palavras) * static_cast<std::size_t>(altura), 0);
    }
    // Whether every pixel of [x0, x1) x [y0, y1) that lies in the image is set.
    bool Coberto(long long x0, long long y0, long long x1, long long y1) const {
        if (!Corta(x0, y0, x1, y1))
            return true;
        const auto [p0, p1, m0, m1] = Palavra(x0, x1);
        for (long long y = y0; y < y1; ++y) {
            const std::uint64_t* l = &Bits[static_cast<std::size_t>(y * Palavras)];
            if (p0 == p1) {
                if ((l[p0] & (m0 & m1)) != (m0 & m1))
                    return false;
                continue;
            }
            if ((l[p0] & m0) != m0 || (l[p1] & m1) != m1)
                return false;
            for (int p = p0 + 1; p < p1; ++p)
                if (l[p] != ~std::uint64_t{0})
                    return false;
        }
        return true;
    }
    void Cobre(long long x0, long long y0, long long x1, long long y1) {
        if (!Corta(x0, y0, x1, y1))
            return;
        const auto [p0, p1, m0, m1] = Palavra(x0, x1);
        for (long long y = y0; y < y1; ++y) {
            std::uint64_t* l = &Bits[static_cast<std::size_t>(y * Palavras)];
            if (p0 == p1) {
                l[p0] |= m0 & m1;
                continue;
            }
            l[p0] |= m0;
            l[p1] |= m1;
            for (int p = p0 + 1; p < p1; ++p)
                l[p] = ~std::uint64_t{0};
        }
    }

private:
    // The part of the rectangle in the image; false when none is.
    bool Corta(long long& x0, long long& y0, long long& x1, long long& y1) const {
        x0 = std::max(x0, 0LL);
        y0 = std::max(y0, 0LL);
        x1 = std::min(x1, static_cast<long long>(W));
        y1 = std::min(y1, static_cast<long long>(H));
        return x0 < x1 && y0 < y1;
    }
    struct SPalavras {
        int P0, P1;
        std::uint64_t M0, M1;
    };
    static SPalavras Palavra(long long x0, long long x1) {
        const int p0 = static_cast<int>(x0 >> 6), p1 = static_cast<int>((x1 - 1) >> 6);
        return {p0, p1, ~std::uint64_t{0} << (x0 & 63),
                ~std::uint64_t{0} >> (63 - ((x1 - 1) & 63))};
    }
    int W = 0, H = 0, Palavras = 0;
    std::vector<std::uint64_t> Bits;
};

// A primitive of a run, lines left out, as measured once for a recording: where it may change
// pixels (its anchor as the run hands it to the surface, from the box's corner, and the size in
// pixels), whether that is known, and whether it paints every one of them.
struct SPrimitivaMedida {
    std::int32_t X = 0, Y = 0, W = 0, H = 0; // W or H 0: it changes no pixel
    std::uint32_t Indice = 0;                // within the run
    // A rectangle of the run drawn before it that holds all its pixels (its index among the
    // run's measured primitives), or -1: when that one is covered, so is this.
    std::int32_t Dentro = -1;
    bool Conhecida = true; // false: a text whose pixels are not known, never left out
    bool Opaca = false;
};

// A run's primitives but its lines, measured: [Primeira, Primeira + Quantas) of
// SCobertura::Primitivas.
struct SCorridaMedida {
    bool Medida = false;
    bool TemLinhas = false;
    std::uint32_t Primeira = 0, Quantas = 0;
};

void Junta(RECT& r, const RECT& a) {
    if (a.right <= a.left || a.bottom <= a.top)
        return;
    if (r.right <= r.left || r.bottom <= r.top) {
        r = a;
        return;
    }
    r.left = std::min(r.left, a.left);
    r.top = std::min(r.top, a.top);
    r.right = std::max(r.right, a.right);
    r.bottom = std::max(r.bottom, a.bottom);
}

// A node of the frame as it is drawn at this moment.
struct SItemDoMomento {
    const SNoGravado* No = nullptr;
    SModo Modo;
    std::int32_t Figura = -1; // its picture's index in the step's nodes; -1: drawn
    RECT Area{};              // the picture's area where it was recorded
    unsigned Pula = 0;
    std::uint32_t PulaPrimitivas = 0; // bit i: primitive i of its run is left out
};

} // namespace

struct CPinceis::SCobertura {
    CMascara Mascara;
    std::vector<SItemDoMomento> Itens;
    std::vector<SDesloc> Deslocamentos; // of the nodes of the step drawn, at this moment
    // The runs of one window's recordings, measured on an image of one ratio: a run keeps what
    // it draws for as long as its recordings share it (CGravador::Reservatorio).
    std::weak_ptr<const SReservatorio> Reservatorio;
    std::uint64_t Geracao = 0;
    double Razao = 0;
    std::vector<SCorridaMedida> Corridas;
    std::vector<SPrimitivaMedida> Primitivas;

    const SCorridaMedida& Mede(const CGravador& g, std::uint32_t k, HDC dc, CPinceis& pinceis);
};

std::size_t CPinceis::CorridasMedidas() const {
    if (Cobertura == nullptr)
        return 0;
    return static_cast<std::size_t>(
        std::count_if(Cobertura->Corridas.begin(), Cobertura->Corridas.end(),
                      [](const SCorridaMedida& c) { return c.Medida; }));
}

const SCorridaMedida& CPinceis::SCobertura::Mede(const CGravador& g, std::uint32_t k, HDC dc,
                                                 CPinceis& pinceis) {
    if (Corridas.size() <= k)
        Corridas.resize(g.Corridas.size());
    SCorridaMedida& r = Corridas[k];
    if (r.Medida)
        return r;
    r.Medida = true;
    r.Primeira = static_cast<std::uint32_t>(Primitivas.size());
    const SCorrida& c = g.Corridas[k];
    for (std::uint32_t i = 0; i < c.Quantas; ++i) {
        const SPrimitiva& p = g.Primitivas[c.Primeira + i];
        SPrimitivaMedida m;
        m.Indice = i;
        switch (p.Op) {
        case DrawOp::Rectangle: {
            // As the surface fills it: its corners in either order, one pixel less each way
            // without an outline, every pixel painted.
            const int recuo = p.EstiloCaneta == PS_NULL ? 1 : 0;
            m.X = std::min(p.X1, p.X2);
            m.Y = std::min(p.Y1, p.Y2);
            m.W = std::max(0, std::max(p.X1, p.X2) - m.X - recuo);
            m.H = std::max(0, std::max(p.Y1, p.Y2) - m.Y - recuo);
            m.Opaca = true;
            break;
        }
        case DrawOp::Line:
            r.TemLinhas = true;
            continue;
        case DrawOp::DrawText:
        case DrawOp::TextOut: {
            // Measured as CDesenho::No draws it, from the box's corner.
            const RECT caixa{p.X1, p.Y1, p.X2, p.Y2};
            const HFONT fonte = pinceis.Fonte(p.AlturaFonte, p.PesoFonte, g.Faces[p.Face]);
            const int tamanho = static_cast<int>(p.Texto.size());
            RECT tinta;
            if (p.Op == DrawOp::TextOut)
                m.Conhecida = GetTextOutReach(dc, fonte, p.ModoFundo, p.X1, p.Y1, p.Texto.c_str(),
                                              tamanho, &tinta) != FALSE;
            else if (p.Unicode)
                m.Conhecida = GetTextReachUtf8(dc, fonte, p.ModoFundo, p.Texto, &caixa, p.Formato,
                                               &tinta) != FALSE;
            else
                m.Conhecida = GetTextReach(dc, fonte, p.ModoFundo, p.Texto.c_str(), tamanho, &caixa,
                                           p.Formato, &tinta) != FALSE;
            if (m.Conhecida) {
                m.X = tinta.left;
                m.Y = tinta.top;
                m.W = std::max(0, tinta.right - tinta.left);
                m.H = std::max(0, tinta.bottom - tinta.top);
            }
            break;
        }
        default:
            m.Conhecida = false;
            break;
        }
        Primitivas.push_back(m);
    }
    r.Quantas = static_cast<std::uint32_t>(Primitivas.size()) - r.Primeira;
    for (std::uint32_t i = 0; i < r.Quantas && i < 64; ++i) {
        SPrimitivaMedida& m = Primitivas[r.Primeira + i];
        for (std::uint32_t j = i; m.Conhecida && m.W > 0 && m.H > 0 && j-- > 0;) {
            const SPrimitivaMedida& o = Primitivas[r.Primeira + j];
            if (o.Opaca && o.X <= m.X && o.Y <= m.Y && m.X + m.W <= o.X + o.W &&
                m.Y + m.H <= o.Y + o.H) {
                m.Dentro = static_cast<std::int32_t>(j);
                break;
            }
        }
    }
    return r;
}

void CPinceis::Prepara(const CGravador& g, int quadro, COLORREF fundo) {
    const bool mesma = !Gravacao.owner_before(g.Serie) && !g.Serie.owner_before(Gravacao);
    if (mesma && Quadro == quadro && CorFundo == fundo && Folha != nullptr)
        return;
    LiberaFolha();
    const SQuadro& q = g.Quadros[static_cast<std::size_t>(quadro)];
    // Shelves of pictures on a sheet at most 2048 pixels square (16 MiB); what does not fit is
    // drawn, not copied.
    constexpr int Lado = 2048;
    const std::vector<SNoGravado>& nos = q.Nos();
    Lugares.assign(nos.size(), RECT{});
    int x = 0, y = 0, alturaPrateleira = 0, usado = 0;
    for (std::size_t i = 0; i < nos.size(); ++i) {
        const RECT a = AreaDaFigura(g, q, i);
        const int w = a.right - a.left, h = a.bottom - a.top;
        if (w <= 0 || h <= 0 || w > Lado || h > Lado)
            continue;
        if (x + w > Lado) {
            x = 0;
            y += alturaPrateleira;
            alturaPrateleira = 0;
        }
        if (y + h > Lado)
            break;
        Lugares[i] = RECT{W16(x), y, W16(x + w), y + h};
        x += w;
        alturaPrateleira = std::max(alturaPrateleira, h);
        usado = std::max(usado, y + h);
    }
    Gravacao = g.Serie;
    Quadro = quadro;
    CorFundo = fundo;
    Folha = CreateCompatibleDC(nullptr);
    Bitmap = CreateCompatibleBitmap(nullptr, Lado, std::max(1, usado));
    SelectObject(Folha, Bitmap);
    {
        CDesenho d(Folha, g, fundo, *this);
        SelectObject(Folha, Pincel(fundo));
        SelectObject(Folha, Caneta(PS_NULL, 1, 0));
        Rectangle(Folha, 0, 0, Lado + 1, usado + 1);
        for (std::size_t i = 0; i < nos.size(); ++i) {
            const RECT& f = Lugares[i];
            if (f.right <= f.left)
                continue;
            const RECT a = AreaDaFigura(g, q, i);
            SModo m;
            m.Proprio = SDesloc{f.left - a.left, f.top - a.top};
            m.Destaque = q.Destaque(i);
            m.Secundario = q.Secundario(i);
            m.SemAresta = true;
            d.No(nos[i], m);
        }
    }
}

void CPinceis::Corresponde(const CGravador& g, int de, int para) {
    const SQuadro& a = g.Quadros[static_cast<std::size_t>(de)];
    const SQuadro& b = g.Quadros[static_cast<std::size_t>(para)];
    const bool mesma = !GravacaoDoPar.owner_before(g.Serie) && !g.Serie.owner_before(GravacaoDoPar);
    // The steps' node lists too: the indices found are theirs.
    if (mesma && ParDe == de && ParPara == para && ListaDe == a.Desenho.get() &&
        ListaPara == b.Desenho.get())
        return;
    GravacaoDoPar = g.Serie;
    ParDe = de;
    ParPara = para;
    ListaDe = a.Desenho.get();
    ListaPara = b.Desenho.get();
    const std::vector<SNoGravado>& na = a.Nos();
    const std::vector<SNoGravado>& nb = b.Nos();
    NoDe.assign(nb.size(), -1);
    NoPara.assign(na.size(), -1);
    if (a.Desenho == nullptr || b.Desenho == nullptr)
        return;
    if (a.Desenho == b.Desenho) {
        for (std::size_t i = 0; i < nb.size(); ++i)
            NoDe[i] = NoPara[i] = static_cast<std::int32_t>(i);
        return;
    }
    const std::vector<std::int32_t>& oa = a.Desenho->Ordem;
    const std::vector<std::int32_t>& ob = b.Desenho->Ordem;
    const std::less<const CNo*> menor;
    for (std::size_t i = 0, j = 0; i < oa.size() && j < ob.size();) {
        const CNo* x = na[static_cast<std::size_t>(oa[i])].No;
        const CNo* y = nb[static_cast<std::size_t>(ob[j])].No;
        if (menor(x, y)) {
            ++i;
        } else if (menor(y, x)) {
            ++j;
        } else {
            // Every record of one identity finds the first of the other step's, as Procura does.
            const std::int32_t ia = oa[i], ib = ob[j];
            for (; i < oa.size() && na[static_cast<std::size_t>(oa[i])].No == x; ++i)
                NoPara[static_cast<std::size_t>(oa[i])] = ib;
            for (; j < ob.size() && nb[static_cast<std::size_t>(ob[j])].No == x; ++j)
                NoDe[static_cast<std::size_t>(ob[j])] = ia;
        }
    }
}

void DesenhaMomento(HDC DC, const CGravador& g, int de, int para, double t, COLORREF fundo,
                    RECT visivel, CPinceis& pinceis, bool Figuras) {
    const int n = static_cast<int>(g.Quadros.size());
    if (para < 0 || para >= n)
        return;
    const SQuadro& b = g.Quadros[static_cast<std::size_t>(para)];
    const bool transicao = t < 1.0 && de >= 0 && de < n && de != para;
    const SQuadro* a = transicao ? &g.Quadros[static_cast<std::size_t>(de)] : nullptr;
    // Slow at both ends, as a hand would move it.
    const double e = transicao ? t * t * (3.0 - 2.0 * t) : 1.0;
    if (transicao && Figuras)
        pinceis.Prepara(g, para, fundo);
    if (transicao)
        pinceis.Corresponde(g, de, para);
    CDesenho d(DC, g, fundo, pinceis);

    // Where a node of `b` stood in `a`, relative to where it stands now.
    // Into a heap exchange, or back out of one, each of the two keys comes from the other box.
    const CNo* const* trocados = nullptr;
    if (a != nullptr && de + 1 == para && b.Trocados[0] != nullptr)
        trocados = b.Trocados;
    else if (a != nullptr && de == para + 1 && a->Trocados[0] != nullptr)
        trocados = a->Trocados;
    auto desloc = [&](std::int32_t i, bool chave) {
        SDesloc s;
        if (a == nullptr || i < 0)
            return s;
        const SNoGravado& nb = b.Nos()[static_cast<std::size_t>(i)];
        std::int32_t j = pinceis.NoDe[static_cast<std::size_t>(i)];
        if (chave && trocados != nullptr && (nb.No == trocados[0] || nb.No == trocados[1]))
            j = a->Procura(nb.No == trocados[0] ? trocados[1] : trocados[0]);
        if (j < 0)
            return s;
        const RECT& ca = a->Nos()[static_cast<std::size_t>(j)].Caixa;
        s.dx = static_cast<int>(std::lround((Centro(ca, true) - Centro(nb.Caixa, true)) * (1 - e)));
        s.dy =
            static_cast<int>(std::lround((Centro(ca, false) - Centro(nb.Caixa, false)) * (1 - e)));
        return s;
    };

    if (pinceis.Cobertura == nullptr)
        pinceis.Cobertura = std::make_shared<CPinceis::SCobertura>();
    // Every node drawn, in the order drawn: `f(no, modo, figura)`, figura the node's index in b
    // when its picture is copied, else -1.
    const auto cadaNo = [&](auto&& f) {
        if (a != nullptr) {
            // What goes away fades out behind what stays.
            for (std::size_t k = 0; k < a->Nos().size(); ++k) {
                if (pinceis.NoPara[k] >= 0)
                    continue;
                const SNoGravado& na = a->Nos()[k];
                SModo m;
                m.Opacidade = 1.0 - e;
                if (Cruza(Alcance(*a, na, m), visivel))
                    f(na, m, -1);
            }
        }
        const std::vector<SNoGravado>& nos = b.Nos();
        // Each node's own place found once: its children's edges start there.
        std::vector<SDesloc>& lugares = pinceis.Cobertura->Deslocamentos;
        lugares.clear();
        if (a != nullptr) {
            lugares.resize(nos.size());
            for (std::size_t i = 0; i < nos.size(); ++i)
                lugares[i] = desloc(static_cast<std::int32_t>(i), false);
        }
        const auto lugar = [&](std::int32_t i) {
            return a != nullptr && i >= 0 ? lugares[static_cast<std::size_t>(i)] : SDesloc{};
        };
        for (std::size_t i = 0; i < nos.size(); ++i) {
            const SNoGravado& nb = nos[i];
            SModo m;
            m.Aresta = lugar(static_cast<std::int32_t>(i));
            m.Proprio = trocados != nullptr ? desloc(static_cast<std::int32_t>(i), true) : m.Aresta;
            m.DoPai = lugar(nb.Pai);
            m.Destaque = b.Destaque(i);
            m.Secundario = b.Secundario(i);
            const bool novo = a != nullptr && pinceis.NoDe[i] < 0;
            if (novo)
                m.Opacidade = e;
            if (!Cruza(Alcance(b, nb, m), visivel))
                continue;
            const bool figura = transicao && Figuras && !novo && i < pinceis.Lugares.size() &&
                                pinceis.Lugares[i].right > pinceis.Lugares[i].left;
            f(nb, m, figura ? static_cast<std::int32_t>(i) : -1);
        }
    };

    // Straight onto an image of whole device pixels a logical one, what later drawing covers
    // is found first and left out. The image no wider than a quarter of the 16-bit columns, and
    // a node's parts no wider either: however its columns wrap, each part lands where it is
    // measured or, as measured and as drawn, outside the image.
    SIZE imagem{};
    double razao = 0;
    const bool encobre = Figuras && pinceis.PulaEncobertos &&
                         GetImageExtent(DC, &imagem, &razao) != FALSE && razao >= 1 &&
                         razao == std::floor(razao) && imagem.cx > 0 && imagem.cy > 0 &&
                         imagem.cx <= 16384 && 1LL * imagem.cx * imagem.cy <= (1LL << 28);
    pinceis.NosDesenhados = pinceis.NosEncobertos = 0;
    if (!encobre) {
        cadaNo([&](const SNoGravado& n, const SModo& m, std::int32_t figura) {
            ++pinceis.NosDesenhados;
            if (figura >= 0)
                d.Figura(n, m, AreaDaFigura(g, b, static_cast<std::size_t>(figura)),
                         pinceis.Lugares[static_cast<std::size_t>(figura)]);
            else
                d.No(n, m);
        });
    } else {
        CPinceis::SCobertura& c = *pinceis.Cobertura;
        if (c.Reservatorio.owner_before(g.Reservatorio) ||
            g.Reservatorio.owner_before(c.Reservatorio) || c.Geracao != g.Reservatorio->Geracao ||
            c.Razao != razao) {
            c.Reservatorio = g.Reservatorio;
            c.Geracao = g.Reservatorio->Geracao;
            c.Razao = razao;
            c.Corridas.clear();
            c.Primitivas.clear();
        }
        c.Itens.clear();
        cadaNo([&](const SNoGravado& n, const SModo& m, std::int32_t figura) {
            SItemDoMomento& it = c.Itens.emplace_back();
            it.No = &n;
            it.Modo = m;
            it.Figura = figura;
            if (figura >= 0)
                it.Area = AreaDaFigura(g, b, static_cast<std::size_t>(figura));
        });
        const POINT origem = GetViewportOrg(DC);
        c.Mascara.Limpa(imagem.cx, imagem.cy);
        const auto coluna = [&](long long x) { return ColunaNaImagem(x, origem.x); };
        const auto linha = [&](long long y) { return LinhaNaImagem(y, origem.y); };
        // The pixels a line may change, as the surface draws it: the Bresenham line in the box
        // of its ends, a wider one by its width round it.
        RECT linhas{};
        bool temLinhas = false;
        const auto junta = [&](long long x1, long long y1, long long x2, long long y2, int estilo,
                               int largura) {
            if (estilo == PS_NULL)
                return;
            const long long c1 = coluna(x1), c2 = coluna(x2);
            const long long l1 = linha(y1), l2 = linha(y2);
            if (c1 == c2 && l1 == l2)
                return;
            const long long folga = largura <= 1 ? 0 : largura;
            // Rows are held within 2^29 of the image: this fits.
            const RECT r{static_cast<LONG>(std::min(c1, c2) - folga),
                         static_cast<LONG>(std::min(l1, l2) - folga),
                         static_cast<LONG>(std::max(c1, c2) + folga + 1),
                         static_cast<LONG>(std::max(l1, l2) + folga + 1)};
            if (!temLinhas)
                linhas = r;
            else
                Junta(linhas, r);
            temLinhas = true;
        };
        for (std::size_t k = c.Itens.size(); k-- > 0;) {
            SItemDoMomento& it = c.Itens[k];
            const SNoGravado& n = *it.No;
            const SModo& m = it.Modo;
            const SCorridaMedida* medida = &c.Mede(g, n.Corrida, DC, pinceis);
            // Its edge and lines: measured from the box as they are drawn.
            temLinhas = false;
            if (n.Aresta.Tem)
                junta(n.Aresta.X1 + 1LL * m.DoPai.dx, n.Aresta.Y1 + 1LL * m.DoPai.dy,
                      n.Aresta.X2 + 1LL * m.Aresta.dx, n.Aresta.Y2 + 1LL * m.Aresta.dy,
                      n.Aresta.Estilo, n.Aresta.Largura);
            if (medida->TemLinhas) {
                const SCorrida& corrida = g.Corridas[n.Corrida];
                for (std::uint32_t i = 0; i < corrida.Quantas; ++i) {
                    const SPrimitiva& p = g.Primitivas[corrida.Primeira + i];
                    if (p.Op == DrawOp::Line)
                        junta(p.X1 + 1LL * n.Caixa.left + m.DoPai.dx,
                              p.Y1 + 1LL * n.Caixa.top + m.DoPai.dy,
                              p.X2 + 1LL * n.Caixa.left + m.Aresta.dx,
                              p.Y2 + 1LL * n.Caixa.top + m.Aresta.dy, p.EstiloCaneta,
                              p.LarguraCaneta);
                }
            }
            unsigned pula = 0;
            if (!temLinhas ||
                c.Mascara.Coberto(linhas.left, linhas.top, linhas.right, linhas.bottom))
                pula |= PulaLinhas;
            if (it.Figura >= 0) {
                // The picture is copied whole.
                const RECT& f = pinceis.Lugares[static_cast<std::size_t>(it.Figura)];
                const long long x = coluna(it.Area.left + 1LL * m.Proprio.dx);
                const long long y = linha(it.Area.top + 1LL * m.Proprio.dy);
                const long long x2 = x + (f.right - f.left), y2 = y + (f.bottom - f.top);
                if (c.Mascara.Coberto(x, y, x2, y2))
                    pula |= PulaCorpo;
                else
                    c.Mascara.Cobre(x, y, x2, y2);
            } else {
                // The node's own drawing from its last primitive back, each left out when
                // what comes after it covers it.
                const long long dx = n.Caixa.left + 1LL * m.Proprio.dx;
                const long long dy = n.Caixa.top + 1LL * m.Proprio.dy;
                bool todas = true;
                if (m.Destaque || m.Secundario) {
                    // The outlines reach AlcanceContorno round the box and its shadow.
                    const long long x = coluna(dx - AlcanceContorno);
                    const long long y = linha(dy - AlcanceContorno);
                    if (c.Mascara.Coberto(
                            x, y, x + (n.Caixa.right - n.Caixa.left) + 2 * AlcanceContorno + 4,
                            y + (n.Caixa.bottom - n.Caixa.top) + 2 * AlcanceContorno + 4))
                        pula |= PulaContorno;
                    else
                        todas = false;
                }
                // Those found covered: the mask only grows as the walk goes back, so a
                // rectangle covered now is covered when its turn comes.
                std::uint64_t cobertas = 0;
                const auto coberta = [&](std::uint32_t j) {
                    if (j < 64 && ((cobertas >> j) & 1) != 0)
                        return true;
                    const SPrimitivaMedida& p = c.Primitivas[medida->Primeira + j];
                    const long long x = coluna(p.X + dx), y = linha(p.Y + dy);
                    if (p.W > 16384 || !c.Mascara.Coberto(x, y, x + p.W, y + p.H))
                        return false;
                    if (j < 64)
                        cobertas |= std::uint64_t{1} << j;
                    return true;
                };
                for (std::uint32_t j = medida->Quantas; j-- > 0;) {
                    const SPrimitivaMedida& p = c.Primitivas[medida->Primeira + j];
                    if (!p.Conhecida) {
                        todas = false;
                        continue;
                    }
                    if (p.W == 0 || p.H == 0) {
                        if (p.Indice < 32)
                            it.PulaPrimitivas |= std::uint32_t{1} << p.Indice;
                        continue;
                    }
                    const long long x = coluna(p.X + dx), y = linha(p.Y + dy);
                    if ((p.Dentro >= 0 && coberta(static_cast<std::uint32_t>(p.Dentro))) ||
                        coberta(j)) {
                        if (p.Indice < 32)
                            it.PulaPrimitivas |= std::uint32_t{1} << p.Indice;
                        else
                            todas = false;
                        continue;
                    }
                    todas = false;
                    if (p.Opaca && p.W <= 16384)
                        c.Mascara.Cobre(x, y, x + p.W, y + p.H);
                }
                if (todas)
                    pula |= PulaCorpo;
                if (!medida->TemLinhas)
                    pula |= SemLinhasNaCorrida;
            }
            it.Pula = pula;
        }
        for (const SItemDoMomento& it : c.Itens) {
            if ((it.Pula & PulaCorpo) != 0)
                ++pinceis.NosEncobertos;
            else
                ++pinceis.NosDesenhados;
            if ((it.Pula & (PulaCorpo | PulaLinhas)) == (PulaCorpo | PulaLinhas))
                continue;
            if (it.Figura >= 0)
                d.Figura(*it.No, it.Modo, it.Area,
                         pinceis.Lugares[static_cast<std::size_t>(it.Figura)], it.Pula);
            else
                d.No(*it.No, it.Modo, it.Pula, it.PulaPrimitivas);
        }
    }
    for (const SElo& elo : b.Elos()) {
        const std::int32_t i = b.Procura(elo.De), j = b.Procura(elo.Para);
        const bool novo = a != nullptr && (a->Procura(elo.De) < 0 || a->Procura(elo.Para) < 0);
        d.Elo(elo, desloc(i, false), desloc(j, false), novo ? e : 1.0);
    }
}
