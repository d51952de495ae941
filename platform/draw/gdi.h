// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing surface: device contexts, pens, brushes, fonts and bitmaps as handles, drawing
// onto a raster image. This header is free of Qt so that render/ and model/ see nothing else.
//
// Geometry: a RECT includes its left and top edges and excludes its right and bottom edges;
// Rectangle(l, t, r, b) covers x from l to r - 1 and y from t to b - 1; LineTo excludes its end
// point. A new surface has a solid black one-pixel pen, a white brush, black text, an opaque
// white background and the stretch mode BLACKONWHITE; its font is the application's default
// face, bold, in a 16-pixel cell. A face that is not installed (the node font "Lucida Casual"
// everywhere here) falls back to the bold casual face shipped with the program.
//
// Coordinates are logical pixels. A surface whose image has a device pixel ratio other than 1
// draws the same geometry, each logical pixel covering its block of device pixels (one-pixel
// lines and outlines are the ratio's width); text and pictures are made at device resolution.
//
// Text passed through this layer is in the system's 8-bit character set, Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using BOOL = int;
using UINT = unsigned int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using COLORREF = std::uint32_t; // 0x00BBGGRR

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

// Coordinates are 32-bit signed pixels. Columns hold 16-bit values (the trees lay them out in
// 16-bit arithmetic and the surface places them so); rows use the whole width, so that a tree
// over a million pixels tall draws without wrapping.
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};
struct POINT {
    LONG x = 0;
    LONG y = 0;
};
struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};

// ---- Drawing objects --------------------------------------------------------------------------

enum class GdiKind { Pen, Brush, Font, Bitmap };

struct GdiObject {
    const GdiKind kind;
    int selections = 0; // surfaces that hold this object selected; kept by the surfaces
    bool stock = false; // a surface's default object: never counted, never deleted
    virtual ~GdiObject();
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

protected:
    explicit GdiObject(GdiKind k);
};

constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;

struct GdiPen final : GdiObject {
    GdiPen(int style, int width, COLORREF color);
    ~GdiPen() override;
    const int style;
    const int width;
    const COLORREF color;
};

struct GdiBrush final : GdiObject {
    explicit GdiBrush(COLORREF color);
    ~GdiBrush() override;
    const COLORREF color;
};

struct GdiFontImpl; // the rasteriser's font, built once per font object
struct GdiFont final : GdiObject {
    GdiFont(int height, int weight, bool italic, std::string face);
    ~GdiFont() override;
    const int height; // positive: cell height in pixels; 0: the surface's default size
    const int weight; // 400 normal, 700 bold
    const bool italic;
    const std::string face;
    GdiFontImpl* impl = nullptr;
};

struct GdiBitmapImpl; // the pixels
struct GdiBitmap final : GdiObject {
    GdiBitmap(int width, int height);
    ~GdiBitmap() override;
    int Width() const;  // logical pixels: a bitmap made for a surface of ratio 2 holds twice as
    int Height() const; // many device pixels each way
    GdiBitmapImpl* impl = nullptr;
};

using HGDIOBJ = GdiObject*;
using HPEN = GdiPen*;
using HBRUSH = GdiBrush*;
using HFONT = GdiFont*;
using HBITMAP = GdiBitmap*;

struct DeviceContext;
using HDC = DeviceContext*;

struct WindowHandle; // a window's screen element; defined by the window layer
using HWND = WindowHandle*;

struct ModuleHandle; // the program's own module (its resources)
using HINSTANCE = ModuleHandle*;

// ---- Constants --------------------------------------------------------------------------------

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr int BLACKONWHITE = 1;
constexpr int WHITEONBLACK = 2;
constexpr int COLORONCOLOR = 3;

constexpr DWORD SRCCOPY = 0x00CC0020;

constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_NOPREFIX = 0x0800;

constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int NUMCOLORS = 24;

constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FF_DONTCARE = 0;

// ---- Objects ----------------------------------------------------------------------------------

HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, const char* face);
// A black bitmap of width x height logical pixels, at the device pixel ratio of `dc` (1 when
// null).
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
// Loads the picture named `name` from the program's resources; null when there is none.
HBITMAP LoadBitmap(HINSTANCE instance, const char* name);
// Deletes a pen, brush, font or bitmap. Fails (FALSE) for an object still selected into a
// surface, as the platform does, and leaves it alive.
BOOL DeleteObject(HGDIOBJ object);

// Selects `object` into `dc` and returns the object of the same kind it replaces.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
template <class T>
T* SelectObject(HDC dc, T* object) {
    return static_cast<T*>(SelectObject(dc, static_cast<HGDIOBJ>(object)));
}
HGDIOBJ GetCurrentObject(HDC dc, GdiKind kind);

// ---- Surfaces ---------------------------------------------------------------------------------

// A memory surface; it starts with a 1 x 1 monochrome-like white bitmap selected, as on the
// platform, so a bitmap must be selected before it is drawn on.
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);

HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);

// NUMCOLORS: -1 (every surface here is deeper than 8 bits per pixel) unless a count is
// simulated; BITSPIXEL: 32; PLANES: 1; anything else 0.
int GetDeviceCaps(HDC dc, int index);
// Makes GetDeviceCaps(NUMCOLORS) answer `count` on every surface, so that tests can stand for
// a 16- or 256-colour display; -1 gives back the real answer.
void SetSimulatedColorCount(int count);

// ---- State ------------------------------------------------------------------------------------

int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
int SetStretchBltMode(HDC dc, int mode);
int GetStretchBltMode(HDC dc);
// The viewport origin: logical (0, 0) lands on device (x, y). Returns the previous origin.
// Device columns are 16-bit, as the model's are: a logical x plus the origin wraps there, so a
// column the model wrapped lands where the unwrapped one would. Rows are 32-bit and never wrap:
// a row far outside the image stays outside it.
POINT SetViewportOrg(HDC dc, int x, int y);
POINT GetViewportOrg(HDC dc);

// ---- Drawing ----------------------------------------------------------------------------------

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
POINT MoveTo(HDC dc, int x, int y); // returns the previous current position
BOOL LineTo(HDC dc, int x, int y);
// Draws `count` characters of `text` (all up to the terminator when count is -1) in the
// selected font and the text colour; in OPAQUE mode the text's cells are first filled with the
// background colour. DT_SINGLELINE | DT_VCENTER | DT_CENTER: one line centred in `rect`,
// clipped to it unless DT_NOCLIP. Unless DT_NOPREFIX, '&' underlines the next character and
// "&&" shows one '&', as on the platform. Returns the text's height. An empty text draws nothing
// and records nothing.
int DrawText(HDC dc, const char* text, int count, RECT* rect, UINT format);
// Writes one line whose text cell has its top-left corner at (x, y).
BOOL TextOut(HDC dc, int x, int y, const char* text, int count);
// The advance width and the cell height of `count` characters of `text` (all up to the
// terminator when count is -1) in the font selected into `dc`, taken literally ('&' included),
// as TextOut lays them out. FALSE, and a zero size, without a surface.
BOOL GetTextExtentPoint(HDC dc, const char* text, int count, SIZE* size);
// The same two for a text in UTF-8, for the few characters a drawing needs beyond Windows-1252
// (the open box "␣" that stands for a blank). The text is recorded with `unicode` set, so
// that whatever reads the recording reads it as UTF-8.
int DrawTextUtf8(HDC dc, std::string_view utf8, RECT* rect, UINT format);
BOOL GetTextExtentPointUtf8(HDC dc, std::string_view utf8, SIZE* size);
BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
            DWORD rop);
// Every stretch mode takes the nearest source pixel (COLORONCOLOR): destination column i of a
// width w reads source column sourceX + i * sourceWidth / w, and likewise for rows. Pixels
// whose source lies outside the source image are left unchanged.
BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
                int sourceWidth, int sourceHeight, DWORD rop);
// The same copy straight from a bitmap, as if selected into a fresh memory surface; a picture
// loaded from the resources is then copied without being made 32-bit first.
BOOL StretchBitmap(HDC dest, int x, int y, int width, int height, HBITMAP source, int sourceX,
                   int sourceY, int sourceWidth, int sourceHeight);

// TRUE when some part of `rect` (logical coordinates) can show on the surface, that is lies in
// its image. Lets a caller skip the work of making primitives that could not touch a pixel. A
// recording surface answers TRUE always, so that a recording holds every primitive the code
// draws, wherever it lies.
BOOL RectVisible(HDC dc, const RECT* rect);
// For a caller that leaves out what its own later drawing covers whole: the surface's image in
// logical pixels (whatever the origin) and its device pixels per logical pixel. FALSE, and
// nothing written, for a surface that records (a recording keeps every primitive drawn) and for
// one without a 32-bit image.
BOOL GetImageExtent(HDC dc, SIZE* size, double* ratio);
// A rectangle holding every logical pixel that DrawText(dc, text, count, rect, format) would
// change with `font` selected and the background mode `bkMode`, in the coordinates of `rect`
// (the origin not applied: a whole number of pixels away the same text covers the same pixels
// moved); empty when it changes none. FALSE when that is not known: a surface without an image,
// one that is not 32-bit or of a fractional ratio, glyphs blended, a background behind the text.
BOOL GetTextReach(HDC dc, HFONT font, int bkMode, const char* text, int count, const RECT* rect,
                  UINT format, RECT* reach);
// The same for DrawTextUtf8, and for TextOut(dc, x, y, text, count).
BOOL GetTextReachUtf8(HDC dc, HFONT font, int bkMode, std::string_view utf8, const RECT* rect,
                      UINT format, RECT* reach);
BOOL GetTextOutReach(HDC dc, HFONT font, int bkMode, int x, int y, const char* text, int count,
                     RECT* reach);
BOOL PtInRect(const RECT* rect, POINT point);
BOOL SetRect(RECT* rect, int left, int top, int right, int bottom);

// ---- Windows-1252 -----------------------------------------------------------------------------

// Text of the system's 8-bit character set from UTF-8; a character it cannot represent
// becomes '?'.
std::string Cp1252FromUtf8(std::string_view utf8);
std::string Utf8FromCp1252(std::string_view cp1252);

// ---- Accounting and recording, for tests ------------------------------------------------------

// How many objects of a kind are alive (created and not yet deleted).
int GdiLiveObjects(GdiKind kind);
// All pens, brushes, fonts and bitmaps alive.
int GdiLiveObjects();
// Surfaces alive: memory surfaces and window surfaces not yet released.
int GdiLiveSurfaces();

enum class DrawOp { Rectangle, Line, DrawText, TextOut, BitBlt, StretchBlt };

// One primitive as a surface drew it, in logical coordinates, with the state in force.
struct DrawRecord {
    DrawOp op;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; // Rectangle: its corners; Line: from, to;
                                        // DrawText: the rectangle; TextOut: the point;
                                        // blits: destination x, y, width, height
    std::string text;                   // DrawText and TextOut, Windows-1252 unless `unicode`
    bool unicode = false;               // `text` is UTF-8 (DrawTextUtf8)
    UINT format = 0;                    // DrawText
    int sourceX = 0, sourceY = 0, sourceW = 0, sourceH = 0; // blits
    int penStyle = PS_SOLID;
    int penWidth = 1;
    COLORREF penColor = 0;
    COLORREF brushColor = 0;
    int fontHeight = 0;
    int fontWeight = 0;
    std::string fontFace;
    COLORREF textColor = 0;
    int bkMode = OPAQUE;
    int stretchMode = BLACKONWHITE;
};

// A recorded text in UTF-8, whichever way it was drawn.
std::string Utf8DoRegistro(const DrawRecord& r);

// A surface over a raster image of its own, width x height logical pixels, white. Its image has
// `ratio` device pixels per logical pixel (width x ratio by height x ratio device pixels, as a
// window's image on a high-density screen). Delete it with DeleteDC.
HDC CreateRasterDC(int width, int height, double ratio = 1.0);
// Reads one pixel of a surface's image in device coordinates (device pixels, whatever the
// viewport origin and the ratio; 0 outside the image).
COLORREF GetDevicePixel(HDC dc, int x, int y);
// Starts (or stops) recording every primitive `dc` draws; starting clears what was recorded.
void SetRecording(HDC dc, bool on);
const std::vector<DrawRecord>& Recorded(HDC dc);
// The smallest rectangle, in logical coordinates, that holds every recorded primitive: a
// rectangle's corners, a line's two ends, a text's rectangle (DrawText) or its cell
// (TextOut, measured in the font it was drawn with), a blit's destination. `empty` when
// nothing was recorded.
RECT RecordedBounds(const std::vector<DrawRecord>& records, bool* empty = nullptr);
