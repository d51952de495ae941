// SPDX-License-Identifier: GPL-3.0-or-later

// "Em Todas as Janelas" as one act: which windows a broadcast of the entry text reaches, and
// "Desfazer Em Todas as Janelas", which takes the last broadcast back in every window it
// changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CMDIFrame;
class CQuelvoArvore;

// One broadcast's step in each window it changed.
struct SDifusao {
    std::vector<std::pair<CQuelvoArvore*, std::uint64_t>> Passos;
};

// Of `janelas`, in their order, the ones a broadcast of `texto` reaches: all of them, less the
// prefix-code windows when the text is keys only (one key or more, every piece a number) and a
// window of another kind is open, for a code tree would be rebuilt from the digits. *deFora is
// set to how many were left out.
std::vector<CQuelvoArvore*> JanelasDaDifusao(std::vector<CQuelvoArvore*> janelas, const char* texto,
                                             int* deFora);
// The status bar's line for them (Windows-1252).
std::string AvisoDeFora(int deFora);

// Around one broadcast: notes the last undo step of each window before, and when Termina is
// called, the windows that took a new step, as the broadcast that can be undone everywhere
// (kept in `difusoes`, the last one last).
class CDifusao {
public:
    CDifusao(CMDIFrame& frame, std::vector<SDifusao>& difusoes,
             const std::vector<CQuelvoArvore*>& janelas);
    void Termina();

private:
    CMDIFrame& Frame;
    std::vector<SDifusao>& Difusoes;
    std::vector<std::pair<CQuelvoArvore*, std::uint64_t>> Antes;
};

// Some window open still has, as its last step, the step of the last broadcast.
bool PodeDesfazerDifusao(const CMDIFrame& frame, const std::vector<SDifusao>& difusoes);
// Undoes that step in each such window; the broadcast before it comes next.
void DesfazDifusao(CMDIFrame& frame, std::vector<SDifusao>& difusoes);
