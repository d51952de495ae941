// SPDX-License-Identifier: GPL-3.0-or-later

// The device context: surfaces over an image of their own, a memory bitmap, a window's backing
// image or any image, the painter each begins on its image, and the state they keep.
#include "gdi_interno.h"

#include <algorithm>

using namespace gdi_detail;

namespace {

// Raised by the DeviceContext constructor and lowered by its destructor.
int g_surfaces = 0;
// What GetDeviceCaps answers for NUMCOLORS until SetSimulatedColorCount replaces it; -1 is the
// platform's answer for more than 8 bits per pixel.
int g_simulatedColours = -1;

// Surfaces whose painter is active. At most one painter is active on an image at a time.
std::vector<DeviceContext*>& Painting() {
    static std::vector<DeviceContext*> painting;
    return painting;
}

void DestroySurface(DeviceContext* dc) {
    // Has to come before the delete: Painting() holds plain pointers, and GdiReleaseImage would
    // otherwise follow one to a destroyed surface.
    EndPainter(dc);
    delete dc;
}

} // namespace

DeviceContext::DeviceContext(SurfaceKind k) : kind(k) {
    // Each object counts the surfaces holding it, and DeleteObject refuses one whose count is
    // above zero. SelectObject moves the count from the old object to the new. A bitmap is counted
    // by CreateCompatibleDC instead.
    pen->selections++;
    brush->selections++;
    font->selections++;
    ++g_surfaces;
}

DeviceContext::~DeviceContext() {
    pen->selections--;
    brush->selections--;
    font->selections--;
    // Surfaces that are not memory surfaces hold no bitmap.
    if (bitmap)
        bitmap->selections--;
    --g_surfaces;
}

namespace gdi_detail {

void EndPainter(DeviceContext* dc) {
    if (dc->painter.isActive()) {
        dc->painter.end();
        auto& painting = Painting();
        painting.erase(std::remove(painting.begin(), painting.end(), dc), painting.end());
    }
    // Cleared even when no painter was active, so the next text drawn hands over its whole state
    // again.
    dc->applied = false;
}

QPainter* BeginPainter(DeviceContext* dc) {
    if (dc->image == nullptr || dc->image->isNull())
        return nullptr;
    // Qt allows one active painter per image, so another surface still painting on this one must
    // end first or begin would fail.
    GdiReleaseImage(dc->image);
    if (!dc->painter.begin(dc->image))
        return nullptr;
    dc->painter.setRenderHint(QPainter::Antialiasing, false);
    dc->painter.setRenderHint(QPainter::TextAntialiasing, false);
    dc->painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Listed only once begin has succeeded, which keeps the list to active painters.
    Painting().push_back(dc);
    // A fresh painter has Qt's default pen, font and background, whatever the applied fields
    // remember.
    dc->applied = false;
    return &dc->painter;
}

void ApplyTextState(DeviceContext* dc, QPainter* p) {
    GdiFontImpl* impl = dc->font->impl;
    // Each setting goes to the painter only when it differs from the last one handed over. A
    // cleared flag forces all four, as after LineTo has put a wide pen in place of the text
    // colour. The flag is therefore set only after the last test.
    if (!dc->applied || dc->appliedFont != impl) {
        p->setFont(ResolvedFont(impl));
        dc->appliedFont = impl;
    }
    if (!dc->applied || dc->appliedText != dc->textColor) {
        p->setPen(ToQColor(dc->textColor));
        dc->appliedText = dc->textColor;
    }
    if (!dc->applied || dc->appliedBkMode != dc->bkMode) {
        p->setBackgroundMode(dc->bkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
        dc->appliedBkMode = dc->bkMode;
    }
    if (!dc->applied || dc->appliedBk != dc->bkColor) {
        p->setBackground(ToQColor(dc->bkColor));
        dc->appliedBk = dc->bkColor;
    }
    dc->applied = true;
}

DeviceContext* NewSurface(SurfaceKind kind, QImage* image) {
    auto* dc = new DeviceContext(kind);
    dc->image = image;
    return dc;
}

} // namespace gdi_detail

// ---- Surfaces ---------------------------------------------------------------------------------

HDC CreateRasterDC(int width, int height, double ratio) {
    auto* dc = NewSurface(SurfaceKind::Raster, nullptr);
    // Written as a negation so that NaN is caught along with zero and negative ratios.
    if (!(ratio > 0))
        ratio = 1.0;
    // The arguments are logical and the image is in device pixels: 100 by 50 at ratio 2 makes 200
    // by 100. Negative sizes count as 0.
    dc->own = std::make_unique<QImage>(ToDevice(std::max(width, 0), ratio),
                                       ToDevice(std::max(height, 0), ratio), QImage::Format_RGB32);
    dc->own->setDevicePixelRatio(ratio);
    dc->own->fill(Qt::white);
    dc->image = dc->own.get();
    return dc;
}

HDC CreateCompatibleDC(HDC /*dc*/) {
    auto* dc = NewSurface(SurfaceKind::Memory, nullptr);
    dc->bitmap = StockBitmap();
    // Counted by hand because the constructor counts only pen, brush and font; the destructor
    // takes it back.
    dc->bitmap->selections++;
    dc->image = &dc->bitmap->impl->image;
    return dc;
}

HDC CreateDCOnImage(QImage* image, GdiDamage damaged) {
    auto* dc = NewSurface(SurfaceKind::Image, image);
    dc->damaged = std::move(damaged);
    return dc;
}

BOOL DeleteDC(HDC dc) {
    if (dc == nullptr)
        return FALSE;
    DestroySurface(dc);
    return TRUE;
}

HDC GetDC(HWND window) {
    if (window == nullptr) {
        // The whole screen has no image here: a one-pixel surface answers its questions.
        auto* dc = NewSurface(SurfaceKind::Window, nullptr);
        dc->own = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
        dc->own->fill(Qt::white);
        dc->image = dc->own.get();
        return dc;
    }
    // The surface points at the window's own image and does not own it.
    auto* dc = NewSurface(SurfaceKind::Window, window->BackingImage());
    dc->window = window;
    return dc;
}

int ReleaseDC(HWND /*window*/, HDC dc) {
    // Surfaces of other kinds are refused and stay alive. One from GetDC with a null window is
    // also of kind Window, so it is accepted.
    if (dc == nullptr || dc->kind != SurfaceKind::Window)
        return 0;
    DestroySurface(dc);
    return 1;
}

int GetDeviceCaps(HDC /*dc*/, int index) {
    switch (index) {
    case NUMCOLORS:
        return g_simulatedColours;
    case BITSPIXEL:
        return 32;
    case PLANES:
        return 1;
    default:
        return 0;
    }
}

void SetSimulatedColorCount(int count) {
    g_simulatedColours = count;
}

void GdiReleaseImage(const QImage* image) {
    if (image == nullptr)
        return;
    // Backwards, because ending a painter takes its surface out of the list.
    auto& painting = Painting();
    // The index is tested before it is decremented, so three entries are visited as 2, 1, 0 and
    // the unsigned value never wraps inside the loop.
    for (std::size_t i = painting.size(); i-- > 0;)
        if (painting[i]->image == image)
            EndPainter(painting[i]);
}

QImage* GdiSurfaceImage(HDC dc) {
    return dc != nullptr ? dc->image : nullptr;
}

// ---- State ------------------------------------------------------------------------------------

int SetBkMode(HDC dc, int mode) {
    // 0 reports failure and leaves the mode as it was; otherwise the previous mode is returned.
    if (dc == nullptr || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    return std::exchange(dc->bkMode, mode);
}
int GetBkMode(HDC dc) {
    return dc != nullptr ? dc->bkMode : 0;
}
COLORREF SetBkColor(HDC dc, COLORREF color) {
    // The top byte is dropped: 0x02FFFFFF is stored as 0x00FFFFFF. The painter gets the colour at
    // the next ApplyTextState.
    return dc != nullptr ? std::exchange(dc->bkColor, color & 0xFFFFFF) : 0;
}
COLORREF GetBkColor(HDC dc) {
    return dc != nullptr ? dc->bkColor : 0;
}
COLORREF SetTextColor(HDC dc, COLORREF color) {
    return dc != nullptr ? std::exchange(dc->textColor, color & 0xFFFFFF) : 0;
}
COLORREF GetTextColor(HDC dc) {
    return dc != nullptr ? dc->textColor : 0;
}
int SetStretchBltMode(HDC dc, int mode) {
    // One past COLORONCOLOR is the platform's HALFTONE, the last mode accepted.
    if (dc == nullptr || mode < BLACKONWHITE || mode > COLORONCOLOR + 1)
        return 0;
    return std::exchange(dc->stretchMode, mode);
}
int GetStretchBltMode(HDC dc) {
    return dc != nullptr ? dc->stretchMode : 0;
}

POINT SetViewportOrg(HDC dc, int x, int y) {
    if (dc == nullptr)
        return {};
    const POINT previous = GetViewportOrg(dc);
    // Only the column wraps to 16 bits: 40000 becomes -25536, while y is kept whole.
    dc->orgX = static_cast<std::int16_t>(x);
    dc->orgY = y;
    return previous;
}
POINT GetViewportOrg(HDC dc) {
    if (dc == nullptr)
        return {};
    return {static_cast<std::int16_t>(dc->orgX), dc->orgY};
}

BOOL RectVisible(HDC dc, const RECT* rect) {
    if (dc == nullptr || rect == nullptr)
        return FALSE;
    if (dc->recording)
        return TRUE; // a recording holds the whole picture the code asks for
    // Placed as Rectangle places it: the near corner's column in 16-bit device coordinates.
    const int l = std::min(rect->left, rect->right), t = std::min(rect->top, rect->bottom);
    const int x = Dispositivo(l, dc->orgX), y = DispositivoY(t, dc->orgY);
    // Height and bottom edge are worked out in 64 bits, since extreme corners would overflow an
    // int, then capped at 2^30. The 1 taken off is for QRect's inclusive corners: rows 10 to 20
    // become 10 to 19.
    const long long alto = static_cast<long long>(std::max(rect->top, rect->bottom)) - t;
    const QRect r(QPoint(x, y), QPoint(x + std::max(rect->left, rect->right) - l - 1,
                                       static_cast<int>(std::min(y + alto, 1LL << 30) - 1)));
    return TouchesImage(dc, r) ? TRUE : FALSE;
}

BOOL GetImageExtent(HDC dc, SIZE* size, double* ratio) {
    // On any refusal size and ratio are left untouched.
    if (dc == nullptr || size == nullptr || ratio == nullptr || dc->recording ||
        dc->image == nullptr || dc->image->isNull() || dc->image->depth() != 32)
        return FALSE;
    const QRect r = LogicalImageRect(dc);
    *size = SIZE{r.width(), r.height()};
    *ratio = Ratio(dc);
    return TRUE;
}

BOOL PtInRect(const RECT* rect, POINT point) {
    if (rect == nullptr)
        return FALSE;
    // Left and top belong to the rectangle, right and bottom do not, so neighbours sharing an edge
    // never both claim a point.
    return point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
                   point.y < rect->bottom
               ? TRUE
               : FALSE;
}

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom) {
    if (rect == nullptr)
        return FALSE;
    // Columns are narrowed to 16 bits as in SetViewportOrg; rows are not.
    rect->left = static_cast<std::int16_t>(left);
    rect->top = top;
    rect->right = static_cast<std::int16_t>(right);
    rect->bottom = bottom;
    return TRUE;
}

int GdiLiveSurfaces() {
    return g_surfaces;
}

COLORREF GetDevicePixel(HDC dc, int x, int y) {
    // Device pixels, with neither origin nor ratio applied: at ratio 2, logical (5, 5) begins at
    // (10, 10) here. The 0 for a point outside looks the same as black.
    if (dc == nullptr || dc->image == nullptr || !dc->image->valid(x, y))
        return 0;
    const QRgb p = dc->image->pixel(x, y);
    // Rebuilt channel by channel because COLORREF keeps red in its low byte and QRgb keeps blue
    // there.
    return RGB(qRed(p), qGreen(p), qBlue(p));
}
