// SPDX-License-Identifier: GPL-3.0-or-later

// The step player's recording on operation sequences of every kind: the input bytes choose the
// kind and then insert, delete, search or rotate about a key, each command recorded as the tree
// window records it. After every command: each step highlights only nodes it names, every move
// between two steps draws without touching a released node, and with the same pixels whether
// what later drawing covers is left out or not, and whether the recording was seeded by the
// command before (as a window's) or made on its own, every step names a line of the pseudo-code,
// and the last step, played back, has exactly the pixels of the tree's own drawing; no drawing
// object is left alive.
#include "ambiente.h"
#include "arvobina.h"
#include "geral.h"
#include "listagens.h"
#include "reprodutor.h"
#include "texto_arvore.h"

#include <QGuiApplication>
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kLargura = 320, kAltura = 240;
constexpr int kMaxComandos = 60;

SVista Vista() {
    SVista v;
    v.Desenho = RECT{10, 0, kLargura - 25, kAltura};
    v.Visivel = RECT{0, 0, kLargura, kAltura};
    return v;
}

// Steps told and the frames recorded of them, by the recording under test (seeded by the one
// before, as a window's) and by one of its own.
class CAmbos : public CObservadorPassos {
public:
    CAmbos(CGravador& g, CGravador& so) : G(g), So(so) {}
    void Passo(const CArvoreBinaria& arvore, const SPasso& passo) override {
        So.Passo(arvore, passo);
        // The code pane highlights the line a step names: it must be a line of some listing.
        if (passo.Linha == nullptr || ListagemDaLinha(passo.Linha) == nullptr) {
            std::fprintf(stderr, "step %s names no line of any listing\n",
                         IdentificadorDoPasso(passo.Tipo));
            std::abort();
        }
        G.Passo(arvore, passo);
        // Nodes are compared, never followed: only the nodes a step names are highlighted.
        if (G.Quadros.empty() || G.Omitidos > 0)
            return;
        const SQuadro& q = G.Quadros.back();
        for (std::size_t i = 0; i < q.Nos().size(); ++i)
            if (const CNo* n = q.Nos()[i].No;
                q.Destaque(i) && n != passo.Nos[0] && n != passo.Nos[1] && n != passo.Nos[2]) {
                std::fprintf(stderr, "step %s highlights a node it does not name\n",
                             IdentificadorDoPasso(passo.Tipo));
                std::abort();
            }
    }
    CGravador& G;
    CGravador& So;
};

// Every kind the program has, by the model's own factory; the degree seeds a treap.
constexpr int kTipos = static_cast<int>(ETipoArvore::Treap) + 1;

std::unique_ptr<CArvoreBinaria> Cria(ETipoArvore tipo, int grau) {
    return std::unique_ptr<CArvoreBinaria>(
        NovaArvore(tipo, grau, static_cast<std::uint32_t>(grau)));
}

void Fundo(HDC dc) {
    Retangulo(dc, 0, 0, kLargura, kAltura, Ambiente->CorFundo, Ambiente->CorFundo);
}

// The first pixel where two surfaces differ, as x + y * kLargura; -1 when none does.
int Difere(HDC a, HDC b) {
    for (int y = 0; y < kAltura; ++y)
        for (int x = 0; x < kLargura; ++x)
            if (GetDevicePixel(a, x, y) != GetDevicePixel(b, x, y))
                return x + y * kLargura;
    return -1;
}

void Comando(FuzzedDataProvider& d, CArvoreBinaria& arvore, bool prefix, bool btree) {
    const int op = d.ConsumeIntegralInRange<int>(0, 3);
    const int chave = d.ConsumeIntegralInRange<int>(-60, 60);
    if (prefix) {
        if (op == 2) {
            arvore.EstaContido(chave & 0x7F);
            return;
        }
        const std::string texto = d.ConsumeRandomLengthString(12);
        for (unsigned char c : texto)
            arvore.Insere(c);
        arvore.Insere(0);
        return;
    }
    switch (op) {
    case 0:
        arvore.Insere(chave);
        break;
    case 1:
        arvore.Deleta(chave);
        break;
    case 2:
        arvore.EstaContido(chave);
        break;
    default: {
        // A rotation about the node a quiet search finds, as the window rotates about its mark.
        if (btree || arvore.Raiz == nullptr)
            break;
        CObservadorPassos* o = arvore.Observador;
        arvore.Observador = nullptr;
        CNo* no = arvore.Busca(arvore.Raiz, chave);
        arvore.Observador = o;
        if (chave & 1)
            arvore.LeftRotate(no);
        else
            arvore.RightRotate(no);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    (void)app;
    if (Ambiente == nullptr)
        Ambiente = new CAmbiente(-1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider d(data, size);
    const int objetos = GdiLiveObjects();
    const int superficies = GdiLiveSurfaces();
    {
        const auto tipo = static_cast<ETipoArvore>(d.ConsumeIntegralInRange<int>(0, kTipos - 1));
        auto arvore = Cria(tipo, d.ConsumeIntegralInRange<int>(2, 4));
        // The kinds of many keys a node have no rotations.
        const bool variasChaves = tipo == ETipoArvore::BTree || tipo == ETipoArvore::BMais;
        HDC normal = CreateRasterDC(kLargura, kAltura);
        HDC tocado = CreateRasterDC(kLargura, kAltura);
        HDC inteiro = CreateRasterDC(kLargura, kAltura);
        CPinceis pinceis;
        // The same frames drawn whole, nothing left out as covered; and those of the recording
        // of its own.
        CPinceis semPular, outros;
        semPular.PulaEncobertos = false;
        outros.PulaEncobertos = false;
        SSemente semente;
        for (int i = 0; i < kMaxComandos && d.remaining_bytes() > 0; ++i) {
            // A small budget now and then, so that the steps left out are exercised too.
            const std::size_t orcamento = d.ConsumeBool() ? 20000 : OrcamentoPadrao;
            CGravador g(Vista(), orcamento, LimiteDeNosPadrao, &semente);
            CGravador so(Vista(), orcamento);
            g.Comeca(*arvore);
            so.Comeca(*arvore);
            CAmbos ambos(g, so);
            arvore->Observador = &ambos;
            Comando(d, *arvore, tipo == ETipoArvore::Prefix, variasChaves);
            arvore->Observador = nullptr;
            g.Termina(*arvore);
            so.Termina(*arvore);
            semente = g.Semente();
            const int n = static_cast<int>(g.Quadros.size());
            // What the command before left changes no frame; a step left out for the budget
            // may be another one in each.
            const bool comparaveis = g.Omitidos == 0 && so.Omitidos == 0;
            if (comparaveis && static_cast<int>(so.Quadros.size()) != n) {
                std::fprintf(stderr, "kind %s: %d steps seeded, %zu alone\n", NomeDoTipo(tipo), n,
                             so.Quadros.size());
                std::abort();
            }
            for (int k = 1; k < n; ++k) {
                Fundo(tocado);
                DesenhaMomento(tocado, g, k - 1, k, 0.5, Ambiente->CorFundo,
                               RECT{0, 0, kLargura, kAltura}, pinceis);
                Fundo(inteiro);
                DesenhaMomento(inteiro, g, k - 1, k, 0.5, Ambiente->CorFundo,
                               RECT{0, 0, kLargura, kAltura}, semPular);
                if (const int p = Difere(tocado, inteiro); p >= 0) {
                    std::fprintf(stderr, "kind %s: the move into step %d differs at (%d, %d)\n",
                                 NomeDoTipo(tipo), k, p % kLargura, p / kLargura);
                    std::abort();
                }
                if (!comparaveis)
                    continue;
                Fundo(normal);
                DesenhaMomento(normal, so, k - 1, k, 0.5, Ambiente->CorFundo,
                               RECT{0, 0, kLargura, kAltura}, outros);
                if (const int p = Difere(normal, inteiro); p >= 0) {
                    std::fprintf(stderr,
                                 "kind %s: seeded, the move into step %d differs at (%d, %d)\n",
                                 NomeDoTipo(tipo), k, p % kLargura, p / kLargura);
                    std::abort();
                }
            }
            Fundo(normal);
            arvore->Mostra(normal, Vista().Desenho);
            Fundo(tocado);
            DesenhaMomento(tocado, g, -1, n - 1, 1.0, Ambiente->CorFundo,
                           RECT{0, 0, kLargura, kAltura}, pinceis);
            if (const int p = Difere(normal, tocado); p >= 0) {
                std::fprintf(stderr, "kind %s: the last step differs at (%d, %d)\n",
                             NomeDoTipo(tipo), p % kLargura, p / kLargura);
                std::abort();
            }
        }
        DeleteDC(normal);
        DeleteDC(tocado);
        DeleteDC(inteiro);
    }
    if (GdiLiveObjects() != objetos || GdiLiveSurfaces() != superficies) {
        std::fprintf(stderr, "a drawing object or surface was left alive\n");
        std::abort();
    }
    return 0;
}
