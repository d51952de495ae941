// SPDX-License-Identifier: GPL-3.0-or-later

// Printable sheets: the exercises a teacher asks for, as two A4 PDFs (the sheet with a numbered
// question and its figure per exercise, and the answer key with the same numbers, the answers
// and the codes) or as JSON data for a course site. The figures are the export's drawing.
#pragma once

#include "exercicio.h"

#include <cstdint>
#include <string>
#include <vector>

struct SPedidoFolha {
    std::vector<ETipoArvore> Arvores{ETipoArvore::Binaria};
    std::vector<ETipoExercicio> Tipos; // empty: every type that applies to the kinds
    int Quantidade = 8;                // 1 .. MaximoDeExercicios
    EDificuldade Dificuldade = EDificuldade::Medio;
    std::uint32_t Semente = 1;
    std::string Titulo = "Exercícios";
};
constexpr int MaximoDeExercicios = 30;

// The exercises of the sheet: the (kind, type) pairs that apply, taken in turn, each with its own
// seed drawn from the sheet's seed. Empty, with the reason in Portuguese in `erro`, when the
// count is out of range or no type applies to the kinds.
std::vector<SExercicio> ExerciciosDaFolha(const SPedidoFolha& pedido, std::string& erro);

// The exercises and their answers as JSON (UTF-8); the format is in the help page.
std::string JsonDaFolha(const std::vector<SExercicio>& exercicios, const std::string& titulo);

// The name of the answer key beside a sheet: "prova.pdf" -> "prova-gabarito.pdf".
std::string NomeDoGabarito(const std::string& caminho);

// The sheet (gabarito false) or its answer key as a PDF document. The colour scheme must exist.
std::string PdfDaFolha(const std::vector<SExercicio>& exercicios, const std::string& titulo,
                       bool gabarito);

// Writes the sheet to `caminho` and the key beside it (NomeDoGabarito), or with a ".json" name
// the data, each file through the checked writer (whole or not at all). False, with the
// Portuguese message naming the file, when one cannot be written.
bool GravaFolha(const std::vector<SExercicio>& exercicios, const std::string& titulo,
                const std::string& caminho, std::string& mensagem);
