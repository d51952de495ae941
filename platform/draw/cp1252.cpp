// SPDX-License-Identifier: GPL-3.0-or-later

// Windows-1252, the system's 8-bit character set. Bytes below 0x80 and from 0xA0 are the code
// points of the same value; 0x80 to 0x9F hold the typographic characters below. The five bytes
// the set leaves undefined map to the control code points of the same value, so that every
// byte survives a round trip.
#include "gdi_qt.h"

#include <array>

namespace {

constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

char32_t CodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0)
        return kHigh[byte - 0x80];
    return byte;
}

char ByteFor(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::string Cp1252FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            out += '?'; // a stray continuation byte or an invalid lead
            ++i;
            continue;
        }
        bool valid = true;
        std::size_t k = 1;
        for (; k <= static_cast<std::size_t>(extra); ++k) {
            if (i + k >= utf8.size()) {
                valid = false;
                break;
            }
            const auto cont = static_cast<unsigned char>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            cp = (cp << 6) | (cont & 0x3F);
        }
        if (!valid) {
            out += '?';
            i += k; // skip the lead and the continuation bytes read so far
            continue;
        }
        out += ByteFor(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

std::string Utf8FromCp1252(std::string_view cp1252) {
    std::string out;
    out.reserve(cp1252.size() * 2);
    for (char c : cp1252)
        AppendUtf8(out, CodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8DoRegistro(const DrawRecord& r) {
    return r.unicode ? r.text : Utf8FromCp1252(r.text);
}

QString TextoDoRegistro(const DrawRecord& r) {
    return r.unicode ? QString::fromUtf8(r.text.data(), static_cast<qsizetype>(r.text.size()))
                     : QStringFromCp1252(r.text);
}

QString QStringFromCp1252(std::string_view cp1252) {
    QString s(static_cast<qsizetype>(cp1252.size()), Qt::Uninitialized);
    QChar* d = s.data();
    for (char c : cp1252)
        *d++ = QChar(static_cast<char16_t>(CodePoint(static_cast<unsigned char>(c))));
    return s;
}

std::string Cp1252FromQString(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    const QList<uint> ucs4 = text.toUcs4();
    for (uint cp : ucs4)
        out += ByteFor(cp);
    return out;
}
