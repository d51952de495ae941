// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt side of the drawing surface, for the window layer only: how a window hands its backing
// image to the surfaces drawn on it, and how pictures and text cross between Qt and the
// surface. render/ and model/ never include this header.
#pragma once

#include "gdi.h"

#include <QByteArrayView>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

// A window's screen element as the drawing surface sees it. The window layer derives its
// windows from it: the window owns a backing image the size of its client area, shows it on
// screen, and repaints the part the surface reports as damaged.
struct WindowHandle {
    virtual ~WindowHandle() = default;
    // The image a surface from GetDC draws on; the same object for the window's whole life
    // (resize it in place, after GdiReleaseImage). Format_RGB32 is the fast format. Give it the
    // screen's device pixel ratio: surfaces draw on it in logical pixels, text at full detail.
    virtual QImage* BackingImage() = 0;
    // Device pixels of the backing image that a surface has just drawn on.
    virtual void Damaged(const QRect& deviceRect) = 0;
};

// Called with the device rectangle of every primitive drawn on an image surface (device pixels
// of the image: logical pixels times its device pixel ratio).
using GdiDamage = std::function<void(const QRect& deviceRect)>;

// A surface drawing on `image` (not owned), reporting every drawn rectangle to `damaged` when
// given. The window layer's BeginPaint uses it; delete it with DeleteDC (EndPaint).
HDC CreateDCOnImage(QImage* image, GdiDamage damaged = {});

// Ends every painter that is active on `image`. Call it before an image that surfaces draw on
// is resized, replaced or destroyed; the surfaces start painting afresh on their next draw.
void GdiReleaseImage(const QImage* image);

// The image a surface draws on (a memory surface: its selected bitmap's), or null.
QImage* GdiSurfaceImage(HDC dc);

// Sets n pixels from p on to `colour`, four a store: a tree's boxes are tens of thousands of
// short rows, and a pixel a store made filling them most of a paint.
inline void FillPixels(QRgb* p, int n, QRgb colour) {
    using Four = std::uint32_t __attribute__((vector_size(16)));
    const Four v = {colour, colour, colour, colour};
    int i = 0;
    for (; i + 4 <= n; i += 4)
        std::memcpy(p + i, &v, sizeof v);
    for (; i < n; ++i)
        p[i] = colour;
}

// The pixels of a bitmap; drawing through a surface changes them.
QImage* GdiBitmapImage(HBITMAP bitmap);
// A new bitmap holding a copy of `image`; counted, deleted with DeleteObject.
HBITMAP CreateBitmapFromImage(const QImage& image);
// A picture of the resources (":/..." ending in .bmp or .png), read by Qt's own reader of the
// format its name gives; null when it is missing or unreadable.
QImage ReadResourceImage(const QString& path);
// The size of that picture from its header alone; invalid when it is missing or unreadable.
QSize ResourceImageSize(const QString& path);
// An uncompressed 8-bit Windows bitmap held in `bytes`, as Qt's reader of the format reads it;
// null for anything else, or when a part of it would lie outside `bytes`.
QImage DecodeIndexedBitmap(QByteArrayView bytes);

// The QFont a font object draws with, resolved as the surface resolves it (fallback face, cell
// height fitted).
const QFont& GdiQFont(HFONT font);
// The advance and the cell height of one line in `font`, as QFontMetrics measures them; a text
// measured before costs a lookup.
QSize GdiTextExtent(HFONT font, std::string_view text);

// Windows-1252 text to and from Qt's strings ('?' for what the 8-bit set cannot represent).
QString QStringFromCp1252(std::string_view cp1252);
// A recorded text, Windows-1252 or UTF-8 as its record says.
QString TextoDoRegistro(const DrawRecord& r);
std::string Cp1252FromQString(const QString& text);
