// Export of a 30,000-node green-yellow tree (random keys, drawing 8000 pixels wide) to each
// format, against a reference: the same boxes, texts and lines painted straight onto a
// QSvgGenerator with a raw QPainter, with no recording and no replay. The SVG goal is absolute:
// under 2 s and under 200 MiB at the peak (resident memory from just before the export to its
// end, Linux only). After the runs it prints each export's time against the reference's.
#include "bench_support.h"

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

namespace {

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

void Exporta(benchmark::State& state, EFormatoFigura formato, const char* nome) {
    CriaAmbiente(nullptr);
    auto arvore = Arvore();
    QTemporaryDir pasta;
    const std::string caminho = QDir(pasta.path()).filePath(nome).toStdString();
    long pico = 0;
    for (auto _ : state) {
        ZeraPico();
        const long antes = Memoria("VmRSS");
        const SResultadoFigura r = ExportaFigura(*arvore, Opcoes(), formato, caminho);
        if (r.Resultado != EResultadoFigura::Gravado)
            state.SkipWithError(r.Mensagem.c_str());
        pico = std::max(pico, Memoria("VmHWM") - antes);
    }
    state.counters["pico_MiB"] = static_cast<double>(pico) / 1024.0;
    if (formato == EFormatoFigura::Svg)
        g_picoSvgMiB = static_cast<double>(pico) / 1024.0;
}

void BM_Exporta_Svg(benchmark::State& s) {
    Exporta(s, EFormatoFigura::Svg, "a.svg");
}
void BM_Exporta_Pdf(benchmark::State& s) {
    Exporta(s, EFormatoFigura::Pdf, "a.pdf");
}
void BM_Exporta_Tikz(benchmark::State& s) {
    Exporta(s, EFormatoFigura::Tikz, "a.tex");
}
void BM_Exporta_Png(benchmark::State& s) {
    Exporta(s, EFormatoFigura::Png, "a.png");
}

// The reference: the layout once, then per iteration each node's shadow, box, text shadow,
// text and edge painted straight onto the generator, into memory.
void BM_Referencia_SvgDireto(benchmark::State& state) {
    CriaAmbiente(nullptr);
    auto arvore = Arvore();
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
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(8000, 1600));
        QPainter p(&svg);
        p.setFont(fonte);
        for (const CNo* x : nos) {
            const QRect caixa(x->Coord.Coluna - 15, x->Coord.Linha - 10, 30, 20);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.drawRect(caixa.translated(3, 3));
            p.setPen(Qt::black);
            p.setBrush(Qt::yellow);
            p.drawRect(caixa.adjusted(0, 0, -1, -1));
            const QString chave = QString::number(x->Chave);
            p.drawText(caixa.translated(1, 1), Qt::AlignCenter, chave);
            p.setPen(Qt::red);
            p.drawText(caixa, Qt::AlignCenter, chave);
            if (x->Pai != nullptr) {
                p.setPen(Qt::black);
                p.drawLine(x->Pai->Coord.Coluna, x->Pai->Coord.Linha + 10, x->Coord.Coluna,
                           x->Coord.Linha - 10);
            }
        }
        p.end();
        benchmark::DoNotOptimize(bytes.size());
    }
}

BENCHMARK(BM_Referencia_SvgDireto)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_Exporta_Svg)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_Exporta_Pdf)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_Exporta_Tikz)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);
BENCHMARK(BM_Exporta_Png)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(3);

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    return bench_support::RunWithRatios(argc, argv, [](const bench_support::RatioReporter& r) {
        using R = bench_support::RatioReporter;
        std::printf("Exportação de %d nós, contra o SVG pintado direto:\n", kNos);
        for (const char* formato : {"Svg", "Pdf", "Tikz", "Png"})
            R::PrintLine(std::string("export ") + formato + " / SVG direto",
                         r.Ratio(std::string("BM_Exporta_") + formato,
                                 "BM_Referencia_SvgDireto"),
                         0);
        const double svg = r.Time("BM_Exporta_Svg");
        if (svg > 0)
            std::printf("  SVG: %.0f ms [< 2000 ms] %s, pico %.0f MiB [< 200 MiB] %s\n", svg,
                        svg < 2000 ? "ok" : "OVER", g_picoSvgMiB,
                        g_picoSvgMiB >= 0 && g_picoSvgMiB < 200 ? "ok" : "OVER");
    });
}
