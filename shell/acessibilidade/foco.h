// SPDX-License-Identifier: GPL-3.0-or-later

// Tab and Shift+Tab across the frame's own windows, which Qt's focus chain does not join (each
// floating window is a window of its own): the entry field of "Entrada de Dados", each tree
// window, the "Passo a Passo" panel and its code pane, and the rules on the status bar, then
// round again; only those on screen. The stop that has the focus shows it: the tree window draws
// its own frame, the others get one over their edge. Enter or Space on the rules marks the
// first node that breaks one, as a click on them does; the code pane's keys are the panel's.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class CMDIFrame;
class CQuelvoArvore;
class QWidget;

class CCicloDeFoco : public QObject {
public:
    // `superficie` gives the widget of a tree window that holds its focus.
    CCicloDeFoco(CMDIFrame& frame, std::function<QWidget*(const CQuelvoArvore&)> superficie);
    ~CCicloDeFoco() override;

    // The stops in Tab order, those on screen now.
    std::vector<QWidget*> Paradas() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The stop that holds `w` (itself or one of its children); null when none does.
    QWidget* ParadaDe(const QWidget* w) const;
    // The focus to the next stop after `de` (before it with `paraTras`).
    void Avanca(QWidget* de, bool paraTras);
    // The frame over the focused stop, when it is one that draws none of its own.
    void MostraMoldura(QWidget* focado);

    CMDIFrame& Frame;
    std::function<QWidget*(const CQuelvoArvore&)> SuperficieDe;
    QPointer<QWidget> Moldura;
    QPointer<QWidget> Emoldurado;
};

// The objectName the rules' label on the status bar goes by (barra_regras.cpp gives it), for the
// cycle to find it.
inline constexpr const char* NomeDaBarraDeRegras = "BarraDeRegras";
