// SPDX-License-Identifier: GPL-3.0-or-later

#include "style.h"

#include <QApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOption>
#include <QTransform>

#include <cmath>

namespace {

// Logical rows of a band at device pixel ratio `ratio`: as many as fit in a band's device rows
// and make a whole number of device rows, so every band starts on a device row; 0 when the
// ratio allows none.
int BandHeight(qreal ratio) {
    const int deviceRows = ratio == 1.0 ? BandedScrollBarStyle::kBandRows
                                        : BandedScrollBarStyle::kScaledBandRows;
    for (int rows = static_cast<int>(deviceRows / ratio); rows > 0; --rows) {
        const qreal device = rows * ratio;
        if (std::abs(device - std::round(device)) < 1e-6)
            return rows;
    }
    return 0;
}

// The device pixels of one logical pixel where `painter` draws straight onto a raster image
// without rotation, opacity or another composition mode; 0 elsewhere, where only the base
// style's own painting gives the base style's pixels. (The device's own ratio is not what
// counts: a widget rendered into an image of another ratio is scaled by the painter.)
qreal RasterScale(const QPainter* painter) {
    if (painter == nullptr || painter->paintEngine() == nullptr ||
        painter->paintEngine()->type() != QPaintEngine::Raster || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return 0;
    const QTransform& t = painter->deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m22() <= 0)
        return 0;
    return t.m22();
}

} // namespace

void BandedScrollBarStyle::drawComplexControl(ComplexControl control,
                                              const QStyleOptionComplex* option, QPainter* painter,
                                              const QWidget* widget) const {
    const qreal ratio = control == CC_ScrollBar ? RasterScale(painter) : 0;
    const int band = ratio > 0 ? BandHeight(ratio) : 0;
    if (band == 0 || option == nullptr || option->rect.height() <= band) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect& all = option->rect;
    QImage strip(static_cast<int>(std::ceil(all.width() * ratio)),
                 static_cast<int>(std::round(band * ratio)), QImage::Format_ARGB32_Premultiplied);
    if (strip.isNull()) { // a bar without width: nothing to band
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    strip.setDevicePixelRatio(ratio);
    for (int top = all.top(); top <= all.bottom(); top += band) {
        strip.fill(Qt::transparent);
        {
            QPainter bandPainter(&strip);
            bandPainter.setRenderHints(painter->renderHints());
            bandPainter.translate(-all.left(), -top);
            QProxyStyle::drawComplexControl(control, option, &bandPainter, widget);
        }
        painter->drawImage(QPoint(all.left(), top), strip);
    }
}

void InstallApplicationStyle() {
    if (dynamic_cast<BandedScrollBarStyle*>(QApplication::style()) != nullptr)
        return;
    // Without a base the proxy takes the desktop's style, as the application would; the
    // application owns the style from here on.
    QApplication::setStyle(new BandedScrollBarStyle);
}
