// SPDX-License-Identifier: GPL-3.0-or-later

// The step player's cost: one playback frame of a 1,000-node tree on a surface the size of a
// maximised window (the goal: at most 8 ms, so that 60 frames a second leave room), still and
// half way through a move where every node travels, against the window's normal paint of the
// same tree; and the recording of the steps of one insertion into that tree; each against the
// normal paint in alternating rounds (bench_support.h).
#include "ambiente.h"
#include "geral.h"
#include "reprodutor.h"

#include "bench_support.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>

namespace {

using namespace bench_support;

constexpr int kNos = 1000;
constexpr int kLargura = 1280;
constexpr int kAltura = 800;

SVista Vista() {
    SVista v;
    v.Desenho = RECT{10, 0, kLargura - 25, kAltura};
    v.Visivel = RECT{0, 0, kLargura, kAltura + 400};
    return v;
}

std::unique_ptr<CArvoreBinaria> Arvore() {
    auto a = std::make_unique<CArvoreBinaria>();
    for (std::int16_t k : bench_support::RandomKeys(kNos))
        a->Insere(k);
    return a;
}

void Fundo(HDC dc) {
    Retangulo(dc, 0, 0, kLargura, kAltura, Ambiente->CorFundo, Ambiente->CorFundo);
}

using Superficie = std::shared_ptr<std::remove_pointer_t<HDC>>;

Superficie NovaSuperficie() {
    return Superficie(CreateRasterDC(kLargura, kAltura), [](HDC d) { DeleteDC(d); });
}

// The reference: what the window paints with no playback.
FazLado LadoPinturaNormal() {
    return [] {
        std::shared_ptr<CArvoreBinaria> arvore = Arvore();
        Superficie dc = NovaSuperficie();
        return Lado([arvore, dc] {
            return Cronometra([&] {
                Fundo(dc.get());
                arvore->Mostra(dc.get(), Vista().Desenho);
                benchmark::DoNotOptimize(GetDevicePixel(dc.get(), 0, 0));
            });
        });
    };
}

// Two steps: the tree, and the tree after a rotation at its root, which moves every node.
struct SDoisPassos {
    std::unique_ptr<CArvoreBinaria> Arvore = ::Arvore();
    CGravador G{Vista()};
    CPinceis Pinceis;
    SDoisPassos() {
        G.Termina(*Arvore);
        Arvore->RightRotate(Arvore->Raiz);
        G.Termina(*Arvore);
    }
};

// One frame at t between the two steps.
FazLado LadoQuadro(double t) {
    return [=] {
        auto passos = std::make_shared<SDoisPassos>();
        Superficie dc = NovaSuperficie();
        return Lado([=] {
            return Cronometra([&] {
                Fundo(dc.get());
                DesenhaMomento(dc.get(), passos->G, 0, 1, t, Ambiente->CorFundo,
                               RECT{0, 0, kLargura, kAltura}, passos->Pinceis);
                benchmark::DoNotOptimize(GetDevicePixel(dc.get(), 0, 0));
            });
        });
    };
}

// Recording every step of one insertion: each step draws the tree onto the recording surface.
// The insertion is undone afterwards, not timed.
FazLado LadoGravaInsercao() {
    return [] {
        std::shared_ptr<CArvoreBinaria> arvore = Arvore();
        auto chave = std::make_shared<int>(0);
        return Lado([arvore, chave] {
            CNo* no = nullptr;
            const double s = Cronometra([&] {
                CGravador g(Vista());
                arvore->Observador = &g;
                no = arvore->Insere(++*chave % 30000);
                arvore->Observador = nullptr;
                g.Termina(*arvore);
                benchmark::DoNotOptimize(g.Bytes);
            });
            arvore->Deleta(no);
            return s;
        });
    };
}

void Registra() {
    Compara("still frame / normal paint", 0, LadoQuadro(1.0), LadoPinturaNormal(), 15);
    Compara("frame while moving / normal paint", 0, LadoQuadro(0.5), LadoPinturaNormal(), 15);
    Compara("recording an insertion / normal paint", 0, LadoGravaInsercao(), LadoPinturaNormal(),
            15);
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    Ambiente = new CAmbiente(-1);
    Registra();
    return RodaComparacoes(argc, argv, "The step player, 1,000 nodes:", [] {
        for (const char* nome : {"still frame / normal paint", "frame while moving / normal paint"})
            if (const SComparacao* c = Comparacao(nome)) {
                const double ms = Quantil(c->Nosso, 0.5) * 1e3;
                std::printf("  %-44s %.2f ms [<= 8 ms] %s\n", nome, ms, ms <= 8 ? "ok" : "OVER");
            }
    });
}
