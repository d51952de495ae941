// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt side of what the writers of a recording ask for: fonts through the replay's own
// resolution (FonteDoRegistro), so that a document names the face and size the replay draws.
#include "gdi_escrita.h"

#include "exporta_registros.h"
#include "gdi_interno.h"
#include "gdi_qt.h"

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainterPath>

#include <cstdio>
#include <map>
#include <tuple>

// Resolves the font of a recorded text, answers its metrics, and turns text, the shipped font file
// or a picture into strings a document can embed. The constructor finds or builds one entry per
// height, weight and face in a map that lives until exit; the object keeps only a pointer to it,
// and its methods read that shared entry. Avanco and Contorno decode their bytes through Texto, so
// the width measured and the outline drawn come from the same characters. GdiCopias stands apart
// from the fonts and reads a picture it does not own.
struct GdiFonteResolvida {
    QFontMetricsF metricas;
    std::string familia;
    int pixels = 0;
    bool negrito = false;
    bool embarcada = false; // the face shipped with the program
    QFont fonte;
};

GdiFonteDoRegistro::GdiFonteDoRegistro(const DrawRecord& r) {
    // Never destroyed, so that no QFont outlives the application object at exit.
    static auto& fontes = *new std::map<std::tuple<int, int, std::string>, GdiFonteResolvida>();
    const auto chave = std::make_tuple(r.fontHeight, r.fontWeight, r.fontFace);
    auto it = fontes.find(chave);
    if (it == fontes.end()) {
        const QFont fonte = FonteDoRegistro(r);
        // QFont answers -1 here when its size was set in points, so the pixel size then comes from
        // the font Qt matched.
        const int px = fonte.pixelSize() > 0 ? fonte.pixelSize() : QFontInfo(fonte).pixelSize();
        it = fontes
                 .emplace(chave,
                          GdiFonteResolvida{QFontMetricsF(fonte),
                                            fonte.family().toUtf8().toStdString(), px,
                                            fonte.weight() >= QFont::Bold,
                                            fonte.family() == gdi_detail::ShippedFamily(), fonte})
                 .first;
    }
    // A std::map never moves its nodes and no entry is erased, so the pointer stays good while
    // other fonts are added.
    fonte_ = &it->second;
}

const std::string& GdiFonteDoRegistro::Familia() const {
    return fonte_->familia;
}
int GdiFonteDoRegistro::Pixels() const {
    return fonte_->pixels;
}
bool GdiFonteDoRegistro::Negrito() const {
    return fonte_->negrito;
}
double GdiFonteDoRegistro::Altura() const {
    return fonte_->metricas.height();
}
double GdiFonteDoRegistro::Ascendente() const {
    return fonte_->metricas.ascent();
}
namespace {

QString Texto(std::string_view texto, bool utf8) {
    return utf8 ? QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()))
                : QStringFromCp1252(texto);
}

} // namespace

double GdiFonteDoRegistro::Avanco(std::string_view cp1252, bool utf8) const {
    return fonte_->metricas.horizontalAdvance(Texto(cp1252, utf8));
}

int GdiCopias::Largura() const {
    return imagem_ != nullptr ? imagem_->width() : 0;
}
int GdiCopias::Altura() const {
    return imagem_ != nullptr ? imagem_->height() : 0;
}

std::string GdiCopias::PngBase64() const {
    if (imagem_ == nullptr || imagem_->isNull())
        return {};
    // The buffer writes into `bytes`, which must therefore outlive it; the PNG never touches the
    // disk.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem_->save(&buffer, "PNG");
    return bytes.toBase64().toStdString();
}

const std::string& GdiFonteDoRegistro::ArquivoBase64() const {
    // The result is a reference, so even the empty answer needs storage that outlasts the call.
    static const std::string& nada = *new std::string();
    if (!fonte_->embarcada)
        return nada;
    // Encoded at the first request for the shipped face, then shared by every object.
    static const std::string& base64 =
        *new std::string(gdi_detail::ShippedFontFile().toBase64().toStdString());
    return base64;
}

std::string GdiFonteDoRegistro::Contorno(std::string_view cp1252, double x, double linhaDeBase,
                                         bool utf8) const {
    QPainterPath contorno;
    contorno.addText(QPointF(x, linhaDeBase), fonte_->fonte, Texto(cp1252, utf8));
    std::string d;
    char numero[32];
    auto ponto = [&](const QPointF& p) {
        std::snprintf(numero, sizeof numero, "%.2f %.2f ", p.x(), p.y());
        d += numero;
    };
    // True while a subpath still lacks its Z: the next move closes it first, and the last is
    // closed after the loop. A lone line from (1.5, 20) to (4, 20) gives "M1.50 20.00 L4.00 20.00
    // Z".
    bool aberto = false;
    for (int i = 0; i < contorno.elementCount(); ++i) {
        const QPainterPath::Element e = contorno.elementAt(i);
        if (e.isMoveTo()) {
            if (aberto)
                d += "Z ";
            d += 'M';
            ponto(e);
            aberto = true;
        } else if (e.isLineTo()) {
            d += 'L';
            ponto(e);
        } else if (e.isCurveTo() && i + 2 < contorno.elementCount()) {
            // Qt stores a cubic as three elements in a row, two control points and the end point,
            // so one C takes all three and the index skips the two already written.
            d += 'C';
            ponto(e);
            ponto(contorno.elementAt(i + 1));
            ponto(contorno.elementAt(i + 2));
            i += 2;
        }
    }
    if (aberto)
        d += 'Z';
    else if (!d.empty() && d.back() == ' ')
        d.pop_back();
    return d;
}
