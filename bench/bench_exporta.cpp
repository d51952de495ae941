// SPDX-License-Identifier: GPL-3.0-or-later

// Export of a 30,000-node green-yellow tree (random keys, drawing 8000 pixels wide) to each
// format, against a reference: the same boxes, texts and lines painted straight onto a
// QSvgGenerator with a raw QPainter, with no recording and no replay. The SVG goal is absolute:
// under 2 s and under 200 MiB at the peak (resident memory from just before the export to its
// end, Linux only). Each export runs against the reference in alternating rounds
// (bench_support.h); after the runs it prints the median ratios.
#include "bench_support.h"
#include "pintura_referencia.h"

#include "ambiente.h"
#include "arvoreva.h"
#include "exporta.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using bench_support::Cronometra;
using bench_support::FazLado;
using bench_support::Lado;

constexpr int kNos = 30000;

std::unique_ptr<CArvoreVA> Arvore() {
    auto arvore = std::make_unique<CArvoreVA>();
    for (std::int16_t k : bench_support::RandomKeys(kNos))
        arvore->Insere(k);
    return arvore;
}

SOpcoesFigura Opcoes() {
    SOpcoesFigura o;
    o.LarguraCliente = 800;
    o.AlturaCliente = 600;
    o.LarguraDesenho = 8000;
    return o;
}

// Resident memory in KiB from /proc/self/status ("VmHWM" the peak, "VmRSS" now); 0 elsewhere.
long Memoria(const char* campo) {
    std::ifstream in("/proc/self/status");
    std::string nome;
    long kib = 0;
    while (in >> nome) {
        if (nome == std::string(campo) + ":") {
            in >> kib;
            return kib;
        }
        in.ignore(1 << 12, '\n');
    }
    return 0;
}

// Lets the peak start again from what is resident now.
void ZeraPico() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double g_picoSvgMiB = -1;

// One export of the tree to the format; the SVG's peak is kept for the goal.
FazLado LadoExporta(EFormatoFigura formato, const char* nome) {
    return [=] {
        CriaAmbiente(nullptr);
        std::shared_ptr<CArvoreVA> arvore = Arvore();
        auto pasta = std::make_shared<QTemporaryDir>();
        const std::string caminho = QDir(pasta->path()).filePath(nome).toStdString();
        return Lado([=] {
            (void)pasta; // held, so that the folder lives as long as the side
            ZeraPico();
            const long antes = Memoria("VmRSS");
            SResultadoFigura r;
            const double s =
                Cronometra([&] { r = ExportaFigura(*arvore, Opcoes(), formato, caminho); });
            if (r.Resultado != EResultadoFigura::Gravado) {
                std::fprintf(stderr, "export failed: %s\n", r.Mensagem.c_str());
                std::abort();
            }
            if (formato == EFormatoFigura::Svg)
                g_picoSvgMiB =
                    std::max(g_picoSvgMiB, static_cast<double>(Memoria("VmHWM") - antes) / 1024.0);
            return s;
        });
    };
}

// The reference: the layout once, then each time each node's shadow, box, text shadow, text and
// edge painted straight onto the generator, into memory.
FazLado LadoSvgDireto() {
    return [] {
        CriaAmbiente(nullptr);
        std::shared_ptr<CArvoreVA> arvore = Arvore();
        GravaFigura(*arvore, Opcoes()); // lays the tree out
        std::vector<const CNo*> nos;
        std::vector<const CNo*> pilha{arvore->Raiz};
        while (!pilha.empty()) {
            const CNo* x = pilha.back();
            pilha.pop_back();
            if (x == nullptr)
                continue;
            nos.push_back(x);
            pilha.push_back(x->FilhoDir);
            pilha.push_back(x->FilhoEsq);
        }
        QFont fonte(QStringLiteral("Comic Neue"));
        fonte.setPixelSize(16);
        fonte.setBold(true);
        return Lado([arvore, nos, fonte] {
            return Cronometra([&] {
                QByteArray bytes;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                QSvgGenerator svg;
                svg.setOutputDevice(&buffer);
                svg.setSize(QSize(8000, 1600));
                QPainter p(&svg);
                p.setFont(fonte);
                PintaReferencia(p, nos);
                p.end();
                benchmark::DoNotOptimize(bytes.size());
            });
        });
    };
}

void Registra() {
    const std::pair<EFormatoFigura, const char*> formatos[] = {{EFormatoFigura::Svg, "a.svg"},
                                                               {EFormatoFigura::Pdf, "a.pdf"},
                                                               {EFormatoFigura::Tikz, "a.tex"},
                                                               {EFormatoFigura::Png, "a.png"}};
    for (const auto& [f, nome] : formatos)
        bench_support::Compara(std::string("export ") + nome + " / SVG painted directly", 0,
                               LadoExporta(f, nome), LadoSvgDireto(), 5);
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    Registra();
    return bench_support::RodaComparacoes(argc, argv, "Export of 30,000 nodes:", [] {
        using bench_support::Quantil;
        if (const auto* c = bench_support::Comparacao("export a.svg / SVG painted directly")) {
            const double ms = Quantil(c->Nosso, 0.5) * 1e3;
            std::printf("  SVG: %.0f ms [< 2000 ms] %s, peak %.0f MiB [< 200 MiB] %s\n", ms,
                        ms < 2000 ? "ok" : "OVER", g_picoSvgMiB,
                        g_picoSvgMiB >= 0 && g_picoSvgMiB < 200 ? "ok" : "OVER");
        }
    });
}
