// SPDX-License-Identifier: GPL-3.0-or-later

#include "ladrilhos.h"

#include "mdiframe.h"
#include "widgets.h"

#include <QApplication>
#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace {

RECT Retangulo(int l, int t, int r, int b) {
    auto w16 = [](int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); };
    return RECT{w16(l), w16(t), w16(r), w16(b)};
}

bool Igual(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool Vazio(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

long long Tamanho(const RECT& r) {
    return Vazio(r) ? 0 : static_cast<long long>(r.right - r.left) * (r.bottom - r.top);
}

bool Tocam(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Less than this left free beside the floating windows, and the tiles would be too small to
// read: they take the whole area, as before.
bool Basta(const RECT& livre, const RECT& area) {
    return livre.right - livre.left >= 240 && livre.bottom - livre.top >= 160 &&
           4 * Tamanho(livre) >= Tamanho(area);
}

// The columns of the grid that fits `n` windows best in w x h, and how well (0: not at all): the
// area of a tile, less as its shape strays from 4:3, the shape of a window a tree fills.
std::pair<int, double> Grade(int w, int h, int n) {
    std::pair<int, double> melhor{1, 0.0};
    for (int colunas = 1; colunas <= n; ++colunas) {
        const int linhas = (n + colunas - 1) / colunas;
        const int tw = w / colunas;
        const int th = h / linhas;
        if (tw <= 0 || th <= 0)
            continue;
        const double forma = static_cast<double>(3 * tw) / (4 * th);
        const double nota = static_cast<double>(tw) * th * std::min(forma, 1.0 / forma);
        if (nota > melhor.second)
            melhor = {colunas, nota};
    }
    return melhor;
}

} // namespace

RECT AreaLivre(const RECT& area, const std::vector<RECT>& cobertas, int n) {
    std::vector<RECT> dentro;
    for (const RECT& c : cobertas) {
        const RECT d = Retangulo(std::max(c.left, area.left), std::max(c.top, area.top),
                                 std::min(c.right, area.right), std::min(c.bottom, area.bottom));
        if (!Vazio(d))
            dentro.push_back(d);
    }
    if (dentro.empty())
        return area;
    // Each side of a free rectangle worth having lies on the area's side or on a covered
    // rectangle's opposite side: with a handful of floating windows every choice can be tried.
    std::vector<int> esquerdas{area.left}, direitas{area.right}, topos{area.top},
        bases{area.bottom};
    for (const RECT& d : dentro) {
        esquerdas.push_back(d.right);
        direitas.push_back(d.left);
        topos.push_back(d.bottom);
        bases.push_back(d.top);
    }
    RECT melhor = Retangulo(area.left, area.top, area.left, area.top);
    double nota = 0.0;
    for (int l : esquerdas)
        for (int r : direitas)
            for (int t : topos)
                for (int b : bases) {
                    const RECT c = Retangulo(l, t, r, b);
                    if (Vazio(c) || std::any_of(dentro.begin(), dentro.end(),
                                                [&c](const RECT& d) { return Tocam(c, d); }))
                        continue;
                    const double esta = Grade(r - l, b - t, std::max(n, 1)).second;
                    if (esta > nota) {
                        nota = esta;
                        melhor = c;
                    }
                }
    return melhor;
}

std::vector<RECT> Ladrilhos(const RECT& livre, int n) {
    std::vector<RECT> out;
    if (n <= 0 || Vazio(livre))
        return out;
    const int w = livre.right - livre.left;
    const int h = livre.bottom - livre.top;
    const int colunas = Grade(w, h, n).first;
    const int linhas = (n + colunas - 1) / colunas;
    // The windows spread over the rows as evenly as they go, the longer rows first.
    for (int linha = 0; linha < linhas; ++linha) {
        const int nestaLinha = n / linhas + (linha < n % linhas ? 1 : 0);
        const int topo = livre.top + h * linha / linhas;
        const int base = livre.top + h * (linha + 1) / linhas;
        for (int c = 0; c < nestaLinha; ++c)
            out.push_back(Retangulo(livre.left + w * c / nestaLinha, topo,
                                    livre.left + w * (c + 1) / nestaLinha, base));
    }
    return out;
}

void LadrilhaNoLivre(CMDIFrame& frame) {
    QWidget* topo = TopWidgetOf(frame.HWindow);
    auto* area = topo != nullptr ? topo->findChild<QMdiArea*>() : nullptr;
    if (area == nullptr) {
        frame.TileChildren();
        return;
    }
    QList<QMdiSubWindow*> janelas;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder))
        if (!sub->isMinimized() && !sub->isHidden())
            janelas.push_back(sub);
    QWidget* vista = area->viewport();
    const RECT todo = Retangulo(0, 0, vista->width(), vista->height());
    // The frame's floating windows on screen, in the area's coordinates.
    std::vector<RECT> cobertas;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == topo || !w->isVisible() || w->windowType() != Qt::Tool ||
            w->parentWidget() == nullptr || w->parentWidget()->window() != topo)
            continue;
        const QRect g = w->frameGeometry();
        const QPoint canto = vista->mapFromGlobal(g.topLeft());
        cobertas.push_back(
            Retangulo(canto.x(), canto.y(), canto.x() + g.width(), canto.y() + g.height()));
    }
    const RECT livre = AreaLivre(todo, cobertas, static_cast<int>(janelas.size()));
    if (Igual(livre, todo) || !Basta(livre, todo) || janelas.isEmpty()) {
        frame.TileChildren();
        return;
    }
    const std::vector<RECT> lugares = Ladrilhos(livre, static_cast<int>(janelas.size()));
    for (int i = 0; i < janelas.size(); ++i) {
        QMdiSubWindow* sub = janelas[i];
        if (sub->isMaximized())
            sub->showNormal();
        const RECT& r = lugares[static_cast<std::size_t>(i)];
        sub->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
}
