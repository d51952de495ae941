// SPDX-License-Identifier: GPL-3.0-or-later

// The recording of the longest command the entry field holds: the 257 keys of a 999-byte file
// (a 999-character text for the prefix-code tree), inserted into an empty tree of every kind
// and then deleted, on a view that keeps every node (as the command line's export does). For
// each: the steps told, kept and left out, the bytes the recording holds (every allocation
// counted by the operator new below, taken when the recording is released) against the bytes
// the same steps take with every primitive of every step stored apart (the layout the recording
// had before it shared what does not change between steps), and its time against one normal
// paint of the final tree, in alternating rounds (bench_support.h).
#include "ambiente.h"
#include "bench_support.h"
#include "conta_memoria.h"
#include "geral.h"
#include "reprodutor.h"
#include "texto_arvore.h"

#include <QGuiApplication>

#include <malloc.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace bench_support;

constexpr int kLargura = 1280;
constexpr int kAltura = 800;

SVista Vista() {
    SVista v;
    v.Desenho = RECT{0, 0, kLargura, kAltura};
    v.Visivel = RECT{-32768, -32768, 32767, 32767};
    return v;
}

// 257 distinct keys written in 999 bytes: ten of one digit, ninety of two, 75 of three and 82
// of four, 256 blanks between them, in a fixed random order.
std::vector<int> Chaves257() {
    std::vector<int> k;
    for (int i = 0; i < 100; ++i)
        k.push_back(i);
    for (int i = 100; i < 175; ++i)
        k.push_back(i);
    for (int i = 1000; i < 1082; ++i)
        k.push_back(i);
    std::mt19937 gen(999u);
    std::shuffle(k.begin(), k.end(), gen);
    return k;
}

// 999 characters, every code from 1 to 255 at least three times: the largest code tree.
std::string Texto999() {
    std::string t;
    for (int i = 0; i < 999; ++i)
        t += static_cast<char>(1 + (i * 7) % 255);
    return t;
}

struct SCaso {
    const char* Nome;
    ETipoArvore Tipo;
    int Grau;
    bool Deleta; // the keys are inserted first, quietly, and the command deletes them
};

const SCaso Casos[] = {
    {"busca binária", ETipoArvore::Binaria, 0, false},
    {"busca binária, deletar", ETipoArvore::Binaria, 0, true},
    {"verde-amarela", ETipoArvore::VA, 0, false},
    {"verde-amarela, deletar", ETipoArvore::VA, 0, true},
    {"heap", ETipoArvore::Heap, 0, false},
    {"heap, deletar", ETipoArvore::Heap, 0, true},
    {"código de prefixo", ETipoArvore::Prefix, 0, false},
    {"B-tree t = 2", ETipoArvore::BTree, 2, false},
    {"B-tree t = 2, deletar", ETipoArvore::BTree, 2, true},
    {"AVL", ETipoArvore::AVL, 0, false},
    {"B+ t = 2", ETipoArvore::BMais, 2, false},
    {"B+ t = 2, deletar", ETipoArvore::BMais, 2, true},
    {"splay", ETipoArvore::Splay, 0, false},
    {"treap", ETipoArvore::Treap, 0, false},
};

std::unique_ptr<CArvoreBinaria> Cria(const SCaso& c) {
    return std::unique_ptr<CArvoreBinaria>(NovaArvore(c.Tipo, c.Grau == 0 ? 2 : c.Grau));
}

// The tree before the command: empty for an insertion, the 257 keys for a deletion.
std::unique_ptr<CArvoreBinaria> Antes(const SCaso& c) {
    auto a = Cria(c);
    if (c.Deleta)
        for (int k : Chaves257())
            a->Insere(k);
    return a;
}

// The command, recorded as the window records it.
std::unique_ptr<CGravador> Grava(const SCaso& c, CArvoreBinaria& a) {
    auto g = std::make_unique<CGravador>(Vista());
    g->Comeca(a);
    a.Observador = g.get();
    if (c.Tipo == ETipoArvore::Prefix) {
        for (char ch : Texto999())
            a.Insere(static_cast<unsigned char>(ch));
        a.Insere(0);
    } else {
        for (int k : Chaves257()) {
            g->NovaChave();
            if (c.Deleta)
                a.Deleta(k);
            else
                a.Insere(k);
        }
    }
    a.Observador = nullptr;
    g->Termina(a);
    return g;
}

void Fundo(HDC dc) {
    Retangulo(dc, 0, 0, kLargura, kAltura, Ambiente->CorFundo, Ambiente->CorFundo);
}

// The bytes the steps kept take with every primitive of every step stored apart: each step its
// own list of nodes with their primitives, as the recording kept them before it shared them.
std::size_t BytesSeparados(const CGravador& g) {
    // A node: its identity, box, extent, parent, flags and range; a primitive: the fields of
    // SPrimitiva with 16-bit coordinates; a link: its two leaves and its range.
    constexpr std::size_t No = 56, Primitiva = 72, Elo = 24, Quadro = 200;
    std::size_t b = 0;
    for (const SQuadro& q : g.Quadros) {
        b += Quadro + q.Nos().size() * No + q.Elos().size() * Elo + q.Legenda.BytesAMais();
        for (const SNoGravado& n : q.Nos())
            for (const SPrimitiva& p : g.PrimitivasDe(n))
                b += Primitiva + (p.Texto.size() > 15 ? p.Texto.capacity() + 1 : 0);
        for (const SElo& e : q.Elos())
            b += Primitiva * g.Corridas[e.Corrida].Quantas;
    }
    return b;
}

struct SMedida {
    std::size_t Quadros = 0;
    int Omitidos = 0;
    std::size_t Guardados = 0; // bytes held by the recording
    std::size_t Separados = 0;
    std::size_t Estimados = 0;  // the recording's own count of its bytes
    std::size_t Desenhados = 0; // nodes drawn
};

SMedida Mede(const SCaso& c) {
    SMedida m;
    auto a = Antes(c);
    auto g = Grava(c, *a);
    m.Quadros = g->Quadros.size();
    m.Omitidos = g->Omitidos;
    m.Separados = BytesSeparados(*g);
    m.Estimados = g->Bytes;
    m.Desenhados = g->Desenhados;
    const std::size_t antes = conta_memoria::Agora;
    g.reset();
    m.Guardados = antes - conta_memoria::Agora;
    return m;
}

using Superficie = std::shared_ptr<std::remove_pointer_t<HDC>>;

FazLado LadoGrava(const SCaso& c) {
    return [c] {
        return Lado([c] {
            auto a = Antes(c);
            std::unique_ptr<CGravador> g;
            const double s = Cronometra([&] { g = Grava(c, *a); });
            benchmark::DoNotOptimize(g->Quadros.size());
            return s;
        });
    };
}

// The reference: the window's normal paint of the tree after the command.
FazLado LadoPintura(const SCaso& c) {
    return [c] {
        std::shared_ptr<CArvoreBinaria> a = Antes(c);
        Grava(c, *a);
        Superficie dc(CreateRasterDC(kLargura, kAltura), [](HDC d) { DeleteDC(d); });
        return Lado([a, dc] {
            return Cronometra([&] {
                Fundo(dc.get());
                a->Mostra(dc.get(), Vista().Desenho);
                benchmark::DoNotOptimize(GetDevicePixel(dc.get(), 0, 0));
            });
        });
    };
}

std::string NomeDoTempo(const SCaso& c) {
    return std::string("recording, ") + c.Nome + " / normal paint";
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    Ambiente = new CAmbiente(-1);
    for (const SCaso& c : Casos)
        Compara(NomeDoTempo(c), 0, LadoGrava(c), LadoPintura(c), 3);
    return RodaComparacoes(argc, argv, "The recording of the 257-key command:", [] {
        std::printf("  %-24s %6s %5s %8s %9s %9s %10s %7s %7s %7s\n", "kind", "told", "left",
                    "k nodes", "kept MiB", "own MiB", "apart MiB", "kept %", "ms", "paints");
        for (const SCaso& c : Casos) {
            const SMedida m = Mede(c);
            const SComparacao* t = Comparacao(NomeDoTempo(c));
            const auto mib = [](std::size_t b) { return static_cast<double>(b) / (1 << 20); };
            std::printf("  %-24s %6zu %5d %8.0f %9.2f %9.2f %10.2f %6.1f%% %7.0f %7.0f\n", c.Nome,
                        m.Quadros + static_cast<std::size_t>(m.Omitidos), m.Omitidos,
                        static_cast<double>(m.Desenhados) / 1000.0, mib(m.Guardados),
                        mib(m.Estimados), mib(m.Separados),
                        100.0 * static_cast<double>(m.Guardados) /
                            static_cast<double>(std::max<std::size_t>(1, m.Separados)),
                        t != nullptr ? Quantil(t->Nosso, 0.5) * 1e3 : -1.0,
                        t != nullptr ? t->Mediana() : -1.0);
        }
    });
}
