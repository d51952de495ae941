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

// The flags of Qt's drawText for `format`.
int QtFlags(UINT format) {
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
    return flags;
}

constexpr int kTextOutFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;

// Qt's own drawText of one text in `box` (device coordinates) as `format` places it.
int DrawQString(HDC dc, QPainter* p, const QRect& box, UINT format, const QString& text) {
    const bool clip = (format & DT_NOCLIP) == 0;
    const int flags = QtFlags(format);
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

// The logical pixels whose device blocks hold `ink` (device pixels), from `origin` (logical).
RECT LogicalReach(const QRect& ink, qreal ratio, QPoint origin) {
    if (ink.isEmpty())
        return RECT{origin.x(), origin.y(), origin.x(), origin.y()};
    const auto down = [ratio](int v) { return static_cast<int>(std::floor(v / ratio)); };
    const auto up = [ratio](int v) { return static_cast<int>(std::ceil(v / ratio)); };
    return RECT{origin.x() + down(ink.left()), origin.y() + down(ink.top()),
                origin.x() + up(ink.right() + 1), origin.y() + up(ink.bottom() + 1)};
}

// The device pixels Qt's drawText of `text` in a box of `size` at the origin changes, found by
// drawing it once on an image of its own with the surface's painter settings (a whole number of
// pixels away the glyphs are the same) and kept by the font; nothing when some may lie beyond
// that image.
std::optional<QRect> QtInk(GdiFontImpl* impl, qreal ratio, QSize size, int flags,
                           const QString& text) {
    std::string key = text.toStdString();
    key += '\0';
    key += std::to_string(flags) + ' ' + std::to_string(size.width()) + ' ' +
           std::to_string(size.height()) + ' ' + std::to_string(ratio);
    if (const auto it = impl->qtInks.find(key); it != impl->qtInks.end())
        return it->second;
    const QFont& font = ResolvedFont(impl);
    const QFontMetrics metrics(font);
    const int pad = 2 * metrics.height() + 4;
    const int w = std::max(size.width(), metrics.horizontalAdvance(text)) + 2 * pad;
    const int h = std::max(size.height(), metrics.height()) + 2 * pad;
    QImage image(ToDevice(w, ratio), ToDevice(h, ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(0);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        p.setFont(font);
        p.setPen(QColor(0, 0, 0));
        p.drawText(QRect(pad, pad, size.width(), size.height()), flags, text);
    }
    int l = INT_MAX, t = INT_MAX, r = INT_MIN, b = INT_MIN;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(row[x]) != 0) {
                l = std::min(l, x);
                r = std::max(r, x);
                t = std::min(t, y);
                b = std::max(b, y);
            }
    }
    std::optional<QRect> ink;
    if (l == INT_MAX)
        ink = QRect();
    else if (l > 0 && t > 0 && r < image.width() - 1 && b < image.height() - 1)
        ink = QRect(QPoint(l, t), QPoint(r, b))
                  .translated(-ToDevice(pad, ratio), -ToDevice(pad, ratio));
    if (impl->qtInks.size() >= kMaxQtInks)
        impl->qtInks.clear();
    impl->qtInks.emplace(std::move(key), ink);
    return ink;
}

// What GetTextReach answers for a text Qt draws in `box` (the caller's logical coordinates).
// Without a background only: off ratio 1 the cells Qt fills behind the glyphs are not measured
// alike here.
BOOL QtReach(const DeviceContext* dc, HFONT font, int bkMode, const QRect& box, int flags,
             const QString& text, RECT* reach) {
    if (!WritesMasks(dc) || bkMode != TRANSPARENT)
        return FALSE;
    const std::optional<QRect> ink = QtInk(font->impl, Ratio(dc), box.size(), flags, text);
    if (!ink)
        return FALSE;
    *reach = LogicalReach(*ink, Ratio(dc), box.topLeft());
    return TRUE;
}

} // namespace

namespace {

// What DrawText and DrawTextUtf8 do before they lay their text out: the record, the box in
// device pixels and the painter. Without a painter nothing is drawn, and the call answers
// `Resposta`.
struct SInicioDoTexto {
    QPainter* P = nullptr;
    QRect Caixa;
    int Resposta = 0;
};

SInicioDoTexto IniciaTexto(HDC dc, RECT* rect, UINT format, std::string_view text, bool unicode) {
    if (dc->recording) {
        DrawRecord& r =
            Record(dc, DrawOp::DrawText, rect->left, rect->top, rect->right, rect->bottom);
        r.text.assign(text);
        r.unicode = unicode;
        r.format = format;
    }
    SInicioDoTexto s;
    s.Caixa = QRect(Dispositivo(rect->left, dc->orgX), DispositivoY(rect->top, dc->orgY),
                    rect->right - rect->left, rect->bottom - rect->top);
    const bool clip = (format & DT_NOCLIP) == 0;
    if (clip && (s.Caixa.width() <= 0 || s.Caixa.height() <= 0))
        return s;
    if (clip && !TouchesImage(dc, s.Caixa)) {
        ResolvedFont(dc->font->impl);
        s.Resposta = dc->font->impl->cellHeight;
        return s;
    }
    s.P = Painter(dc);
    if (s.P != nullptr)
        ApplyTextState(dc, s.P);
    return s;
}

} // namespace

int DrawText(HDC dc, const char* text, int count, RECT* rect, UINT format) {
    const int n = TextLength(text, count);
    if (dc == nullptr || rect == nullptr || n <= 0)
        return 0;
    const std::string_view view(text, static_cast<std::size_t>(n));
    const SInicioDoTexto inicio = IniciaTexto(dc, rect, format, view, false);
    QPainter* p = inicio.P;
    if (p == nullptr)
        return inicio.Resposta;
    const QRect& box = inicio.Caixa;
    const bool clip = (format & DT_NOCLIP) == 0;
    GdiFontImpl* impl = dc->font->impl;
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
    return DrawQString(dc, p, box, format, QStringFromCp1252(view));
}

int DrawTextUtf8(HDC dc, std::string_view utf8, RECT* rect, UINT format) {
    if (dc == nullptr || rect == nullptr || utf8.empty())
        return 0;
    const SInicioDoTexto inicio = IniciaTexto(dc, rect, format, utf8, true);
    if (inicio.P == nullptr)
        return inicio.Resposta;
    return DrawQString(dc, inicio.P, inicio.Caixa, format,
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
    p->drawText(QRect(Dispositivo(x, dc->orgX), DispositivoY(y, dc->orgY), 0, 0), kTextOutFlags,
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
    if (!WritesMasks(dc))
        return FALSE;
    if (!IsPlainLine(format, bkMode, view))
        return QtReach(dc, font, bkMode, box, QtFlags(format), QStringFromCp1252(view), reach);
    GdiFontImpl* impl = font->impl;
    GdiTextLayout& laid = LayoutFor(impl, view);
    const qreal h = impl->lineHeight;
    const SPlainLine line = PlaceLine(laid, h, box, format);
    const qreal ratio = Ratio(dc);
    const QPointF whole(std::floor(line.bounds.x()), std::floor(line.bounds.y()));
    const GdiTextMask* mask =
        MaskFor(laid, view, ResolvedFont(impl), h, line.bounds.topLeft() - whole, ratio);
    // Blended glyphs are drawn by Qt as they are laid out, which is not measured here.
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
    *reach = LogicalReach(ink, ratio, QPoint(0, 0));
    if (ink.isEmpty())
        *reach = RECT{rect->left, rect->top, rect->left, rect->top};
    return TRUE;
}

BOOL GetTextReachUtf8(HDC dc, HFONT font, int bkMode, std::string_view utf8, const RECT* rect,
                      UINT format, RECT* reach) {
    if (dc == nullptr || font == nullptr || rect == nullptr || reach == nullptr ||
        dc->image == nullptr || dc->image->isNull())
        return FALSE;
    *reach = RECT{rect->left, rect->top, rect->left, rect->top};
    const QRect box(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    if (utf8.empty() || ((format & DT_NOCLIP) == 0 && (box.width() <= 0 || box.height() <= 0)))
        return TRUE;
    return QtReach(dc, font, bkMode, box, QtFlags(format),
                   QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), reach);
}

BOOL GetTextOutReach(HDC dc, HFONT font, int bkMode, int x, int y, const char* text, int count,
                     RECT* reach) {
    const int n = TextLength(text, count);
    if (dc == nullptr || font == nullptr || reach == nullptr || dc->image == nullptr ||
        dc->image->isNull())
        return FALSE;
    *reach = RECT{x, y, x, y};
    if (n <= 0)
        return TRUE;
    return QtReach(dc, font, bkMode, QRect(x, y, 0, 0), kTextOutFlags,
                   QStringFromCp1252({text, static_cast<std::size_t>(n)}), reach);
}
