// SPDX-License-Identifier: GPL-3.0-or-later

// Fonts and text layout: font objects with equal parameters share one resolved QFont, each font
// keeps the texts laid out in it, and a text drawn on a 32-bit image becomes a mask of pixel runs
// that later drawings of it write straight.
#include "gdi_interno.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

using namespace gdi_detail;

namespace {

// Font objects with equal parameters share one QFont, so that a font created for every node box
// costs a lookup, not a font resolution.
std::vector<std::unique_ptr<GdiFontImpl>>& FontCache() {
    static auto* cache = new std::vector<std::unique_ptr<GdiFontImpl>>();
    return *cache;
}

// The face every missing face falls back to, shipped with the program so that trees look the
// same on every machine.
QString FallbackFamily() {
    static const QString family = [] {
        const int id =
            QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/ComicNeue-Bold.otf"));
        if (id >= 0) {
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty())
                return families.first();
        }
        return QStringLiteral("Comic Neue");
    }();
    return family;
}

} // namespace

QString gdi_detail::ShippedFamily() {
    return FallbackFamily();
}

const QByteArray& gdi_detail::ShippedFontFile() {
    static const QByteArray& bytes = *new QByteArray([] {
        QFile arquivo(QStringLiteral(":/fonts/ComicNeue-Bold.otf"));
        return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
    }());
    return bytes;
}

namespace {

QString FamilyFor(const std::string& face) {
    if (face.empty())
        return QGuiApplication::font().family();
    if (face == kSystemFace)
        return FallbackFamily();
    const QString wanted = QStringFromCp1252(face);
    if (QFontDatabase::families().contains(wanted, Qt::CaseInsensitive))
        return wanted;
    return FallbackFamily();
}

constexpr int kDefaultCellHeight = 16;

// Enough for every key a tree window can show several times over; past it the cache starts again
// rather than grow without end.
constexpr std::size_t kMaxLayouts = 1u << 16;

} // namespace

namespace gdi_detail {

GdiFontImpl* FontFor(int height, int weight, bool italic, const std::string& face) {
    auto& cache = FontCache();
    for (auto& entry : cache)
        if (entry->height == height && entry->weight == weight && entry->italic == italic &&
            entry->face == face)
            return entry.get();
    auto entry = std::make_unique<GdiFontImpl>();
    entry->height = height;
    entry->weight = weight;
    entry->italic = italic;
    entry->face = face;
    cache.push_back(std::move(entry));
    return cache.back().get();
}

const QFont& ResolvedFont(GdiFontImpl* impl) {
    if (impl->built)
        return impl->font;
    QFont font(FamilyFor(impl->face));
    const int weight = impl->weight <= 0 ? FW_NORMAL : std::clamp(impl->weight, 1, 1000);
    font.setWeight(static_cast<QFont::Weight>(weight));
    font.setItalic(impl->italic);
    font.setStyleStrategy(QFont::NoAntialias);
    if (impl->height < 0) {
        font.setPixelSize(-impl->height); // a negative height is the character height
    } else {
        // A positive height is the whole cell, ascent plus descent; Qt's pixel size is the em.
        const int cell = impl->height == 0 ? kDefaultCellHeight : impl->height;
        font.setPixelSize(cell);
        const int measured = QFontMetrics(font).height();
        if (measured > cell) {
            int size = std::max(1, (cell * cell + measured / 2) / measured);
            font.setPixelSize(size);
            while (size > 1 && QFontMetrics(font).height() > cell)
                font.setPixelSize(--size);
            // The largest size whose cell still fits.
            QFont larger = font;
            larger.setPixelSize(size + 1);
            while (QFontMetrics(larger).height() <= cell) {
                font.setPixelSize(++size);
                larger.setPixelSize(size + 1);
            }
        }
    }
    impl->font = font;
    impl->lineHeight = QFontMetricsF(font).height();
    impl->cellHeight = QFontMetrics(font).height();
    impl->built = true;
    return impl->font;
}

GdiTextLayout& LayoutFor(GdiFontImpl* impl, std::string_view text) {
    const QFont& font = ResolvedFont(impl);
    if (impl->lastLayout != nullptr && impl->lastText == text)
        return *impl->lastLayout;
    std::string key(text);
    auto it = impl->layouts.find(key);
    if (it != impl->layouts.end()) {
        impl->lastText = it->first;
        impl->lastLayout = &it->second;
        return it->second;
    }
    if (impl->layouts.size() >= kMaxLayouts)
        impl->layouts.clear();
    const QString s = QStringFromCp1252(text);
    GdiTextLayout laid;
    laid.width = QFontMetricsF(font).horizontalAdvance(s);
    laid.advance = QFontMetrics(font).horizontalAdvance(s);
    auto made = impl->layouts.emplace(std::move(key), std::move(laid)).first;
    impl->lastText = made->first;
    impl->lastLayout = &made->second;
    return made->second;
}

const QStaticText& GlyphsFor(GdiTextLayout& laid, const QFont& font, std::string_view text) {
    if (!laid.glyphs) {
        laid.glyphs.emplace(QStringFromCp1252(text));
        laid.glyphs->setTextFormat(Qt::PlainText);
        laid.glyphs->prepare(QTransform(), font);
    }
    return *laid.glyphs;
}

// The mask of `laid` drawn with its top-left corner `fraction` past a whole logical pixel, on
// an image of `ratio` device pixels per logical pixel; null when the glyphs are blended.
const GdiTextMask* MaskFor(GdiTextLayout& laid, std::string_view text, const QFont& font,
                           qreal lineHeight, QPointF fraction, qreal ratio) {
    for (const GdiTextMask& m : laid.masks)
        if (m.fractionX == fraction.x() && m.fractionY == fraction.y() && m.ratio == ratio)
            return &m;
    if (!laid.maskable)
        return nullptr;
    // Room on every side for ink past the advance (bearings, accents above the cell).
    const int pad = static_cast<int>(std::ceil(lineHeight)) + 2;
    const int w = static_cast<int>(std::ceil(laid.width)) + 2 * pad + 1;
    const int h = static_cast<int>(std::ceil(lineHeight)) + 2 * pad + 1;
    QImage image(ToDevice(w, ratio), ToDevice(h, ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(0);
    {
        QPainter p(&image);
        p.setFont(font);
        p.setPen(QColor(0, 0, 0));
        p.drawStaticText(QPointF(pad + fraction.x(), pad + fraction.y()),
                         GlyphsFor(laid, font, text));
    }
    GdiTextMask mask;
    mask.fractionX = fraction.x();
    mask.fractionY = fraction.y();
    mask.ratio = ratio;
    const int origin = ToDevice(pad, ratio);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int x = 0;
        while (x < image.width()) {
            const int a = qAlpha(row[x]);
            if (a == 0) {
                ++x;
                continue;
            }
            if (a != 255) {
                laid.maskable = false;
                return nullptr;
            }
            const int start = x;
            while (x < image.width() && qAlpha(row[x]) == 255)
                ++x;
            if (x < image.width() && qAlpha(row[x]) != 0) {
                laid.maskable = false;
                return nullptr;
            }
            mask.runs.push_back({static_cast<std::int16_t>(y - origin),
                                 static_cast<std::int16_t>(start - origin),
                                 static_cast<std::int16_t>(x - origin)});
        }
    }
    mask.runs.shrink_to_fit();
    laid.masks.push_back(std::move(mask));
    laid.glyphs.reset();
    return &laid.masks.back();
}

} // namespace gdi_detail

const QFont& GdiQFont(HFONT font) {
    return ResolvedFont(font->impl);
}

QSize GdiTextExtent(HFONT font, std::string_view text) {
    GdiFontImpl* impl = font->impl;
    ResolvedFont(impl);
    return QSize(text.empty() ? 0 : LayoutFor(impl, text).advance, impl->cellHeight);
}
