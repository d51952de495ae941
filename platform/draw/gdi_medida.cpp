// SPDX-License-Identifier: GPL-3.0-or-later

// Measuring text in a surface's font, apart from the drawing code.
#include "gdi_qt.h"

#include <QFontMetrics>

#include <algorithm>
#include <cstring>

BOOL GetTextExtentPoint(HDC dc, const char* text, int count, SIZE* size) {
    if (size == nullptr)
        return FALSE;
    *size = SIZE{};
    if (dc == nullptr)
        return FALSE;
    auto* font = static_cast<HFONT>(GetCurrentObject(dc, GdiKind::Font));
    if (font == nullptr)
        return FALSE;
    const int n = text == nullptr ? 0 : (count < 0 ? static_cast<int>(std::strlen(text)) : count);
    // Every node box is measured at every drawing: the answer comes from the surface's cache.
    const QSize extent = GdiTextExtent(font, {text, static_cast<std::size_t>(std::max(n, 0))});
    size->cx = extent.width();
    size->cy = extent.height();
    return TRUE;
}

BOOL GetTextExtentPointUtf8(HDC dc, std::string_view utf8, SIZE* size) {
    if (size == nullptr)
        return FALSE;
    *size = SIZE{};
    if (dc == nullptr)
        return FALSE;
    auto* font = static_cast<HFONT>(GetCurrentObject(dc, GdiKind::Font));
    if (font == nullptr)
        return FALSE;
    const QFont& f = GdiQFont(font);
    size->cx = utf8.empty() ? 0
                            : QFontMetrics(f).horizontalAdvance(QString::fromUtf8(
                                  utf8.data(), static_cast<qsizetype>(utf8.size())));
    size->cy = GdiTextExtent(font, {}).height();
    return TRUE;
}
