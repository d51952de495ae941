// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures of the resources: uncompressed 8-bit Windows bitmaps decoded here, straight from the
// program's memory; anything else read by Qt's reader of the format the name gives.
#include "gdi_qt.h"

#include <QFile>
#include <QImageReader>
#include <QList>
#include <QResource>

#include <cstdint>
#include <cstring>
#include <optional>

namespace {

// Left to guess, Qt's reader would load every image plugin installed (the SVG one brings the
// whole SVG module) to ask each whether it reads the file, before taking its own reader of
// the format; our pictures' names say their format.
void ReaderOfOwnFormat(QImageReader& reader, const QString& path) {
    reader.setFileName(path);
    reader.setFormat(path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? "png" : "bmp");
    reader.setAutoDetectImageFormat(false);
}

std::uint32_t Le32(const uchar* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const uchar* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Where an uncompressed 8-bit Windows bitmap keeps its parts, all checked to lie within its
// bytes.
struct IndexedBitmap {
    int width = 0, height = 0;
    bool topDown = false;
    qsizetype stride = 0;
    const uchar* palette = nullptr;
    int colours = 0;
    const uchar* pixels = nullptr;
};

std::optional<IndexedBitmap> ParseIndexedBitmap(QByteArrayView bytes) {
    const auto* d = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype n = bytes.size();
    constexpr qsizetype kFileHeader = 14, kInfoHeader = 40;
    if (n < kFileHeader + kInfoHeader || d[0] != 'B' || d[1] != 'M')
        return std::nullopt;
    const std::uint32_t offBits = Le32(d + 10), infoSize = Le32(d + 14);
    const auto width = static_cast<std::int32_t>(Le32(d + 18));
    const auto height = static_cast<std::int32_t>(Le32(d + 22));
    const std::uint32_t used = Le32(d + 46);
    if (infoSize < kInfoHeader || infoSize > 1024 || Le16(d + 26) != 1 || Le16(d + 28) != 8 ||
        Le32(d + 30) != 0 || width <= 0 || width > 32767 || height == 0 || height > 32767 ||
        height < -32767 || used > 256)
        return std::nullopt;
    IndexedBitmap b;
    b.width = width;
    b.height = height < 0 ? -height : height;
    b.topDown = height < 0;
    b.stride = (static_cast<qsizetype>(width) + 3) / 4 * 4;
    b.colours = used == 0 ? 256 : static_cast<int>(used);
    const qsizetype paletteAt = kFileHeader + infoSize;
    if (paletteAt + 4 * b.colours > static_cast<qsizetype>(offBits) || offBits > n ||
        b.stride * b.height > n - static_cast<qsizetype>(offBits))
        return std::nullopt;
    b.palette = d + paletteAt;
    b.pixels = d + offBits;
    return b;
}

// The bytes of a resource stored as it is; empty for one that is packed or missing.
QByteArrayView StoredResource(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QByteArrayView(reinterpret_cast<const char*>(resource.data()), resource.size());
}

} // namespace

QImage DecodeIndexedBitmap(QByteArrayView bytes) {
    const std::optional<IndexedBitmap> b = ParseIndexedBitmap(bytes);
    if (!b)
        return {};
    QImage image(b->width, b->height, QImage::Format_Indexed8);
    if (image.isNull())
        return {};
    QList<QRgb> table(b->colours);
    for (int i = 0; i < b->colours; ++i) {
        const uchar* c = b->palette + 4 * i;
        table[i] = qRgb(c[2], c[1], c[0]);
    }
    image.setColorTable(table);
    for (int y = 0; y < b->height; ++y) {
        const int row = b->topDown ? y : b->height - 1 - y;
        std::memcpy(image.scanLine(y), b->pixels + row * b->stride,
                    static_cast<std::size_t>(b->width));
    }
    return image;
}

// Our pictures are uncompressed 8-bit bitmaps stored as they are in the program: taken
// straight from its memory they cost a copy, where Qt's reader of the format, reading them
// row by row through a device, cost ten times as much at every start. Anything else goes to
// Qt's reader.
QImage ReadResourceImage(const QString& path) {
    // A reader told the format warns of a missing file; a missing picture is no news here.
    if (!QFile::exists(path))
        return {};
    if (QImage direct = DecodeIndexedBitmap(StoredResource(path)); !direct.isNull())
        return direct;
    QImageReader reader;
    ReaderOfOwnFormat(reader, path);
    return reader.read();
}

QSize ResourceImageSize(const QString& path) {
    if (!QFile::exists(path))
        return {};
    if (const auto b = ParseIndexedBitmap(StoredResource(path)))
        return QSize(b->width, b->height);
    QImageReader reader;
    ReaderOfOwnFormat(reader, path);
    return reader.size();
}
