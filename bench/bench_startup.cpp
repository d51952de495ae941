// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up: from process start to the first painted tree window, offscreen, against a bare Qt
// program that opens an MDI frame with one child window. Both quit right after that first paint
// (the program when QUELVO_SAIR_APOS_PRIMEIRA_PINTURA=1), so the time until each process exits
// is its start-up plus its shutdown. Every iteration starts both, in alternating order, so that
// a slow moment of the machine weighs on both alike. After the run it prints the ratio of the
// medians, and the middle half of each program's times; the goal is at most 1.3x.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

#ifndef QUELVO_PROGRAMA
#define QUELVO_PROGRAMA "quelvo"
#endif
#ifndef QUELVO_REFERENCIA
#define QUELVO_REFERENCIA "bare_mdi"
#endif

// The programs: built next to this benchmark, or named by the environment.
std::string Caminho(const char* variavel, const char* padrao) {
    const char* v = std::getenv(variavel);
    return v != nullptr && *v != '\0' ? v : padrao;
}

// The environment of the children: this one's, offscreen, with the quit after the first paint.
std::vector<std::string> AmbienteFilho() {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) == 0 ||
            std::strncmp(*e, "QUELVO_SAIR_APOS_PRIMEIRA_PINTURA=", 34) == 0)
            continue;
        env.emplace_back(*e);
    }
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.emplace_back("QUELVO_SAIR_APOS_PRIMEIRA_PINTURA=1");
    return env;
}

// Starts `programa`, waits until it exits and returns the seconds it ran; negative when it
// could not start, failed, or did not quit within 30 seconds (it is then killed).
double Executa(const std::string& programa) {
    static const std::vector<std::string> env = AmbienteFilho();
    std::vector<char*> envp;
    for (const std::string& s : env)
        envp.push_back(const_cast<char*>(s.c_str()));
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(programa.c_str()), nullptr};

    // What the children print (Qt's notes about the missing runtime folder) is not wanted.
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    posix_spawn_file_actions_addopen(&acoes, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acoes, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto inicio = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, programa.c_str(), &acoes, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&acoes);
    if (rc != 0)
        return -1;
    int status = 0;
    for (;;) {
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid)
            break;
        if (r < 0)
            return -1;
        if (std::chrono::steady_clock::now() - inicio > std::chrono::seconds(30)) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const std::chrono::duration<double> duracao = std::chrono::steady_clock::now() - inicio;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return duracao.count();
}

// The value below which the fraction q of v lies (0.5: the median), between neighbours.
double Quantil(std::vector<double> v, double q) {
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const double pos = q * static_cast<double>(v.size() - 1);
    const std::size_t i = static_cast<std::size_t>(pos);
    const double resto = pos - static_cast<double>(i);
    return i + 1 < v.size() ? v[i] + resto * (v[i + 1] - v[i]) : v[i];
}

double Mediana(const std::vector<double>& v) {
    return Quantil(v, 0.5);
}

std::vector<double> tempoQuelvo;
std::vector<double> tempoQt;

// Each iteration runs both programs; the iteration's time is the program's, the reference's is
// kept beside it.
void BM_PartidaAlternada(benchmark::State& state) {
    const std::string quelvo = Caminho("QUELVO_PROGRAMA", QUELVO_PROGRAMA);
    const std::string qt = Caminho("QUELVO_REFERENCIA", QUELVO_REFERENCIA);
    // One start of each first, so that both find their libraries in the page cache.
    if (Executa(quelvo) < 0 || Executa(qt) < 0) {
        state.SkipWithError("a program did not start, failed or did not quit after its first "
                            "paint");
        return;
    }
    tempoQuelvo.clear();
    tempoQt.clear();
    bool primeiroOPrograma = true;
    for (auto _ : state) {
        double a = 0;
        double b = 0;
        if (primeiroOPrograma) {
            a = Executa(quelvo);
            b = Executa(qt);
        } else {
            b = Executa(qt);
            a = Executa(quelvo);
        }
        primeiroOPrograma = !primeiroOPrograma;
        if (a < 0 || b < 0) {
            state.SkipWithError("a program failed or did not quit after its first paint");
            return;
        }
        tempoQuelvo.push_back(a);
        tempoQt.push_back(b);
        state.SetIterationTime(a);
    }
    state.counters["quelvo_ms"] = Mediana(tempoQuelvo) * 1e3;
    state.counters["qt_puro_ms"] = Mediana(tempoQt) * 1e3;
}
// Forty pairs: on a shared machine twenty left the ratio of the medians wandering by a tenth.
BENCHMARK(BM_PartidaAlternada)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!tempoQuelvo.empty()) {
        const double a = Mediana(tempoQuelvo);
        const double b = Mediana(tempoQt);
        const double razao = a / b;
        std::printf("\nstart-up to the first painted tree window (median of %zu, alternating):\n"
                    "  quelvo %.1f ms, bare Qt MDI %.1f ms: %.2fx  [<= 1.3x] %s\n"
                    "  middle half: quelvo %.1f-%.1f ms, bare Qt MDI %.1f-%.1f ms\n",
                    tempoQuelvo.size(), a * 1e3, b * 1e3, razao, razao <= 1.3 ? "ok" : "OVER",
                    Quantil(tempoQuelvo, 0.25) * 1e3, Quantil(tempoQuelvo, 0.75) * 1e3,
                    Quantil(tempoQt, 0.25) * 1e3, Quantil(tempoQt, 0.75) * 1e3);
    }
    return 0;
}
