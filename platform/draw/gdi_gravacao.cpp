// SPDX-License-Identifier: GPL-3.0-or-later

// Recording: every primitive a recording surface draws, kept with the state in force, and the
// extent of a recording.
#include "gdi_interno.h"

#include <QFontMetrics>

#include <algorithm>

using namespace gdi_detail;

namespace gdi_detail {

// Keeps the primitives drawn on a device context as a list and computes the rectangle such a list
// covers. Record copies the pen, brush, font and text state into each entry, so selecting other
// objects later leaves it unchanged; it does not itself test the flag that SetRecording sets.
// RecordedBounds needs no device context, because it resolves fonts again from the recorded
// fields.
DrawRecord& Record(DeviceContext* dc, DrawOp op, int x1, int y1, int x2, int y2) {
    // The reference returned points into the vector, so it holds only until the next record is
    // added or the list is cleared.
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

} // namespace gdi_detail

void SetRecording(HDC dc, bool on) {
    if (dc == nullptr)
        return;
    // Switching off keeps the records readable; switching on, even when already on, starts an
    // empty list.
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
            // QRect counts both corners as inside, hence the -1: x from 10 to 20 covers pixels 10
            // to 19. Equal edges make an empty rectangle, which is left out below.
            one = QRect(QPoint(std::min(r.x1, r.x2), std::min(r.y1, r.y2)),
                        QPoint(std::max(r.x1, r.x2) - 1, std::max(r.y1, r.y2) - 1));
            break;
        case DrawOp::Line:
            // Both ends count here, so a horizontal line keeps a height of 1 and is not dropped as
            // empty.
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
            const QString text = TextoDoRegistro(r);
            // At least one pixel each way, so an empty text still counts with its line height.
            one = QRect(r.x1, r.y1, std::max(1, metrics.horizontalAdvance(text)),
                        std::max(1, metrics.height()));
            break;
        }
        case DrawOp::BitBlt:
        case DrawOp::StretchBlt:
            // For blits x2 and y2 are a width and a height, not a corner, and may be negative.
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
        // Columns saturate at the 16-bit limits: 40,000 becomes 32,767, where a bare cast would
        // wrap to -25,536. Rows pass unclamped.
        auto clamp16 = [](int v) {
            return static_cast<std::int16_t>(std::clamp(v, -32768, 32767));
        };
        out.left = clamp16(all.left());
        out.top = all.top();
        // QRect's right is the last column covered and this edge is one past it, so 19 becomes 20.
        out.right = clamp16(all.right() + 1);
        out.bottom = all.bottom() + 1;
    }
    return out;
}
