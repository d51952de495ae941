// SPDX-License-Identifier: GPL-3.0-or-later

// Sessions, a feature of the frame: every open tree window with its exact tree saved to a file
// and brought back ("Salvar Sessão", "Abrir Sessão"), and the question on closing the frame
// while trees have changed since they were last saved. The file's format is shell/estado/sessao.h.
#pragma once

#include "extensao.h"

#include <QString>

class CMDIFrame;

class CSessoes : public CExtensao {
public:
    explicit CSessoes(CMDIFrame& frame);

    // Opening replaces the open windows; a file this version cannot read is refused whole
    // with the reason. False, after saying why, when nothing was written or read.
    bool SalvaSessao(const QString& arquivo);
    bool AbreSessao(const QString& arquivo);
    // Some tree changed since the session was last saved (or since the start).
    bool ArvoresMudaram() const;
    // Closing with changed trees asks whether to save them first.
    bool PodeFechar(CMDIFrame& frame) override;

private:
    // 226, 227: the file dialogs, starting in the folder last used.
    void TrataSalvaSessao();
    void TrataAbreSessao();

    CMDIFrame& Frame;
};

// The frame's sessions; null when the frame has no such feature.
CSessoes* SessoesDe(const CMDIFrame& frame);
