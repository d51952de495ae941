// SPDX-License-Identifier: GPL-3.0-or-later

// The menu "Exercícios" on the main frame: "Novo Exercício ...", "Abrir Código ...", "Folha para
// Imprimir ...". A feature (CExercicios) put in the program by shell/programa.cpp.
#pragma once

#include "exercicio.h"
#include "extensao.h"
#include "folha.h"
#include "janela_exercicio.h"

#include <QPointer>

#include <map>
#include <optional>
#include <string>

class CMDIFrame;
class CQuelvoArvore;
class CJanelaExercicio;
class QWidget;

// Gives the frame the three commands of the menu.
void InstalaExercicios(CMDIFrame& frame);
// Opens the exercise AbreNoInicio named, from the event loop once the frame is up.
void AbreExercicioDoInicio(CMDIFrame& frame);
// The code of the exercise to open at start ("quelvo --exercicio CODIGO"); empty: none.
void AbreNoInicio(const std::string& codigo);

// The dialog "Novo Exercício": the kind, the type (those that apply to the kind), the difficulty.
// The code with a fresh seed, or nullopt when cancelled.
std::optional<SCodigoExercicio> PedeNovoExercicio(QWidget* pai);
// The dialog "Folha para Imprimir": kinds, types, how many, the difficulty and a title.
std::optional<SPedidoFolha> PedeFolha(QWidget* pai);

// The exercise window of the code over the frame, shown.
CJanelaExercicio* AbreExercicio(CMDIFrame& frame, const SCodigoExercicio& codigo);
// "Abrir Código": the exercise of the text, or the reason in a message box (nothing opened).
CJanelaExercicio* AbreCodigo(CMDIFrame& frame, const std::string& texto);
// Writes the sheet and its key (or the JSON) to `caminho`; a failure is told in a message box
// naming the file. True when written.
bool GravaFolhaDoQuadro(CMDIFrame& frame, const SPedidoFolha& pedido, const std::string& caminho);

// The feature as the program plugs it in: the commands when the frame opens, the exercise
// named at start once the frame is set up, and the exercise mode of the tree windows an
// exercise is shown in: their clicks and paints go to the exercise, and the tree commands that
// would spoil it are refused with a line on the status bar.
class CExercicios : public CExtensao {
public:
    void FrameAberto(CMDIFrame& frame) override {
        frame_ = &frame;
        InstalaExercicios(frame);
    }
    void FrameMontado(CMDIFrame& frame) override { AbreExercicioDoInicio(frame); }
    void JanelaDestruida(CQuelvoArvore& janela) override;
    bool PintaNoLugar(CQuelvoArvore& janela, HDC DC) override;
    void PintaPorCima(CQuelvoArvore& janela, HDC DC) override;
    bool Clique(CQuelvoArvore& janela, int x, int y) override;
    bool Recusa(CQuelvoArvore& janela, unsigned id, std::string& motivo) override;
    bool EscondeRegras(const CQuelvoArvore& janela) const override {
        return ExercicioDe(janela) != nullptr;
    }
    void DifusaoComeca(CMDIFrame& frame, const char* texto,
                       std::vector<CQuelvoArvore*>& janelas) override;

    // The exercise shown in `janela`, or null: the window is not in exercise mode.
    CJanelaExercicio* ExercicioDe(const CQuelvoArvore& janela) const;
    // Puts `janela` in exercise mode with the exercise of the code; the band it shows.
    CJanelaExercicio* Abre(CQuelvoArvore& janela, const SCodigoExercicio& codigo);

private:
    // The features catch up with a window entering or leaving the mode.
    void ModoMudou();

    CMDIFrame* frame_ = nullptr;
    std::map<const CQuelvoArvore*, QPointer<CJanelaExercicio>> exercicios_;
};
