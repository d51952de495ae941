// SPDX-License-Identifier: GPL-3.0-or-later

// Rectangles and lines, written straight into the image's pixels where whole device pixels stand
// for whole logical ones, through the painter otherwise.
#include "gdi_interno.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

using namespace gdi_detail;

namespace {

// Fills the device pixels of `r` that lie in `clip` with `colour`, straight into a 32-bit image.
void FillDevice(QImage* image, const QRect& r, const QRect& clip, QRgb colour) {
    // Clipping comes before any pointer is formed: d.left() and d.top() index straight into
    // memory, so a negative corner would write outside the image. A 5 by 3 rectangle at (-2, 0)
    // shrinks to 3 by 3 at (0, 0).
    const QRect d = r & clip;
    if (d.isEmpty())
        return;
    uchar* bits = image->bits(); // one detach check for the whole block
    const qsizetype stride = image->bytesPerLine();
    for (int y = d.top(); y <= d.bottom(); ++y) {
        // The stride counts bytes, so it is added to the byte pointer before the cast to pixels.
        auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
        FillPixels(row + d.left(), d.width(), colour);
    }
}

} // namespace

namespace gdi_detail {

// One-pixel line from (x0, y0) to (x1, y1), in the painter's coordinates, end point excluded.
// Off ratio 1 each pixel of the line is its block of device pixels.
void PlotLine(QImage* image, int x0, int y0, int x1, int y1, QRgb colour) {
    if (image == nullptr || image->isNull())
        return;
    const qreal ratio = image->devicePixelRatio();
    if (ratio != 1.0) {
        const QRect bounds = image->rect();
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        // Integer error stepping, with dy held negative. From (0, 0) to (3, 1), err starts at 2
        // and the loop plots (0, 0), (1, 0) and (2, 1), then stops on reaching (3, 1) without
        // plotting it.
        int err = dx + dy;
        while (x0 != x1 || y0 != y1) {
            // A pixel wholly outside the image gives an empty block, so the loops below do nothing
            // while the stepping goes on.
            const QRect block = ToDevice(QRect(x0, y0, 1, 1), ratio) & bounds;
            for (int y = block.top(); y <= block.bottom(); ++y)
                for (int x = block.left(); x <= block.right(); ++x)
                    image->setPixel(x, y, colour);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
        return;
    }
    const int w = image->width();
    const int h = image->height();
    // At 32 bits a pixel is one QRgb and can be stored directly; other depths need setPixel to
    // convert the colour.
    const bool fast = image->depth() == 32;
    uchar* bits = fast ? image->bits() : nullptr;
    const qsizetype bpl = image->bytesPerLine();
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
        // Tested pixel by pixel instead of cutting the ends: moving the start point would change
        // err and so shift the steps that are visible.
        if (x0 >= 0 && x0 < w && y0 >= 0 && y0 < h) {
            if (fast)
                reinterpret_cast<QRgb*>(bits + y0 * bpl)[x0] = colour;
            else
                image->setPixel(x0, y0, colour);
        }
        // Taken once, before err changes, so both tests judge the same error and a diagonal step
        // can move x and y in one turn.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

} // namespace gdi_detail

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    if (dc == nullptr)
        return FALSE;
    // Recorded before the corners are swapped and the size is tested, so the record keeps the
    // caller's coordinates even for a rectangle off the image.
    if (dc->recording)
        Record(dc, DrawOp::Rectangle, left, top, right, bottom);
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    const HPEN pen = dc->pen;
    const bool outlined = pen->style != PS_NULL;
    const int x = Dispositivo(left, dc->orgX);
    const int y = DispositivoY(top, dc->orgY);
    // Without an outline the platform fills one pixel less in each direction.
    const int w = right - left - (outlined ? 0 : 1);
    // The right and bottom edges are excluded: 10 to 20 is 10 pixels with an outline and 9
    // without. An empty or invisible result still returns TRUE.
    const int h = bottom - top - (outlined ? 0 : 1);
    if (w <= 0 || h <= 0 || !TouchesImage(dc, QRect(x, y, w, h)))
        return TRUE;
    // Asked for even when the pixels are then written directly; a null painter leaves both paths
    // undrawn.
    QPainter* p = Painter(dc);
    if (p == nullptr)
        return TRUE;
    const qreal ratio = Ratio(dc);
    // A ratio such as 1.5 has no whole block of device pixels for each logical one, so it goes to
    // the painter.
    if (dc->image->depth() == 32 && ratio == std::floor(ratio) && ratio >= 1) {
        // Whole device pixels for whole logical ones: written straight, as QPainter would.
        const QRect bounds = dc->image->rect();
        const QRgb fill = ToQRgb(dc->brush->color);
        if (!outlined) {
            FillDevice(dc->image, ToDevice(QRect(x, y, w, h), ratio), bounds, fill);
        } else {
            // A pen of width 0 still draws one pixel.
            const int t = std::max(1, pen->width);
            const QRgb line = ToQRgb(pen->color);
            // With no room left between opposite edges the outline covers everything: t = 2 and w
            // = 4 leaves no interior column.
            if (w <= 2 * t || h <= 2 * t) {
                FillDevice(dc->image, ToDevice(QRect(x, y, w, h), ratio), bounds, line);
            } else {
                // Interior and four bands tile the rectangle without overlap. For 10 by 6 with t =
                // 1: 32 pixels inside, 10 each for top and bottom, 4 each for the sides, 60 in
                // all.
                FillDevice(dc->image, ToDevice(QRect(x + t, y + t, w - 2 * t, h - 2 * t), ratio),
                           bounds, fill);
                FillDevice(dc->image, ToDevice(QRect(x, y, w, t), ratio), bounds, line);
                FillDevice(dc->image, ToDevice(QRect(x, y + h - t, w, t), ratio), bounds, line);
                FillDevice(dc->image, ToDevice(QRect(x, y + t, t, h - 2 * t), ratio), bounds, line);
                FillDevice(dc->image, ToDevice(QRect(x + w - t, y + t, t, h - 2 * t), ratio),
                           bounds, line);
            }
        }
        // Given in logical pixels, like the rectangles before ToDevice.
        Damage(dc, QRect(x, y, w, h));
        return TRUE;
    }
    const QColor fill = ToQColor(dc->brush->color);
    if (!outlined) {
        p->fillRect(x, y, w, h, fill);
    } else {
        // The outline lies inside the rectangle, pen width pixels thick.
        const int t = std::max(1, pen->width);
        const QColor line = ToQColor(pen->color);
        if (w <= 2 * t || h <= 2 * t) {
            p->fillRect(x, y, w, h, line);
        } else {
            p->fillRect(x + t, y + t, w - 2 * t, h - 2 * t, fill);
            p->fillRect(x, y, w, t, line);
            p->fillRect(x, y + h - t, w, t, line);
            p->fillRect(x, y + t, t, h - 2 * t, line);
            p->fillRect(x + w - t, y + t, t, h - 2 * t, line);
        }
    }
    Damage(dc, QRect(x, y, w, h));
    return TRUE;
}

POINT MoveTo(HDC dc, int x, int y) {
    if (dc == nullptr)
        return {};
    // Only the returned column is narrowed to 16 bits; curX keeps the full value. A stored 70000
    // comes back as 4464.
    const POINT previous{static_cast<std::int16_t>(dc->curX), dc->curY};
    dc->curX = x;
    dc->curY = y;
    return previous;
}

BOOL LineTo(HDC dc, int x, int y) {
    if (dc == nullptr)
        return FALSE;
    // Must come before curX and curY change, since the record takes the line's start from them.
    if (dc->recording)
        Record(dc, DrawOp::Line, dc->curX, dc->curY, x, y);
    const int x0 = Dispositivo(dc->curX, dc->orgX);
    const int y0 = DispositivoY(dc->curY, dc->orgY);
    const int x1 = Dispositivo(x, dc->orgX);
    const int y1 = DispositivoY(y, dc->orgY);
    // The position advances even when nothing is drawn below, so that the next LineTo of a chain
    // starts at the right point.
    dc->curX = x;
    dc->curY = y;
    const HPEN pen = dc->pen;
    if (pen->style == PS_NULL || (x0 == x1 && y0 == y1))
        return TRUE;
    // A generous box around the line, used both for the visibility test and as the damage. From
    // (10, 10) to (20, 10) with width 3 it covers columns 7 to 23 and rows 7 to 13.
    const int grow = std::max(1, pen->width);
    const QRect reach = QRect(QPoint(std::min(x0, x1), std::min(y0, y1)),
                              QPoint(std::max(x0, x1), std::max(y0, y1)))
                            .adjusted(-grow, -grow, grow, grow);
    if (!TouchesImage(dc, reach))
        return TRUE;
    // Widths 0 and 1 bypass the painter and leave its pen alone, so the text state stays applied.
    if (pen->width <= 1) {
        PlotLine(dc->image, x0, y0, x1, y1, ToQRgb(pen->color));
    } else if (QPainter* p = Painter(dc)) {
        p->setPen(QPen(ToQColor(pen->color), pen->width, Qt::SolidLine, Qt::FlatCap));
        p->drawLine(x0, y0, x1, y1);
        dc->applied = false; // the text colour has to be handed over again
    }
    Damage(dc, reach);
    return TRUE;
}
