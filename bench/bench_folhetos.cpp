// SPDX-License-Identifier: GPL-3.0-or-later
// The documents of a lecture, each against a reference measured in the same run:
// - the PDF figure of a 30,000-node green-yellow tree (goal: under 2 s and 100 MiB at the peak)
//   against the same boxes, texts, text shadows and edges painted straight onto a QPdfWriter;
// - a handout of 100 steps, one a page, against the same pages with each step's boxes and keys
//   painted straight;
// - a GIF of 30 steps at 800 pixels (goal: under 3 s) against writing the same 30 still frames
//   as PNG through Qt;
// - the peak memory of long exports, drawn and written one step at a time: the handout of the
//   2,000-odd steps of 150 insertions into a green-yellow tree against holding every step's
//   drawing at once (as the exports did before they streamed), and the handout of deleting the
//   257 keys of a heap one by one (over 17,000 steps), its peak against what all its steps'
//   drawings would take together, summed one at a time.
#include "bench_support.h"
#include "pintura_referencia.h"

#include "ambiente.h"
#include "arvoreva.h"
#include "exporta.h"
#include "linha_comando.h"
#include "passos_figuras.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>

namespace {

constexpr int kNos = 30000;

// Reads the status text word by word: the first word of a line is compared with campo plus a
// colon, and on a match the number after it is returned in KiB. A line "VmRSS:   51200 kB" gives
// 51200 for "VmRSS". The result is 0 when the field or the whole file is absent, as on systems
// without /proc.
long Memoria(const char* campo) {
    std::ifstream in("/proc/self/status");
    std::string nome;
    long kib = 0;
    while (in >> nome) {
        if (nome == std::string(campo) + ":") {
            in >> kib;
            return kib;
        }
        // Drops the rest of a line that did not match, so that the next word read is again a field
        // name and not a value.
        in.ignore(1 << 12, '\n');
    }
    return 0;
}

// Writing 5 here makes Linux set VmHWM back to the current resident size. The stream is a
// temporary, closed at the end of the statement, so the reset has reached the kernel before the
// caller reads its baseline.
void ZeraPico() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::unique_ptr<CArvoreVA> Arvore() {
    auto arvore = std::make_unique<CArvoreVA>();
    for (std::int16_t k : bench_support::RandomKeys(kNos))
        arvore->Insere(k);
    return arvore;
}

// The width of 8000 pixels has a counterpart in the page size of BM_Referencia_PdfDireto; change
// the two together.
SOpcoesFigura Opcoes() {
    SOpcoesFigura o;
    o.LarguraCliente = 800;
    o.AlturaCliente = 600;
    o.LarguraDesenho = 8000;
    return o;
}

// Negative until BM_Pdf30000 has run. Each repetition calls that function again and overwrites the
// value, so the closing report shows the last repetition's peak.
double g_picoPdfMiB = -1;

void BM_Pdf30000(benchmark::State& state) {
    CriaAmbiente(nullptr);
    auto arvore = Arvore();
    QTemporaryDir pasta;
    const std::string caminho = QDir(pasta.path()).filePath("a.pdf").toStdString();
    long pico = 0;
    for (auto _ : state) {
        // The peak is reset before the baseline is read. In the other order, or with no reset,
        // VmHWM could still hold a higher peak from building the tree or from an earlier
        // benchmark.
        ZeraPico();
        const long antes = Memoria("VmRSS");
        const SResultadoFigura r = ExportaFigura(*arvore, Opcoes(), EFormatoFigura::Pdf, caminho);
        // An error marks the run as failed and ends the loop at its next check; the rest of this
        // pass still runs.
        if (r.Resultado != EResultadoFigura::Gravado)
            state.SkipWithError(r.Mensagem.c_str());
        pico = std::max(pico, Memoria("VmHWM") - antes);
    }
    g_picoPdfMiB = static_cast<double>(pico) / 1024.0;
    state.counters["pico_MiB"] = g_picoPdfMiB;
}

void BM_Referencia_PdfDireto(benchmark::State& state) {
    CriaAmbiente(nullptr);
    auto arvore = Arvore();
    // The figure returned is dropped. One layout before the loop serves the iterations, which then
    // time the painting and writing alone.
    GravaFigura(*arvore, Opcoes()); // lays the tree out
    std::vector<const CNo*> nos;
    // A preorder walk with its own stack, so a deep tree does not use up the call stack. FilhoDir
    // is pushed first and therefore FilhoEsq's subtree comes off first; null children are pushed
    // too and skipped when popped, which also covers an empty tree.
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
    // A size in pixels does not change with the resolution of the device, unlike one in points.
    fonte.setPixelSize(16);
    fonte.setBold(true);
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        // The writer puts its output into this buffer, so it has to be open before painting
        // starts.
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(96);
        // At 96 dots per inch one unit is one pixel of the drawing: 6000 points / 72 * 96 = 8000
        // pixels wide, and 1200 points give 1600 pixels of height.
        pdf.setPageSize(QPageSize(QSizeF(6000, 1200), QPageSize::Point));
        QPainter p(&pdf);
        p.setFont(fonte);
        PintaReferencia(p, nos);
        // Ending the painter completes the document; the size read before this would leave out
        // what is written at the close.
        p.end();
        benchmark::DoNotOptimize(bytes.size());
    }
}

// The steps of inserting 40 keys into a green-yellow tree of 60, cut to `n`.
std::unique_ptr<CGravador> Passos(std::size_t n) {
    CriaAmbiente(nullptr);
    SVista vista;
    vista.Desenho = RECT{0, 0, 800, 600};
    // The whole signed 16-bit range, so the 800 x 600 drawing lies well inside the visible
    // rectangle.
    vista.Visivel = RECT{-32768, -32768, 32767, 32767};
    auto g = std::make_unique<CGravador>(vista);
    SOpcoesArvore o;
    o.Tipo = "va";
    std::string comando = "inserir";
    // The tree starts with 0, 10, ... 590, written as text with spaces between.
    for (int i = 0; i < 60; ++i)
        o.Chaves += std::to_string(i * 10) + " ";
    // The new keys are 5, 15, ... 395: they fall between keys already there, so none is a
    // duplicate.
    for (int i = 0; i < 40; ++i)
        comando += " " + std::to_string(i * 10 + 5);
    // Messages of the command are collected here and dropped; a command that failed shows in the
    // number of frames recorded.
    std::ostringstream err;
    RodaComando(
        o, comando, *g, err, [&](const CArvoreBinaria& a) { g->Comeca(a); },
        [&](const CArvoreBinaria& a) { g->Termina(a); });
    // Cuts but does not pad: a recording of 130 frames becomes 100 for n = 100, while one of 80
    // stays at 80.
    if (g->Quadros.size() > n)
        g->Quadros.resize(n);
    return g;
}

void BM_Folheto100(benchmark::State& state) {
    auto g = Passos(100);
    // A shorter recording would time a smaller job under the same name. An error set before the
    // loop keeps its body from running at all.
    if (g->Quadros.size() < 100)
        state.SkipWithError("fewer than 100 steps");
    QTemporaryDir pasta;
    const std::string caminho = QDir(pasta.path()).filePath("f.pdf").toStdString();
    SOpcoesPassos o;
    // The time covers the whole export, the file included; each iteration writes over the same
    // path.
    for (auto _ : state)
        if (ExportaPassos(*g, o, caminho).Resultado != EResultadoFigura::Gravado)
            state.SkipWithError("handout not written");
}

void BM_Referencia_Folheto100Direto(benchmark::State& state) {
    auto g = Passos(100);
    QFont fonte(QStringLiteral("Comic Neue"));
    fonte.setPixelSize(16);
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter p(&pdf);
        // The writer starts with its first page open, so newPage is called from the second step
        // on: 100 steps take 99 calls. Calling it for the first step too would leave a blank page
        // in front.
        for (std::size_t i = 0; i < g->Quadros.size(); ++i) {
            if (i > 0)
                pdf.newPage();
            const SQuadro& q = g->Quadros[i];
            p.setFont(QFont());
            p.drawText(QPointF(200, 200), QString::fromStdString(q.Legenda.Texto()));
            // The shift, scale, brush and label font hold for this page alone. Without the save
            // and restore the scale would multiply from page to page: 4, 16, 64.
            p.save();
            p.translate(200, 600);
            p.scale(4, 4);
            p.setFont(fonte);
            for (const SNoGravado& n : q.Nos()) {
                // RECT keeps edges and QRect wants a size: left 10 and right 40 give a width of
                // 30.
                const QRect caixa(n.Caixa.left, n.Caixa.top, n.Caixa.right - n.Caixa.left,
                                  n.Caixa.bottom - n.Caixa.top);
                p.setBrush(Qt::yellow);
                p.drawRect(caixa);
                // A recorded box may have no node behind it; it gets the label 0, so a text is
                // still painted for it.
                p.drawText(caixa, Qt::AlignCenter,
                           QString::number(n.No != nullptr ? n.No->Chave : 0));
            }
            p.restore();
        }
        p.end();
        benchmark::DoNotOptimize(bytes.size());
    }
}

void BM_Gif30(benchmark::State& state) {
    auto g = Passos(30);
    QTemporaryDir pasta;
    const std::string caminho = QDir(pasta.path()).filePath("a.gif").toStdString();
    SOpcoesPassos o;
    o.Formato = EFormatoPassos::Gif;
    o.Largura = 800;
    for (auto _ : state)
        if (ExportaPassos(*g, o, caminho).Resultado != EResultadoFigura::Gravado)
            state.SkipWithError("GIF not written");
}

void BM_Referencia_Png30(benchmark::State& state) {
    auto g = Passos(30);
    // AreaDosPassos returns an optional; value() throws if it is empty instead of going on with a
    // meaningless area.
    const RECT area = AreaDosPassos(*g).value();
    CPinceis pinceis;
    std::vector<QImage> quadros;
    // The images are made before the loop, so the loop times the PNG encoding alone, while
    // BM_Gif30 times everything ExportaPassos does.
    for (int i = 0; i < static_cast<int>(g->Quadros.size()); ++i)
        quadros.push_back(ImagemDoMomento(*g, area, i, i, 1.0, 800,
                                          g->Quadros[static_cast<std::size_t>(i)].Legenda.Texto(),
                                          pinceis));
    for (auto _ : state) {
        for (const QImage& q : quadros) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            q.save(&buffer, "PNG");
            benchmark::DoNotOptimize(bytes.size());
        }
    }
}

// Steps of a command on a tree of `chaves`, recorded as the command line records them.
std::unique_ptr<CGravador> Comando(const char* tipo, const std::string& chaves,
                                   const std::string& comando) {
    CriaAmbiente(nullptr);
    SVista vista;
    vista.Desenho = RECT{0, 0, 800, 600};
    vista.Visivel = RECT{-32768, -32768, 32767, 32767};
    auto g = std::make_unique<CGravador>(vista);
    SOpcoesArvore o;
    o.Tipo = tipo;
    o.Chaves = chaves;
    std::ostringstream err;
    RodaComando(
        o, comando, *g, err, [&](const CArvoreBinaria& a) { g->Comeca(a); },
        [&](const CArvoreBinaria& a) { g->Termina(a); });
    // Returned whole, unlike in Passos, because the long handouts are measured over all the steps
    // recorded.
    return g;
}

std::unique_ptr<CGravador> Insercoes150() {
    // Starting from an empty tree, the keys come in ascending order, so each one is larger than
    // all those before it. BM_FolhetoLongo and its reference both record this command, which makes
    // their peaks comparable.
    std::string comando = "inserir";
    for (int k = 1; k <= 150; ++k)
        comando += " " + std::to_string(k);
    return Comando("va", "", comando);
}

// Negative values mean "not measured"; the closing report tests them before it prints a line.
double g_picoRetidoMiB = -1, g_picoFolhetoLongoMiB = -1, g_picoHeapMiB = -1, g_todosHeapMiB = -1;
std::size_t g_passosHeap = 0, g_passosLongo = 0;

// The handout of `g`, its peak above what was in use before it.
double PicoDoFolheto(const CGravador& g) {
    QTemporaryDir pasta;
    const std::string caminho = QDir(pasta.path()).filePath("f.pdf").toStdString();
    SOpcoesPassos o;
    o.PorPagina = 6;
    ZeraPico();
    // The recording is already in memory here, so it belongs to the baseline and the difference
    // shows what the export adds. For example, 102400 KiB before and a peak of 122880 KiB give 20
    // MiB.
    const long antes = Memoria("VmRSS");
    if (ExportaPassos(g, o, caminho).Resultado != EResultadoFigura::Gravado)
        return -1;
    return static_cast<double>(Memoria("VmHWM") - antes) / 1024.0;
}

void BM_FolhetoLongo(benchmark::State& state) {
    auto g = Insercoes150();
    g_passosLongo = g->Quadros.size();
    double pico = 0;
    for (auto _ : state)
        pico = std::max(pico, PicoDoFolheto(*g));
    g_picoFolhetoLongoMiB = pico;
    state.counters["pico_MiB"] = pico;
}

// What the exports held before they streamed: every step's drawing at once.
void BM_Referencia_TodosOsDesenhos(benchmark::State& state) {
    auto g = Insercoes150();
    double pico = 0;
    for (auto _ : state) {
        ZeraPico();
        const long antes = Memoria("VmRSS");
        {
            // The block frees the figures before the next iteration takes its baseline; kept any
            // longer, they would be counted as memory already in use.
            const RECT area = AreaDosPassos(*g).value();
            CPinceis pinceis;
            std::vector<SFiguraArvore> figuras;
            for (int i = 0; i < static_cast<int>(g->Quadros.size()); ++i)
                figuras.push_back(FiguraDoPasso(*g, i, area, pinceis));
            benchmark::DoNotOptimize(figuras.data());
            pico = std::max(pico, static_cast<double>(Memoria("VmHWM") - antes) / 1024.0);
        }
    }
    g_picoRetidoMiB = pico;
    state.counters["pico_MiB"] = pico;
}

void BM_FolhetoHeap257(benchmark::State& state) {
    // The keys are 3, 6, ... 771, all different, so each deletion names one key of the heap.
    std::vector<int> chaves;
    for (int k = 1; k <= 257; ++k)
        chaves.push_back(k * 3);
    // The seed is fixed, so runs of the same build get the same orders. The one generator goes on
    // into the second shuffle, which gives a deletion order separate from the insertion order.
    std::mt19937 gen(257u);
    std::shuffle(chaves.begin(), chaves.end(), gen);
    std::string lista, comando = "deletar";
    for (int k : chaves)
        lista += std::to_string(k) + " ";
    std::shuffle(chaves.begin(), chaves.end(), gen);
    for (int k : chaves)
        comando += " " + std::to_string(k);
    auto g = Comando("heap", lista, comando);
    g_passosHeap = g->Quadros.size();
    std::size_t todos = 0;
    {
        const std::optional<RECT> area = AreaDosPassos(*g);
        CPinceis pinceis;
        for (int i = 0; i < static_cast<int>(g->Quadros.size()); ++i) {
            // Each figure is released at the end of its pass, so the sum is found without holding
            // them all. This happens before the timed loop and before PicoDoFolheto takes its
            // baseline.
            const SFiguraArvore f = FiguraDoPasso(*g, i, *area, pinceis);
            // Capacity, not size, is what the vector has allocated.
            todos += f.Registros.capacity() * sizeof(DrawRecord);
            // In libstdc++ a string of capacity 15 keeps its characters inside the object, already
            // counted by sizeof(DrawRecord); longer ones add their heap block, so a capacity of 40
            // adds 40 bytes.
            for (const DrawRecord& r : f.Registros)
                todos += r.text.capacity() > 15 ? r.text.capacity() : 0;
        }
    }
    // This sum is in bytes, unlike the KiB of Memoria, hence the division by 1 << 20.
    g_todosHeapMiB = static_cast<double>(todos) / (1 << 20);
    double pico = 0;
    for (auto _ : state)
        pico = std::max(pico, PicoDoFolheto(*g));
    g_picoHeapMiB = pico;
    state.counters["pico_MiB"] = pico;
    state.counters["passos"] = static_cast<double>(g_passosHeap);
}

// A fixed count of one iteration keeps the library from calling the function repeatedly to find a
// count, which would rebuild the tree each time. The three repetitions supply the spread.
BENCHMARK(BM_Referencia_PdfDireto)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Pdf30000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Referencia_Folheto100Direto)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);
BENCHMARK(BM_Folheto100)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Referencia_Png30)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Gif30)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(BM_Referencia_TodosOsDesenhos)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FolhetoLongo)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FolhetoHeap257)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // Set before the application object, which picks its platform plugin when constructed. A value
    // already in the environment is kept; otherwise no display is needed.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    return bench_support::RunWithRatios(argc, argv, [](const bench_support::RatioReporter& r) {
        using R = bench_support::RatioReporter;
        std::printf("Documentos, contra as referências pintadas direto:\n");
        // The names are matched as text with the registered functions, so renaming a benchmark
        // means changing its strings here as well.
        R::PrintLine("PDF de 30 000 nós / PDF direto",
                     r.Ratio("BM_Pdf30000", "BM_Referencia_PdfDireto"), 0);
        R::PrintLine("folheto de 100 passos / páginas diretas",
                     r.Ratio("BM_Folheto100", "BM_Referencia_Folheto100Direto"), 0);
        R::PrintLine("GIF de 30 passos / 30 PNG do Qt", r.Ratio("BM_Gif30", "BM_Referencia_Png30"),
                     0);
        const double pdf = r.Time("BM_Pdf30000");
        if (pdf > 0)
            std::printf("  PDF: %.0f ms [< 2000 ms] %s, pico %.0f MiB [< 100 MiB] %s\n", pdf,
                        pdf < 2000 ? "ok" : "OVER", g_picoPdfMiB,
                        g_picoPdfMiB >= 0 && g_picoPdfMiB < 100 ? "ok" : "OVER");
        // Both peaks are needed, and the retained one must be above zero because it is the
        // divisor: 30 MiB against 600 MiB prints 0.050.
        if (g_picoRetidoMiB > 0 && g_picoFolhetoLongoMiB >= 0)
            std::printf("  folheto de %zu passos: pico %.0f MiB; todos os desenhos retidos: %.0f "
                        "MiB (%.3f)\n",
                        g_passosLongo, g_picoFolhetoLongoMiB, g_picoRetidoMiB,
                        g_picoFolhetoLongoMiB / g_picoRetidoMiB);
        // The sum of the drawings can be zero, in which case the ratio is printed as 0 instead of
        // dividing.
        if (g_picoHeapMiB >= 0)
            std::printf("  folheto de %zu passos (heap, deletar 257): pico %.0f MiB; os desenhos "
                        "somados: %.0f MiB (%.3f)\n",
                        g_passosHeap, g_picoHeapMiB, g_todosHeapMiB,
                        g_todosHeapMiB > 0 ? g_picoHeapMiB / g_todosHeapMiB : 0.0);
        const double gif = r.Time("BM_Gif30");
        if (gif > 0)
            std::printf("  GIF de 30 passos: %.0f ms [< 3000 ms] %s\n", gif,
                        gif < 3000 ? "ok" : "OVER");
    });
}
