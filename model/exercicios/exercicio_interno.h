// SPDX-License-Identifier: GPL-3.0-or-later

// What the exercise types share inside the library.
#pragma once

#include "exercicio.h"
#include "regras.h"
#include "traduzivel.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace exercicio {

// An exercise's text (marked with QT_TRANSLATE_NOOP in the context "Exercicios") in the language
// installed, its places %1, %2, ... filled.
inline std::string Tx(const char* modelo, std::initializer_list<std::string> valores = {}) {
    return TraduzidaCom("Exercicios", modelo, valores);
}

// The seed's numbers, the same on every machine: std::mt19937 is fixed by the standard, and the
// reductions below are our own (the standard's distributions may differ between libraries).
class CSorteio {
public:
    explicit CSorteio(std::uint32_t semente) : g_(semente) {}
    // 0 .. n - 1, for n >= 1.
    int Ate(int n) { return static_cast<int>(g_() % static_cast<std::uint32_t>(n)); }
    int Entre(int minimo, int maximo) { return minimo + Ate(maximo - minimo + 1); }
    // n distinct keys from 1 .. maior, in random order.
    std::vector<int> Chaves(int n, int maior = 99);

private:
    std::mt19937 g_;
};

// How many nodes (keys for the B-tree) an exercise of the difficulty has.
int NosDoExercicio(CSorteio& s, EDificuldade d);

// The node holding the key, in pre-order; null when none. Binary kinds only.
CNo* NoDaChave(CNo* raiz, int chave);
// The nodes in pre-order, iteratively.
std::vector<CNo*> PreOrdem(CNo* raiz);

std::string Lista(const std::vector<int>& chaves); // "3, 5, 9"
// "1 movimento", "3 movimentos", "0 movimentos".
std::string Quantos(long long n, const char* um, const char* varios);

// "Certo: explicação." or "Errado: explicação.", in the language installed.
std::string Veredito(bool certa, const std::string& explicacao);
// "a regra "Nome" falha no nó 12 (detalhe)", in the language installed.
std::string FalhaDaRegra(const SRegra& regra);

void GeraPinte(CSorteio& s, SExercicio& e);
void MontaPinte(SExercicio& e);
SCorrecao CorrigePinte(const SExercicio& e, const SResposta& r);
std::string RespostaPinte(const SExercicio& e);

void GeraOnde(CSorteio& s, SExercicio& e);
void MontaOnde(SExercicio& e);
SCorrecao CorrigeOnde(const SExercicio& e, const SResposta& r);
std::string RespostaOnde(const SExercicio& e);

void GeraPercurso(CSorteio& s, SExercicio& e);
void MontaPercurso(SExercicio& e);
SCorrecao CorrigePercurso(const SExercicio& e, const SResposta& r);
std::string RespostaPercurso(const SExercicio& e);

void GeraProximo(CSorteio& s, SExercicio& e);
void MontaProximo(SExercicio& e, int passo, std::uint32_t mistura);
SCorrecao CorrigeProximo(const SExercicio& e, const SResposta& r);
std::string RespostaProximo(const SExercicio& e);

void GeraSobe(CSorteio& s, SExercicio& e);
void MontaSobe(SExercicio& e);
SCorrecao CorrigeSobe(const SExercicio& e, const SResposta& r);

void GeraConserte(CSorteio& s, SExercicio& e);
void MontaConserte(SExercicio& e);
SCorrecao CorrigeConserte(const SExercicio& e, const SResposta& r);
std::string RespostaConserte(const SExercicio& e);

void GeraEmpresta(CSorteio& s, SExercicio& e);
void MontaEmpresta(SExercicio& e);
SCorrecao CorrigeEmpresta(const SExercicio& e, const SResposta& r);

// A short text of a few letters, each a few times, in Chaves (its codes) and one of its letters
// in Chave.
void SorteiaTexto(CSorteio& s, SExercicio& e);
void GeraCodigo(CSorteio& s, SExercicio& e);
void MontaCodigo(SExercicio& e);
SCorrecao CorrigeCodigo(const SExercicio& e, const SResposta& r);

void GeraUna(CSorteio& s, SExercicio& e);
void MontaUna(SExercicio& e);
SCorrecao CorrigeUna(const SExercicio& e, const SResposta& r);
std::string RespostaUna(const SExercicio& e);

// "Extraia o mínimo" and "Insira K".
void GeraTrocas(CSorteio& s, SExercicio& e);
void MontaTrocas(SExercicio& e);
SCorrecao CorrigeTrocas(const SExercicio& e, const SResposta& r);
std::string RespostaTrocas(const SExercicio& e);

} // namespace exercicio
