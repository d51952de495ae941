// SPDX-License-Identifier: GPL-3.0-or-later

// Blits and stretches: blocks of pixels copied between images, nearest pixel when the sizes
// differ, an 8-bit picture onto a 32-bit image through its colour table.
#include "gdi_interno.h"

#include <algorithm>
#include <array>
#include <cstring>

using namespace gdi_detail;

namespace {

// The source column of each of `dw` destination columns when `sw` columns from `sx` are
// stretched over them, counted as the nearest-pixel copy does (one to one when they agree).
std::vector<int> SourceColumns(int sx, int sw, int dw) {
    std::vector<int> columns(static_cast<std::size_t>(dw));
    long long acc = 0;
    int scol = sx;
    for (int j = 0; j < dw; ++j) {
        columns[static_cast<std::size_t>(j)] = scol;
        acc += sw;
        while (acc >= dw) {
            acc -= dw;
            ++scol;
        }
    }
    return columns;
}

// An 8-bit picture onto a 32-bit image, as CopyBlock does it (whole pixels, sizes one to one
// or stretched), each index through the colour that the picture's 32-bit version would hold:
// the table is made by that same conversion, so the pixels are the same.
void CopyIndexed(QImage* dst, int dx, int dy, int dw, int dh, const QImage* src, int sx, int sy,
                 int sw, int sh, QRgb opaque) {
    QImage indices(256, 1, QImage::Format_Indexed8);
    indices.setColorTable(src->colorTable());
    for (int i = 0; i < 256; ++i)
        indices.scanLine(0)[i] = static_cast<uchar>(i);
    const QImage colours = indices.convertToFormat(QImage::Format_RGB32);
    std::array<QRgb, 256> table{};
    const auto* converted = reinterpret_cast<const QRgb*>(colours.constScanLine(0));
    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = converted[i] | opaque;
    // Destination column j reads source column sx + j * sw / dw, as the 32-bit stretch counts
    // it (one to one when the sizes agree); rows likewise.
    const std::vector<int> columns = SourceColumns(sx, sw, dw);
    // The destination columns on the image whose source column lies in the picture: the
    // source columns only grow with j, so they form one run.
    const int srcW = src->width();
    const int srcH = src->height();
    const int dstH = dst->height();
    int j0 = std::max(0, -dx);
    int j1 = std::min(dw, dst->width() - dx);
    while (j0 < j1 && columns[static_cast<std::size_t>(j0)] < 0)
        ++j0;
    while (j1 > j0 && columns[static_cast<std::size_t>(j1 - 1)] >= srcW)
        --j1;
    if (j0 >= j1)
        return;
    uchar* dbits = dst->bits();
    const qsizetype dbpl = dst->bytesPerLine();
    const int* col = columns.data();
    const QRgb* lastRow = nullptr; // the destination row made from source row `lastSource`
    int lastSource = -1;
    for (int i = 0; i < dh; ++i) {
        const int y = dy + i;
        if (y < 0 || y >= dstH)
            continue;
        const int srow = sy + static_cast<int>(static_cast<long long>(i) * sh / dh);
        if (srow < 0 || srow >= srcH)
            continue;
        // The run starts at column dx + j0, which lies on the image.
        auto* d = reinterpret_cast<QRgb*>(dbits + y * dbpl) + (dx + j0);
        const int n = j1 - j0;
        if (srow == lastSource) {
            std::memcpy(d, lastRow, static_cast<std::size_t>(n) * sizeof(QRgb));
            continue;
        }
        const uchar* s = src->constScanLine(srow);
        const int* c = col + j0;
        for (int k = 0; k < n; ++k)
            d[k] = table[s[c[k]]];
        lastSource = srow;
        lastRow = d;
    }
}

} // namespace

namespace gdi_detail {

void CopyBlock(QImage* dst, int dx, int dy, int dw, int dh, const QImage* src, int sx, int sy,
               int sw, int sh) {
    if (dst == nullptr || src == nullptr || dst->isNull() || src->isNull())
        return;
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
        return;
    const QRgb opaque = dst->hasAlphaChannel() ? 0 : 0xFF000000u;
    if (src->format() == QImage::Format_Indexed8 && dst->depth() == 32 && dw > 0) {
        CopyIndexed(dst, dx, dy, dw, dh, src, sx, sy, sw, sh, opaque);
        return;
    }
    const bool fast = dst->depth() == 32 && src->depth() == 32;

    if (dw == sw && dh == sh) {
        // One to one: clip against both images, then move whole rows.
        const int x0 = std::max({0, dx, dx - sx});
        const int x1 = std::min({dst->width(), dx + dw, dx + (src->width() - sx)});
        const int y0 = std::max({0, dy, dy - sy});
        const int y1 = std::min({dst->height(), dy + dh, dy + (src->height() - sy)});
        if (x0 >= x1 || y0 >= y1)
            return;
        const int n = x1 - x0;
        if (!fast) {
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    dst->setPixel(x, y, src->pixel(x - dx + sx, y - dy + sy));
            return;
        }
        uchar* dbits = dst->bits();
        const uchar* sbits = src == dst ? dbits : src->constBits();
        const qsizetype dbpl = dst->bytesPerLine();
        const qsizetype sbpl = src->bytesPerLine();
        // Rows in the order that keeps an overlapping block on the same image intact.
        const bool upward = src == dst && dy > sy;
        for (int k = 0; k < y1 - y0; ++k) {
            const int y = upward ? y1 - 1 - k : y0 + k;
            auto* d = reinterpret_cast<QRgb*>(dbits + y * dbpl) + x0;
            const auto* s =
                reinterpret_cast<const QRgb*>(sbits + (y - dy + sy) * sbpl) + (x0 - dx + sx);
            std::memmove(d, s, static_cast<std::size_t>(n) * sizeof(QRgb));
            if (opaque != 0)
                for (int i = 0; i < n; ++i)
                    d[i] |= opaque;
        }
        return;
    }

    // Stretched: destination column i reads source column sx + i * sw / dw (and so for rows),
    // whole pixels dropped or repeated.
    QImage copy;
    if (src == dst) {
        copy = src->copy(sx, sy, sw, sh);
        src = &copy;
        sx = 0;
        sy = 0;
    }
    // The source column of every destination column, once for all rows.
    const std::vector<int> columns = SourceColumns(sx, sw, dw);
    const QRgb* lastRow = nullptr; // the destination row made from `lastSource`, when fast
    int lastSource = -1;
    const int dstW = dst->width();
    const int dstH = dst->height();
    const int srcW = src->width();
    const int srcH = src->height();
    // The destination columns that lie in the image.
    const int j0 = std::max(0, -dx);
    const int j1 = std::min(dw, dstW - dx);
    if (j0 >= j1)
        return;
    uchar* dbits = fast ? dst->bits() : nullptr;
    const uchar* sbits = fast ? src->constBits() : nullptr;
    const qsizetype dbpl = dst->bytesPerLine();
    const qsizetype sbpl = src->bytesPerLine();
    for (int i = 0; i < dh; ++i) {
        const int y = dy + i;
        if (y < 0 || y >= dstH)
            continue;
        const int srow = sy + static_cast<int>(static_cast<long long>(i) * sh / dh);
        if (srow < 0 || srow >= srcH)
            continue;
        auto* d = fast ? reinterpret_cast<QRgb*>(dbits + y * dbpl) : nullptr;
        if (fast && srow == lastSource) {
            // A repeated source row: the row just made is the answer.
            const int x0 = dx + j0;
            const int x1 = dx + j1;
            std::memcpy(d + x0, lastRow + x0, static_cast<std::size_t>(x1 - x0) * sizeof(QRgb));
            continue;
        }
        const auto* s = fast ? reinterpret_cast<const QRgb*>(sbits + srow * sbpl) : nullptr;
        bool whole = true; // every column of the row found its source
        for (int j = j0; j < j1; ++j) {
            const int x = dx + j;
            const int scol = columns[static_cast<std::size_t>(j)];
            if (scol >= 0 && scol < srcW) {
                if (fast)
                    d[x] = s[scol] | opaque;
                else
                    dst->setPixel(x, y, src->pixel(scol, srow));
            } else {
                whole = false;
            }
        }
        // A row with pixels left unchanged cannot stand for the next one.
        lastSource = whole ? srow : -1;
        lastRow = d;
    }
}

} // namespace gdi_detail

namespace {

// Both copies: SRCCOPY, nearest pixel when the sizes differ (COLORONCOLOR).
// `image` at offset (originX, originY) and of ratio `ratio` copied onto `dest`.
BOOL BlitImage(DrawOp op, HDC dest, int x, int y, int width, int height, const QImage* image,
               int originX, int originY, qreal ratio, int sourceX, int sourceY, int sourceWidth,
               int sourceHeight) {
    if (dest->recording) {
        DrawRecord& r = Record(dest, op, x, y, width, height);
        r.sourceX = sourceX;
        r.sourceY = sourceY;
        r.sourceW = sourceWidth;
        r.sourceH = sourceHeight;
    }
    const QRect to(Dispositivo(x, dest->orgX), DispositivoY(y, dest->orgY), width, height);
    const QRect from(Dispositivo(sourceX, originX), DispositivoY(sourceY, originY), sourceWidth,
                     sourceHeight);
    if (!TouchesImage(dest, to))
        return TRUE;
    // In device pixels of each image: a picture of a finer ratio keeps its detail, a coarser
    // one is enlarged by whole pixels.
    const QRect d = ToDevice(to, Ratio(dest));
    const QRect s = ToDevice(from, ratio);
    CopyBlock(dest->image, d.x(), d.y(), d.width(), d.height(), image, s.x(), s.y(), s.width(),
              s.height());
    Damage(dest, to);
    return TRUE;
}

BOOL Blit(DrawOp op, HDC dest, int x, int y, int width, int height, HDC source, int sourceX,
          int sourceY, int sourceWidth, int sourceHeight) {
    if (dest == nullptr || source == nullptr)
        return FALSE;
    return BlitImage(op, dest, x, y, width, height, source->image, source->orgX, source->orgY,
                     Ratio(source), sourceX, sourceY, sourceWidth, sourceHeight);
}

} // namespace

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD /*rop*/) {
    return Blit(DrawOp::BitBlt, dest, x, y, width, height, source, sourceX, sourceY, width, height);
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD /*rop*/) {
    return Blit(DrawOp::StretchBlt, dest, x, y, width, height, source, sourceX, sourceY,
                sourceWidth, sourceHeight);
}

BOOL StretchBitmap(HDC dest, int x, int y, int width, int height, HBITMAP source, int sourceX,
                   int sourceY, int sourceWidth, int sourceHeight) {
    if (dest == nullptr || source == nullptr)
        return FALSE;
    // Only a 32-bit surface takes the 8-bit picture as it is; any other needs its 32-bit pixels.
    const bool eight = dest->image != nullptr && dest->image->depth() == 32;
    const QImage& image = eight ? source->impl->Source() : source->impl->Pixels();
    return BlitImage(DrawOp::StretchBlt, dest, x, y, width, height, &image, 0, 0,
                     image.devicePixelRatio(), sourceX, sourceY, sourceWidth, sourceHeight);
}
