// SPDX-License-Identifier: GPL-3.0-or-later

// "Tabela de Códigos": a modeless window beside a prefix-code tree window with one row per
// character (its visible form, count, code, code length), the figures of the text against 8
// bits a character and against its entropy, and the text encoded. It follows its window's tree
// after every command; "Copiar" puts it all on the clipboard as tab-separated text.
#pragma once

#include "codigos.h"

#include <QDialog>

#include <string>

class CMDIFrame;
class CQuelvoArvore;
class QLabel;
class QPlainTextEdit;
class QTableWidget;

// The figures below the table, one "name\tvalue" line each (UTF-8), as shown and as copied.
std::string FigurasDaTabela(const STabelaCodigos& t);
// The whole table as "Copiar" puts it on the clipboard (UTF-8).
std::string TabelaComoTexto(const STabelaCodigos& t);

class CTabelaCodigos : public QDialog {
public:
    CTabelaCodigos(CMDIFrame& Frame, CQuelvoArvore& Janela, QWidget* Pai);

    // Reads the window's tree again; once the window is gone or holds another kind, says so.
    void Atualiza();
    CQuelvoArvore* Janela() const { return janela_; }
    // "Copiar": TabelaComoTexto of the table shown, on the clipboard.
    void Copia() const;
    const STabelaCodigos& Tabela() const { return tabela_; }

private:
    CMDIFrame& frame_;
    CQuelvoArvore* janela_;
    STabelaCodigos tabela_;
    QLabel* aviso_;
    QTableWidget* grade_;
    QLabel* figuras_;
    QPlainTextEdit* bits_;
};

// Every open code table catches up with its window.
void AtualizaTabelasDeCodigos(CMDIFrame& Frame);
// 109: the table of the active window's prefix-code tree, brought forward when it is open.
void MostraTabelaCodigos(CMDIFrame& Frame);
