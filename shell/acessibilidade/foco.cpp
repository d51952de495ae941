// SPDX-License-Identifier: GPL-3.0-or-later

#include "foco.h"

#include "comandos.h"
#include "ferramen.h"
#include "mdiframe.h"
#include "mostra_passos.h"
#include "quelvo.h"
#include "widgets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPen>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

// A dark frame inside the edge of the widget it lies over, as the focused tree window draws
// itself; the clicks go through it.
class CMoldura : public QWidget {
public:
    explicit CMoldura(QWidget* pai) : QWidget(pai) {
        setObjectName(QStringLiteral("MolduraDoFoco"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
};

bool NaTela(const QWidget* w) {
    return w != nullptr && w->isVisible() && w->width() > 0 && w->height() > 0;
}

// A stop Tab can go to: on screen and able to hold the focus.
void Junta(std::vector<QWidget*>& paradas, QWidget* w) {
    if (!NaTela(w))
        return;
    if (w->focusPolicy() == Qt::NoFocus)
        w->setFocusPolicy(Qt::TabFocus);
    paradas.push_back(w);
}

bool TeclaDeTab(const QKeyEvent* tecla, bool* paraTras) {
    const Qt::KeyboardModifiers mods = tecla->modifiers() &
                                       (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (mods != Qt::NoModifier)
        return false; // Ctrl+Tab goes on to the next tree window, as the window area has it
    if (tecla->key() == Qt::Key_Backtab) {
        *paraTras = true;
        return true;
    }
    if (tecla->key() == Qt::Key_Tab) {
        *paraTras = (tecla->modifiers() & Qt::ShiftModifier) != 0;
        return true;
    }
    return false;
}

} // namespace

CCicloDeFoco::CCicloDeFoco(CMDIFrame& frame,
                           std::function<QWidget*(const CQuelvoArvore&)> superficie)
    : Frame(frame), SuperficieDe(std::move(superficie)) {
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* para) { MostraMoldura(para); });
}

CCicloDeFoco::~CCicloDeFoco() {
    delete Moldura.data();
}

std::vector<QWidget*> CCicloDeFoco::Paradas() const {
    std::vector<QWidget*> paradas;
    if (Frame.Ferramentas != nullptr && Frame.Ferramentas->Entrada != nullptr &&
        Frame.Ferramentas->Entrada->HWindow != nullptr)
        Junta(paradas, EditWidgetOf(Frame.Ferramentas->Entrada->HWindow));
    for (CQuelvoArvore* j : Frame.JanelasDeArvore())
        Junta(paradas, SuperficieDe(*j));
    if (QWidget* painel = PainelPassos(Frame); NaTela(painel)) {
        Junta(paradas, painel);
        Junta(paradas, painel->findChild<QListWidget*>(QStringLiteral("Codigo")));
    }
    if (QMainWindow* principal = MainWindowOf(Frame.HWindow)) {
        QLabel* regras = principal->findChild<QLabel*>(QString::fromLatin1(NomeDaBarraDeRegras));
        if (regras != nullptr && !regras->text().isEmpty())
            Junta(paradas, regras);
    }
    return paradas;
}

QWidget* CCicloDeFoco::ParadaDe(const QWidget* w) const {
    if (w == nullptr)
        return nullptr;
    const std::vector<QWidget*> paradas = Paradas();
    // The innermost stop first: the code pane lies inside the panel.
    for (auto it = paradas.rbegin(); it != paradas.rend(); ++it)
        if (*it == w)
            return *it;
    for (auto it = paradas.rbegin(); it != paradas.rend(); ++it)
        if ((*it)->isAncestorOf(w))
            return *it;
    return nullptr;
}

void CCicloDeFoco::Avanca(QWidget* de, bool paraTras) {
    const std::vector<QWidget*> paradas = Paradas();
    const auto aqui = std::find(paradas.begin(), paradas.end(), de);
    if (aqui == paradas.end() || paradas.size() < 2)
        return;
    const auto n = static_cast<std::ptrdiff_t>(paradas.size());
    const std::ptrdiff_t i = aqui - paradas.begin();
    QWidget* alvo = paradas[static_cast<std::size_t>((i + (paraTras ? n - 1 : 1)) % n)];
    // A tree window is made the active one of the area, as a click on it would.
    for (QWidget* w = alvo->parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
            if (QMdiArea* area = sub->mdiArea(); area != nullptr && area->activeSubWindow() != sub)
                area->setActiveSubWindow(sub);
            break;
        }
    alvo->window()->raise();
    alvo->window()->activateWindow();
    alvo->setFocus(paraTras ? Qt::BacktabFocusReason : Qt::TabFocusReason);
}

void CCicloDeFoco::MostraMoldura(QWidget* focado) {
    QWidget* parada = ParadaDe(focado);
    bool arvore = false;
    for (CQuelvoArvore* j : Frame.JanelasDeArvore())
        arvore = arvore || SuperficieDe(*j) == parada;
    if (parada == nullptr || arvore) {
        if (Moldura)
            Moldura->hide();
        Emoldurado = nullptr;
        return;
    }
    if (!Moldura) {
        Moldura = new CMoldura(parada);
    } else if (Moldura->parentWidget() != parada) {
        Moldura->setParent(parada);
    }
    Emoldurado = parada;
    Moldura->setGeometry(parada->rect());
    Moldura->show();
    Moldura->raise();
}

bool CCicloDeFoco::eventFilter(QObject* objeto, QEvent* evento) {
    switch (evento->type()) {
    case QEvent::KeyPress: {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // The widget the key came to first: the focus widget of the window that has it. Under a
        // window manager the activation of another top-level window (the floating toolbar, the
        // panel) is told after its keys may arrive, and the application's focus widget is then
        // still the one in the window left: the key's own window says where the user is.
        auto* focado = qobject_cast<QWidget*>(objeto);
        if (focado == nullptr ||
            (focado != QApplication::focusWidget() && focado != focado->window()->focusWidget()))
            break; // a window's key before its widget's, or the same key going up to the parents
        QWidget* parada = ParadaDe(focado);
        if (parada == nullptr)
            break;
        bool paraTras = false;
        if (TeclaDeTab(tecla, &paraTras)) {
            Avanca(parada, paraTras);
            return true;
        }
        const bool regras = parada->objectName() == QLatin1String(NomeDaBarraDeRegras) &&
                            (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter ||
                             tecla->key() == Qt::Key_Space) &&
                            tecla->modifiers() == Qt::NoModifier;
        if (regras) {
            Frame.MenuCommand(cm::MostraViolacao);
            return true;
        }
        // The code pane shows the line that ran as its current row: its keys are the
        // panel's (the player's), so that an arrow steps the playback rather than move the row.
        if (qobject_cast<QListWidget*>(parada) != nullptr && parada->parentWidget() != nullptr) {
            QWidget* painel = parada->window();
            if (painel != parada) {
                QKeyEvent copia(tecla->type(), tecla->key(), tecla->modifiers(), tecla->text(),
                                tecla->isAutoRepeat(), static_cast<ushort>(tecla->count()));
                QCoreApplication::sendEvent(painel, &copia);
                return true;
            }
        }
        break;
    }
    case QEvent::Resize:
        if (objeto == Emoldurado && Moldura)
            Moldura->setGeometry(static_cast<QWidget*>(objeto)->rect());
        break;
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}
