// SPDX-License-Identifier: GPL-3.0-or-later

// Pens, brushes, fonts and bitmaps: their handles, the objects a new surface holds, the count of
// those alive, and selecting them into a surface.
#include "gdi_interno.h"

#include <array>

using namespace gdi_detail;

namespace {

std::array<int, 4> g_live{};

template <class T>
T* MakeStock(T* object) {
    object->stock = true;
    --LiveCount(object->kind);
    return object;
}

} // namespace

namespace gdi_detail {

int& LiveCount(GdiKind kind) {
    return g_live[static_cast<std::size_t>(kind)];
}

GdiPen* StockPen() {
    static GdiPen* pen = MakeStock(new GdiPen(PS_SOLID, 1, RGB(0, 0, 0)));
    return pen;
}
GdiBrush* StockBrush() {
    static GdiBrush* brush = MakeStock(new GdiBrush(RGB(255, 255, 255)));
    return brush;
}
// The surface's own font, standing for the platform's bold system font: the shipped face in the
// default 16-pixel cell. Its letters average about 6 pixels, as the system font's 7 did, so the
// toolbar's descriptions fit the 50-pixel band that erases them.
GdiFont* StockFont() {
    static GdiFont* font = MakeStock(new GdiFont(0, FW_BOLD, false, kSystemFace));
    return font;
}
// What a new memory surface holds: one white pixel.
GdiBitmap* StockBitmap() {
    static GdiBitmap* bitmap = [] {
        auto* b = MakeStock(new GdiBitmap(1, 1));
        b->impl->image.fill(Qt::white);
        return b;
    }();
    return bitmap;
}

} // namespace gdi_detail

// ---- Objects ----------------------------------------------------------------------------------

GdiObject::GdiObject(GdiKind k) : kind(k) {
    ++LiveCount(k);
}
GdiObject::~GdiObject() {
    if (!stock)
        --LiveCount(kind);
}

GdiPen::GdiPen(int s, int w, COLORREF c) : GdiObject(GdiKind::Pen), style(s), width(w), color(c) {}
GdiPen::~GdiPen() = default;

GdiBrush::GdiBrush(COLORREF c) : GdiObject(GdiKind::Brush), color(c) {}
GdiBrush::~GdiBrush() = default;

GdiFont::GdiFont(int h, int w, bool i, std::string f)
    : GdiObject(GdiKind::Font), height(h), weight(w), italic(i), face(std::move(f)),
      impl(FontFor(height, weight, italic, face)) {}
GdiFont::~GdiFont() = default; // the QFont stays in the cache for the next font like it

GdiBitmap::GdiBitmap(int w, int h) : GdiObject(GdiKind::Bitmap), impl(new GdiBitmapImpl) {
    if (w > 0 && h > 0) {
        impl->image = QImage(w, h, QImage::Format_RGB32);
        impl->image.fill(Qt::black);
    }
}
GdiBitmap::~GdiBitmap() {
    GdiReleaseImage(&impl->image);
    delete impl;
}
int GdiBitmap::Width() const {
    if (!impl->pending.isEmpty())
        return impl->size.width();
    return qRound(impl->image.deviceIndependentSize().width());
}
int GdiBitmap::Height() const {
    if (!impl->pending.isEmpty())
        return impl->size.height();
    return qRound(impl->image.deviceIndependentSize().height());
}

HPEN CreatePen(int style, int width, COLORREF color) {
    return new GdiPen(style, width, color);
}
HBRUSH CreateSolidBrush(COLORREF color) {
    return new GdiBrush(color);
}

HFONT CreateFont(int height, int /*width*/, int /*escapement*/, int /*orientation*/, int weight,
                 BYTE italic, BYTE /*underline*/, BYTE /*strikeOut*/, BYTE /*charSet*/,
                 BYTE /*outPrecision*/, BYTE /*clipPrecision*/, BYTE /*quality*/,
                 BYTE /*pitchAndFamily*/, const char* face) {
    return new GdiFont(height, weight, italic != 0, face != nullptr ? face : "");
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    const qreal ratio = dc != nullptr ? Ratio(dc) : 1.0;
    if (ratio == 1.0 || width <= 0 || height <= 0)
        return new GdiBitmap(width, height);
    // As fine as the surface it is made for, so that what is drawn on it and copied back keeps
    // the surface's detail.
    auto* bitmap = new GdiBitmap(ToDevice(width, ratio), ToDevice(height, ratio));
    bitmap->impl->image.setDevicePixelRatio(ratio);
    return bitmap;
}

HBITMAP CreateBitmapFromImage(const QImage& image) {
    auto* bitmap = new GdiBitmap(0, 0);
    bitmap->impl->image = image.convertToFormat(QImage::Format_RGB32);
    return bitmap;
}

HBITMAP LoadBitmap(HINSTANCE /*instance*/, const char* name) {
    if (name == nullptr || *name == '\0')
        return nullptr;
    const QString base = QStringLiteral(":/bitmaps/") + QStringFromCp1252(name);
    for (const char* ext : {".bmp", ".png"}) {
        // Only the header now; the pixels on first use.
        const QString path = base + QLatin1String(ext);
        const QSize size = ResourceImageSize(path);
        if (size.isValid() && !size.isEmpty()) {
            auto* bitmap = new GdiBitmap(0, 0);
            bitmap->impl->pending = path;
            bitmap->impl->size = size;
            return bitmap;
        }
    }
    return nullptr;
}

BOOL DeleteObject(HGDIOBJ object) {
    if (object == nullptr)
        return FALSE;
    if (object->stock)
        return TRUE;
    if (object->selections > 0)
        return FALSE;
    delete object;
    return TRUE;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    if (dc == nullptr || object == nullptr)
        return nullptr;
    auto swap = [](auto*& slot, auto* next) -> HGDIOBJ {
        auto* previous = slot;
        if (previous != next) {
            previous->selections--;
            next->selections++;
            slot = next;
        }
        return previous;
    };
    switch (object->kind) {
    case GdiKind::Pen:
        return swap(dc->pen, static_cast<HPEN>(object));
    case GdiKind::Brush:
        return swap(dc->brush, static_cast<HBRUSH>(object));
    case GdiKind::Font:
        return swap(dc->font, static_cast<HFONT>(object));
    case GdiKind::Bitmap: {
        if (dc->kind != SurfaceKind::Memory)
            return nullptr; // only memory surfaces take bitmaps
        auto* next = static_cast<HBITMAP>(object);
        if (next != dc->bitmap)
            EndPainter(dc); // the surface now draws on another image
        HGDIOBJ previous = swap(dc->bitmap, next);
        dc->image = &dc->bitmap->impl->Pixels();
        return previous;
    }
    }
    return nullptr;
}

HGDIOBJ GetCurrentObject(HDC dc, GdiKind kind) {
    if (dc == nullptr)
        return nullptr;
    switch (kind) {
    case GdiKind::Pen:
        return dc->pen;
    case GdiKind::Brush:
        return dc->brush;
    case GdiKind::Font:
        return dc->font;
    case GdiKind::Bitmap:
        return dc->bitmap;
    }
    return nullptr;
}

QImage* GdiBitmapImage(HBITMAP bitmap) {
    return bitmap != nullptr ? &bitmap->impl->Pixels() : nullptr;
}

int GdiLiveObjects(GdiKind kind) {
    return LiveCount(kind);
}
int GdiLiveObjects() {
    int total = 0;
    for (int n : g_live)
        total += n;
    return total;
}
