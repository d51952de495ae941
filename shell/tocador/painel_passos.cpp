// SPDX-License-Identifier: GPL-3.0-or-later

#include "painel_passos.h"

#include "listagens.h"
#include "tocador.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMoveEvent>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QSlider>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

namespace {

// The speeds the slider offers, in steps a second.
constexpr std::array<double, 13> Velocidades{0.25, 0.5, 0.75, 1.0, 1.5,  2.0, 2.5,
                                             3.0,  4.0, 6.0,  8.0, 12.0, 16.0};

QString Vezes(double v) {
    // The language's numbers: the locale's name is a text of the translation.
    return QLocale(QCoreApplication::translate("Painel", "pt_BR")).toString(v, 'g', 3) +
           QString::fromUtf8("×");
}

// The panel's window. It holds no playback state: buttons and keys act on the player it follows,
// and Atualiza reads everything shown back from that player. Segue changes the player, and with
// none, or one that is not active, the panel shows its idle texts. The switch for the pseudo-code,
// the speed and the position are kept in QSettings.
class CPainel : public QWidget {
public:
    explicit CPainel(QWidget* dono) : QWidget(dono, Qt::Tool) {
        setObjectName(QStringLiteral("PainelPassos"));
        setWindowTitle(QCoreApplication::translate("Painel", "Passo a Passo"));
        // The panel itself takes the focus and its buttons, slider and list refuse it, so that
        // keys reach keyPressEvent. A focused button would take the space bar as a click, and a
        // focused slider the arrows.
        setFocusPolicy(Qt::StrongFocus);
        auto* botoes = new QHBoxLayout;
        auto botao = [&](const char* nome, QStyle::StandardPixmap icone, const char* dica,
                         std::function<void(CTocador&)> acao) {
            auto* b = new QToolButton(this);
            b->setObjectName(QString::fromLatin1(nome));
            b->setIcon(style()->standardIcon(icone));
            // The untranslated tip is kept with the button, because changeEvent needs the source
            // text to translate it again.
            b->setProperty("dica", QByteArray(dica));
            b->setToolTip(QCoreApplication::translate("Painel", dica));
            b->setFocusPolicy(Qt::NoFocus);
            // The player is looked up at the click, not when the button is made, so one button
            // serves whichever window is followed at that moment.
            connect(b, &QToolButton::clicked, this, [this, acao = std::move(acao)] {
                if (Tocador != nullptr)
                    acao(*Tocador);
            });
            botoes->addWidget(b);
            return b;
        };
        botao("Inicio", QStyle::SP_MediaSkipBackward,
              QT_TRANSLATE_NOOP("Painel", "Primeiro passo (Home)"), &CTocador::Inicio);
        botao("ChaveAnterior", QStyle::SP_ArrowUp,
              QT_TRANSLATE_NOOP("Painel", "Chave anterior (Page Up)"), &CTocador::ChaveAnterior);
        botao("Volta", QStyle::SP_MediaSeekBackward,
              QT_TRANSLATE_NOOP("Painel", "Passo anterior (←)"), &CTocador::Volta);
        Toca = botao("Toca", QStyle::SP_MediaPlay,
                     QT_TRANSLATE_NOOP("Painel", "Reproduz / pausa (Espaço)"),
                     &CTocador::TocaPausa);
        botao("Avanca", QStyle::SP_MediaSeekForward,
              QT_TRANSLATE_NOOP("Painel", "Próximo passo (→)"), &CTocador::Avanca);
        botao("ProximaChave", QStyle::SP_ArrowDown,
              QT_TRANSLATE_NOOP("Painel", "Próxima chave (Page Down)"), &CTocador::ProximaChave);
        botao("Fim", QStyle::SP_MediaSkipForward, QT_TRANSLATE_NOOP("Painel", "Último passo (End)"),
              &CTocador::Fim);
        botoes->addSpacing(12);
        MostraCodigo = new QToolButton(this);
        MostraCodigo->setObjectName(QStringLiteral("MostraCodigo"));
        MostraCodigo->setText(QCoreApplication::translate("Painel", "Código"));
        MostraCodigo->setToolTip(
            QCoreApplication::translate("Painel", "Mostra ou esconde o pseudocódigo do passo"));
        MostraCodigo->setCheckable(true);
        MostraCodigo->setFocusPolicy(Qt::NoFocus);
        botoes->addWidget(MostraCodigo);
        botoes->addSpacing(12);
        Contador = new QLabel(this);
        Contador->setObjectName(QStringLiteral("Contador"));
        Contador->setMinimumWidth(120);
        botoes->addWidget(Contador);
        botoes->addStretch(1);
        RotuloVelocidade = new QLabel(QCoreApplication::translate("Painel", "Velocidade:"), this);
        botoes->addWidget(RotuloVelocidade);
        Velocidade = new QSlider(Qt::Horizontal, this);
        Velocidade->setObjectName(QStringLiteral("Velocidade"));
        // The slider's value is an index into Velocidades, not a speed: 13 entries give 0 to 12,
        // and 3 stands for 1 step a second. The setting stores the same index, so reordering the
        // table would change what a saved value means; one out of range, say 40, is brought to 12.
        Velocidade->setRange(0, static_cast<int>(Velocidades.size()) - 1);
        Velocidade->setPageStep(1);
        // The speed the user left, 1 step a second the first time.
        Velocidade->setValue(
            std::clamp(QSettings().value(QStringLiteral("passos/velocidade"), 3).toInt(), 0,
                       static_cast<int>(Velocidades.size()) - 1));
        Velocidade->setFixedWidth(140);
        Velocidade->setFocusPolicy(Qt::NoFocus);
        Velocidade->setToolTip(QCoreApplication::translate("Painel", "Passos por segundo"));
        botoes->addWidget(Velocidade);
        TextoVelocidade = new QLabel(Vezes(1.0), this);
        TextoVelocidade->setMinimumWidth(40);
        botoes->addWidget(TextoVelocidade);
        // The new speed reaches the followed player at once; the others get it when Segue turns to
        // them.
        connect(Velocidade, &QSlider::valueChanged, this, [this](int i) {
            const double v = Velocidades[static_cast<std::size_t>(i)];
            TextoVelocidade->setText(Vezes(v));
            QSettings().setValue(QStringLiteral("passos/velocidade"), i);
            if (Tocador != nullptr)
                Tocador->MudaVelocidade(v);
        });
        Legenda = new QLabel(this);
        Legenda->setObjectName(QStringLiteral("Legenda"));
        Legenda->setWordWrap(true);
        Legenda->setMinimumHeight(2 * fontMetrics().height() + 4);
        Legenda->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        QFont f = Legenda->font();
        f.setPointSizeF(f.pointSizeF() * 1.2);
        Legenda->setFont(f);
        // The pseudo-code of the operation the step belongs to, its line highlighted, in a
        // pane the user can hide and resize against the caption.
        Codigo = new QWidget(this);
        auto* codigo = new QVBoxLayout(Codigo);
        codigo->setContentsMargins(0, 0, 0, 0);
        TituloCodigo = new QLabel(Codigo);
        TituloCodigo->setObjectName(QStringLiteral("TituloCodigo"));
        Linhas = new QListWidget(Codigo);
        Linhas->setObjectName(QStringLiteral("Codigo"));
        Linhas->setFocusPolicy(Qt::NoFocus);
        Linhas->setSelectionMode(QAbstractItemView::SingleSelection);
        Linhas->setUniformItemSizes(true);
        Linhas->setFont(font());
        // The longest listing shows whole, without scrolling.
        Linhas->setMinimumHeight(MaximoDeLinhas * Linhas->fontMetrics().height() +
                                 2 * Linhas->frameWidth() + 8);
        codigo->addWidget(TituloCodigo);
        codigo->addWidget(Linhas, 1);
        auto* divisao = new QSplitter(Qt::Vertical, this);
        divisao->setObjectName(QStringLiteral("Divisao"));
        // Without this the user could drag the divider until the caption or the code vanished,
        // leaving the "Código" button checked over an invisible pane.
        divisao->setChildrenCollapsible(false);
        divisao->addWidget(Legenda);
        divisao->addWidget(Codigo);
        // Extra height goes to the code pane; the caption keeps a stretch of 0.
        divisao->setStretchFactor(1, 1);
        auto* tudo = new QVBoxLayout(this);
        tudo->addLayout(botoes);
        tudo->addWidget(divisao, 1);
        const bool comCodigo = QSettings().value(QStringLiteral("passos/codigo"), true).toBool();
        // The saved choice is applied before toggled is connected, so restoring it neither writes
        // the setting back nor resizes the window.
        MostraCodigo->setChecked(comCodigo);
        Codigo->setVisible(comCodigo);
        connect(MostraCodigo, &QToolButton::toggled, this, [this](bool mostra) {
            QSettings().setValue(QStringLiteral("passos/codigo"), mostra);
            Codigo->setVisible(mostra);
            // The window shrinks or grows with the pane instead of leaving a gap where the code
            // was.
            adjustSize();
        });
        // The height is taken after the pane was shown or hidden, so a panel that opens without
        // the code starts short.
        resize(620, sizeHint().height());
        // Must stay last: Atualiza touches the counter, the caption, the play button and the list,
        // all of which have to exist.
        Atualiza();
    }

    // The language changed: the panel's own texts again, the listing read anew.
    void changeEvent(QEvent* evento) override {
        QWidget::changeEvent(evento);
        if (evento->type() != QEvent::LanguageChange)
            return;
        setWindowTitle(QCoreApplication::translate("Painel", "Passo a Passo"));
        // Only the buttons made by `botao` carry a "dica"; MostraCodigo has none and gets its
        // texts separately below.
        for (QToolButton* b : findChildren<QToolButton*>())
            if (const QByteArray dica = b->property("dica").toByteArray(); !dica.isEmpty())
                b->setToolTip(QCoreApplication::translate("Painel", dica.constData()));
        MostraCodigo->setText(QCoreApplication::translate("Painel", "Código"));
        MostraCodigo->setToolTip(
            QCoreApplication::translate("Painel", "Mostra ou esconde o pseudocódigo do passo"));
        RotuloVelocidade->setText(QCoreApplication::translate("Painel", "Velocidade:"));
        Velocidade->setToolTip(QCoreApplication::translate("Painel", "Passos por segundo"));
        TextoVelocidade->setText(Vezes(Velocidades[static_cast<std::size_t>(Velocidade->value())]));
        // Forgetting the listing makes MostraLinha see a change and fill the list in the new
        // language. The rows have to go with it, since MostraLinha reads ListagemMostrada for each
        // row it finds.
        ListagemMostrada = nullptr;
        Linhas->clear();
        // Needed for the case without a listing: null then equals null in MostraLinha, which
        // leaves the title alone.
        TituloCodigo->setText(QCoreApplication::translate("Painel", "Sem pseudocódigo"));
        Atualiza();
    }

    // `t` is borrowed and may be null, which empties the panel. The owner of the players must call
    // Esquece before one is destroyed.
    void Segue(CTocador* t) {
        Tocador = t;
        if (t != nullptr) {
            // The panel's speed is the user's choice for every window.
            t->MudaVelocidade(Velocidades[static_cast<std::size_t>(Velocidade->value())]);
        }
        Atualiza();
    }

    void Atualiza() {
        // A player can be followed and still have nothing to play, so both conditions are needed
        // before its step is read.
        const bool ativo = Tocador != nullptr && Tocador->Ativo();
        // The search finds MostraCodigo too, and it stays enabled because hiding the code makes
        // sense with no step to show.
        for (QToolButton* b : findChildren<QToolButton*>())
            b->setEnabled(ativo || b == MostraCodigo);
        // Called before the early return, so that going idle also clears the listing of the last
        // step.
        MostraLinha();
        if (!ativo) {
            Contador->setText(QCoreApplication::translate("Painel", "Nenhum passo"));
            Legenda->setText(QCoreApplication::translate(
                "Painel", "Os passos do próximo comando da janela aparecem aqui."));
            Toca->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
            return;
        }
        // Atual counts from 0: the first of 12 steps reads "Passo 1 de 12".
        Contador->setText(QCoreApplication::translate("Painel", "Passo %1 de %2")
                              .arg(Tocador->Atual() + 1)
                              .arg(Tocador->Total()));
        Legenda->setText(QString::fromStdString(Tocador->Legenda()));
        Toca->setIcon(style()->standardIcon(Tocador->Tocando() ? QStyle::SP_MediaPause
                                                               : QStyle::SP_MediaPlay));
    }

    // Not owned. Null when no window's player is followed, so each use tests it first.
    CTocador* Tocador = nullptr;
    // Set once MostraJa has given the panel its place; moves before that are not the user's and
    // are not saved.
    bool Posto = false;
    // Asked to show while the frame was not on screen yet: it shows with the frame.
    bool Pedido = false;

protected:
    // Where the user leaves the panel is where it comes back, in this run and the next.
    void moveEvent(QMoveEvent* e) override {
        QWidget::moveEvent(e);
        if (isVisible() && Posto)
            QSettings().setValue(QStringLiteral("passos/lugar"), pos());
    }

    void keyPressEvent(QKeyEvent* e) override {
        // Tecla answers true for a key the player used; the rest get Qt's usual handling.
        if (Tocador != nullptr && Tocador->Tecla(e->key()))
            return;
        QWidget::keyPressEvent(e);
    }

private:
    // The listing of the step shown and its line. The first step (the tree before the command)
    // shows the listing of the step after it, the last one (the tree after) that of the step
    // before; neither has a line of its own.
    void MostraLinha() {
        const SListagem* listagem = nullptr;
        int linha = -1;
        // `g` stays null without an active player, and the code below then ends up with no listing
        // and no line.
        const CGravador* g = Tocador != nullptr && Tocador->Ativo() ? Tocador->Gravacao() : nullptr;
        if (g != nullptr && !g->Quadros.empty()) {
            const int n = static_cast<int>(g->Quadros.size());
            // Keeps the index inside the recording, so the frames can be read without further
            // checks.
            const int atual = std::clamp(Tocador->Atual(), 0, n - 1);
            auto linhaDe = [g](int i) { return g->Quadros[static_cast<std::size_t>(i)].Linha; };
            if (const char* id = linhaDe(atual); id != nullptr) {
                listagem = ListagemDaLinha(id);
                // -1 means that no row is highlighted.
                linha = listagem != nullptr ? IndiceDaLinha(*listagem, id) : -1;
            } else {
                // Step 0 looks forward and any other step without a line looks back, stopping at
                // the first listing found. With 5 steps, step 4 tries 3, 2, 1, 0 and step 0 tries
                // 1, 2, 3, 4; a lone step tries nothing. `linha` stays -1, so the listing shows
                // unhighlighted.
                const int passo = atual == 0 ? 1 : -1;
                for (int i = atual + passo; i >= 0 && i < n && listagem == nullptr; i += passo)
                    if (const char* outro = linhaDe(i); outro != nullptr)
                        listagem = ListagemDaLinha(outro);
            }
        }
        // Listings are compared by address, and steps within the same one skip the rebuild and
        // change only the marks on the rows.
        if (listagem != ListagemMostrada) {
            ListagemMostrada = listagem;
            Linhas->clear();
            TituloCodigo->setText(listagem != nullptr
                                      ? QCoreApplication::translate("Listagens", listagem->Titulo)
                                      : QCoreApplication::translate("Painel", "Sem pseudocódigo"));
            if (listagem != nullptr)
                for (const SLinhaCodigo& l : listagem->Linhas)
                    Linhas->addItem(QCoreApplication::translate("Listagens", l.Texto));
        }
        // The line that ran: selected, and marked by an arrow as well as by the colour.
        for (int i = 0; i < Linhas->count(); ++i) {
            // Row i is line i of ListagemMostrada, as the list was filled in that order. With no
            // listing there are no rows, so the null pointer is not read here.
            QListWidgetItem* item = Linhas->item(i);
            // The text comes from the listing again, not from the item, whose text already has a
            // prefix; reusing it would add another at each step.
            const QString texto = QCoreApplication::translate(
                "Listagens", ListagemMostrada->Linhas[static_cast<std::size_t>(i)].Texto);
            item->setText((i == linha ? QString::fromUtf8("▶ ") : QStringLiteral("   ")) + texto);
            QFont f = Linhas->font();
            f.setBold(i == linha);
            item->setFont(f);
        }
        if (linha >= 0) {
            Linhas->setCurrentRow(linha);
            Linhas->scrollToItem(Linhas->item(linha));
        } else {
            // Takes away the highlight left by the previous step, which is still there when the
            // listing has not changed.
            Linhas->setCurrentRow(-1);
            Linhas->clearSelection();
        }
    }

    static constexpr int MaximoDeLinhas = 20;
    QToolButton* Toca = nullptr;
    QToolButton* MostraCodigo = nullptr;
    QWidget* Codigo = nullptr;
    QLabel* TituloCodigo = nullptr;
    QListWidget* Linhas = nullptr;
    // The listing whose lines are in Linhas; null exactly when the list is empty for want of one.
    // Change it only together with the rows.
    const SListagem* ListagemMostrada = nullptr;
    QLabel* Contador = nullptr;
    QLabel* Legenda = nullptr;
    QSlider* Velocidade = nullptr;
    QLabel* TextoVelocidade = nullptr;
    QLabel* RotuloVelocidade = nullptr;
};

// The cast holds because Mostra stores nothing but a CPainel in that pointer; null passes through
// as null.
CPainel* Do(const QPointer<QWidget>& widget) {
    return static_cast<CPainel*>(widget.data());
}

// Places the panel the first time only; later calls show it where it was left. Clearing Pedido
// ends any wait, so a second waiting CEsperaDono, possible after on, off and on again, finds
// nothing to do.
void MostraJa(CPainel* painel) {
    painel->Pedido = false;
    if (!painel->Posto) {
        QWidget* dono = painel->parentWidget();
        const QVariant lugar = QSettings().value(QStringLiteral("passos/lugar"));
        // Tests a point just inside the saved corner, so that some of the title can be reached.
        // With a single screen 1920 wide, a panel left at x = 1900 tests x = 1920, which is off
        // the screen, and the default place is used.
        const QScreen* tela =
            lugar.isValid() ? QGuiApplication::screenAt(lugar.toPoint() + QPoint(20, 10)) : nullptr;
        if (tela != nullptr) {
            // Where the user left it, if that is still on a screen.
            painel->move(lugar.toPoint());
        } else if (dono != nullptr) {
            // Near the frame's bottom edge, clear of the toolbar at its top.
            const QRect f = dono->frameGeometry();
            // Centred across the frame: left 100, width 1000 and a panel 620 wide give x = 100 +
            // 190 = 290. The 60 keeps it that far above the bottom edge.
            painel->move(f.left() + (f.width() - painel->width()) / 2,
                         f.bottom() - painel->height() - 60);
        }
        // From here on, moveEvent saves the moves of the visible panel.
        painel->Posto = true;
    }
    painel->show();
    painel->raise();
}

// Shows the panel once its frame has been shown, unless it was hidden again meanwhile.
class CEsperaDono : public QObject {
public:
    // A child of the panel, so it goes with it if the frame never shows.
    explicit CEsperaDono(CPainel* painel) : QObject(painel), Painel(painel) {}

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() == QEvent::Show) {
            // Removed at the first Show: one wait serves one showing, and later hiding and showing
            // of the frame must not bring the panel up.
            alvo->removeEventFilter(this);
            // The lambda carries its own copy of the pointer, because this object may already be
            // deleted when the timer runs.
            QPointer<CPainel> painel = Painel;
            // After the frame's own show has run, so that the panel goes above it.
            QTimer::singleShot(0, painel, [painel] {
                // Pedido is read at this point because the panel may have been switched off
                // between the request and the frame's appearance.
                if (painel && painel->Pedido)
                    MostraJa(painel);
            });
            // Deferred, since the object is still inside its own eventFilter.
            deleteLater();
        }
        // The event is only watched; true would keep the frame from receiving it.
        return false;
    }

private:
    QPointer<CPainel> Painel;
};

} // namespace

// Only the lookup is stored; the widget is made by the first Mostra that shows it. The function
// lets the panel find a window's player without knowing who keeps the players.
CPainelPassos::CPainelPassos(std::function<CTocador*(const QWidget*)> tocadorDoTopo)
    : TocadorDoTopo(std::move(tocadorDoTopo)) {}

CPainelPassos::~CPainelPassos() {
    // The frame's top widget, as Qt parent, may have deleted the panel already. Widget_ is then
    // null and the delete does nothing.
    delete Widget_.data();
}

void CPainelPassos::Mostra(HWND frame, bool mostra) {
    if (!mostra) {
        if (Widget_) {
            // Cancels a showing that still waits for the frame; hide() alone would not, as the
            // panel is not visible yet.
            Do(Widget_)->Pedido = false;
            Widget_->hide();
        }
        return;
    }
    if (!Widget_) {
        QWidget* dono = TopWidgetOf(frame);
        auto* painel = new CPainel(dono);
        Widget_ = painel;
        // The panel shows the player of the active tree window.
        if (auto* area = dono != nullptr ? dono->findChild<QMdiArea*>() : nullptr)
            QObject::connect(area, &QMdiArea::subWindowActivated, painel,
                             [this, painel](QMdiSubWindow* sub) {
                                 // Null means that no subwindow is active; the panel then keeps
                                 // its player instead of going blank. A subwindow without a player
                                 // gives null from the lookup and does empty it. The connection is
                                 // tied to the panel, which the destructor deletes, so `this` is
                                 // not used after it is gone.
                                 if (sub != nullptr)
                                     painel->Segue(TocadorDoTopo(sub));
                             });
    }
    CPainel* painel = Do(Widget_);
    // A tool window shown before its frame is on screen has no frame to stay above, and the
    // frame shown after it covers it: it waits for the frame (a restart with "Mostrar Passos"
    // remembered turns it on while the frame is being made).
    QWidget* dono = painel->parentWidget();
    if (dono != nullptr && !dono->isVisible()) {
        // One waiting object is enough while a request is pending; a repeated call adds no second
        // filter.
        if (!painel->Pedido) {
            painel->Pedido = true;
            dono->installEventFilter(new CEsperaDono(painel));
        }
        return;
    }
    MostraJa(painel);
}

// Ignored until the widget exists, so a caller who wants a player shown from the start calls
// Mostra first.
void CPainelPassos::Segue(CTocador* tocador) {
    if (Widget_)
        Do(Widget_)->Segue(tocador);
}

// A player reports its own changes here, and those of a window that is not followed leave the
// panel as it is.
void CPainelPassos::Atualiza(CTocador* tocador) {
    if (Widget_ && Do(Widget_)->Tocador == tocador)
        Do(Widget_)->Atualiza();
}

// Drops the borrowed pointer when a player goes. The comparison keeps the closing of one window
// from emptying a panel that follows another.
void CPainelPassos::Esquece(CTocador* tocador) {
    if (Widget_ && Do(Widget_)->Tocador == tocador)
        Do(Widget_)->Segue(nullptr);
}
