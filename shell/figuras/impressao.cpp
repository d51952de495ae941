// SPDX-License-Identifier: GPL-3.0-or-later
// "Arquivo → Imprimir ..." and "Visualizar Impressão": the active tree, or the handout of its
// recorded steps, through Qt's print dialog and preview, drawn by the figure's replay.
#include "impressao.h"

#include "ambiente.h"
#include "comandos.h"
#include "exporta_registros.h"
#include "mostra_passos.h"
#include "passos_figuras.h"
#include "quelvo.h"
#include "tocador.h"
#include "window_qt.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QInputDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>

namespace {

// Owner for the dialogs below; null when the tree window has no parent, and the dialog then opens
// as a window of its own.
QWidget* JanelaPrincipal(const CQuelvoArvore& janela) {
    return janela.Parent != nullptr ? TopWidgetOf(janela.Parent->HWindow) : nullptr;
}

// The caption is cut at 255 bytes by the buffer and turned from Windows-1252 into UTF-8, which
// QString::fromStdString expects.
std::string Titulo(const CQuelvoArvore& janela) {
    char texto[256] = {};
    GetWindowText(janela.HWindow, texto, sizeof texto);
    return Utf8FromCp1252(texto);
}

// The tree's cropped figure under the caption, fitted to the page (never past 1.5 times its
// natural size, one pixel 0.75 pt).
bool ImprimeArvore(QPrinter& impressora, QPainter& p, CQuelvoArvore& janela) {
    const SFiguraArvore figura = GravaFigura(*janela.ArvoreBinaria, OpcoesDaJanela(janela, false));
    const QRectF pagina = p.viewport();
    const double dpi = impressora.logicalDpiY();
    QFont cabecalho;
    cabecalho.setPointSizeF(11);
    p.setFont(cabecalho);
    const double alto = QFontMetricsF(cabecalho, &impressora).lineSpacing();
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawText(QRectF(pagina.left(), pagina.top(), pagina.width(), alto),
               Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(Titulo(janela)));
    p.drawLine(QPointF(pagina.left(), pagina.top() + alto * 1.2),
               QPointF(pagina.right(), pagina.top() + alto * 1.2));
    // The box starts 1.6 caption lines down, leaving 0.4 of a line free under the rule drawn at
    // 1.2.
    const QRectF caixa = pagina.adjusted(0, alto * 1.6, 0, 0);
    // An empty figure leaves a page with the caption alone and counts as printed; going on would
    // divide by zero.
    if (figura.Largura() <= 0 || figura.Altura() <= 0)
        return true;
    // On a 600 dpi printer a drawing pixel at natural size is 600 / 96 = 6.25 units, so the scale
    // stops at 9.375 even when the page has room for more.
    const double escala = std::min(
        {caixa.width() / figura.Largura(), caixa.height() / figura.Altura(), 1.5 * dpi / 96.0});
    p.save();
    p.translate(caixa.center().x() - figura.Largura() * escala / 2,
                caixa.top() + std::max(0.0, (caixa.height() - figura.Altura() * escala) / 2));
    p.scale(escala, escala);
    // QPainter applies the latest transformation first: this offset is in drawing pixels and
    // brings the figure's corner to the origin before the scaling and centring above.
    p.translate(-figura.Area.left, -figura.Area.top);
    const bool ok = ReproduzRegistros(p, figura.Registros);
    p.restore();
    return ok;
}

// With a playback, the user chooses the final tree or the handout; false when cancelled.
bool Escolhe(CQuelvoArvore& janela, bool& folheto) {
    // Set before the early return, so that a window without recorded steps prints its tree with no
    // question asked.
    folheto = false;
    if (!TemPassosGravados(janela))
        return true;
    bool ok = false;
    const QStringList opcoes{
        QCoreApplication::translate("Impressao", "A árvore final"),
        QCoreApplication::translate("Impressao", "O folheto dos passos (2 por página)")};
    const QString escolha = QInputDialog::getItem(
        JanelaPrincipal(janela), QCoreApplication::translate("Impressao", "Imprimir"),
        QCoreApplication::translate("Impressao", "O que imprimir:"), opcoes, 0, false, &ok);
    if (!ok)
        return false;
    // The choice is told by its translated text, so the two options must stay different in every
    // language.
    folheto = escolha == opcoes[1];
    return true;
}

void Imprime(CQuelvoArvore& janela) {
    if (janela.ArvoreBinaria == nullptr)
        return;
    if (Ambiente == nullptr)
        CriaAmbiente(janela.HWindow);
    bool folheto = false;
    if (!Escolhe(janela, folheto))
        return;
    // The dialog writes the user's choices into this printer, so it must be made first and be the
    // one drawn on.
    QPrinter impressora(QPrinter::HighResolution);
    QPrintDialog dialogo(&impressora, JanelaPrincipal(janela));
    dialogo.setWindowTitle(QCoreApplication::translate("Impressao", "Imprimir"));
    if (dialogo.exec() != QDialog::Accepted)
        return;
    ImprimeNaImpressora(impressora, janela, folheto);
}

// What to show is asked once, before the preview opens, and holds for every repaint of it.
void Visualiza(CQuelvoArvore& janela) {
    if (janela.ArvoreBinaria == nullptr)
        return;
    if (Ambiente == nullptr)
        CriaAmbiente(janela.HWindow);
    bool folheto = false;
    if (!Escolhe(janela, folheto))
        return;
    QPrinter impressora(QPrinter::HighResolution);
    QPrintPreviewDialog previa(&impressora, JanelaPrincipal(janela));
    previa.setObjectName(QStringLiteral("VisualizarImpressao"));
    previa.setWindowTitle(QCoreApplication::translate("Impressao", "Visualizar Impressão"));
    // The preview asks for its pages again whenever its settings change, and each request draws
    // them anew on the printer it hands over. The captured window has to live until exec()
    // returns.
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa,
                     [&janela, folheto](QPrinter* p) { ImprimeNaImpressora(*p, janela, folheto); });
    previa.exec();
}

} // namespace

// Shared by printing and preview. Asking for the handout without a player or a recording falls
// back to the tree.
bool ImprimeNaImpressora(QPrinter& impressora, CQuelvoArvore& janela, bool folheto) {
    if (janela.ArvoreBinaria == nullptr)
        return false;
    QPainter p;
    if (!p.begin(&impressora))
        return false;
    bool ok = false;
    const CGravador* g = TocadorDaJanela(janela) != nullptr ? TocadorDaJanela(janela)->Gravacao()
                                                            : nullptr;
    if (folheto && g != nullptr) {
        SOpcoesPassos o;
        o.PorPagina = 2;
        o.Titulo = Titulo(janela);
        ok = DesenhaFolheto(impressora, p, *g, o);
    } else {
        ok = ImprimeArvore(impressora, p, janela);
    }
    // Ending the painter is what closes the print job or the preview's pages.
    p.end();
    return ok;
}

// The handlers run long after this call, so they keep a pointer to the window, which must outlive
// them.
void InstalaComandosDeImpressao(CQuelvoArvore& janela) {
    CQuelvoArvore* j = &janela;
    janela.RespondTo(CM_FIRST + cm::Imprime, [j](TMessage&) { Imprime(*j); });
    janela.RespondTo(CM_FIRST + cm::VisualizaImpressao, [j](TMessage&) { Visualiza(*j); });
}
