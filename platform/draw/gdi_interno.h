// SPDX-License-Identifier: GPL-3.0-or-later

// The parts of the drawing surface that its implementation files share, over QImage and
// QPainter. Only platform/draw's own sources include this header.
//
// Rectangles are filled with QPainter::fillRect, one-pixel lines and blits write the image's
// pixels directly (the raster engine draws synchronously, so direct writes and an active painter
// on the same image never disagree), and text goes through QPainter with the font object's
// QFont. Nothing is antialiased, so every colour drawn is a colour asked for.
//
// Coordinates are logical. On an image whose device pixel ratio is not 1 the painter scales by
// itself (text and wide pens come out at device resolution), and the direct writes turn each
// logical pixel into its block of device pixels, so one-pixel lines and outlines are the ratio's
// width: the geometry is the ratio-1 picture scaled, and only text and pictures gain detail.
//
// What lies outside the image costs no pixel work: every primitive is recorded first and then
// dropped when its rectangle misses the image, before any text is laid out.
#pragma once

#include "gdi_qt.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// The pixels one line's glyphs cover, as Qt rasterises them at one fraction of a pixel and one
// device pixel ratio: runs of device pixels, relative to the device pixel of the line's whole
// logical position. Nothing is antialiased, so a pixel is covered or not.
struct GdiTextMask {
    qreal fractionX = 0, fractionY = 0, ratio = 1;
    struct Run {
        std::int16_t y, x0, x1; // [x0, x1) on row y
    };
    std::vector<Run> runs;
};

// One text laid out once in one font: QStaticText keeps the glyphs and their positions, so a
// label drawn again costs no shaping, and the masks made from it cost no rasterising either.
struct GdiTextLayout {
    // Made when a mask or Qt's drawing needs it, and let go once the masks stand for it: a
    // window of the largest trees lays out tens of thousands of labels.
    std::optional<QStaticText> glyphs;
    qreal width = 0;                // advance of the whole line
    int advance = 0;                // the same in whole pixels, as QFontMetrics answers it
    std::vector<GdiTextMask> masks; // a box width's parity makes one or two of these
    bool maskable = true;           // false when Qt blended some pixel: then Qt draws it
};

struct GdiFontImpl {
    int height = 0;
    int weight = 0;
    bool italic = false;
    std::string face;
    bool built = false;
    QFont font;           // built on first use: it needs the application's font database
    qreal lineHeight = 0; // ascent + descent of `font`, where Qt places a line
    int cellHeight = 0;   // the same in whole pixels, as DrawText answers it
    // The texts drawn in this font, laid out; emptied when it grows past kMaxLayouts.
    std::unordered_map<std::string, GdiTextLayout> layouts;
    // The last text looked up: a node's label is measured, then drawn twice.
    std::string lastText;
    GdiTextLayout* lastLayout = nullptr;
    // The device pixels Qt's own drawing of a text changes, by the text and how it is drawn
    // (GetTextReach); empty when some may lie beyond what was measured. Emptied past
    // kMaxQtInks.
    std::unordered_map<std::string, std::optional<QRect>> qtInks;
};

constexpr std::size_t kMaxQtInks = 1u << 14;

// A picture from the resources is read when it is first drawn or copied, not when it is loaded:
// a program loads every picture at start and may show some of them only much later, or never.
struct GdiBitmapImpl {
    QImage image;
    QString pending; // the resource still to read into `image`; empty once read
    QSize size;      // the picture's size while it is pending
    // An 8-bit picture as read, while only copies have been taken from it: the background is
    // stretched onto a window at start, and its 32-bit version would be four times as large.
    QImage eight;

    // The pixels to copy from: the 8-bit picture while nothing has needed more.
    const QImage& Source() {
        if (!pending.isEmpty() && eight.isNull()) {
            eight = ReadResourceImage(pending);
            if (eight.format() != QImage::Format_Indexed8)
                return Pixels();
        }
        return pending.isEmpty() ? image : eight;
    }

    QImage& Pixels() {
        if (!pending.isEmpty()) {
            QImage read = eight.isNull() ? ReadResourceImage(pending) : std::move(eight);
            eight = QImage();
            image = read.isNull() ? QImage(size, QImage::Format_RGB32)
                                  : read.convertToFormat(QImage::Format_RGB32);
            if (read.isNull())
                image.fill(Qt::black);
            pending.clear();
        }
        return image;
    }
};

enum class SurfaceKind { Raster, Memory, Window, Image };

namespace gdi_detail {

// The objects of a new surface, never deleted (gdi_objetos.cpp).
GdiPen* StockPen();
GdiBrush* StockBrush();
GdiFont* StockFont();
GdiBitmap* StockBitmap();
// Objects of a kind alive.
int& LiveCount(GdiKind kind);

} // namespace gdi_detail

struct DeviceContext {
    SurfaceKind kind;
    QImage* image = nullptr;
    std::unique_ptr<QImage> own;
    HWND window = nullptr;
    GdiDamage damaged;

    HPEN pen = gdi_detail::StockPen();
    HBRUSH brush = gdi_detail::StockBrush();
    HFONT font = gdi_detail::StockFont();
    HBITMAP bitmap = nullptr; // memory surfaces only

    int bkMode = OPAQUE;
    COLORREF bkColor = RGB(255, 255, 255);
    COLORREF textColor = RGB(0, 0, 0);
    int stretchMode = BLACKONWHITE;
    int orgX = 0, orgY = 0;
    int curX = 0, curY = 0;

    bool recording = false;
    std::vector<DrawRecord> records;

    QPainter painter;
    // What the painter was last given, so that unchanged state is not handed over again.
    bool applied = false;
    const GdiFontImpl* appliedFont = nullptr;
    COLORREF appliedText = 0;
    int appliedBkMode = 0;
    COLORREF appliedBk = 0;

    explicit DeviceContext(SurfaceKind k);
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;
};

namespace gdi_detail {

// ---- Fonts and text layout (gdi_fonte.cpp) ----------------------------------------------------

// The face name of the surface's own font; it stands for the platform's bold system font.
constexpr const char* kSystemFace = "System";

GdiFontImpl* FontFor(int height, int weight, bool italic, const std::string& face);
// The family of the face shipped with the program (registered on first use), which stands for
// every face that is missing, and the bytes of its file (OpenType).
QString ShippedFamily();
const QByteArray& ShippedFontFile();
// The QFont of a font object, built on first use (the fallback face, the cell height fitted).
const QFont& ResolvedFont(GdiFontImpl* impl);
// `text` laid out in the font, from the font's cache.
GdiTextLayout& LayoutFor(GdiFontImpl* impl, std::string_view text);
const QStaticText& GlyphsFor(GdiTextLayout& laid, const QFont& font, std::string_view text);
// The mask of `laid` drawn with its top-left corner `fraction` past a whole logical pixel, on
// an image of `ratio` device pixels per logical pixel; null when the glyphs are blended.
const GdiTextMask* MaskFor(GdiTextLayout& laid, std::string_view text, const QFont& font,
                           qreal lineHeight, QPointF fraction, qreal ratio);

// ---- The device context (gdi_superficie.cpp) --------------------------------------------------

DeviceContext* NewSurface(SurfaceKind kind, QImage* image);
void EndPainter(DeviceContext* dc);
QPainter* BeginPainter(DeviceContext* dc);
inline QPainter* Painter(DeviceContext* dc) {
    return dc->painter.isActive() ? &dc->painter : BeginPainter(dc);
}
void ApplyTextState(DeviceContext* dc, QPainter* p);

inline QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
inline QRgb ToQRgb(COLORREF c) {
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Device pixels per logical pixel of the surface's image.
inline qreal Ratio(const DeviceContext* dc) {
    return dc->image != nullptr ? dc->image->devicePixelRatio() : 1.0;
}

inline int ToDevice(int v, qreal ratio) {
    return ratio == 1.0 ? v : qRound(v * ratio);
}

// The device pixels that a rectangle of the painter's coordinates (logical, origin applied)
// covers: each logical pixel [v, v + 1) becomes [round(v * ratio), round((v + 1) * ratio)).
inline QRect ToDevice(const QRect& r, qreal ratio) {
    if (ratio == 1.0 || r.isEmpty())
        return r;
    const int l = ToDevice(r.left(), ratio);
    const int t = ToDevice(r.top(), ratio);
    return QRect(l, t, ToDevice(r.left() + r.width(), ratio) - l,
                 ToDevice(r.top() + r.height(), ratio) - t);
}

// The image in the painter's coordinates (logical, origin applied).
inline QRect LogicalImageRect(const DeviceContext* dc) {
    if (dc->image == nullptr || dc->image->isNull())
        return {};
    const qreal ratio = dc->image->devicePixelRatio();
    if (ratio == 1.0)
        return dc->image->rect();
    return QRect(0, 0, static_cast<int>(std::ceil(dc->image->width() / ratio)),
                 static_cast<int>(std::ceil(dc->image->height() / ratio)));
}

// Whether a rectangle of the painter's coordinates can change a pixel of the image.
inline bool TouchesImage(const DeviceContext* dc, const QRect& r) {
    return r.intersects(LogicalImageRect(dc));
}

// Reports the device pixels of `logical` (the painter's coordinates: logical, origin applied)
// to the window or the surface's damage callback.
inline void Damage(DeviceContext* dc, const QRect& logical) {
    if (dc->window == nullptr && !dc->damaged)
        return;
    if (dc->image == nullptr)
        return;
    const QRect r = ToDevice(logical, Ratio(dc)) & dc->image->rect();
    if (r.isEmpty())
        return;
    if (dc->window != nullptr)
        dc->window->Damaged(r);
    else
        dc->damaged(r);
}

// A logical x moved by the origin, taken as a 16-bit device column: the model computes every
// column in 16 bits and so must the surface, or a value the model wrapped and one the surface
// did not would land 65,536 pixels apart.
inline int Dispositivo(int logico, int origem) {
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(static_cast<unsigned>(logico) + static_cast<unsigned>(origem)));
}
// A logical y moved by the origin, never wrapped. It is held within a quarter of the int range,
// far beyond any image, so that the sizes and device pixels made from it cannot overflow.
inline int DispositivoY(int logico, int origem) {
    constexpr long long limite = 1LL << 29;
    return static_cast<int>(std::clamp(static_cast<long long>(logico) + origem, -limite, limite));
}

// ---- Recording (gdi_gravacao.cpp) -------------------------------------------------------------

// Appends a record of `op` with the state in force on `dc`.
DrawRecord& Record(DeviceContext* dc, DrawOp op, int x1, int y1, int x2, int y2);

// ---- Lines and blits (gdi_linhas.cpp, gdi_copia.cpp) ------------------------------------------

// One-pixel line from (x0, y0) to (x1, y1), in the painter's coordinates, end point excluded.
void PlotLine(QImage* image, int x0, int y0, int x1, int y1, QRgb colour);
// Copies (or stretches, nearest pixel) a block of `src` onto `dst`, device coordinates, clipped
// to both images. Direct pixel access: exact, no blending, and correct when both are the same
// image.
void CopyBlock(QImage* dst, int dx, int dy, int dw, int dh, const QImage* src, int sx, int sy,
               int sw, int sh);

} // namespace gdi_detail
