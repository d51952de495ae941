// SPDX-License-Identifier: GPL-3.0-or-later

// The tree variants against standard containers: the green-yellow tree against
// std::multiset<int16_t> (insertion, and deletion by key, of random 16-bit keys), the linked heap
// against an array heap (std::priority_queue with std::greater: n insertions, then n extractions
// of the minimum), and the prefix-code build of a 999-character text against the same Huffman
// merging done on a std::priority_queue. Each pair runs in alternating rounds (bench_support.h)
// and the median of the rounds' ratios is printed after the run.
#include "arvoreva.h"
#include "bench_support.h"
#include "heap.h"
#include "prefix.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <queue>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace bench_support;

// ---- Linked heap -----------------------------------------------------------------------------

// n insertions, then n extractions of the minimum, each extracted node released.
FazLado LadoHeap(int n) {
    return [=] {
        return Lado([keys = RandomKeys(n)] {
            return Cronometra([&] {
                CHeap h;
                for (std::int16_t k : keys)
                    h.Insere(k);
                long long soma = 0;
                while (CNo* x = h.ExtractMin()) {
                    soma += x->Chave;
                    delete x;
                }
                benchmark::DoNotOptimize(soma);
            });
        });
    };
}

FazLado LadoPriorityQueue(int n) {
    return [=] {
        return Lado([keys = RandomKeys(n)] {
            return Cronometra([&] {
                std::priority_queue<std::int16_t, std::vector<std::int16_t>,
                                    std::greater<std::int16_t>>
                    q;
                for (std::int16_t k : keys)
                    q.push(k);
                long long soma = 0;
                while (!q.empty()) {
                    soma += q.top();
                    q.pop();
                }
                benchmark::DoNotOptimize(soma);
            });
        });
    };
}

// ---- Prefix-code tree ------------------------------------------------------------------------

// A 999-character text of words over a skewed alphabet, accented letters included.
std::string Texto999() {
    // Repeating a letter sets its weight: the literal has 50 characters, 5 of them 'e', so 'e'
    // comes up about once in 10. sizeof also counts the terminating zero, hence 51 - 2 = 49 as the
    // last index; a zero in the text would trigger a build halfway.
    static const char alfabeto[] = "eeeeeaaaaoooosssrrriinnddmmuuttccllppvvggqbfhz\xE9\xE3\xE7 ";
    // The fixed seed gives both prefix benchmarks the same text.
    std::mt19937 gen(999u);
    std::uniform_int_distribution<std::size_t> dist(0, sizeof alfabeto - 2);
    std::string t;
    while (t.size() < 999)
        t += alfabeto[dist(gen)];
    return t;
}

FazLado LadoPrefix() {
    return [] {
        return Lado([texto = Texto999(), p = std::make_shared<CPrefix>()] {
            return Cronometra([&] {
                for (unsigned char c : texto)
                    p->Insere(c);
                p->Insere(0);
                benchmark::DoNotOptimize(p->Raiz);
            });
        });
    };
}

// The same work on standard containers: count, then merge the two lightest subtrees from a
// std::priority_queue into heap-allocated nodes, releasing the previous tree first.
struct NoRef {
    int peso;
    // Character code of a leaf, 0 in a merged node; no leaf can have 0 because the queue is filled
    // from code 1 up.
    int codigo;
    std::unique_ptr<NoRef> esq, dir;
};

FazLado LadoMontaPriorityQueue() {
    return [] {
        return Lado([texto = Texto999(), raiz = std::make_shared<std::unique_ptr<NoRef>>()] {
            return Cronometra([&] {
                raiz->reset();
                std::array<int, 256> freq{};
                for (unsigned char c : texto)
                    ++freq[c];
                auto mais_pesado = [](const NoRef* a, const NoRef* b) { return a->peso > b->peso; };
                std::priority_queue<NoRef*, std::vector<NoRef*>, decltype(mais_pesado)> q(
                    mais_pesado);
                for (int i = 1; i < 256; ++i)
                    if (freq[i] > 0)
                        q.push(new NoRef{freq[i], i, nullptr, nullptr});
                while (q.size() > 1) {
                    NoRef* a = q.top();
                    q.pop();
                    NoRef* b = q.top();
                    q.pop();
                    q.push(new NoRef{a->peso + b->peso, 0, std::unique_ptr<NoRef>(a),
                                     std::unique_ptr<NoRef>(b)});
                }
                if (!q.empty())
                    raiz->reset(q.top());
                benchmark::DoNotOptimize(raiz->get());
            });
        });
    };
}

void Registra() {
    for (int n : {10000, 30000}) {
        const std::string arg = " n=" + std::to_string(n);
        Compara("green-yellow insertion" + arg, 1.2, LadoInsere(n, Nova<CArvoreVA>()),
                LadoInsereMultiset(n));
        Compara("green-yellow deletion" + arg, 1.3, LadoDeleta(n, Nova<CArvoreVA>()),
                LadoDeletaMultiset(n));
        Compara("heap insert+extract" + arg, 1.6, LadoHeap(n), LadoPriorityQueue(n));
    }
    Compara("prefix build (999 chars)", 0, LadoPrefix(), LadoMontaPriorityQueue());
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    Registra();
    return RodaComparacoes(argc, argv, "The tree variants against standard containers:", [] {
        if (const SComparacao* c = Comparacao("prefix build (999 chars)"))
            std::printf("  (%.1f us per prefix-code build)\n", Quantil(c->Nosso, 0.5) * 1e6);
    });
}
