// The limit our drawing is measured against: the same node boxes, shadows, shadowed texts and
// edges drawn with plain QPainter by code that knows the whole picture in advance and owes no
// one a drawing-object protocol. The font is resolved once, every label's glyphs are laid out
// once (QStaticText), each box is two fills instead of an outline and an interior, and nothing
// that cannot touch the clip is handed to the painter.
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
    // `fonte` is the node font already resolved, as the program's surface resolves it.
    DesenhoQPainter(const QFont& fonte, QColor texto, QColor fundo)
        : fonte_(fonte), texto_(texto), fundo_(fundo), metricas_(fonte) {}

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
    struct Rotulo {
        QStaticText glifos;
        qreal largura = 0;
    };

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
    QHash<QString, Rotulo> rotulos_;
};

} // namespace referencia
