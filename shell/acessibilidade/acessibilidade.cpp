// SPDX-License-Identifier: GPL-3.0-or-later

#include "acessibilidade.h"

#include "comandos.h"
#include "descricao.h"
#include "ferramen.h"
#include "foco.h"
#include "gdi.h"
#include "mdiframe.h"
#include "mostra_passos.h"
#include "quelvo.h"
#include "tipos_arvore.h"
#include "tocador.h"
#include "tscroller.h"
#include "widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// Lets tree windows be worked from the keyboard and followed by a screen reader. Prepara hangs an
// event filter on a window's surface; the filter turns keys into a new mark, through MoveMarca and
// Marca, or opens a menu whose entries go to the frame as commands. Atualiza rebuilds the sentence
// about the tree and keeps it as the surface's accessible description, with which the next
// sentence is compared. The painting hooks add the focus frames and announce a playback's
// captions. The mark lives in two places, the tree's pointer and the node's flag, which have to
// change together.
QString Q(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// The kind's name as a sentence starts: "Árvore verde-amarela", keeping "AVL" and "B+".
std::string NomeNaFrase(const STipoArvore& tipo) {
    // The name is translated first, so the capitals are lowered in the language the user reads.
    std::string s = QCoreApplication::translate("Tipos", tipo.Nome).toStdString();
    std::size_t palavra = s.find(' ');
    while (palavra != std::string::npos) {
        const std::size_t inicio = palavra + 1;
        // A capital is lowered only when a small letter follows it: "Árvore Binária" becomes
        // "Árvore binária", while "AVL" and "B+" stay. The search starts at the first space, so
        // the sentence keeps its opening capital. The tests are on ASCII bytes, so a word that
        // begins with an accented capital is left as it is.
        if (inicio + 1 < s.size() && s[inicio] >= 'A' && s[inicio] <= 'Z' && s[inicio + 1] >= 'a' &&
            s[inicio + 1] <= 'z')
            s[inicio] = static_cast<char>(s[inicio] - 'A' + 'a');
        palavra = s.find(' ', inicio);
    }
    for (std::size_t i = s.find('-'); i != std::string::npos; i = s.find('-', i + 1))
        if (i + 2 < s.size() && s[i + 1] >= 'A' && s[i + 1] <= 'Z' && s[i + 2] >= 'a' &&
            s[i + 2] <= 'z' && s.rfind("Tree", i) == std::string::npos)
            s[i + 1] = static_cast<char>(s[i + 1] - 'A' + 'a');
    return s;
}

// Empty without a tree. Otherwise the tree's summary, followed when a node is marked by its own
// sentence, such as ". Marcado: 5, raiz, folha".
std::string Descricao(const CQuelvoArvore& janela) {
    if (janela.ArvoreBinaria == nullptr)
        return {};
    std::string s = ResumoDaArvore(*janela.ArvoreBinaria, NomeNaFrase(janela.Tipo()));
    if (janela.ArvoreBinaria->Marcado != nullptr)
        s += QCoreApplication::translate("Descricao", ". Marcado: %1")
                 .arg(Q(DescreveNo(janela.ArvoreBinaria->Marcado)))
                 .toStdString();
    return s;
}

// The event lives on the stack, so Observador may use the pointer only during its call.
void Envia(QWidget* w, QAccessible::Event tipo) {
    QAccessibleEvent evento(w, tipo);
    if (CAcessibilidade::Observador)
        CAcessibilidade::Observador(&evento);
    QAccessible::updateAccessibility(&evento);
}

// As the menu would: on the active window, the features told after.
void Executa(CMDIFrame& frame, UINT id) {
    frame.MenuCommand(id);
}

// The keys and the focus of one tree window's surface.
class CTeclasDaMarca : public QObject {
public:
    // The surface is this object's QObject parent: it deletes the filter with itself, and Prepara
    // finds the filter among its children.
    CTeclasDaMarca(CMDIFrame& frame, CQuelvoArvore& janela, QWidget* superficie)
        : QObject(superficie), Frame(frame), Janela(janela) {}

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        switch (evento->type()) {
        case QEvent::ShortcutOverride:
            // Ctrl+Left/Right on a focused tree window move the mark, before the menu's rotation
            // shortcuts see them.
            if (Trata(static_cast<QKeyEvent*>(evento), false)) {
                // Accepting the override makes Qt skip its shortcuts and deliver the key as a
                // plain KeyPress, which is where the work is done. This first pass asks with `faz`
                // false, so that one press does not move the mark twice.
                evento->accept();
                return true;
            }
            break;
        case QEvent::KeyPress:
            if (Trata(static_cast<QKeyEvent*>(evento), true))
                return true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    // True when the key is one of the window's; `faz` carries it out.
    bool Trata(const QKeyEvent* tecla, bool faz) {
        // The answer must not depend on `faz`: a key claimed in the override pass but refused in
        // the press pass would be lost to the menu's shortcuts and do nothing here.
        CArvoreBinaria* arvore = Janela.ArvoreBinaria;
        if (arvore == nullptr)
            return false;
        // The mask drops the keypad modifier, so the arrows and Enter of the numeric pad count as
        // plain keys. What remains must be nothing or Ctrl alone; Ctrl+Shift or Alt leaves the key
        // to others.
        const Qt::KeyboardModifiers mods =
            tecla->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        const bool ctrl = mods == Qt::ControlModifier;
        if (mods != Qt::NoModifier && !ctrl)
            return false;
        std::optional<EMovimento> movimento;
        switch (tecla->key()) {
        case Qt::Key_Up:
            // Ctrl+Up leaves `movimento` empty, so the key is given back below.
            if (!ctrl)
                movimento = EMovimento::Pai;
            break;
        case Qt::Key_Left:
            movimento = ctrl ? EMovimento::VizinhoEsq : EMovimento::Esquerda;
            break;
        case Qt::Key_Right:
            movimento = ctrl ? EMovimento::VizinhoDir : EMovimento::Direita;
            break;
        case Qt::Key_Escape:
            // With nothing marked, Esc is not claimed and goes on to whoever else handles it.
            if (ctrl || arvore->Marcado == nullptr)
                return false;
            if (faz)
                CAcessibilidade::Marca(Janela, nullptr);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Menu:
            if (ctrl || arvore->Marcado == nullptr)
                return false;
            if (faz)
                AbreMenu();
            return true;
        default:
            break;
        }
        if (!movimento)
            return false;
        // With no node marked, MoveMarca gives the root, so the first arrow pressed marks it.
        // Where there is nowhere to go, as with Up on the root, it gives null and the mark stays;
        // passing that null to Marca would clear the mark. The key still counts as handled.
        if (faz)
            if (CNo* destino = MoveMarca(*arvore, arvore->Marcado, *movimento))
                CAcessibilidade::Marca(Janela, destino);
        return true;
    }

    // The marked node's commands, beside it.
    void AbreMenu() {
        // Trata calls this only with a node marked, so `no` is not tested here.
        QWidget* superficie = SuperficieDe(Janela);
        const CNo* no = Janela.ArvoreBinaria->Marcado;
        auto* menu = new QMenu(superficie);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->setAccessibleName(
            QCoreApplication::translate("Descricao", "Nó %1").arg(Q(DescreveNo(no))));
        // The menu outlives this call, so the entries capture the frame's pointer and copies of
        // values, not this filter or the node.
        CMDIFrame* frame = &Frame;
        menu->addAction(QCoreApplication::translate("Descricao", "&Deletar"),
                        [frame] { Executa(*frame, cm::Deleta); });
        // Searching is offered only where one number names the node: a kind without text keys, a
        // single key in the box and at most two children drawn.
        if (!Janela.Tipo().Texto && FilhosDesenhados(no).size() <= 2 && no->QtdChaves == 1) {
            const int chave = no->Chave;
            menu->addAction(
                QCoreApplication::translate("Descricao", "&Buscar %1").arg(chave), [frame, chave] {
                    // The command carries only an id, so the key is written in the entry field
                    // before it is sent.
                    if (frame->Ferramentas != nullptr && frame->Ferramentas->Entrada != nullptr)
                        SetWindowText(frame->Ferramentas->Entrada->HWindow,
                                      std::to_string(chave).c_str());
                    Executa(*frame, cm::Busca);
                });
        }
        menu->addAction(QCoreApplication::translate("Descricao", "Rotação à &esquerda (Sucessor)"),
                        [frame] { Executa(*frame, cm::Sucessor); });
        menu->addAction(QCoreApplication::translate("Descricao", "Rotação à di&reita (Antecessor)"),
                        [frame] { Executa(*frame, cm::Anterior); });
        // popup returns at once, and the menu deletes itself when it closes. It has not been shown
        // yet, so its size is taken from sizeHint.
        menu->popup(LugarDoMenu(Janela, menu->sizeHint()));
    }

    CMDIFrame& Frame;
    CQuelvoArvore& Janela;
};

} // namespace

// Gives null while the window has no handle or no client widget, so callers test the result before
// using it.
QWidget* SuperficieDe(const CQuelvoArvore& janela) {
    QWidget* cliente = janela.HWindow != nullptr ? ClientWidgetOf(janela.HWindow) : nullptr;
    // The scrolled host hands its focus to the surface it shows.
    return cliente != nullptr && cliente->focusProxy() != nullptr ? cliente->focusProxy() : cliente;
}

QPoint LugarDoMenu(const CQuelvoArvore& janela, QSize menu) {
    QWidget* superficie = SuperficieDe(janela);
    CNo* no = janela.ArvoreBinaria != nullptr ? janela.ArvoreBinaria->Marcado : nullptr;
    if (superficie == nullptr)
        return {};
    // An empty box at the surface's middle, which stands when no node is marked.
    QRect caixa(superficie->width() / 2, superficie->height() / 2, 0, 0);
    if (no != nullptr) {
        // The box as the window shows it: at its zoom, less the scroll, as PintaPorCima frames it.
        RECT r;
        no->Coordenadas(r);
        r = janela.NaTela(no->CaixaVisivel(r));
        const SVistaZoom vista = janela.Vista();
        caixa = QRect(
            QPoint(static_cast<int>(r.left - vista.X), static_cast<int>(r.top - vista.Y)),
            QPoint(static_cast<int>(r.right - vista.X), static_cast<int>(r.bottom - vista.Y)));
    }
    // Right of the focus frame around the box, its top at the box's; on the left when the screen
    // ends first, and always on the screen.
    constexpr int kFolga = 6;
    QRect global(superficie->mapToGlobal(caixa.topLeft()), caixa.size());
    QPoint lugar(global.right() + kFolga, global.top());
    const QScreen* tela = superficie->screen();
    if (tela == nullptr)
        return lugar;
    const QRect area = tela->availableGeometry();
    // QRect's right() is the last column inside, hence the + 1. On a screen of columns 0 to 1919,
    // a menu 200 wide fits up to x = 1720; at 1800 it would end at 2000, so it goes to the box's
    // left, with the same gap.
    if (lugar.x() + menu.width() > area.right() + 1)
        lugar.setX(global.left() - kFolga - menu.width());
    // The inner max matters for a menu wider than the screen: the upper limit would fall below the
    // lower one, which std::clamp does not allow. The menu then starts at the screen's left edge.
    lugar.setX(
        std::clamp(lugar.x(), area.left(), std::max(area.left(), area.right() + 1 - menu.width())));
    lugar.setY(
        std::clamp(lugar.y(), area.top(), std::max(area.top(), area.bottom() + 1 - menu.height())));
    return lugar;
}

CAcessibilidade::CAcessibilidade(CMDIFrame& frame)
    : Frame(frame), Contexto(std::make_unique<QObject>()) {
    // The focus frame follows the focus, wherever it went from or to.
    QObject::connect(
        qApp, &QApplication::focusChanged, Contexto.get(), [this](QWidget* de, QWidget* para) {
            // Both ends of the change are repainted: the window losing the focus to drop its
            // frame, the one gaining it to draw one.
            for (CQuelvoArvore* j : Frame.JanelasDeArvore())
                if (QWidget* w = SuperficieDe(*j); w != nullptr && (w == de || w == para))
                    InvalidateRect(j->HWindow, nullptr, TRUE);
        });
    frame.RespondTo(CM_FIRST + cm::DescreveArvore, [this](TMessage&) { DescreveArvore(); });
}

CAcessibilidade::~CAcessibilidade() = default; // the filter goes with Ciclo

void CAcessibilidade::FrameMontado(CMDIFrame& frame) {
    for (CQuelvoArvore* j : frame.JanelasDeArvore())
        Prepara(*j);
    Ciclo = std::make_unique<CCicloDeFoco>(frame, &SuperficieDe);
    // Before any widget sees the key: Tab must leave a window, not move inside it.
    qApp->installEventFilter(Ciclo.get());
}

void CAcessibilidade::JanelaCriada(CQuelvoArvore& janela) {
    Prepara(janela);
}

// Can be called again and again: a filter already among the surface's children means the work is
// done. A window whose surface does not exist yet is passed over and can be fitted by a later
// call.
void CAcessibilidade::Prepara(CQuelvoArvore& janela) {
    QWidget* superficie = SuperficieDe(janela);
    if (superficie == nullptr)
        return;
    // No Q_OBJECT here, so findChild would take any child: the class is asked for by hand.
    for (const QObject* filho : superficie->children())
        if (dynamic_cast<const CTeclasDaMarca*>(filho) != nullptr)
            return;
    // Tab reaches the window as it reaches the entry field.
    superficie->setFocusPolicy(Qt::StrongFocus);
    superficie->installEventFilter(new CTeclasDaMarca(Frame, janela, superficie));
    Atualiza(janela);
}

void CAcessibilidade::ComandoTermina(CQuelvoArvore& janela) {
    Atualiza(janela);
}

void CAcessibilidade::DepoisDoComando(CMDIFrame& frame, unsigned /*id*/) {
    // Goes over all the tree windows, not just the active one. Atualiza sends nothing for those
    // whose name and description are unchanged, so the reader is not flooded.
    for (CQuelvoArvore* j : frame.JanelasDeArvore()) {
        Prepara(*j);
        Atualiza(*j);
    }
}

// `No` must be a node of this window's tree, or null. The old node's flag is cleared before the
// new one is set, so marking the same node again leaves it marked. The old pointer is written
// through, so it must still point to a live node.
void CAcessibilidade::Marca(CQuelvoArvore& janela, CNo* No) {
    CArvoreBinaria* arvore = janela.ArvoreBinaria;
    if (arvore == nullptr)
        return;
    if (arvore->Marcado != nullptr)
        arvore->Marcado->Marcado = 0;
    arvore->Marcado = No;
    if (No != nullptr)
        No->Marcado = 1;
    InvalidateRect(janela.HWindow, nullptr, TRUE);
    if (QWidget* w = SuperficieDe(janela)) {
        Atualiza(janela);
        // The mark moved: the reader is told even when the sentence came out the same.
        Envia(w, QAccessible::DescriptionChanged);
    }
}

void CAcessibilidade::Atualiza(CQuelvoArvore& janela, bool anuncia) {
    QWidget* w = SuperficieDe(janela);
    if (w == nullptr)
        return;
    // The widget's own name and description serve as the memory of what was last told. Each is
    // stored before its event goes out, so a reader that asks on the event gets the new text.
    const QString nome = Q(Utf8FromCp1252(janela.Title.c_str()));
    if (w->accessibleName() != nome) {
        w->setAccessibleName(nome);
        Envia(w, QAccessible::NameChanged);
    }
    const QString descricao = Q(Descricao(janela));
    if (w->accessibleDescription() != descricao) {
        w->setAccessibleDescription(descricao);
        Envia(w, QAccessible::DescriptionChanged);
    } else if (anuncia) {
        Envia(w, QAccessible::DescriptionChanged);
    }
}

void CAcessibilidade::Anuncia(CQuelvoArvore& janela, const std::string& texto) {
    QWidget* w = SuperficieDe(janela);
    if (w == nullptr)
        return;
    // The text comes before the tree's sentence, so it is heard first. The stored description now
    // differs from the plain one, so the next Atualiza puts the plain one back and sends an event.
    w->setAccessibleDescription(Q(texto + ". " + Descricao(janela)));
    Envia(w, QAccessible::DescriptionChanged);
}

void CAcessibilidade::AnunciaEm(QWidget* w, const std::string& texto) {
    if (w == nullptr)
        return;
    // Nothing is compared here: the same text given twice is sent twice.
    w->setAccessibleDescription(Q(texto));
    Envia(w, QAccessible::DescriptionChanged);
}

bool CAcessibilidade::PintaNoLugar(CQuelvoArvore& janela, HDC /*DC*/) {
    // A playback paints each step as it comes: its caption is told once, when it first shows.
    QWidget* w = SuperficieDe(janela);
    const CTocador* tocador = TocadorDaJanela(janela);
    const std::string legenda = tocador != nullptr && tocador->Ativo() ? tocador->Legenda()
                                                                       : std::string();
    // The last caption told is kept as a property of the surface, since a step may be painted many
    // times. It is stored before the announcement, so a repaint set off by the event finds it
    // equal. When the playback stops, the empty caption is stored in silence, and the same caption
    // can be told again in the next one.
    if (w != nullptr && Q(legenda) != w->property("quelvoLegenda").toString()) {
        w->setProperty("quelvoLegenda", Q(legenda));
        if (!legenda.empty())
            Anuncia(janela, legenda);
    }
    return false;
}

void CAcessibilidade::PintaPorCima(CQuelvoArvore& janela, HDC DC) {
    const QWidget* w = SuperficieDe(janela);
    if (w == nullptr || !w->hasFocus())
        return;
    // The focused window: a dark frame inside its edge, and a second one around the marked node.
    const int x0 = janela.Scroller != nullptr ? janela.Scroller->XPos * janela.Scroller->XUnit : 0;
    const int y0 = janela.Scroller != nullptr ? janela.Scroller->YPos * janela.Scroller->YUnit : 0;
    RECT cliente;
    GetClientRect(janela.HWindow, &cliente);
    HPEN caneta = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
    HGDIOBJ antiga = SelectObject(DC, caneta);
    auto moldura = [DC](int l, int t, int r, int b) {
        MoveTo(DC, l, t);
        LineTo(DC, r, t);
        LineTo(DC, r, b);
        LineTo(DC, l, b);
        LineTo(DC, l, t);
    };
    // The pen is 3 wide and centred on its line, so 1 from the left and 2 from the right keep it
    // whole: in a client 400 wide the right side is drawn at 398 and covers 397 to 399.
    moldura(x0 + 1, y0 + 1, x0 + cliente.right - 2, y0 + cliente.bottom - 2);
    if (CNo* no = janela.ArvoreBinaria != nullptr ? janela.ArvoreBinaria->Marcado : nullptr;
        no != nullptr) {
        // The box of the layout just drawn: Coordenadas gives it again from the same interval.
        RECT r;
        no->Coordenadas(r);
        // Unlike in LugarDoMenu the scroll is not taken off, as the DC already accounts for it.
        r = janela.NaTela(no->CaixaVisivel(r));
        moldura(r.left - 4, r.top - 4, r.right + 4, r.bottom + 4);
    }
    // GDI does not delete a pen that is still selected, so the old one goes back first.
    SelectObject(DC, antiga);
    DeleteObject(caneta);
}

void CAcessibilidade::DescreveArvore() {
    // The active child may be null or another kind of window; the cast gives null for both.
    auto* janela = dynamic_cast<CQuelvoArvore*>(Frame.ActiveChild);
    QWidget* principal = janela != nullptr ? SuperficieDe(*janela) : nullptr;
    if (janela == nullptr || janela->ArvoreBinaria == nullptr || principal == nullptr)
        return;
    auto* dialogo = new QDialog(principal->window());
    dialogo->setAttribute(Qt::WA_DeleteOnClose);
    dialogo->setObjectName("DescricaoDaArvore");
    const QString titulo = QCoreApplication::translate("Descricao", "Descrição: %1")
                               .arg(Q(Utf8FromCp1252(janela->Title.c_str())));
    dialogo->setWindowTitle(titulo);
    auto* texto = new QPlainTextEdit(dialogo);
    texto->setReadOnly(true);
    // Read-only, yet the caret moves line by line for the reader and the text can be selected.
    texto->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    texto->setAccessibleName(titulo);
    // The text is a snapshot: the dialog is not modal, and later changes to the tree do not reach
    // it.
    texto->setPlainText(Q(Descricao(*janela) + "\n\n" + ContornoDaArvore(*janela->ArvoreBinaria)));
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Close, dialogo);
    // A button with the action role neither accepts nor rejects, so the dialog stays open after
    // copying. The Close button has the reject role and arrives through `rejected`.
    QPushButton* copiar = botoes->addButton(QCoreApplication::translate("Descricao", "&Copiar"),
                                            QDialogButtonBox::ActionRole);
    QObject::connect(copiar, &QPushButton::clicked, texto,
                     [texto] { QApplication::clipboard()->setText(texto->toPlainText()); });
    QObject::connect(botoes, &QDialogButtonBox::rejected, dialogo, &QDialog::close);
    auto* layout = new QVBoxLayout(dialogo);
    layout->addWidget(texto);
    layout->addWidget(botoes);
    dialogo->resize(480, 400);
    dialogo->show();
    // The focus starts in the text, so the reader can go through it at once without passing the
    // buttons.
    texto->setFocus();
}
