// SPDX-License-Identifier: GPL-3.0-or-later

// The largest trees zoomed out: a 30,000-node tree of each kind that takes keys, fitted to a
// 1280 x 1024 window ("Ajustar à Janela"), repainted as the window paints at a zoom (the tree
// recorded, then painted again at the zoom in less detail where it cannot be read); a playback
// frame of a move between two steps of that tree, at 100 % and fitted; and the recording of the
// steps of one insertion into it, as a window with the steps shown records one command after
// another (and, for comparison, as the first command recorded in a window). Each against the
// window's normal paint of the same tree at 100 % in alternating rounds (bench_support.h), and each
// as an absolute time against its goal: 16 ms for a repaint or a frame (60 a second), 10 ms for a
// recording.
#include "ambiente.h"
#include "arvoreva.h"
#include "avl.h"
#include "btree.h"
#include "geral.h"
#include "heap.h"
#include "reprodutor.h"
#include "zoom.h"

#include "bench_support.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace bench_support;

constexpr int kNos = 30000;
constexpr int kLargura = 1280;
constexpr int kAltura = 1024;
// What the window hands the tree at width factor 1.
constexpr RECT kDesenho{10, 0, kLargura - 25, kAltura};

std::shared_ptr<CArvoreBinaria> Cria(int tipo) {
    std::shared_ptr<CArvoreBinaria> t;
    switch (tipo) {
    case 1:
        t = std::make_shared<CArvoreVA>();
        break;
    case 2:
        t = std::make_shared<CHeap>();
        break;
    case 3:
        t = std::make_shared<CBTree>(2);
        break;
    case 4:
        t = std::make_shared<CArvoreAVL>();
        break;
    default:
        t = std::make_shared<CArvoreBinaria>();
        break;
    }
    for (std::int16_t k : RandomKeys(kNos)) {
        if (tipo == 3)
            static_cast<CBTree*>(t.get())->Insere(k);
        else
            t->Insere(k);
    }
    return t;
}

const char* const NomeDoTipo[] = {"binary search", "green-yellow", "heap", "B-tree t = 2", "AVL"};

using Superficie = std::shared_ptr<std::remove_pointer_t<HDC>>;

Superficie NovaSuperficie(int w, int h) {
    return Superficie(CreateRasterDC(w, h), [](HDC d) { DeleteDC(d); });
}

void Fundo(HDC dc) {
    Retangulo(dc, 0, 0, kLargura, kAltura, Ambiente->CorFundo, Ambiente->CorFundo);
}

// The zoom "Ajustar à Janela" gives the extent `r` (a scroll unit of room each way), and the
// view scrolled to it.
SVistaZoom Ajusta(const RECT& r) {
    SVistaZoom v;
    v.Zoom = LimitaZoom(std::min((kLargura - 20.0) / std::max(1, r.right - r.left),
                                 (kAltura - 20.0) / std::max(1, r.bottom - r.top)));
    v.X = static_cast<std::int64_t>(r.left * v.Zoom / 20) * 20;
    v.Y = static_cast<std::int64_t>(r.top * v.Zoom / 20) * 20;
    return v;
}

// The extent of the tree's drawing, as the window's paint records it.
RECT Extensao(CArvoreBinaria& arvore) {
    Superficie g = NovaSuperficie(1, 1);
    SetRecording(g.get(), true);
    arvore.Mostra(g.get(), kDesenho);
    const RECT r = RecordedBounds(Recorded(g.get()));
    SetRecording(g.get(), false);
    return r;
}

// The reference: the window's paint at 100 %, the tree recorded as it draws for the extent.
FazLado LadoPintura100(int tipo) {
    return [=] {
        std::shared_ptr<CArvoreBinaria> arvore = Cria(tipo);
        Superficie dc = NovaSuperficie(kLargura, kAltura);
        return Lado([arvore, dc] {
            return Cronometra([&] {
                Fundo(dc.get());
                SetRecording(dc.get(), true);
                arvore->Mostra(dc.get(), kDesenho);
                benchmark::DoNotOptimize(RecordedBounds(Recorded(dc.get())));
                SetRecording(dc.get(), false);
                benchmark::DoNotOptimize(GetDevicePixel(dc.get(), 0, 0));
            });
        });
    };
}

// The window's paint at the fitted zoom: background, the tree's recording painted at the zoom.
// A repaint (Recorda false) finds the recording kept from the paint before, as a scroll or a
// change of zoom does, and pays only for the fingerprint that tells it is still good; the first
// paint after a command (Recorda true) records the tree first.
FazLado LadoAjustada(int tipo, bool Recorda) {
    return [=] {
        std::shared_ptr<CArvoreBinaria> arvore = Cria(tipo);
        Superficie dc = NovaSuperficie(kLargura, kAltura);
        Superficie g = NovaSuperficie(1, 1);
        const SVistaZoom v = Ajusta(Extensao(*arvore));
        SetRecording(g.get(), true);
        arvore->Mostra(g.get(), kDesenho);
        auto guardada = std::make_shared<std::vector<DrawRecord>>(Recorded(g.get()));
        return Lado([arvore, dc, g, v, guardada, Recorda] {
            return Cronometra([&] {
                Fundo(dc.get());
                if (Recorda) {
                    SetRecording(g.get(), true);
                    arvore->Mostra(g.get(), kDesenho);
                    *guardada = Recorded(g.get());
                    benchmark::DoNotOptimize(RecordedBounds(*guardada));
                }
                benchmark::DoNotOptimize(ImpressaoDoDesenho(arvore.get(), kDesenho));
                PintaComZoom(dc.get(), *guardada, v, kLargura, kAltura);
                benchmark::DoNotOptimize(GetDevicePixel(dc.get(), 0, 0));
            });
        });
    };
}

// Two steps of a binary search tree (or of the kind `tipo` gives): the tree, and the tree after
// a rotation at its root, which moves every node; recorded over `visivel`.
struct SDoisPassos {
    std::shared_ptr<CArvoreBinaria> Arvore;
    std::unique_ptr<CGravador> G;
    // The same steps recorded again, seeded by the first as the window's next recording is:
    // a playback of its own.
    std::unique_ptr<CGravador> Outra;
    std::unique_ptr<CPinceis> Pinceis = std::make_unique<CPinceis>();
    explicit SDoisPassos(RECT visivel, int tipo = 0) : Arvore(Cria(tipo)) {
        SVista vista;
        vista.Desenho = kDesenho;
        vista.Visivel = visivel;
        G = std::make_unique<CGravador>(vista);
        G->Termina(*Arvore);
        Arvore->RightRotate(Arvore->Raiz);
        G->Termina(*Arvore);
        Arvore->LeftRotate(Arvore->Raiz);
        const SSemente semente = G->Semente();
        Outra = std::make_unique<CGravador>(vista, OrcamentoPadrao, LimiteDeNosPadrao, &semente);
        Outra->Termina(*Arvore);
        Arvore->RightRotate(Arvore->Raiz);
        Outra->Termina(*Arvore);
    }
};

// What the window's view shows of the drawing at 100 %: the client area over the root, and
// what scrolling down reaches.
RECT Vista100(const CArvoreBinaria& arvore) {
    const int x = arvore.Raiz != nullptr ? arvore.Raiz->Coord.Coluna - kLargura / 2 : 0;
    return RECT{static_cast<std::int16_t>(std::max(0, x)), 0,
                static_cast<std::int16_t>(std::max(0, x) + kLargura), kAltura};
}

// A frame half way through the move, at 100 % (the nodes' pictures copied) or fitted (every node
// drawn onto a recording, then painted at the zoom).
// `primeiro`: the first frame of a move, whose step's node pictures are drawn and whose nodes
// are matched with the other step's (the rounds move one way, then back); 2: the first frame of
// a new recording, as the window's player meets one after each command (two recordings of the
// same steps in turn); 3: the first frame of a player that has measured nothing yet (its pens,
// its tables and what it measured of each run made anew), as the window draws it unseen.
FazLado LadoQuadro(bool ajustado, int tipo = 0, int primeiro = 0) {
    return [=] {
        auto passos = std::make_shared<SDoisPassos>(RECT{-32768, -32768, 32767, 32767}, tipo);
        Superficie dc = NovaSuperficie(kLargura, kAltura);
        Superficie g = NovaSuperficie(1, 1);
        const SVistaZoom v = Ajusta(Extensao(*passos->Arvore));
        const RECT visivel100 = Vista100(*passos->Arvore);
        auto volta = std::make_shared<bool>(false);
        return Lado([=] {
            *volta = primeiro != 0 && !*volta;
            const CGravador& gravacao = primeiro == 2 && *volta ? *passos->Outra : *passos->G;
            if (primeiro == 3)
                passos->Pinceis = std::make_unique<CPinceis>();
            const bool deVolta = primeiro == 1 && *volta;
            return Cronometra([&] {
                Fundo(dc.get());
                if (!ajustado) {
                    SetViewportOrg(dc.get(), -visivel100.left, 0);
                    DesenhaMomento(dc.get(), gravacao, deVolta ? 1 : 0, deVolta ? 0 : 1, 0.5,
                                   Ambiente->CorFundo, visivel100, *passos->Pinceis);
                    SetViewportOrg(dc.get(), 0, 0);
                } else {
                    SetRecording(g.get(), true);
                    const RECT visivel{-32768, -32768, 32767, 32767};
                    DesenhaMomento(g.get(), *passos->G, 0, 1, 0.5, Ambiente->CorFundo, visivel,
                                   *passos->Pinceis, false);
                    PintaComZoom(dc.get(), Recorded(g.get()), v, kLargura, kAltura);
                    SetRecording(g.get(), false);
                }
                benchmark::DoNotOptimize(GetDevicePixel(dc.get(), 0, 0));
            });
        });
    };
}

// Recording every step of one insertion into the tree (a binary search tree unless `tipo` says)
// as the window records a command: the tree before it, each step, the tree after, the view at
// 100 % or the whole tree (a fitted window shows every node). The window's recording of the
// command before seeds it, as in a window where keys are inserted and deleted with the steps
// shown: here the deletion that takes the key out again afterwards, recorded the same way but
// not timed. `primeira`: no seed, as when a window draws its seed while the user looks (the
// first command after the steps are turned on, a new tree, other colours).
FazLado LadoGravaInsercao(bool ajustado, int tipo = 0, bool primeira = false) {
    return [=] {
        std::shared_ptr<CArvoreBinaria> arvore = Cria(tipo);
        Extensao(*arvore); // laid out, as the window's paint leaves it
        auto chave = std::make_shared<int>(0);
        auto semente = std::make_shared<SSemente>();
        SVista vista;
        vista.Desenho = kDesenho;
        vista.Visivel = ajustado ? RECT{-32768, -32768, 32767, 32767} : Vista100(*arvore);
        return Lado([arvore, chave, vista, semente, primeira] {
            CNo* no = nullptr;
            const double s = Cronometra([&] {
                CGravador g(vista, OrcamentoPadrao, LimiteDeNosPadrao,
                            primeira ? nullptr : semente.get());
                g.Comeca(*arvore);
                arvore->Observador = &g;
                no = arvore->Insere(++*chave % 30000);
                arvore->Observador = nullptr;
                g.Termina(*arvore);
                benchmark::DoNotOptimize(g.Bytes);
                *semente = g.Semente();
            });
            CGravador d(vista, OrcamentoPadrao, LimiteDeNosPadrao, semente.get());
            d.Comeca(*arvore);
            arvore->Observador = &d;
            arvore->Deleta(no);
            arvore->Observador = nullptr;
            d.Termina(*arvore);
            *semente = d.Semente();
            return s;
        });
    };
}

struct SMeta {
    std::string Nome;
    double Ms;
};
std::vector<SMeta>& Metas() {
    static std::vector<SMeta> m;
    return m;
}

void Registra() {
    for (int tipo = 0; tipo < 4; ++tipo) {
        const std::string nome = std::string("fitted repaint, ") + NomeDoTipo[tipo];
        Compara(nome, 0, LadoAjustada(tipo, false), LadoPintura100(tipo), 11);
        Metas().push_back({nome, 16});
    }
    for (int tipo = 0; tipo < 4; ++tipo)
        Compara(std::string("fitted, first paint after a command, ") + NomeDoTipo[tipo], 0,
                LadoAjustada(tipo, true), LadoPintura100(tipo), 11);
    Compara("frame while moving at 100 %", 0, LadoQuadro(false), LadoPintura100(0), 11);
    Metas().push_back({"frame while moving at 100 %", 16});
    // Its nodes write their balance beside the box, a text the surface draws through Qt.
    Compara("frame while moving at 100 %, AVL", 0, LadoQuadro(false, 4), LadoPintura100(4), 11);
    Metas().push_back({"frame while moving at 100 %, AVL", 16});
    Compara("first frame of a move at 100 %", 0, LadoQuadro(false, 0, 1), LadoPintura100(0), 11);
    Metas().push_back({"first frame of a move at 100 %", 16});
    Compara("first frame of a recording at 100 %", 0, LadoQuadro(false, 0, 2), LadoPintura100(0),
            11);
    Metas().push_back({"first frame of a recording at 100 %", 16});
    // What a window's player measures once, while the user looks (CTocador::Antecipa), so
    // that its first frame costs what the one above does.
    Compara("a player's first frame, nothing measured yet", 0, LadoQuadro(false, 0, 3),
            LadoPintura100(0), 11);
    Compara("frame while moving, fitted", 0, LadoQuadro(true), LadoPintura100(0), 11);
    Metas().push_back({"frame while moving, fitted", 16});
    Compara("recording an insertion at 100 %", 0, LadoGravaInsercao(false), LadoPintura100(0), 11);
    Metas().push_back({"recording an insertion at 100 %", 10});
    Compara("recording an insertion, fitted", 0, LadoGravaInsercao(true), LadoPintura100(0), 11);
    Metas().push_back({"recording an insertion, fitted", 10});
    Compara("recording an insertion at 100 %, no seed", 0, LadoGravaInsercao(false, 0, true),
            LadoPintura100(0), 11);
    // Its repairs recolour and rotate: more of its steps change the tree.
    Compara("recording an insertion, green-yellow at 100 %", 0, LadoGravaInsercao(false, 1),
            LadoPintura100(1), 11);
    Metas().push_back({"recording an insertion, green-yellow at 100 %", 10});
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    Ambiente = new CAmbiente(-1);
    Registra();
    return RodaComparacoes(
        argc, argv, "30,000 nodes fitted to a 1280 x 1024 window, against the paint at 100 %:", [] {
            std::printf("\nAbsolute times (median of the rounds):\n");
            for (const SMeta& m : Metas())
                if (const SComparacao* c = Comparacao(m.Nome)) {
                    const double ms = Quantil(c->Nosso, 0.5) * 1e3;
                    std::printf("  %-44s %7.2f ms [<= %.0f ms] %s\n", m.Nome.c_str(), ms, m.Ms,
                                ms <= m.Ms ? "ok" : "OVER");
                }
        });
}
