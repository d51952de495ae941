// SPDX-License-Identifier: GPL-3.0-or-later

// Replaying a recording on a QPainter. The geometry follows the surface's own: a rectangle
// covers x from left to right - 1 with its outline inside, so the outline's centre line runs
// half a pen width inside the rectangle; lines run through pixel centres.
#include "exporta_registros.h"

#include "gdi_escrita.h"
#include "gdi_qt.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>

namespace {

QColor Cor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

void Retangulo(QPainter& p, const DrawRecord& r) {
    const int esq = std::min(r.x1, r.x2);
    const int topo = std::min(r.y1, r.y2);
    const int dir = std::max(r.x1, r.x2);
    const int base = std::max(r.y1, r.y2);
    const bool contorno = r.penStyle != PS_NULL;
    // Without an outline the surface fills one pixel less in each direction.
    const int w = dir - esq - (contorno ? 0 : 1);
    const int h = base - topo - (contorno ? 0 : 1);
    if (w <= 0 || h <= 0)
        return;
    const int t = std::max(1, r.penWidth);
    if (!contorno || w <= 2 * t || h <= 2 * t) {
        p.setPen(Qt::NoPen);
        p.setBrush(Cor(contorno ? r.penColor : r.brushColor));
        p.drawRect(QRectF(esq, topo, w, h));
        return;
    }
    QPen caneta(Cor(r.penColor), t, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(caneta);
    p.setBrush(Cor(r.brushColor));
    p.drawRect(QRectF(esq + t / 2.0, topo + t / 2.0, w - t, h - t));
}

void Linha(QPainter& p, const DrawRecord& r) {
    if (r.penStyle == PS_NULL || (r.x1 == r.x2 && r.y1 == r.y2))
        return;
    p.setPen(QPen(Cor(r.penColor), std::max(1, r.penWidth), Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(r.x1 + 0.5, r.y1 + 0.5), QPointF(r.x2 + 0.5, r.y2 + 0.5));
}

int Alinhamento(const DrawRecord& r) {
    int flags = (r.format & DT_CENTER) ? Qt::AlignHCenter
                                       : ((r.format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft);
    flags |= (r.format & DT_VCENTER) ? Qt::AlignVCenter
                                     : ((r.format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop);
    return flags;
}

// MostraTexto's black copy one pixel lower right, drawn just before the text it shadows.
bool SombraDeTexto(const DrawRecord& r, const DrawRecord* seguinte) {
    return seguinte != nullptr && r.op == DrawOp::DrawText && seguinte->op == DrawOp::DrawText &&
           (r.textColor & 0xFFFFFF) == 0 && r.text == seguinte->text && r.x1 == seguinte->x1 + 1 &&
           r.y1 == seguinte->y1 + 1 && r.x2 == seguinte->x2 + 1 && r.y2 == seguinte->y2 + 1 &&
           (r.format & DT_SINGLELINE) != 0;
}

// The shadow of up to kTrecho glyphs as a picture: black where the glyphs are, drawn once at
// kDetalhe times the drawing's pixels, placed from the pen's point on the baseline. Keys are
// digits: a few hundred pieces serve every key, and each key takes two.
constexpr int kDetalhe = 6;
constexpr qsizetype kTrecho = 3;
struct SGlifo {
    QImage Imagem;
    QPointF Origem; // the picture's top left from the pen's point, in drawing pixels
};

const SGlifo& Glifo(const DrawRecord& r, const QFont& fonte, const QString& trecho) {
    static auto& glifos = *new std::map<std::tuple<int, int, std::string, QString>, SGlifo>();
    const auto chave = std::make_tuple(r.fontHeight, r.fontWeight, r.fontFace, trecho);
    auto it = glifos.find(chave);
    if (it != glifos.end())
        return it->second;
    QPainterPath contorno;
    contorno.addText(QPointF(0, 0), fonte, trecho);
    const QRectF caixa = contorno.boundingRect().adjusted(-1, -1, 1, 1);
    SGlifo g;
    g.Origem = caixa.topLeft();
    g.Imagem = QImage(std::max(1, static_cast<int>(std::ceil(caixa.width() * kDetalhe))),
                      std::max(1, static_cast<int>(std::ceil(caixa.height() * kDetalhe))),
                      QImage::Format_ARGB32_Premultiplied);
    g.Imagem.fill(Qt::transparent);
    QPainter pg(&g.Imagem);
    pg.setRenderHint(QPainter::Antialiasing, true);
    pg.scale(kDetalhe, kDetalhe);
    pg.translate(-caixa.topLeft());
    pg.fillPath(contorno, Qt::black);
    pg.end();
    return glifos.emplace(chave, std::move(g)).first->second;
}

// A text shadow drawn without being text, so that the document keeps one text for each key
// (found once by a search, copied once): on a raster the outline of its glyphs, exactly as on
// screen; in a PDF, where 30,000 outlines would weigh hundreds of megabytes, each glyph's
// picture, which the document holds once and places at every use.
void SombraComoContorno(QPainter& p, const DrawRecord& r) {
    const QFont fonte = FonteDoRegistro(r);
    QString texto = TextoDoRegistro(r);
    if ((r.format & DT_NOPREFIX) == 0 && texto.contains('&')) { // "&x" shows x, "&&" one '&'
        static const QRegularExpression prefixo(QStringLiteral("&(.)"));
        texto.replace(prefixo, QStringLiteral("\\1"));
    }
    const QFontMetricsF m(fonte);
    const QRectF caixa(r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1);
    const int flags = Alinhamento(r);
    const double largura = m.horizontalAdvance(texto);
    double x = caixa.left();
    if (flags & Qt::AlignHCenter)
        x = caixa.left() + (caixa.width() - largura) / 2.0;
    else if (flags & Qt::AlignRight)
        x = caixa.right() - largura;
    double topo = caixa.top();
    if (flags & Qt::AlignVCenter)
        topo = caixa.top() + (caixa.height() - m.height()) / 2.0;
    else if (flags & Qt::AlignBottom)
        topo = caixa.bottom() - m.height();
    const QPointF pena(x, topo + m.ascent());
    const bool pdf = p.paintEngine() != nullptr && p.paintEngine()->type() == QPaintEngine::Pdf &&
                     (r.textColor & 0xFFFFFF) == 0;
    // A text inside its box needs no clip, which a PDF would write around every shadow.
    const bool dentro = caixa.contains(QRectF(x, topo, largura, m.height()));
    const bool recorta = (r.format & DT_NOCLIP) == 0 && !dentro;
    if (recorta) {
        p.save();
        p.setClipRect(caixa, Qt::IntersectClip);
    }
    if (pdf) {
        for (qsizetype i = 0; i < texto.size(); i += kTrecho) {
            const QString trecho = texto.mid(i, kTrecho);
            if (trecho.trimmed().isEmpty())
                continue;
            const SGlifo& g = Glifo(r, fonte, trecho);
            const double avanco = i == 0 ? 0.0 : m.horizontalAdvance(texto.left(i));
            p.drawImage(QRectF(pena.x() + avanco + g.Origem.x(), pena.y() + g.Origem.y(),
                               static_cast<double>(g.Imagem.width()) / kDetalhe,
                               static_cast<double>(g.Imagem.height()) / kDetalhe),
                        g.Imagem);
        }
    } else {
        QPainterPath contorno;
        contorno.addText(pena, fonte, texto);
        p.fillPath(contorno, Cor(r.textColor));
    }
    if (recorta)
        p.restore();
}

void Texto(QPainter& p, const DrawRecord& r) {
    p.setFont(FonteDoRegistro(r));
    p.setPen(Cor(r.textColor));
    // The recording keeps no background colour: an opaque text cell is the surface's white.
    p.setBackgroundMode(r.bkMode == OPAQUE ? Qt::OpaqueMode : Qt::TransparentMode);
    p.setBackground(Qt::white);
    const QString texto = TextoDoRegistro(r);
    if (r.op == DrawOp::TextOut) {
        p.drawText(QRect(r.x1, r.y1, 0, 0),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, texto);
        return;
    }
    const QRect caixa(r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1);
    const bool recorta = (r.format & DT_NOCLIP) == 0;
    if (recorta && (caixa.width() <= 0 || caixa.height() <= 0))
        return;
    int flags = Alinhamento(r);
    if (r.format & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    if ((r.format & DT_NOPREFIX) == 0)
        flags |= Qt::TextShowMnemonic;
    if (!recorta)
        flags |= Qt::TextDontClip;
    p.drawText(caixa, flags, texto);
}

void Copia(QPainter& p, const DrawRecord& r, const QImage* copias) {
    if (copias == nullptr || copias->isNull() || r.x2 <= 0 || r.y2 <= 0)
        return;
    p.drawImage(QRectF(r.x1, r.y1, r.x2, r.y2), *copias,
                QRectF(r.sourceX, r.sourceY, r.sourceW, r.sourceH));
}

constexpr std::size_t kPasso = 512;

} // namespace

QFont FonteDoRegistro(const DrawRecord& r) {
    // Few fonts, many texts: each resolved once. Never destroyed, so that no QFont outlives the
    // application object at exit.
    static auto& fontes = *new std::map<std::tuple<int, int, std::string>, QFont>();
    const auto chave = std::make_tuple(r.fontHeight, r.fontWeight, r.fontFace);
    auto it = fontes.find(chave);
    if (it == fontes.end()) {
        HFONT f = CreateFont(r.fontHeight, 0, 0, 0, r.fontWeight, 0, 0, 0, ANSI_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, r.fontFace.c_str());
        it = fontes.emplace(chave, GdiQFont(f)).first;
        DeleteObject(f);
    }
    return it->second;
}

bool ReproduzRegistros(QPainter& p, const std::vector<DrawRecord>& registros, const QImage* copias,
                       const GdiContinua& continua) {
    p.save();
    // Nothing blended: every colour painted is a colour the recording asked for.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    bool completo = true;
    for (std::size_t i = 0; i < registros.size(); ++i) {
        if (continua && i % kPasso == 0 && !continua(i)) {
            completo = false;
            break;
        }
        const DrawRecord& r = registros[i];
        switch (r.op) {
        case DrawOp::Rectangle:
            Retangulo(p, r);
            break;
        case DrawOp::Line:
            Linha(p, r);
            break;
        case DrawOp::DrawText:
            if (SombraDeTexto(r, i + 1 < registros.size() ? &registros[i + 1] : nullptr))
                SombraComoContorno(p, r);
            else
                Texto(p, r);
            break;
        case DrawOp::TextOut:
            Texto(p, r);
            break;
        case DrawOp::BitBlt:
        case DrawOp::StretchBlt:
            Copia(p, r, copias);
            break;
        }
    }
    p.restore();
    return completo;
}
