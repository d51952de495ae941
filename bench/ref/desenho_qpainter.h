// SPDX-License-Identifier: GPL-3.0-or-later

// The limit our drawing is measured against: the same node boxes, shadows, shadowed texts and
// edges drawn with plain QPainter by code that knows the whole picture in advance and owes no
// one a drawing-object protocol. The font is resolved once, each box is two fills instead of an
// outline and an interior, and nothing that cannot touch the clip is handed to the painter.
// Labels come two ways, and the benchmark takes the faster: glyphs laid out once (QStaticText)
// and drawn twice, black and in colour; or both copies painted once into a small transparent
// image per label and position fraction, then drawn with drawImage, which blends without
// rasterising glyphs again.
#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QStaticText>
#include <QString>

#include <cmath>
#include <vector>

namespace referencia {

// One node of the picture: its box (left, top, right, bottom, the right and bottom edges
// outside), its label, and the edge from its parent when it has one.
struct Caixa {
    int esq, topo, dir, base;
    QString texto;
    bool aresta;
    int x1, y1, x2, y2;
};

class DesenhoQPainter {
public:
    enum class Rotulos { Glifos, Imagens };

    // `fonte` is the node font already resolved, as the program's surface resolves it.
    DesenhoQPainter(const QFont& fonte, QColor texto, QColor fundo, Rotulos modo)
        : fonte_(fonte), texto_(texto), fundo_(fundo), metricas_(fonte), modo_(modo) {}

    // Draws every box that can touch `clip` (device pixels of `img`, ratio 1).
    void Desenha(QImage& img, const std::vector<Caixa>& caixas, const QRect& clip) {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(fonte_);
        const QColor preto(0, 0, 0);
        const QPen canetaPreta(preto, 0);
        const QPen canetaTexto(texto_, 0);
        const qreal altura = metricas_.height();
        for (const Caixa& c : caixas) {
            const QRect caixa(c.esq, c.topo, c.dir - c.esq, c.base - c.topo);
            // Shadow 3 pixels off, the box, and the label's black copy 1 pixel off.
            const QRect alcance = caixa.adjusted(0, 0, 3, 3);
            if (alcance.intersects(clip)) {
                p.fillRect(caixa.translated(3, 3), preto);
                p.fillRect(caixa, preto);
                p.fillRect(caixa.adjusted(1, 1, -1, -1), fundo_);
                const Rotulo& r = RotuloDe(c.texto);
                const QPointF em(caixa.x() + (caixa.width() - r.largura) / 2,
                                 caixa.y() + (caixa.height() - altura) / 2);
                const bool corta = r.largura > caixa.width() || altura > caixa.height();
                if (modo_ == Rotulos::Imagens && !corta) {
                    // A label cut at its box (rare: boxes widen to their text) takes the glyphs.
                    const QPoint inteiro(static_cast<int>(std::floor(em.x())),
                                         static_cast<int>(std::floor(em.y())));
                    p.drawImage(inteiro - QPoint(kMargem, kMargem),
                                ImagemDe(c.texto, r, em - inteiro));
                } else {
                    p.setPen(canetaPreta);
                    if (corta)
                        p.setClipRect(caixa.translated(1, 1));
                    p.drawStaticText(em + QPointF(1, 1), r.glifos);
                    p.setPen(canetaTexto);
                    if (corta)
                        p.setClipRect(caixa);
                    p.drawStaticText(em, r.glifos);
                    if (corta)
                        p.setClipping(false);
                }
            }
            if (c.aresta) {
                const QRect linha = QRect(QPoint(c.x1, c.y1), QPoint(c.x2, c.y2)).normalized();
                if (linha.intersects(clip)) {
                    p.setPen(canetaPreta);
                    p.drawLine(c.x1, c.y1, c.x2, c.y2);
                }
            }
        }
    }

private:
    static constexpr int kMargem = 4; // room around a label's image for bearings and the copy

    struct Imagem {
        QPointF fracao;
        QImage img;
    };
    struct Rotulo {
        QStaticText glifos;
        qreal largura = 0;
        std::vector<Imagem> imagens; // one per position fraction met
    };

    // The black copy 1 pixel off and the coloured label over it, at `fracao` past a whole pixel.
    const QImage& ImagemDe(const QString& texto, const Rotulo& r, QPointF fracao) {
        Rotulo& rot = rotulos_[texto];
        for (const Imagem& i : rot.imagens)
            if (i.fracao == fracao)
                return i.img;
        const int w = static_cast<int>(std::ceil(r.largura)) + 2 * kMargem + 2;
        const int h = static_cast<int>(std::ceil(metricas_.height())) + 2 * kMargem + 2;
        QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter q(&img);
        q.setFont(fonte_);
        const QPointF em = QPointF(kMargem, kMargem) + fracao;
        q.setPen(QColor(0, 0, 0));
        q.drawStaticText(em + QPointF(1, 1), r.glifos);
        q.setPen(texto_);
        q.drawStaticText(em, r.glifos);
        q.end();
        rot.imagens.push_back({fracao, img});
        return rot.imagens.back().img;
    }

    const Rotulo& RotuloDe(const QString& texto) {
        auto it = rotulos_.find(texto);
        if (it == rotulos_.end()) {
            Rotulo r;
            r.glifos = QStaticText(texto);
            r.glifos.setTextFormat(Qt::PlainText);
            r.glifos.prepare(QTransform(), fonte_);
            r.largura = metricas_.horizontalAdvance(texto);
            it = rotulos_.insert(texto, r);
        }
        return *it;
    }

    QFont fonte_;
    QColor texto_;
    QColor fundo_;
    QFontMetricsF metricas_;
    Rotulos modo_;
    QHash<QString, Rotulo> rotulos_;
};

} // namespace referencia
