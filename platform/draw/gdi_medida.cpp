// Measuring text in a surface's font, apart from the drawing code.
#include "gdi_qt.h"

#include <QFontMetrics>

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
    const QFontMetrics metrics(GdiQFont(font));
    size->cy = metrics.height();
    if (n > 0)
        size->cx = metrics.horizontalAdvance(QStringFromCp1252({text, static_cast<std::size_t>(n)}));
    return TRUE;
}
