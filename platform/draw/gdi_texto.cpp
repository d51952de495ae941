// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing text: DrawText and TextOut in the selected font. A plain line without a background is
// laid out once and, on a 32-bit image, written as its mask; anything else goes through Qt's
// drawText.
#include "gdi_interno.h"

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace gdi_detail;

namespace {

int TextLength(const char* text, int count) {
    if (text == nullptr)
        return 0;
    return count < 0 ? static_cast<int>(std::strlen(text)) : count;
}

// Qt's own drawText of one text in `box` (device coordinates) as `format` places it.
int DrawQString(HDC dc, QPainter* p, const QRect& box, UINT format, const QString& text) {
    const bool clip = (format & DT_NOCLIP) == 0;
    int flags = 0;
    flags |= (format & DT_CENTER) ? Qt::AlignHCenter
                                  : ((format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft);
    flags |= (format & DT_VCENTER) ? Qt::AlignVCenter
                                   : ((format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop);
    if (format & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    if ((format & DT_NOPREFIX) == 0)
        flags |= Qt::TextShowMnemonic;
    if (!clip)
        flags |= Qt::TextDontClip; // otherwise Qt clips to the box whenever the text overflows it
    QRect drawn;
    p->drawText(box, flags, text, &drawn);
    Damage(dc, clip ? (drawn & box) : drawn);
    return p->fontMetrics().height();
}

} // namespace

int DrawText(HDC dc, const char* text, int count, RECT* rect, UINT format) {
    const int n = TextLength(text, count);
    if (dc == nullptr || rect == nullptr || n <= 0)
        return 0;
    if (dc->recording) {
        DrawRecord& r =
            Record(dc, DrawOp::DrawText, rect->left, rect->top, rect->right, rect->bottom);
        r.text.assign(text, static_cast<std::size_t>(n));
        r.format = format;
    }
    const QRect box(Dispositivo(rect->left, dc->orgX), DispositivoY(rect->top, dc->orgY),
                    rect->right - rect->left, rect->bottom - rect->top);
    const bool clip = (format & DT_NOCLIP) == 0;
    if (clip && (box.width() <= 0 || box.height() <= 0))
        return 0;
    GdiFontImpl* impl = dc->font->impl;
    if (clip && !TouchesImage(dc, box)) {
        ResolvedFont(impl);
        return impl->cellHeight;
    }
    QPainter* p = Painter(dc);
    if (p == nullptr)
        return 0;
    ApplyTextState(dc, p);
    const std::string_view view(text, static_cast<std::size_t>(n));
    const bool prefixed = (format & DT_NOPREFIX) == 0 && view.find('&') != std::string_view::npos;
    if ((format & DT_SINGLELINE) && dc->bkMode == TRANSPARENT && !prefixed) {
        // One plain line without a background: the glyphs laid out once, placed as Qt's own
        // drawText places them, and cut at the box only when they overflow it, as drawText does.
        GdiTextLayout& laid = LayoutFor(impl, view);
        const qreal w = laid.width;
        const qreal h = impl->lineHeight;
        qreal xoff = 0;
        qreal yoff = 0;
        if (format & DT_CENTER)
            xoff = (box.width() - w) / 2;
        else if (format & DT_RIGHT)
            xoff = box.width() - w;
        if (format & DT_VCENTER)
            yoff = (box.height() - h) / 2;
        else if (format & DT_BOTTOM)
            yoff = box.height() - h;
        const QRectF bounds(box.x() + xoff, box.y() + yoff, w, h);
        const bool cut = clip && !QRectF(box).contains(bounds);
        // On a 32-bit image of a whole ratio the pixels Qt would make are known from the mask
        // made the first time, and written straight: the glyphs are not rasterised again.
        const qreal ratio = Ratio(dc);
        const GdiTextMask* mask = nullptr;
        if (dc->image->depth() == 32 && ratio == std::floor(ratio) && ratio >= 1) {
            const QPointF whole(std::floor(bounds.x()), std::floor(bounds.y()));
            mask = MaskFor(laid, view, ResolvedFont(impl), h, bounds.topLeft() - whole, ratio);
            if (mask != nullptr) {
                const QRect limit = cut ? ToDevice(box, ratio) & dc->image->rect()
                                        : dc->image->rect();
                const int ox = ToDevice(static_cast<int>(whole.x()), ratio);
                const int oy = ToDevice(static_cast<int>(whole.y()), ratio);
                const QRgb colour = ToQRgb(dc->textColor);
                uchar* bits = dc->image->bits();
                const qsizetype stride = dc->image->bytesPerLine();
                for (const GdiTextMask::Run& run : mask->runs) {
                    const int y = run.y + oy;
                    if (y < limit.top() || y > limit.bottom())
                        continue;
                    const int x0 = std::max(run.x0 + ox, limit.left());
                    const int x1 = std::min(run.x1 + ox, limit.right() + 1);
                    if (x0 < x1) {
                        auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
                        std::fill(row + x0, row + x1, colour);
                    }
                }
            }
        }
        if (mask == nullptr) {
            if (cut)
                p->setClipRect(box);
            p->drawStaticText(bounds.topLeft(), GlyphsFor(laid, ResolvedFont(impl), view));
            if (cut)
                p->setClipping(false);
        }
        const QRect drawn = bounds.toAlignedRect();
        Damage(dc, clip ? (drawn & box) : drawn);
        return impl->cellHeight;
    }
    return DrawQString(dc, p, box, format, QStringFromCp1252({text, static_cast<std::size_t>(n)}));
}

int DrawTextUtf8(HDC dc, std::string_view utf8, RECT* rect, UINT format) {
    if (dc == nullptr || rect == nullptr || utf8.empty())
        return 0;
    if (dc->recording) {
        DrawRecord& r =
            Record(dc, DrawOp::DrawText, rect->left, rect->top, rect->right, rect->bottom);
        r.text.assign(utf8);
        r.unicode = true;
        r.format = format;
    }
    const QRect box(Dispositivo(rect->left, dc->orgX), DispositivoY(rect->top, dc->orgY),
                    rect->right - rect->left, rect->bottom - rect->top);
    const bool clip = (format & DT_NOCLIP) == 0;
    if (clip && (box.width() <= 0 || box.height() <= 0))
        return 0;
    GdiFontImpl* impl = dc->font->impl;
    if (clip && !TouchesImage(dc, box)) {
        ResolvedFont(impl);
        return impl->cellHeight;
    }
    QPainter* p = Painter(dc);
    if (p == nullptr)
        return 0;
    ApplyTextState(dc, p);
    return DrawQString(dc, p, box, format,
                       QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

BOOL TextOut(HDC dc, int x, int y, const char* text, int count) {
    const int n = TextLength(text, count);
    if (dc == nullptr)
        return FALSE;
    if (n <= 0)
        return TRUE;
    if (dc->recording) {
        DrawRecord& r = Record(dc, DrawOp::TextOut, x, y, x, y);
        r.text.assign(text, static_cast<std::size_t>(n));
    }
    QPainter* p = Painter(dc);
    if (p == nullptr)
        return TRUE;
    ApplyTextState(dc, p);
    QRect drawn;
    p->drawText(QRect(Dispositivo(x, dc->orgX), DispositivoY(y, dc->orgY), 0, 0),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                QStringFromCp1252({text, static_cast<std::size_t>(n)}), &drawn);
    Damage(dc, drawn);
    return TRUE;
}
