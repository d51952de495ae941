// SPDX-License-Identifier: GPL-3.0-or-later

// The application's style: the desktop's own, with tall scroll bars painted on this thread.
#pragma once

#include <QProxyStyle>

// Qt's raster engine hands a gradient fill of 96 rows or more to a pool of new threads, whose
// start costs far more than filling the sixteen-pixel strip of a scroll bar. This style paints
// a taller scroll bar band by band: each band of fewer device rows is drawn by the base style
// into a small image, and the image onto the painter. Where that would not give the base
// style's pixels (another paint engine, opacity, a composition mode) the base style paints.
class BandedScrollBarStyle : public QProxyStyle {
public:
    // Device rows of one band, under the 96 spans that start the threads: a one-pixel line is
    // one span a row, but at a device pixel ratio above 1 a rectangle's outline is filled as
    // a shape, two spans a row.
    static constexpr int kBandRows = 64;
    static constexpr int kScaledBandRows = 40;

    using QProxyStyle::QProxyStyle;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
};

// Makes the application draw with the desktop's style through BandedScrollBarStyle, once.
void InstallApplicationStyle();
