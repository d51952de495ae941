// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing text: DrawText and TextOut in the selected font. A plain line without a background is
// laid out once and, on a 32-bit image, written as its mask; anything else goes through Qt's
// drawText.
#include "gdi_interno.h"

#include <algorithm>
#include <climits>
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

// Where DrawText places one plain line (single, without a background, no prefix shown) in
// `box`, and whether it cuts the glyphs at the box.
struct SPlainLine {
    QRectF bounds;
    bool cut = false;
};

bool IsPlainLine(UINT format, int bkMode, std::string_view text) {
    const bool prefixed = (format & DT_NOPREFIX) == 0 && text.find('&') != std::string_view::npos;
    return (format & DT_SINGLELINE) && bkMode == TRANSPARENT && !prefixed;
}

SPlainLine PlaceLine(const GdiTextLayout& laid, qreal lineHeight, const QRect& box, UINT format) {
    const qreal w = laid.width;
    const qreal h = lineHeight;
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
    SPlainLine line;
    line.bounds = QRectF(box.x() + xoff, box.y() + yoff, w, h);
    line.cut = (format & DT_NOCLIP) == 0 && !QRectF(box).contains(line.bounds);
    return line;
}

// Whether a plain line on `dc` is written from its mask rather than drawn by Qt.
bool WritesMasks(const DeviceContext* dc) {
    const qreal ratio = Ratio(dc);
    return dc->image != nullptr && dc->image->depth() == 32 && ratio == std::floor(ratio) &&
           ratio >= 1;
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
    if (IsPlainLine(format, dc->bkMode, view)) {
        // One plain line without a background: the glyphs laid out once, placed as Qt's own
        // drawText places them, and cut at the box only when they overflow it, as drawText does.
        GdiTextLayout& laid = LayoutFor(impl, view);
        const qreal h = impl->lineHeight;
        const SPlainLine line = PlaceLine(laid, h, box, format);
        const QRectF& bounds = line.bounds;
        const bool cut = line.cut;
        // On a 32-bit image of a whole ratio the pixels Qt would make are known from the mask
        // made the first time, and written straight: the glyphs are not rasterised again.
        const qreal ratio = Ratio(dc);
        const GdiTextMask* mask = nullptr;
        if (WritesMasks(dc)) {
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

BOOL GetTextReach(HDC dc, HFONT font, int bkMode, const char* text, int count, const RECT* rect,
                  UINT format, RECT* reach) {
    const int n = TextLength(text, count);
    if (dc == nullptr || font == nullptr || rect == nullptr || reach == nullptr ||
        dc->image == nullptr || dc->image->isNull())
        return FALSE;
    *reach = RECT{rect->left, rect->top, rect->left, rect->top};
    // Placed as DrawText places it, the origin left out: a whole number of pixels away the
    // glyphs are the same.
    const QRect box(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    const bool clip = (format & DT_NOCLIP) == 0;
    if (n <= 0 || (clip && (box.width() <= 0 || box.height() <= 0)))
        return TRUE;
    const std::string_view view(text, static_cast<std::size_t>(n));
    // Only the lines written from their masks are known: Qt's own drawing is not.
    if (!IsPlainLine(format, bkMode, view) || !WritesMasks(dc))
        return FALSE;
    GdiFontImpl* impl = font->impl;
    GdiTextLayout& laid = LayoutFor(impl, view);
    const qreal h = impl->lineHeight;
    const SPlainLine line = PlaceLine(laid, h, box, format);
    const qreal ratio = Ratio(dc);
    const QPointF whole(std::floor(line.bounds.x()), std::floor(line.bounds.y()));
    const GdiTextMask* mask =
        MaskFor(laid, view, ResolvedFont(impl), h, line.bounds.topLeft() - whole, ratio);
    if (mask == nullptr)
        return FALSE;
    // The mask's device pixels, as DrawText writes them.
    const int ox = ToDevice(static_cast<int>(whole.x()), ratio);
    const int oy = ToDevice(static_cast<int>(whole.y()), ratio);
    int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
    for (const GdiTextMask::Run& run : mask->runs) {
        if (run.x0 >= run.x1)
            continue;
        l = std::min(l, run.x0 + ox);
        r = std::max(r, run.x1 + ox);
        t = std::min(t, run.y + oy);
        b = std::max(b, run.y + oy + 1);
    }
    if (l == INT_MAX)
        return TRUE;
    QRect ink(QPoint(l, t), QPoint(r - 1, b - 1));
    if (line.cut)
        ink &= ToDevice(box, ratio);
    if (ink.isEmpty())
        return TRUE;
    // The logical pixels whose device blocks hold those.
    const auto down = [ratio](int v) { return static_cast<int>(std::floor(v / ratio)); };
    const auto up = [ratio](int v) { return static_cast<int>(std::ceil(v / ratio)); };
    *reach = RECT{down(ink.left()), down(ink.top()), up(ink.right() + 1), up(ink.bottom() + 1)};
    return TRUE;
}
