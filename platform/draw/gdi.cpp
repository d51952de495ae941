// The drawing surface over QImage. Rectangles are filled with QPainter::fillRect, one-pixel
// lines and blits write the image's pixels directly (the raster engine draws synchronously, so
// direct writes and an active painter on the same image never disagree), and text goes through
// QPainter with the font object's QFont. Nothing is antialiased, so every colour drawn is a
// colour asked for.
//
// Coordinates are logical. On an image whose device pixel ratio is not 1 the painter scales by
// itself (text and wide pens come out at device resolution), and the direct writes turn each
// logical pixel into its block of device pixels, so one-pixel lines and outlines are the ratio's
// width: the geometry is the ratio-1 picture scaled, and only text and pictures gain detail.
//
// What lies outside the image costs no pixel work: every primitive is recorded first and then
// dropped when its rectangle misses the image, before any text is laid out.
#include "gdi_qt.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QList>
#include <QResource>
#include <QPainter>
#include <QStaticText>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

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
    qreal width = 0; // advance of the whole line
    int advance = 0; // the same in whole pixels, as QFontMetrics answers it
    std::vector<GdiTextMask> masks; // a box width's parity makes one or two of these
    bool maskable = true;           // false when Qt blended some pixel: then Qt draws it
};

struct GdiFontImpl {
    int height = 0;
    int weight = 0;
    bool italic = false;
    std::string face;
    bool built = false;
    QFont font; // built on first use: it needs the application's font database
    qreal lineHeight = 0; // ascent + descent of `font`, where Qt places a line
    int cellHeight = 0;   // the same in whole pixels, as DrawText answers it
    // The texts drawn in this font, laid out; emptied when it grows past kMaxLayouts.
    std::unordered_map<std::string, GdiTextLayout> layouts;
    // The last text looked up: a node's label is measured, then drawn twice.
    std::string lastText;
    GdiTextLayout* lastLayout = nullptr;
};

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

namespace {

enum class SurfaceKind { Raster, Memory, Window, Image };

std::array<int, 4> g_live{};
int g_surfaces = 0;
int g_simulatedColours = -1;

int& LiveCount(GdiKind kind) {
    return g_live[static_cast<std::size_t>(kind)];
}

QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}
QRgb ToQRgb(COLORREF c) {
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

template <class T> T* MakeStock(T* object) {
    object->stock = true;
    --LiveCount(object->kind);
    return object;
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
constexpr const char* kSystemFace = "System";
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

// Font objects with equal parameters share one QFont, so that a font created for every node box
// costs a lookup, not a font resolution.
std::vector<std::unique_ptr<GdiFontImpl>>& FontCache() {
    static auto* cache = new std::vector<std::unique_ptr<GdiFontImpl>>();
    return *cache;
}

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

// Enough for every key a tree window can show several times over; past it the cache starts again
// rather than grow without end.
constexpr std::size_t kMaxLayouts = 1u << 16;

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

} // namespace

struct DeviceContext {
    SurfaceKind kind;
    QImage* image = nullptr;
    std::unique_ptr<QImage> own;
    HWND window = nullptr;
    GdiDamage damaged;

    HPEN pen = StockPen();
    HBRUSH brush = StockBrush();
    HFONT font = StockFont();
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

    explicit DeviceContext(SurfaceKind k) : kind(k) {
        pen->selections++;
        brush->selections++;
        font->selections++;
        ++g_surfaces;
    }
    ~DeviceContext() {
        pen->selections--;
        brush->selections--;
        font->selections--;
        if (bitmap)
            bitmap->selections--;
        --g_surfaces;
    }
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;
};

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

// Surfaces whose painter is active. At most one painter is active on an image at a time.
std::vector<DeviceContext*>& Painting() {
    static std::vector<DeviceContext*> painting;
    return painting;
}

void EndPainter(DeviceContext* dc) {
    if (dc->painter.isActive()) {
        dc->painter.end();
        auto& painting = Painting();
        painting.erase(std::remove(painting.begin(), painting.end(), dc), painting.end());
    }
    dc->applied = false;
}

QPainter* Painter(DeviceContext* dc) {
    if (dc->painter.isActive())
        return &dc->painter;
    if (dc->image == nullptr || dc->image->isNull())
        return nullptr;
    GdiReleaseImage(dc->image);
    if (!dc->painter.begin(dc->image))
        return nullptr;
    dc->painter.setRenderHint(QPainter::Antialiasing, false);
    dc->painter.setRenderHint(QPainter::TextAntialiasing, false);
    dc->painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    Painting().push_back(dc);
    dc->applied = false;
    return &dc->painter;
}

void ApplyTextState(DeviceContext* dc, QPainter* p) {
    GdiFontImpl* impl = dc->font->impl;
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

// Device pixels per logical pixel of the surface's image.
qreal Ratio(const DeviceContext* dc) {
    return dc->image != nullptr ? dc->image->devicePixelRatio() : 1.0;
}

int ToDevice(int v, qreal ratio) {
    return ratio == 1.0 ? v : qRound(v * ratio);
}

// The device pixels that a rectangle of the painter's coordinates (logical, origin applied)
// covers: each logical pixel [v, v + 1) becomes [round(v * ratio), round((v + 1) * ratio)).
QRect ToDevice(const QRect& r, qreal ratio) {
    if (ratio == 1.0 || r.isEmpty())
        return r;
    const int l = ToDevice(r.left(), ratio);
    const int t = ToDevice(r.top(), ratio);
    return QRect(l, t, ToDevice(r.left() + r.width(), ratio) - l,
                 ToDevice(r.top() + r.height(), ratio) - t);
}

// The image in the painter's coordinates (logical, origin applied).
QRect LogicalImageRect(const DeviceContext* dc) {
    if (dc->image == nullptr || dc->image->isNull())
        return {};
    const qreal ratio = dc->image->devicePixelRatio();
    if (ratio == 1.0)
        return dc->image->rect();
    return QRect(0, 0, static_cast<int>(std::ceil(dc->image->width() / ratio)),
                 static_cast<int>(std::ceil(dc->image->height() / ratio)));
}

// Whether a rectangle of the painter's coordinates can change a pixel of the image.
bool TouchesImage(const DeviceContext* dc, const QRect& r) {
    return r.intersects(LogicalImageRect(dc));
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

// Fills the device pixels of `r` that lie in `clip` with `colour`, straight into a 32-bit image.
void FillDevice(QImage* image, const QRect& r, const QRect& clip, QRgb colour) {
    const QRect d = r & clip;
    if (d.isEmpty())
        return;
    uchar* bits = image->bits(); // one detach check for the whole block
    const qsizetype stride = image->bytesPerLine();
    for (int y = d.top(); y <= d.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
        std::fill(row + d.left(), row + d.left() + d.width(), colour);
    }
}


// `r` in the painter's coordinates (logical, origin applied).
void Damage(DeviceContext* dc, const QRect& logical) {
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

DrawRecord& Record(DeviceContext* dc, DrawOp op, int x1, int y1, int x2, int y2) {
    DrawRecord& r = dc->records.emplace_back();
    r.op = op;
    r.x1 = x1;
    r.y1 = y1;
    r.x2 = x2;
    r.y2 = y2;
    r.penStyle = dc->pen->style;
    r.penWidth = dc->pen->width;
    r.penColor = dc->pen->color;
    r.brushColor = dc->brush->color;
    r.fontHeight = dc->font->height;
    r.fontWeight = dc->font->weight;
    r.fontFace = dc->font->face;
    r.textColor = dc->textColor;
    r.bkMode = dc->bkMode;
    r.stretchMode = dc->stretchMode;
    return r;
}

DeviceContext* NewSurface(SurfaceKind kind, QImage* image) {
    auto* dc = new DeviceContext(kind);
    dc->image = image;
    return dc;
}

void DestroySurface(DeviceContext* dc) {
    EndPainter(dc);
    delete dc;
}

// Copies (or stretches, nearest pixel) a block of `src` onto `dst`, device coordinates, clipped
// to both images. Direct pixel access: exact, no blending, and correct when both are the same
// image.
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

// One-pixel line from (x0, y0) to (x1, y1), in the painter's coordinates, end point excluded.
// Off ratio 1 each pixel of the line is its block of device pixels.
void PlotLine(QImage* image, int x0, int y0, int x1, int y1, QRgb colour) {
    if (image == nullptr || image->isNull())
        return;
    const qreal ratio = image->devicePixelRatio();
    if (ratio != 1.0) {
        const QRect bounds = image->rect();
        const int dx = std::abs(x1 - x0);
        const int dy = -std::abs(y1 - y0);
        const int sx = x0 < x1 ? 1 : -1;
        const int sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        while (x0 != x1 || y0 != y1) {
            const QRect block = ToDevice(QRect(x0, y0, 1, 1), ratio) & bounds;
            for (int y = block.top(); y <= block.bottom(); ++y)
                for (int x = block.left(); x <= block.right(); ++x)
                    image->setPixel(x, y, colour);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
        return;
    }
    const int w = image->width();
    const int h = image->height();
    const bool fast = image->depth() == 32;
    uchar* bits = fast ? image->bits() : nullptr;
    const qsizetype bpl = image->bytesPerLine();
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (x0 != x1 || y0 != y1) {
        if (x0 >= 0 && x0 < w && y0 >= 0 && y0 < h) {
            if (fast)
                reinterpret_cast<QRgb*>(bits + y0 * bpl)[x0] = colour;
            else
                image->setPixel(x0, y0, colour);
        }
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

int TextLength(const char* text, int count) {
    if (text == nullptr)
        return 0;
    return count < 0 ? static_cast<int>(std::strlen(text)) : count;
}

} // namespace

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

// ---- Surfaces ---------------------------------------------------------------------------------

HDC CreateRasterDC(int width, int height, double ratio) {
    auto* dc = NewSurface(SurfaceKind::Raster, nullptr);
    if (!(ratio > 0))
        ratio = 1.0;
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
    auto* dc = NewSurface(SurfaceKind::Window, window->BackingImage());
    dc->window = window;
    return dc;
}

int ReleaseDC(HWND /*window*/, HDC dc) {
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
    for (std::size_t i = painting.size(); i-- > 0;)
        if (painting[i]->image == image)
            EndPainter(painting[i]);
}

QImage* GdiSurfaceImage(HDC dc) {
    return dc != nullptr ? dc->image : nullptr;
}
QImage* GdiBitmapImage(HBITMAP bitmap) {
    return bitmap != nullptr ? &bitmap->impl->Pixels() : nullptr;
}

// ---- State ------------------------------------------------------------------------------------

int SetBkMode(HDC dc, int mode) {
    if (dc == nullptr || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    return std::exchange(dc->bkMode, mode);
}
int GetBkMode(HDC dc) {
    return dc != nullptr ? dc->bkMode : 0;
}
COLORREF SetBkColor(HDC dc, COLORREF color) {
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
    dc->orgX = static_cast<std::int16_t>(x);
    dc->orgY = static_cast<std::int16_t>(y);
    return previous;
}
POINT GetViewportOrg(HDC dc) {
    if (dc == nullptr)
        return {};
    return {static_cast<std::int16_t>(dc->orgX), static_cast<std::int16_t>(dc->orgY)};
}

// ---- Drawing ----------------------------------------------------------------------------------

namespace {

// A logical point moved by the origin, taken as a 16-bit device coordinate: the model computes
// every coordinate in 16 bits and so must the surface, or a value the model wrapped and one the
// surface did not would land 65,536 pixels apart.
int Dispositivo(int logico, int origem) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(
        static_cast<unsigned>(logico) + static_cast<unsigned>(origem)));
}

} // namespace

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    if (dc == nullptr)
        return FALSE;
    if (dc->recording)
        Record(dc, DrawOp::Rectangle, left, top, right, bottom);
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    const HPEN pen = dc->pen;
    const bool outlined = pen->style != PS_NULL;
    const int x = Dispositivo(left, dc->orgX);
    const int y = Dispositivo(top, dc->orgY);
    // Without an outline the platform fills one pixel less in each direction.
    const int w = right - left - (outlined ? 0 : 1);
    const int h = bottom - top - (outlined ? 0 : 1);
    if (w <= 0 || h <= 0 || !TouchesImage(dc, QRect(x, y, w, h)))
        return TRUE;
    QPainter* p = Painter(dc);
    if (p == nullptr)
        return TRUE;
    const qreal ratio = Ratio(dc);
    if (dc->image->depth() == 32 && ratio == std::floor(ratio) && ratio >= 1) {
        // Whole device pixels for whole logical ones: written straight, as QPainter would.
        const QRect bounds = dc->image->rect();
        const QRgb fill = ToQRgb(dc->brush->color);
        if (!outlined) {
            FillDevice(dc->image, ToDevice(QRect(x, y, w, h), ratio), bounds, fill);
        } else {
            const int t = std::max(1, pen->width);
            const QRgb line = ToQRgb(pen->color);
            if (w <= 2 * t || h <= 2 * t) {
                FillDevice(dc->image, ToDevice(QRect(x, y, w, h), ratio), bounds, line);
            } else {
                FillDevice(dc->image, ToDevice(QRect(x + t, y + t, w - 2 * t, h - 2 * t), ratio),
                           bounds, fill);
                FillDevice(dc->image, ToDevice(QRect(x, y, w, t), ratio), bounds, line);
                FillDevice(dc->image, ToDevice(QRect(x, y + h - t, w, t), ratio), bounds, line);
                FillDevice(dc->image, ToDevice(QRect(x, y + t, t, h - 2 * t), ratio), bounds,
                           line);
                FillDevice(dc->image, ToDevice(QRect(x + w - t, y + t, t, h - 2 * t), ratio),
                           bounds, line);
            }
        }
        Damage(dc, QRect(x, y, w, h));
        return TRUE;
    }
    const QColor fill = ToQColor(dc->brush->color);
    if (!outlined) {
        p->fillRect(x, y, w, h, fill);
    } else {
        // The outline lies inside the rectangle, pen width pixels thick.
        const int t = std::max(1, pen->width);
        const QColor line = ToQColor(pen->color);
        if (w <= 2 * t || h <= 2 * t) {
            p->fillRect(x, y, w, h, line);
        } else {
            p->fillRect(x + t, y + t, w - 2 * t, h - 2 * t, fill);
            p->fillRect(x, y, w, t, line);
            p->fillRect(x, y + h - t, w, t, line);
            p->fillRect(x, y + t, t, h - 2 * t, line);
            p->fillRect(x + w - t, y + t, t, h - 2 * t, line);
        }
    }
    Damage(dc, QRect(x, y, w, h));
    return TRUE;
}

POINT MoveTo(HDC dc, int x, int y) {
    if (dc == nullptr)
        return {};
    const POINT previous{static_cast<std::int16_t>(dc->curX), static_cast<std::int16_t>(dc->curY)};
    dc->curX = x;
    dc->curY = y;
    return previous;
}

BOOL LineTo(HDC dc, int x, int y) {
    if (dc == nullptr)
        return FALSE;
    if (dc->recording)
        Record(dc, DrawOp::Line, dc->curX, dc->curY, x, y);
    const int x0 = Dispositivo(dc->curX, dc->orgX);
    const int y0 = Dispositivo(dc->curY, dc->orgY);
    const int x1 = Dispositivo(x, dc->orgX);
    const int y1 = Dispositivo(y, dc->orgY);
    dc->curX = x;
    dc->curY = y;
    const HPEN pen = dc->pen;
    if (pen->style == PS_NULL || (x0 == x1 && y0 == y1))
        return TRUE;
    const int grow = std::max(1, pen->width);
    const QRect reach = QRect(QPoint(std::min(x0, x1), std::min(y0, y1)),
                              QPoint(std::max(x0, x1), std::max(y0, y1)))
                            .adjusted(-grow, -grow, grow, grow);
    if (!TouchesImage(dc, reach))
        return TRUE;
    if (pen->width <= 1) {
        PlotLine(dc->image, x0, y0, x1, y1, ToQRgb(pen->color));
    } else if (QPainter* p = Painter(dc)) {
        p->setPen(QPen(ToQColor(pen->color), pen->width, Qt::SolidLine, Qt::FlatCap));
        p->drawLine(x0, y0, x1, y1);
        dc->applied = false; // the text colour has to be handed over again
    }
    Damage(dc, reach);
    return TRUE;
}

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
    const QRect box(Dispositivo(rect->left, dc->orgX), Dispositivo(rect->top, dc->orgY),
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
    p->drawText(box, flags, QStringFromCp1252({text, static_cast<std::size_t>(n)}), &drawn);
    Damage(dc, clip ? (drawn & box) : drawn);
    return p->fontMetrics().height();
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
    p->drawText(QRect(Dispositivo(x, dc->orgX), Dispositivo(y, dc->orgY), 0, 0),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                QStringFromCp1252({text, static_cast<std::size_t>(n)}), &drawn);
    Damage(dc, drawn);
    return TRUE;
}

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
    const QRect to(Dispositivo(x, dest->orgX), Dispositivo(y, dest->orgY), width, height);
    const QRect from(Dispositivo(sourceX, originX), Dispositivo(sourceY, originY), sourceWidth,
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

BOOL RectVisible(HDC dc, const RECT* rect) {
    if (dc == nullptr || rect == nullptr)
        return FALSE;
    if (dc->recording)
        return TRUE; // a recording holds the whole picture the code asks for
    // Placed as Rectangle places it: the near corner in 16-bit device coordinates.
    const int l = std::min(rect->left, rect->right), t = std::min(rect->top, rect->bottom);
    const int x = Dispositivo(l, dc->orgX), y = Dispositivo(t, dc->orgY);
    const QRect r(QPoint(x, y), QPoint(x + std::max(rect->left, rect->right) - l - 1,
                                       y + std::max(rect->top, rect->bottom) - t - 1));
    return TouchesImage(dc, r) ? TRUE : FALSE;
}

BOOL PtInRect(const RECT* rect, POINT point) {
    if (rect == nullptr)
        return FALSE;
    return point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
                   point.y < rect->bottom
               ? TRUE
               : FALSE;
}

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom) {
    if (rect == nullptr)
        return FALSE;
    rect->left = static_cast<std::int16_t>(left);
    rect->top = static_cast<std::int16_t>(top);
    rect->right = static_cast<std::int16_t>(right);
    rect->bottom = static_cast<std::int16_t>(bottom);
    return TRUE;
}

// ---- Accounting and recording -----------------------------------------------------------------

int GdiLiveObjects(GdiKind kind) {
    return LiveCount(kind);
}
int GdiLiveObjects() {
    int total = 0;
    for (int n : g_live)
        total += n;
    return total;
}
int GdiLiveSurfaces() {
    return g_surfaces;
}

COLORREF GetDevicePixel(HDC dc, int x, int y) {
    if (dc == nullptr || dc->image == nullptr || !dc->image->valid(x, y))
        return 0;
    const QRgb p = dc->image->pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

void SetRecording(HDC dc, bool on) {
    if (dc == nullptr)
        return;
    dc->recording = on;
    if (on)
        dc->records.clear();
}

const std::vector<DrawRecord>& Recorded(HDC dc) {
    static const std::vector<DrawRecord> none;
    return dc != nullptr ? dc->records : none;
}

RECT RecordedBounds(const std::vector<DrawRecord>& records, bool* empty) {
    QRect all;
    for (const DrawRecord& r : records) {
        QRect one;
        switch (r.op) {
        case DrawOp::Rectangle:
        case DrawOp::DrawText:
            one = QRect(QPoint(std::min(r.x1, r.x2), std::min(r.y1, r.y2)),
                        QPoint(std::max(r.x1, r.x2) - 1, std::max(r.y1, r.y2) - 1));
            break;
        case DrawOp::Line:
            one = QRect(QPoint(std::min(r.x1, r.x2), std::min(r.y1, r.y2)),
                        QPoint(std::max(r.x1, r.x2), std::max(r.y1, r.y2)));
            break;
        case DrawOp::TextOut: {
            // Measured in the font it was drawn with, as the surface resolves it.
            GdiFontImpl font;
            font.height = r.fontHeight;
            font.weight = r.fontWeight;
            font.face = r.fontFace;
            const QFontMetrics metrics(ResolvedFont(&font));
            const QString text = QStringFromCp1252(r.text);
            one = QRect(r.x1, r.y1, std::max(1, metrics.horizontalAdvance(text)),
                        std::max(1, metrics.height()));
            break;
        }
        case DrawOp::BitBlt:
        case DrawOp::StretchBlt:
            one = QRect(r.x1, r.y1, r.x2, r.y2).normalized();
            break;
        }
        if (!one.isEmpty())
            all |= one;
    }
    if (empty != nullptr)
        *empty = all.isEmpty();
    RECT out;
    if (!all.isEmpty()) {
        auto clamp16 = [](int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); };
        out.left = clamp16(all.left());
        out.top = clamp16(all.top());
        out.right = clamp16(all.right() + 1);
        out.bottom = clamp16(all.bottom() + 1);
    }
    return out;
}

const QFont& GdiQFont(HFONT font) {
    return ResolvedFont(font->impl);
}

QSize GdiTextExtent(HFONT font, std::string_view text) {
    GdiFontImpl* impl = font->impl;
    ResolvedFont(impl);
    return QSize(text.empty() ? 0 : LayoutFor(impl, text).advance, impl->cellHeight);
}
