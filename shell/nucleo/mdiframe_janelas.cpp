// SPDX-License-Identifier: GPL-3.0-or-later

// The frame's floating windows under "Janelas": the toolbar "Entrada de Dados", which its close
// button hides and the menu brings back.
#include "mdiframe.h"

#include "comandos.h"
#include "ferramen.h"
#include "widgets.h"

#include <QCloseEvent>
#include <QEvent>
#include <QObject>
#include <QWidget>

namespace {

// The toolbar's close button hides it (the entry field and its text stay); the menu's check
// follows whatever shows or hides it.
class CVigiaFerramentas : public QObject {
public:
    CVigiaFerramentas(QObject* pai, CMDIFrame& frame) : QObject(pai), Frame(frame) {}

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        switch (evento->type()) {
        case QEvent::Close:
            if (auto* janela = qobject_cast<QWidget*>(alvo)) {
                evento->accept();
                janela->hide();
                return true;
            }
            break;
        case QEvent::Show:
        case QEvent::Hide:
            Frame.MarcaEntradaDeDados();
            break;
        default:
            break;
        }
        return QObject::eventFilter(alvo, evento);
    }

private:
    CMDIFrame& Frame;
};

QWidget* JanelaDaFerramenta(const TFerramentas* ferramentas) {
    return ferramentas != nullptr && ferramentas->HWindow != nullptr
               ? TopWidgetOf(ferramentas->HWindow)
               : nullptr;
}

} // namespace

void CMDIFrame::VigiaFerramentas() {
    if (QWidget* janela = JanelaDaFerramenta(Ferramentas)) {
        VigiaDaBarra = new CVigiaFerramentas(janela, *this);
        janela->installEventFilter(VigiaDaBarra);
    }
    MarcaEntradaDeDados();
}

void CMDIFrame::MarcaEntradaDeDados() {
    const QWidget* janela = JanelaDaFerramenta(Ferramentas);
    // Not yet on screen while the frame is being made: it shows with the frame.
    const bool mostra = janela != nullptr && !janela->isHidden();
    CheckMenuItem(GetMenu(HWindow), cm::EntradaDeDados,
                  MF_BYCOMMAND | (mostra ? MF_CHECKED : MF_UNCHECKED));
}

void CMDIFrame::TrataEntradaDeDados(TMessage& /*Msg*/) {
    QWidget* janela = JanelaDaFerramenta(Ferramentas);
    if (janela == nullptr)
        return;
    if (janela->isHidden()) {
        janela->show();
        janela->raise();
    } else {
        janela->hide();
    }
}
