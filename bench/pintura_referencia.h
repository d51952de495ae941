// SPDX-License-Identifier: GPL-3.0-or-later

// The reference of the export benchmarks: the same boxes, shadows, keys and edges the program
// draws, painted straight through a QPainter (what the export would cost with no drawing surface
// and no recording in between).
#pragma once

#include "arvobina.h"

#include <QPainter>
#include <QRect>
#include <QString>

#include <vector>

inline void PintaReferencia(QPainter& p, const std::vector<const CNo*>& nos) {
    for (const CNo* x : nos) {
        const QRect caixa(x->Coord.Coluna - 15, x->Coord.Linha - 10, 30, 20);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRect(caixa.translated(3, 3));
        p.setPen(Qt::black);
        p.setBrush(Qt::yellow);
        p.drawRect(caixa.adjusted(0, 0, -1, -1));
        const QString chave = QString::number(x->Chave);
        p.drawText(caixa.translated(1, 1), Qt::AlignCenter, chave);
        p.setPen(Qt::red);
        p.drawText(caixa, Qt::AlignCenter, chave);
        if (x->Pai != nullptr) {
            p.setPen(Qt::black);
            p.drawLine(x->Pai->Coord.Coluna, x->Pai->Coord.Linha + 10, x->Coord.Coluna,
                       x->Coord.Linha - 10);
        }
    }
}
