// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise window's drawing is the tree window's: the tree laid out and drawn on a surface
// of the area's size; the answer's marks (empty places, click numbers, the model answer) are
// painted over it.
#include "janela_exercicio.h"

#include "acessibilidade.h"
#include "ambiente.h"
#include "arvoreva.h"
#include "btree.h"
#include "gdi.h"
#include "gdi_qt.h"
#include "geral.h"
#include "quelvo.h"
#include "tipos_arvore.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Walks with an explicit stack, pushing the right child before the left so that the left is popped
// first: the result is in pre-order (node, left, right). A null root gives an empty list. Alvos
// builds its targets in this order, so the keyboard cursor's path depends on it.
std::vector<CNo*> Nos(CNo* raiz) {
    std::vector<CNo*> nos, pilha;
    if (raiz != nullptr)
        pilha.push_back(raiz);
    while (!pilha.empty()) {
        CNo* n = pilha.back();
        pilha.pop_back();
        nos.push_back(n);
        for (CNo* f : {n->FilhoDir, n->FilhoEsq})
            if (f != nullptr)
                pilha.push_back(f);
    }
    return nos;
}

// False means the nodes are really CNoBTree: code that asks this first casts the tree and works by
// key search instead of by FilhoEsq and FilhoDir.
bool Binaria(ETipoArvore t) {
    return t != ETipoArvore::BTree;
}

// The types answered by clicking keys in order.
bool PorOrdem(ETipoExercicio t) {
    return t == ETipoExercicio::Percurso || t == ETipoExercicio::Extraia ||
           t == ETipoExercicio::Insira;
}

// The keys the drawing takes for the exercise: the cursor, Space, and the moves.
bool TeclaDoExercicio(int tecla) {
    switch (tecla) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Space:
    case Qt::Key_T:
        return true;
    default:
        break;
    }
    return false;
}

// Coord is the box's centre, so the rectangle is valid only after a layout has placed the node.
// The half width is the larger of 15 per key and half the text plus a margin: one key with text 20
// wide gives max(15, 13) = 15, a box 30 by 20; text 40 wide gives 23, a box 46 by 20.
QRect CaixaDoNo(const CNo* n) {
    const int w = std::max(n->QtdChaves * 15, (n->LarguraTexto + 7) / 2);
    return {n->Coord.Coluna - w, n->Coord.Linha - 10, 2 * w, 20};
}

} // namespace

// A static of the function: the score is shared by every exercise window and lasts as long as the
// process. The key is the untranslated title, so a change of language does not split a type's
// score in two.
std::map<std::string, SPlacar>& PlacarDaSessao() {
    static std::map<std::string, SPlacar> placar;
    return placar;
}

std::string TextoDoPlacar() {
    std::string s;
    for (const ETipoExercicio t : TodosOsExercicios()) {
        const auto it = PlacarDaSessao().find(TituloDoExercicio(t));
        if (it == PlacarDaSessao().end())
            continue;
        s += (s.empty() ? "" : " · ") +
             QCoreApplication::translate("Exercicios", "%1: %2 de %3")
                 .arg(QCoreApplication::translate("Exercicios", it->first.c_str()))
                 .arg(it->second.Certas)
                 .arg(it->second.Feitas)
                 .toStdString();
    }
    return s;
}

// The drawing of the exercise's own window. It keeps no state of the answer: it shows the image
// that Redesenha left in imagem_ and hands clicks and keys to the window, which is its parent and
// so outlives it.
class CAreaExercicio : public QWidget {
public:
    explicit CAreaExercicio(CJanelaExercicio& janela) : janela_(janela) {
        setMinimumSize(640, 320);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
        setAccessibleName(QCoreApplication::translate("Exercicios", "Árvore do exercício"));
    }

protected:
    // Only copies the finished image: nothing is laid out here, so a change in the answer appears
    // only after a call to Redesenha.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, janela_.imagem_);
    }
    // The layout depends on the width, so a new size needs the tree laid out again, not the old
    // image stretched.
    void resizeEvent(QResizeEvent*) override { janela_.Redesenha(); }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton)
            janela_.Clica(e->position().toPoint().x(), e->position().toPoint().y());
    }
    bool event(QEvent* e) override {
        // The frame's menu binds Ctrl+Right and Ctrl+Left to its rotations: here they are the
        // exercise's own, as are the other keys of the drawing.
        if (e->type() == QEvent::ShortcutOverride) {
            const auto* k = static_cast<QKeyEvent*>(e);
            // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary press instead
            // of firing the shortcut: it then arrives at keyPressEvent below.
            if (Nossa(k->key())) {
                e->accept();
                return true;
            }
        }
        return QWidget::event(e);
    }
    static bool Nossa(int tecla) { return TeclaDoExercicio(tecla); }
    void keyPressEvent(QKeyEvent* e) override {
        if (!Nossa(e->key())) {
            QWidget::keyPressEvent(e);
            return;
        }
        janela_.Tecla(e->key(), (e->modifiers() & Qt::ControlModifier) != 0);
    }

private:
    CJanelaExercicio& janela_;
};

// The exercise in a window of its own: janela_ stays null and the tree is held by arvore_. Monta
// comes before Abre, which fills in and shows or hides the widgets that Monta creates.
CJanelaExercicio::CJanelaExercicio(const SCodigoExercicio& codigo, QWidget* pai)
    : QWidget(pai, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    Monta();
    resize(820, 560);
    Abre(codigo);
}

// The exercise as a band inside a tree window: that window holds and draws the tree, and arvore_
// stays empty. janela_ is set before Monta and Abre because both choose their path by it.
CJanelaExercicio::CJanelaExercicio(const SCodigoExercicio& codigo, CQuelvoArvore& janela)
    : janela_(&janela) {
    // The band goes in the window's grid, over the scrolled drawing.
    QWidget* cliente = ClientWidgetOf(janela.HWindow);
    auto* sub = qobject_cast<QMdiSubWindow*>(TopWidgetOf(janela.HWindow));
    QWidget* hospede = sub != nullptr ? sub->widget() : nullptr;
    auto* grade = hospede != nullptr ? qobject_cast<QGridLayout*>(hospede->layout()) : nullptr;
    if (grade != nullptr && grade->count() > 0) {
        // takeAt hands the layout item to the caller; addItem below gives it back to the grid one
        // row lower. The band takes row 0 and the stretch goes to row 1, so that the drawing gets
        // the spare height.
        QLayoutItem* desenho = grade->takeAt(0);
        setParent(hospede);
        grade->addWidget(this, 0, 0);
        grade->addItem(desenho, 1, 0);
        grade->setRowStretch(1, 1);
    } else if (cliente != nullptr) {
        // Without a grid to enter, the band is just a child of the client's parent, with no layout
        // to place it.
        setParent(cliente->parentWidget());
    }
    setAutoFillBackground(true);
    Monta();
    Abre(codigo);
    show();
}

// Runs once per object and creates every widget that any type of exercise may need; Abre then
// decides which are visible. Only the option buttons are made later, as their number changes with
// the exercise.
void CJanelaExercicio::Monta() {
    auto* coluna = new QVBoxLayout(this);
    enunciado_ = new QLabel(this);
    enunciado_->setWordWrap(true);
    enunciado_->setTextFormat(Qt::PlainText);
    enunciado_->setStyleSheet(QStringLiteral("QLabel { background: #fff8d0; padding: 6px; }"));
    coluna->addWidget(enunciado_);
    area_ = new CAreaExercicio(*this);
    coluna->addWidget(area_, 1);
    if (janela_ != nullptr) {
        // The tree window draws the tree: the band keeps the question and the buttons.
        area_->hide();
        coluna->setContentsMargins(4, 2, 4, 2);
        coluna->setSpacing(2);
    }
    opcoes_ = new QVBoxLayout;
    coluna->addLayout(opcoes_);
    retorno_ = new QLabel(this);
    retorno_->setWordWrap(true);
    retorno_->setTextFormat(Qt::PlainText);
    coluna->addWidget(retorno_);
    // The moves of "Conserte a árvore", named as the tree window's rotations are.
    auto* movimentos = new QHBoxLayout;
    sucessor_ = new QPushButton(this);
    antecessor_ = new QPushButton(this);
    trocaCor_ = new QPushButton(this);
    recomeca_ = new QPushButton(this);
    codigo_ = new QLineEdit(this);
    movimentos->addWidget(codigo_, 1);
    for (QPushButton* b : {sucessor_, antecessor_, trocaCor_, recomeca_}) {
        b->setAutoDefault(false);
        movimentos->addWidget(b);
    }
    movimentos->addStretch();
    coluna->addLayout(movimentos);
    connect(sucessor_, &QPushButton::clicked, this, [this] { Move(EPasso::RotacionaEsq); });
    connect(antecessor_, &QPushButton::clicked, this, [this] { Move(EPasso::RotacionaDir); });
    connect(trocaCor_, &QPushButton::clicked, this, [this] { Move(EPasso::Recolore); });
    connect(recomeca_, &QPushButton::clicked, this, [this] { Recomeca(); });
    connect(codigo_, &QLineEdit::returnPressed, this, [this] { Confere(); });
    auto* botoes = new QHBoxLayout;
    impossivel_ = new QPushButton(this);
    conferir_ = new QPushButton(this);
    mostrar_ = new QPushButton(this);
    proximo_ = new QPushButton(this);
    // Retraduz writes on all the buttons and on the code's field, so these must exist by now.
    // encerra_ is made further down and only in the band, which is why Retraduz tests it for null.
    Retraduz();
    conferir_->setDefault(true);
    placar_ = new QLabel(this);
    botoes->addWidget(placar_, 1);
    for (QPushButton* b : {impossivel_, conferir_, mostrar_, proximo_})
        botoes->addWidget(b);
    coluna->addLayout(botoes);
    connect(impossivel_, &QPushButton::clicked, this, [this] { Impossivel(); });
    connect(conferir_, &QPushButton::clicked, this, [this] { Confere(); });
    connect(mostrar_, &QPushButton::clicked, this, [this] { MostraResposta(); });
    connect(proximo_, &QPushButton::clicked, this, [this] { Proximo(); });
    if (janela_ != nullptr) {
        encerra_ = new QPushButton(QCoreApplication::translate("Exercicios", "Encerrar"), this);
        encerra_->setToolTip(QCoreApplication::translate(
            "Exercicios", "Deixa o exercício: a janela fica com a árvore como está"));
        encerra_->setAutoDefault(false);
        botoes->addWidget(encerra_);
        connect(encerra_, &QPushButton::clicked, this, [this] { Encerra(); });
    }
}

CJanelaExercicio::~CJanelaExercicio() = default;

// A plain Enter does what Conferir does, but only while that button is visible and enabled. The
// keypad's Enter carries KeypadModifier, masked out here so that it counts as unmodified; with
// Ctrl, Shift or Alt the key goes on to QWidget.
void CJanelaExercicio::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // The code's field checks on its own returnPressed.
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        focusWidget() != codigo_ && conferir_->isVisible() && conferir_->isEnabled()) {
        Confere();
        return;
    }
    QWidget::keyPressEvent(e);
}

void CJanelaExercicio::Retraduz() {
    sucessor_->setText(QCoreApplication::translate("Exercicios", "Sucessor"));
    sucessor_->setToolTip(QCoreApplication::translate(
        "Exercicios", "Rotação à esquerda no nó escolhido (Ctrl+Direita)"));
    antecessor_->setText(QCoreApplication::translate("Exercicios", "Antecessor"));
    antecessor_->setToolTip(QCoreApplication::translate(
        "Exercicios", "Rotação à direita no nó escolhido (Ctrl+Esquerda)"));
    trocaCor_->setText(QCoreApplication::translate("Exercicios", "Trocar Cor"));
    trocaCor_->setToolTip(
        QCoreApplication::translate("Exercicios", "Troca a cor do nó escolhido (T)"));
    recomeca_->setText(QCoreApplication::translate("Exercicios", "Recomeçar"));
    codigo_->setPlaceholderText(
        QCoreApplication::translate("Exercicios", "0s e 1s, da raiz até a folha"));
    codigo_->setAccessibleName(QCoreApplication::translate("Exercicios", "Código"));
    impossivel_->setText(QCoreApplication::translate("Exercicios", "Impossível"));
    conferir_->setText(QCoreApplication::translate("Exercicios", "Conferir"));
    mostrar_->setText(QCoreApplication::translate("Exercicios", "Mostrar Resposta"));
    proximo_->setText(QCoreApplication::translate("Exercicios", "Próximo"));
    if (encerra_ != nullptr) {
        encerra_->setText(QCoreApplication::translate("Exercicios", "Encerrar"));
        encerra_->setToolTip(QCoreApplication::translate(
            "Exercicios", "Deixa o exercício: a janela fica com a árvore como está"));
    }
}

// Of the regenerated exercise only Enunciado is taken, so the tree, the options and the answer
// given so far are left alone.
void CJanelaExercicio::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::LanguageChange)
        return;
    Retraduz();
    // The statement is worded as the exercise is made: the same code words it again. The
    // choices' texts and the score follow too; the feedback line waits for the next check.
    exercicio_.Enunciado = GeraExercicio(exercicio_.Codigo).Enunciado;
    MostraEnunciado();
    for (std::size_t i = 0; i < botoesOpcao_.size() && i < exercicio_.Opcoes.size(); ++i)
        botoesOpcao_[i]->setText(
            QStringLiteral("%1) %2")
                .arg(QChar('a' + static_cast<int>(i)))
                .arg(QString::fromStdString(TextoDaOpcao(exercicio_.Opcoes[i]))));
    placar_->setText(QString::fromStdString(TextoDoPlacar()));
}

// Writes the code, title and difficulty of the current exercise wherever they are seen: window
// title, caption of the tree window if there is one, and statement. It reads exercicio_, so that
// must be filled first.
void CJanelaExercicio::MostraEnunciado() {
    const SCodigoExercicio& codigo = exercicio_.Codigo;
    const QString codigoTexto = QString::fromStdString(EscreveCodigo(codigo));
    setWindowTitle(QCoreApplication::translate("Exercicios", "Exercício %1").arg(codigoTexto));
    // The caption is passed as Cp1252 bytes, hence the conversion from UTF-8. The temporary string
    // behind c_str() lives until the end of the whole call.
    if (janela_ != nullptr)
        janela_->SetCaption(
            Cp1252FromUtf8(QCoreApplication::translate("Exercicios", "Exercício %1 — %2")
                               .arg(codigoTexto, QCoreApplication::translate(
                                                     "Exercicios", TituloDoExercicio(codigo.Tipo)))
                               .toStdString())
                .c_str());
    // The four texts go in one call of arg, which replaces all the markers in a single pass: a
    // percent sign inside the statement is not taken for a marker, as it could be with chained
    // calls.
    enunciado_->setText(
        QCoreApplication::translate("Exercicios", "%1 (%2) — código %3\n%4")
            .arg(QCoreApplication::translate("Exercicios", TituloDoExercicio(codigo.Tipo)),
                 QCoreApplication::translate("Exercicios", TituloDaDificuldade(codigo.Dificuldade)),
                 codigoTexto, QString::fromStdString(exercicio_.Enunciado)));
}

// Starts an exercise from its code and clears everything that belonged to the one before: answer,
// wrong mark, choice, cursor and the flag that lets the score count once. The drawing comes last,
// when tree, forest and visible widgets all agree.
void CJanelaExercicio::Abre(const SCodigoExercicio& codigo) {
    exercicio_ = GeraExercicio(codigo);
    // exercicio_ must already be the new one: PoeArvore reads its tree type and keys to refill the
    // window's insertion order.
    PoeArvore(ArvoreDoExercicio(exercicio_));
    resposta_ = {};
    contada_ = false;
    mostrando_ = false;
    errado_ = 0;
    escolhido_ = 0;
    cursor_ = -1;
    floresta_.clear();
    // Only this type works on a forest; an empty list of joins gives the starting one. For the
    // other types floresta_ stays empty.
    if (codigo.Tipo == ETipoExercicio::Una)
        floresta_ = FlorestaDoExercicio(exercicio_, {});
    MostraEnunciado();
    impossivel_->setVisible(codigo.Tipo == ETipoExercicio::Pinte);
    const bool conserte = codigo.Tipo == ETipoExercicio::Conserte;
    for (QPushButton* b : {sucessor_, antecessor_, trocaCor_})
        b->setVisible(conserte);
    recomeca_->setVisible(conserte || codigo.Tipo == ETipoExercicio::Extraia ||
                          codigo.Tipo == ETipoExercicio::Insira ||
                          codigo.Tipo == ETipoExercicio::Una);
    codigo_->setVisible(codigo.Tipo == ETipoExercicio::Codigo);
    codigo_->clear();
    // Deleting a button also takes it out of its parent and its layout. For this reason Abre must
    // not be called from an option's own click: the button would be destroyed while still emitting
    // the signal.
    for (QPushButton* b : botoesOpcao_)
        delete b;
    botoesOpcao_.clear();
    for (std::size_t i = 0; i < exercicio_.Opcoes.size(); ++i) {
        // The letter comes from the index: 0 gives "a) ...", 2 gives "c) ...". changeEvent words
        // the options in the same form, so the two must change together.
        auto* b =
            new QPushButton(QStringLiteral("%1) %2")
                                .arg(QChar('a' + static_cast<int>(i)))
                                .arg(QString::fromStdString(TextoDaOpcao(exercicio_.Opcoes[i]))),
                            this);
        b->setCheckable(true);
        // Checkable, auto-exclusive buttons under the same parent uncheck one another, so at most
        // one option stays marked without any code here for it.
        b->setAutoExclusive(true);
        b->setStyleSheet(QStringLiteral("text-align: left; padding: 3px 8px;"));
        connect(b, &QPushButton::clicked, this, [this, i] { Escolhe(static_cast<int>(i)); });
        opcoes_->addWidget(b);
        botoesOpcao_.push_back(b);
    }
    // With options each click is graded at once, so there is nothing for Conferir to do. Hiding it
    // also turns off Enter, since both key handlers ask whether it is visible.
    conferir_->setVisible(exercicio_.Opcoes.empty());
    retorno_->clear();
    placar_->setText(QString::fromStdString(TextoDoPlacar()));
    Redesenha();
}

// The one place that knows whose tree is in use. After Encerra in the band both sources are empty
// and this returns null: the methods that use the tree first leave on encerrada_.
CArvoreBinaria* CJanelaExercicio::Arv() const {
    return janela_ != nullptr ? janela_->ArvoreBinaria : arvore_.get();
}

// Replaces the tree, taking ownership. In the band the tree window holds a raw pointer, so the old
// tree is deleted here and the new one released to it. Any CNo* kept across this call would
// dangle: the exercise's state therefore remembers keys, not nodes.
void CJanelaExercicio::PoeArvore(std::unique_ptr<CArvoreBinaria> arvore) {
    if (janela_ == nullptr) {
        arvore_ = std::move(arvore);
        return;
    }
    // Comes before the delete, so that whatever the window has under way is interrupted while its
    // tree still exists.
    janela_->Interrompe();
    delete janela_->ArvoreBinaria;
    janela_->ArvoreBinaria = arvore.release();
    // Read from the new tree, already in place, so that the window's selected type matches what it
    // now holds.
    janela_->ArvoreSelecionada = static_cast<std::int16_t>(TipoDe(*janela_->ArvoreBinaria).Comando);
    // The window's insertion order is rebuilt from the exercise's keys, so it does not keep those
    // of the tree just deleted. For a Prefix tree the list is left empty.
    janela_->OrdemDeInsercao.clear();
    if (exercicio_.Codigo.Arvore != ETipoArvore::Prefix)
        for (const int c : exercicio_.Chaves)
            janela_->OrdemDeInsercao.push_back(static_cast<std::int16_t>(c));
    janela_->EsqueceGravacao();
    janela_->AdjustScroller();
}

void CJanelaExercicio::DesenhaFloresta(HDC dc, RECT r) {
    // The forest side by side, each subtree as wide as its share of the leaves.
    const auto folhas = [](CNo* raiz) {
        // A lone node counts as one leaf and an empty tree as none.
        int n = 0;
        for (CNo* no : Nos(raiz))
            n += no->FilhoEsq == nullptr && no->FilhoDir == nullptr ? 1 : 0;
        return n;
    };
    int total = 0;
    for (const SSubarvore& s : floresta_)
        total += folhas(s.Arvore->Raiz);
    int esquerda = r.left;
    const int largura = r.right - r.left;
    for (const SSubarvore& s : floresta_) {
        RECT parte = r;
        parte.left = static_cast<std::int16_t>(esquerda);
        // Integer shares: with 600 of width from 10 and trees of 1, 2 and 3 leaves, the parts are
        // 10 to 110, 110 to 310 and 310 to 610. Each part begins where the last one ended, so they
        // never overlap; the max avoids a division by zero when there are no leaves.
        esquerda += largura * folhas(s.Arvore->Raiz) / std::max(1, total);
        parte.right = static_cast<std::int16_t>(esquerda);
        s.Arvore->Mostra(dc, parte);
    }
}

// True tells the caller that the forest has been drawn and the single tree should not be; false
// leaves the drawing to the caller.
bool CJanelaExercicio::PintaNoLugarDaArvore(HDC DC) {
    if (janela_ == nullptr || exercicio_.Codigo.Tipo != ETipoExercicio::Una)
        return false;
    DesenhaFloresta(DC, janela_->RetanguloDaArvore());
    return true;
}

// Paints the marks on the tree window's surface. PintaMarcas works in the layout's coordinates;
// the two functions of this brush pass each rectangle through NaTela, which the brush made in
// Redesenha does not need.
void CJanelaExercicio::PintaNaJanela(HDC DC) {
    if (janela_ == nullptr)
        return;
    const auto cor = [](const QColor& c) { return RGB(c.red(), c.green(), c.blue()); };
    SPincel pincel;
    pincel.Caixa = [this, DC, cor](const QRect& q, const QColor& c, int largura,
                                   Qt::PenStyle estilo, const QColor* fundo) {
        // QRect::right() and bottom() are the last pixel inside, while a RECT ends one past it: a
        // box at 10 with width 16 has right() 25, and the 1 added gives 26.
        const RECT t =
            janela_->NaTela(RECT{static_cast<std::int16_t>(q.left()), q.top(),
                                 static_cast<std::int16_t>(q.right() + 1), q.bottom() + 1});
        // The fill goes first, so that the outline drawn below stays on top of it.
        if (fundo != nullptr)
            Retangulo(DC, t.left, t.top, t.right, t.bottom, cor(*fundo), cor(*fundo));
        HPEN caneta = CreatePen(PS_SOLID, largura, cor(c));
        HGDIOBJ antes = SelectObject(DC, caneta);
        // The surface draws solid lines only: a dashed or dotted side is drawn in pieces.
        const int traco = estilo == Qt::DashLine ? 4 : estilo == Qt::DotLine ? 2 : 0;
        const auto lado = [DC, traco](int x1, int y1, int x2, int y2) {
            if (traco == 0) {
                MoveTo(DC, x1, y1);
                LineTo(DC, x2, y2);
                return;
            }
            // The side is walked by its longer dimension in steps of twice the dash. With dashes
            // of 4 and a side of 10 the pieces are 0 to 4 and 8 to 10, the last one cut at the end
            // by the min.
            const int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
            for (int i = 0; i < n; i += 2 * traco) {
                const int f = std::min(n, i + traco);
                MoveTo(DC, x1 + (x2 - x1) * i / std::max(1, n),
                       y1 + (y2 - y1) * i / std::max(1, n));
                LineTo(DC, x1 + (x2 - x1) * f / std::max(1, n),
                       y1 + (y2 - y1) * f / std::max(1, n));
            }
        };
        lado(t.left, t.top, t.right, t.top);
        lado(t.right, t.top, t.right, t.bottom);
        lado(t.right, t.bottom, t.left, t.bottom);
        lado(t.left, t.bottom, t.left, t.top);
        // The former pen goes back before the delete: a GDI pen must not be deleted while it is
        // selected in a device context.
        SelectObject(DC, antes);
        DeleteObject(caneta);
    };
    pincel.Texto = [this, DC, cor](const QRect& q, const QString& texto, const QColor& c) {
        const RECT t =
            janela_->NaTela(RECT{static_cast<std::int16_t>(q.left()), q.top(),
                                 static_cast<std::int16_t>(q.right() + 1), q.bottom() + 1});
        // The text colour and the background mode belong to the shared surface, so both are saved
        // here and put back after the text.
        const COLORREF antes = SetTextColor(DC, cor(c));
        const int modo = SetBkMode(DC, TRANSPARENT);
        const std::string s = Cp1252FromUtf8(texto.toStdString());
        TextOut(DC, t.left, t.top, s.c_str(), static_cast<int>(s.size()));
        SetBkMode(DC, modo);
        SetTextColor(DC, antes);
    };
    PintaMarcas(pincel);
}

// Must be called after any change to the tree or the answer that should be seen. In the band it
// asks the tree window to repaint; otherwise it lays the tree out on a surface in memory, keeps a
// copy in imagem_ and paints the marks on that.
void CJanelaExercicio::Redesenha() {
    if (encerrada_)
        return;
    if (janela_ != nullptr) {
        // A colour switched is not in what the window's zoomed recording is checked against.
        janela_->EsqueceGravacao();
        InvalidateRect(janela_->HWindow, nullptr, TRUE);
        // At once: the places of the nodes the next click is tested against come from the
        // layout of this paint.
        UpdateWindow(janela_->HWindow);
        return;
    }
    const int w = std::max(1, area_->width()), h = std::max(1, area_->height());
    HDC dc = CreateRasterDC(w, h);
    QImage* pixels = GdiSurfaceImage(dc);
    // With no surface to draw on, the previous image is kept and the marks are not repainted.
    if (pixels == nullptr || pixels->isNull()) {
        DeleteDC(dc);
        return;
    }
    Retangulo(dc, 0, 0, w, h, Ambiente->CorFundo, Ambiente->CorFundo);
    RECT r;
    r.left = 10;
    r.top = 0;
    // Leaves 25 pixels free on the right, but never ends before 40, so the area keeps a positive
    // width: 640 gives 10 to 615, and a width of 1 gives 10 to 40.
    r.right = static_cast<std::int16_t>(std::max(40, w - 25));
    r.bottom = static_cast<std::int16_t>(h);
    if (exercicio_.Codigo.Tipo == ETipoExercicio::Una)
        DesenhaFloresta(dc, r);
    else
        arvore_->Mostra(dc, r);
    GdiReleaseImage(pixels);
    // copy() is a deep copy, so imagem_ does not depend on the surface, which is deleted next.
    imagem_ = pixels->copy();
    DeleteDC(dc);

    // The marks come after the tree because their places are read from the node coordinates set by
    // the layout. Image and layout share the same coordinates, so nothing is converted.
    QPainter p(&imagem_);
    p.setRenderHint(QPainter::Antialiasing);
    SPincel pincel;
    pincel.Caixa = [&p](const QRect& q, const QColor& c, int largura, Qt::PenStyle estilo,
                        const QColor* fundo) {
        p.setPen(QPen(c, largura, estilo));
        p.setBrush(fundo != nullptr ? QBrush(*fundo) : QBrush(Qt::NoBrush));
        p.drawRect(q);
    };
    pincel.Texto = [&p](const QRect& q, const QString& texto, const QColor& c) {
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 8, QFont::Bold));
        p.setPen(c);
        p.drawText(q, Qt::AlignLeft, texto);
    };
    PintaMarcas(pincel);
    p.end();
    area_->update();
}

// Shared by the window's own drawing and the band: it decides what is marked and where, and the
// brush decides how it reaches the surface. It only reads the state, so it can be repeated at
// every paint.
void CJanelaExercicio::PintaMarcas(const SPincel& pincel) {
    const ETipoExercicio tipo = exercicio_.Codigo.Tipo;
    if (tipo == ETipoExercicio::Onde && Binaria(exercicio_.Codigo.Arvore)) {
        const QColor branco(Qt::white), azulClaro(200, 220, 255);
        for (CNo* n : Nos(Arv()->Raiz))
            for (const int lado : {-1, 1})
                if ((lado < 0 ? n->FilhoEsq : n->FilhoDir) == nullptr) {
                    // An occupied side was ruled out just above, so PontoDoLugar has a real place
                    // to return here. The box is 16 by 14 around that point, slightly smaller than
                    // what Clica accepts.
                    const QPoint c = PontoDoLugar(n->Chave, lado);
                    const bool escolhido = resposta_.No == n->Chave && resposta_.Lado == lado;
                    pincel.Caixa(QRect(c.x() - 8, c.y() - 7, 16, 14),
                                 escolhido ? QColor(Qt::blue) : QColor(Qt::darkGray),
                                 escolhido ? 2 : 1, Qt::DashLine, escolhido ? &azulClaro : &branco);
                }
    }
    // Outlines the node that holds a key, 3 pixels outside its box. A binary tree is compared node
    // by node; in a B-tree Busca finds the node, as the key may be any of those it holds.
    const auto contorno = [&pincel, this](int chave, const QColor& cor) {
        for (CNo* n : Nos(Arv()->Raiz))
            if (n->Chave == chave && Binaria(exercicio_.Codigo.Arvore))
                pincel.Caixa(CaixaDoNo(n).adjusted(-3, -3, 3, 3), cor, 3, Qt::SolidLine, nullptr);
        if (!Binaria(exercicio_.Codigo.Arvore)) {
            auto& b = static_cast<CBTree&>(*Arv());
            if (const CNoBTree* n = b.Busca(b.RaizB(), chave))
                pincel.Caixa(CaixaDoNo(n).adjusted(-3, -3, 3, 3), cor, 3, Qt::SolidLine, nullptr);
        }
    };
    if (tipo == ETipoExercicio::Onde) {
        // No at 0 means nothing chosen yet, and Lado at 0 means the node itself. A chosen empty
        // place has Lado -1 or 1 and was already marked in blue above.
        if (resposta_.No != 0 && resposta_.Lado == 0)
            contorno(resposta_.No, Qt::blue);
        if (mostrando_) {
            // The model answer takes one of two forms: the node itself, outlined in green, or an
            // empty place, framed in green with the exercise's key written below it.
            if (exercicio_.Modelo.Lado == 0) {
                contorno(exercicio_.Modelo.No, QColor(0, 150, 0));
            } else {
                const QPoint c = PontoDoLugar(exercicio_.Modelo.No, exercicio_.Modelo.Lado);
                pincel.Caixa(QRect(c.x() - 10, c.y() - 9, 20, 18), QColor(0, 150, 0), 3,
                             Qt::SolidLine, nullptr);
                pincel.Texto(QRect(c.x() - 8, c.y() + 10, 40, 16),
                             QString::number(exercicio_.Chave), QColor(0, 150, 0));
            }
        }
    }
    if (tipo == ETipoExercicio::Conserte && escolhido_ != 0)
        contorno(escolhido_, Qt::blue);
    if (tipo == ETipoExercicio::Una && escolhido_ != 0)
        for (const SSubarvore& s : floresta_)
            if (s.Id == escolhido_)
                pincel.Caixa(CaixaDoNo(s.Arvore->Raiz).adjusted(-3, -3, 3, 3), Qt::blue, 3,
                             Qt::SolidLine, nullptr);
    if (PorOrdem(tipo)) {
        // The numbers follow the model's order while the answer is shown, and the clicks
        // otherwise. They start at 1; the key in errado_ gets its number and outline in red, but
        // only among the user's own clicks.
        const std::vector<int>& ordem = mostrando_ ? exercicio_.Modelo.Ordem : resposta_.Ordem;
        for (std::size_t i = 0; i < ordem.size(); ++i) {
            const QPoint c = PontoDoNo(ordem[i]);
            const bool ruim = !mostrando_ && ordem[i] == errado_;
            pincel.Texto(QRect(c.x() + 12, c.y() - 24, 24, 14), QString::number(i + 1),
                         ruim ? QColor(Qt::red) : QColor(Qt::blue));
            if (ruim)
                contorno(ordem[i], Qt::red);
        }
    }
    // The keyboard's cursor: a dotted frame, so that it is told apart from the answer's marks.
    const std::vector<std::pair<int, int>> alvos = Alvos();
    // cursor_ is an index into a list built again each time, which can be shorter after the tree
    // or forest changes: the range test makes a stale cursor simply not appear.
    if (cursor_ >= 0 && cursor_ < static_cast<int>(alvos.size())) {
        const auto [chave, lado] = alvos[static_cast<std::size_t>(cursor_)];
        if (lado != 0) {
            const QPoint c = PontoDoLugar(chave, lado);
            pincel.Caixa(QRect(c.x() - 12, c.y() - 11, 24, 22), Qt::black, 2, Qt::DotLine, nullptr);
        } else {
            const QPoint c = PontoDoNo(chave);
            pincel.Caixa(QRect(c.x() - 24, c.y() - 16, 48, 32), Qt::black, 2, Qt::DotLine, nullptr);
        }
    }
}

// The places the keyboard can reach, as key and side: 0 is the node, -1 and 1 its empty left and
// right. cursor_ is an index into this list, so PintaMarcas, Cursor, Tecla and Clica all rely on
// the same order.
std::vector<std::pair<int, int>> CJanelaExercicio::Alvos() const {
    std::vector<std::pair<int, int>> alvos;
    if (exercicio_.Codigo.Tipo == ETipoExercicio::Una) {
        // Same order as floresta_, with the Id in place of the key: ClicaNaFloresta relies on this
        // when it uses an index of floresta_ as the cursor.
        for (const SSubarvore& s : floresta_)
            alvos.emplace_back(s.Id, 0);
        return alvos;
    }
    if (!Binaria(exercicio_.Codigo.Arvore)) {
        std::vector<CNoBTree*> pilha{static_cast<CBTree&>(*Arv()).RaizB()};
        while (!pilha.empty()) {
            CNoBTree* n = pilha.back();
            pilha.pop_back();
            if (n == nullptr || n->QtdChaves == 0)
                continue;
            // A B-tree node is one target, known by its smallest key, as in Clica. Its QtdChaves +
            // 1 children are pushed from last to first so that the leftmost is visited next; null
            // and empty nodes are skipped.
            alvos.emplace_back(n->MinimoChave(), 0);
            if (n->Folha == 0)
                for (int i = n->QtdChaves; i >= 0; --i)
                    pilha.push_back(n->Filhos[i]);
        }
        return alvos;
    }
    const bool lugares = exercicio_.Codigo.Tipo == ETipoExercicio::Onde;
    // Empty places sit beside their node. A root 20 whose only child is 10, on the left, gives
    // (20,0), (20,1), (10,-1), (10,0), (10,1).
    for (CNo* n : Nos(Arv()->Raiz)) {
        if (lugares && n->FilhoEsq == nullptr)
            alvos.emplace_back(n->Chave, -1);
        alvos.emplace_back(n->Chave, 0);
        if (lugares && n->FilhoDir == nullptr)
            alvos.emplace_back(n->Chave, 1);
    }
    return alvos;
}

// Puts the cursor's target into words for the accessibility announcement. With no cursor, or one
// past the end of the list, the text is empty.
QString CJanelaExercicio::Cursor() const {
    const std::vector<std::pair<int, int>> alvos = Alvos();
    if (cursor_ < 0 || cursor_ >= static_cast<int>(alvos.size()))
        return {};
    const auto [chave, lado] = alvos[static_cast<std::size_t>(cursor_)];
    if (exercicio_.Codigo.Tipo == ETipoExercicio::Una)
        return QCoreApplication::translate("Exercicios", "subárvore %1")
            .arg(QString::fromStdString(NomeDaSubarvore(exercicio_, chave, resposta_.Ordem)));
    if (lado != 0)
        return (lado < 0 ? QCoreApplication::translate("Exercicios", "lugar vazio à esquerda de %1")
                         : QCoreApplication::translate("Exercicios", "lugar vazio à direita de %1"))
            .arg(chave);
    if (exercicio_.Codigo.Arvore == ETipoArvore::Prefix) {
        // Counts repeat in a code tree: the leaf is named by its character.
        for (CNo* n : Nos(Arv()->Raiz))
            if (n->Chave == chave && n->FilhoEsq == nullptr && n->Satelite.Indice > 0)
                return QCoreApplication::translate("Exercicios", "folha '%1', %2")
                    .arg(QChar(n->Satelite.Indice))
                    .arg(chave);
        return QCoreApplication::translate("Exercicios", "nó %1").arg(chave);
    }
    QString texto = QCoreApplication::translate("Exercicios", "nó %1").arg(chave);
    // The cast to CNoVA holds because the exercise's tree is of this type. The colour is spoken
    // too, as it would otherwise only be seen.
    if (exercicio_.Codigo.Arvore == ETipoArvore::VA)
        for (CNo* n : Nos(Arv()->Raiz))
            if (n->Chave == chave)
                texto += Cor(static_cast<CNoVA*>(n)) == AMARELO
                             ? QCoreApplication::translate("Exercicios", ", amarelo")
                             : QCoreApplication::translate("Exercicios", ", verde");
    return texto;
}

// The moves of Conserte are tried first. In the other types Ctrl makes no difference, so
// Ctrl+Right just moves the cursor, and T falls to the default and does nothing.
void CJanelaExercicio::Tecla(int tecla, bool ctrl) {
    if (encerrada_)
        return;
    if (exercicio_.Codigo.Tipo == ETipoExercicio::Conserte) {
        if (ctrl && tecla == Qt::Key_Right) {
            Move(EPasso::RotacionaEsq);
            return;
        }
        if (ctrl && tecla == Qt::Key_Left) {
            Move(EPasso::RotacionaDir);
            return;
        }
        if (tecla == Qt::Key_T) {
            Move(EPasso::Recolore);
            return;
        }
    }
    const std::vector<std::pair<int, int>> alvos = Alvos();
    if (alvos.empty())
        return;
    const int n = static_cast<int>(alvos.size());
    switch (tecla) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        // The cursor goes round: with 5 targets, right from 4 goes to 0 and left from 0 goes to 4.
        // With none yet (-1), right starts at the first and left at the last.
        cursor_ = cursor_ < 0 ? 0 : (cursor_ + 1) % n;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        cursor_ = cursor_ <= 0 ? n - 1 : cursor_ - 1;
        break;
    case Qt::Key_Space: {
        if (cursor_ < 0 || cursor_ >= n)
            return;
        const auto [chave, lado] = alvos[static_cast<std::size_t>(cursor_)];
        // Space becomes a click at the target's centre, so keyboard and mouse go through the same
        // grading. It needs the coordinates of the last layout, and Clica does its own redrawing.
        const QPoint c = lado != 0 ? PontoDoLugar(chave, lado) : PontoDoNo(chave);
        Clica(c.x(), c.y());
        return;
    }
    default:
        return;
    }
    Redesenha();
    CAcessibilidade::AnunciaEm(Area(), Cursor().toStdString());
}

// The band's entry for keys pressed on the tree window. True means the key was taken; false leaves
// it to the window, as happens with Enter when Conferir is hidden or disabled.
bool CJanelaExercicio::TeclaDaJanela(int tecla, bool ctrl) {
    if (encerrada_)
        return false;
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        // Enter on the drawing checks, as it does anywhere in the band.
        if (ctrl || !conferir_->isVisible() || !conferir_->isEnabled())
            return false;
        Confere();
        return true;
    }
    if (!TeclaDoExercicio(tecla))
        return false;
    Tecla(tecla, ctrl);
    return true;
}

// In its own window this is just a close, which also deletes the object. In the band, the tree
// stays with the tree window and only the band goes away.
void CJanelaExercicio::Encerra() {
    if (janela_ == nullptr) {
        close();
        return;
    }
    // Called while janela_ is still set, so the callback finds the band still tied to its window.
    if (AoEncerrar)
        AoEncerrar();
    CQuelvoArvore* janela = janela_;
    janela_ = nullptr;
    // Until it is deleted, the band answers nothing: it has no tree of its own.
    encerrada_ = true;
    // The window keeps the tree; its marks go with the band.
    janela->EsqueceGravacao();
    InvalidateRect(janela->HWindow, nullptr, TRUE);
    hide();
    // Not a plain delete: this runs inside the click of encerra_, a child of the band, which must
    // survive until its signal has returned.
    deleteLater();
}

// Centre of a node, or of a subtree's root when the key is an Id of the forest. If nothing matches
// it gives (-1, -1). The values are those of the last layout, so they are stale until the tree is
// redrawn.
QPoint CJanelaExercicio::PontoDoNo(int chave) const {
    if (exercicio_.Codigo.Tipo == ETipoExercicio::Una) {
        for (const SSubarvore& s : floresta_)
            if (s.Id == chave)
                return {s.Arvore->Raiz->Coord.Coluna, s.Arvore->Raiz->Coord.Linha};
        return {-1, -1};
    }
    if (!Binaria(exercicio_.Codigo.Arvore)) {
        auto& b = static_cast<CBTree&>(*Arv());
        if (const CNoBTree* n = b.Busca(b.RaizB(), chave))
            return {n->Coord.Coluna, n->Coord.Linha};
        return {-1, -1};
    }
    for (CNo* n : Nos(Arv()->Raiz))
        if (n->Chave == chave)
            return {n->Coord.Coluna, n->Coord.Linha};
    return {-1, -1};
}

// Gives (-1, -1) for a B-tree, an unknown key or a side that already has a child: callers can tell
// a free place by x not being negative.
QPoint CJanelaExercicio::PontoDoLugar(int chave, int lado) const {
    if (!Binaria(exercicio_.Codigo.Arvore))
        return {-1, -1};
    for (CNo* n : Nos(Arv()->Raiz))
        if (n->Chave == chave && (lado < 0 ? n->FilhoEsq : n->FilhoDir) == nullptr) {
            // Where the missing child's box would be centred: in its half of the interval,
            // one row lower.
            const int esq = lado < 0 ? n->Coord.ColEsq : n->Coord.Coluna;
            const int dir = lado < 0 ? n->Coord.Coluna : n->Coord.ColDir;
            // For a node at column 200 whose interval starts at 100, the empty left place is at
            // 150, 40 below the node's row.
            return {esq + (dir - esq) / 2, n->Coord.Linha + 40};
        }
    return {-1, -1};
}

// Takes clicks from the mouse and from Space alike. Empty places are tried first, then the forest,
// then the nodes; once the answer is shown, clicks change nothing.
void CJanelaExercicio::Clica(int x, int y) {
    if (encerrada_)
        return;
    if (mostrando_)
        return;
    const ETipoExercicio tipo = exercicio_.Codigo.Tipo;
    if (tipo == ETipoExercicio::Onde && Binaria(exercicio_.Codigo.Arvore)) {
        for (CNo* n : Nos(Arv()->Raiz))
            for (const int lado : {-1, 1}) {
                const QPoint c = PontoDoLugar(n->Chave, lado);
                // The test on x drops sides that already have a child. The tolerance of 9 and 8 is
                // one pixel more than half of the 16 by 14 box that PintaMarcas draws.
                if (c.x() >= 0 && std::abs(x - c.x()) <= 9 && std::abs(y - c.y()) <= 8) {
                    resposta_.No = n->Chave;
                    resposta_.Lado = lado;
                    Redesenha();
                    return;
                }
            }
    }
    if (tipo == ETipoExercicio::Una) {
        ClicaNaFloresta(x, y);
        return;
    }
    CNo* no = Arv()->PreOrderCursorContido(x, y, Arv()->Raiz);
    if (no == nullptr)
        return;
    const int chave = Binaria(exercicio_.Codigo.Arvore) ? no->Chave
                                                        : static_cast<CNoBTree*>(no)->MinimoChave();
    // The cursor follows the click, so the arrows go on from the node just chosen. An empty place
    // clicked above returns before this and leaves the cursor where it was.
    const std::vector<std::pair<int, int>> alvos = Alvos();
    for (std::size_t i = 0; i < alvos.size(); ++i)
        if (alvos[i] == std::pair{chave, 0})
            cursor_ = static_cast<int>(i);
    switch (tipo) {
    case ETipoExercicio::Pinte: {
        auto* va = static_cast<CNoVA*>(no);
        // The colour is changed in the node itself: the painted tree is the answer, and Confere
        // collects it. Painting again also withdraws an earlier claim that the exercise is
        // impossible.
        va->Cor = va->Cor == VERDE ? AMARELO : VERDE;
        resposta_.Impossivel = false;
        break;
    }
    case ETipoExercicio::Onde:
        resposta_.No = chave;
        resposta_.Lado = 0;
        break;
    // These types are not answered by clicking a node: they use the option buttons, the code's
    // field or, for Una, the forest handled above.
    case ETipoExercicio::Proximo:
    case ETipoExercicio::Sobe:
    case ETipoExercicio::Empresta:
    case ETipoExercicio::Codigo:
    case ETipoExercicio::Una:
        return;
    case ETipoExercicio::Conserte:
        escolhido_ = chave;
        break;
    case ETipoExercicio::Extraia:
    case ETipoExercicio::Insira:
        // Graded when checked: where the key stops is part of the answer.
        if (errado_ == 0 && std::find(resposta_.Ordem.begin(), resposta_.Ordem.end(), chave) ==
                                resposta_.Ordem.end())
            resposta_.Ordem.push_back(chave);
        break;
    case ETipoExercicio::Percurso: {
        // A key already clicked is ignored, and so is everything after a wrong click until
        // Recomeca or a new exercise clears errado_.
        if (std::find(resposta_.Ordem.begin(), resposta_.Ordem.end(), chave) !=
                resposta_.Ordem.end() ||
            errado_ != 0)
            return;
        resposta_.Ordem.push_back(chave);
        // Graded click by click: the first wrong click is told at once.
        const SCorrecao c = Corrige(exercicio_, resposta_);
        // Three outcomes: wrong marks the key and tells; complete and right tells; right so far
        // but incomplete only gets its number in the drawing.
        if (!c.Certa && !c.Incompleta) {
            errado_ = chave;
            Diz(c);
        } else if (c.Certa) {
            Diz(c);
        }
        break;
    }
    }
    Redesenha();
}

// Joins subtrees two at a time: the first click chooses one, the second completes the pair and has
// it graded. After a wrong pair clicks are ignored until errado_ is cleared.
void CJanelaExercicio::ClicaNaFloresta(int x, int y) {
    if (errado_ != 0)
        return;
    int id = 0;
    for (const SSubarvore& s : floresta_)
        if (s.Arvore->PreOrderCursorContido(x, y, s.Arvore->Raiz) != nullptr)
            id = s.Id;
    if (id == 0)
        return;
    for (std::size_t i = 0; i < floresta_.size(); ++i)
        if (floresta_[i].Id == id)
            cursor_ = static_cast<int>(i);
    if (escolhido_ == 0 || escolhido_ == id) {
        // The first of the round, or the same one again to let it go.
        escolhido_ = escolhido_ == id ? 0 : id;
        Redesenha();
        return;
    }
    // Each round adds two entries to Ordem, first choice first. A wrong pair is taken off again:
    // with two rounds done, a third grows the list from 4 to 6 and, if wrong, brings it back to 4.
    resposta_.Ordem.push_back(escolhido_);
    resposta_.Ordem.push_back(id);
    escolhido_ = 0;
    // Graded round by round: a wrong pair is told at once and stays drawn as it was.
    const SCorrecao c = Corrige(exercicio_, resposta_);
    if (!c.Certa && !c.Incompleta) {
        errado_ = id;
        resposta_.Ordem.resize(resposta_.Ordem.size() - 2);
        Diz(c);
    } else {
        // The forest is built again from all the rounds accepted so far, not altered in place. Its
        // list is then a different one, so the cursor is dropped below.
        floresta_ = FlorestaDoExercicio(exercicio_, resposta_.Ordem);
        if (c.Certa)
            Diz(c);
        else
            Avisa(QString::fromStdString(c.Explicacao));
        cursor_ = -1;
    }
    Redesenha();
}

// Tells a graded result: counts it for the score and shows it in green or red. The colour is set
// after Avisa, which clears the label's style.
void CJanelaExercicio::Diz(const SCorrecao& c) {
    Conta(c.Certa);
    Avisa(QStringLiteral("%1 %2").arg(c.Certa ? QStringLiteral("✔") : QStringLiteral("✘"),
                                      QString::fromStdString(c.Explicacao)));
    retorno_->setStyleSheet(c.Certa ? QStringLiteral("color: #006400;")
                                    : QStringLiteral("color: #a00000;"));
}

// A neutral message, which does not touch the score: used for hints, moves and incomplete answers.
// It is also announced for accessibility.
void CJanelaExercicio::Avisa(const QString& texto) {
    retorno_->setText(texto);
    retorno_->setStyleSheet({});
    CAcessibilidade::AnunciaEm(Area(), texto.toStdString());
}

void CJanelaExercicio::Move(EPasso tipo) {
    if (encerrada_)
        return;
    if (mostrando_ || exercicio_.Codigo.Tipo != ETipoExercicio::Conserte)
        return;
    if (escolhido_ == 0) {
        Avisa(QCoreApplication::translate("Exercicios",
                                          "Escolha um nó primeiro: clique nele, ou leve "
                                          "o cursor com as setas e aperte Espaço."));
        return;
    }
    const SMovimento m{tipo, escolhido_};
    // An empty string means the move was applied. Otherwise it holds the reason, which is shown as
    // a sentence with a capital and a full stop, and the move is not recorded: resposta_ lists
    // only moves the tree really went through.
    if (const std::string falha = AplicaMovimentos(*Arv(), {m}); !falha.empty()) {
        std::string frase = falha;
        // frase is not empty here, so its first character exists. toupper needs an unsigned char
        // value: a negative char would be undefined behaviour.
        frase[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(frase[0])));
        Avisa(QString::fromStdString(frase) + '.');
        return;
    }
    resposta_.Movimentos.push_back(m);
    Avisa(QCoreApplication::translate("Exercicios", "%1 (movimento %2).")
              .arg(QString::fromStdString(TextoDoMovimento(m)))
              .arg(resposta_.Movimentos.size()));
    // escolhido_ is left as it is: being a key, it still names the same node after a rotation, so
    // moves can be repeated without choosing again.
    Redesenha();
}

// Goes back to the exercise's starting tree with an empty answer. contada_ is deliberately not
// reset: a second attempt at the same exercise does not count again.
void CJanelaExercicio::Recomeca() {
    if (encerrada_)
        return;
    if (mostrando_)
        return;
    PoeArvore(ArvoreDoExercicio(exercicio_));
    resposta_ = {};
    errado_ = 0;
    escolhido_ = 0;
    if (exercicio_.Codigo.Tipo == ETipoExercicio::Una)
        floresta_ = FlorestaDoExercicio(exercicio_, {});
    retorno_->clear();
    Redesenha();
}

// Only the first result of an exercise enters the score: a wrong answer followed by a right one
// stays "0 de 1". Abre clears the flag for the next exercise.
void CJanelaExercicio::Conta(bool certa) {
    if (contada_)
        return;
    contada_ = true;
    SPlacar& p = PlacarDaSessao()[TituloDoExercicio(exercicio_.Codigo.Tipo)];
    ++p.Feitas;
    if (certa)
        ++p.Certas;
    placar_->setText(QString::fromStdString(TextoDoPlacar()));
    // The frame's status bar keeps the score too, in a label of its own made the first time an
    // exercise counts: until then the bar is as it always was.
    auto* quadro = qobject_cast<QMainWindow*>(parentWidget());
    if (quadro == nullptr && janela_ != nullptr)
        quadro = qobject_cast<QMainWindow*>(window());
    // The label is looked up by its object name in the status bar, so all the exercise windows of
    // a frame write to the same one.
    if (quadro != nullptr) {
        auto* rotulo = quadro->statusBar()->findChild<QLabel*>(QStringLiteral("placarExercicios"));
        if (rotulo == nullptr) {
            rotulo = new QLabel(quadro->statusBar());
            rotulo->setObjectName(QStringLiteral("placarExercicios"));
            quadro->statusBar()->addPermanentWidget(rotulo);
        }
        rotulo->setText(placar_->text());
    }
}

// Gathers what is still only in the widgets or the tree, then grades. Incomplete answers get just
// a message: they neither count for the score nor mark an error.
void CJanelaExercicio::Confere() {
    if (encerrada_)
        return;
    if (!exercicio_.Opcoes.empty()) {
        // A negative Opcao means no option was chosen yet.
        if (resposta_.Opcao >= 0)
            Diz(Corrige(exercicio_, resposta_));
        else
            Avisa(QCoreApplication::translate("Exercicios", "Escolha um dos passos."));
        return;
    }
    if (exercicio_.Codigo.Tipo == ETipoExercicio::Codigo)
        resposta_.Texto = codigo_->text().toStdString();
    if (exercicio_.Codigo.Tipo == ETipoExercicio::Pinte) {
        // The colours are read afresh at each check, since the user may have painted more nodes
        // since the last one.
        resposta_.Cores.clear();
        for (CNo* n : Nos(Arv()->Raiz))
            resposta_.Cores.emplace_back(n->Chave, Cor(static_cast<CNoVA*>(n)));
    }
    const SCorrecao c = Corrige(exercicio_, resposta_);
    if (c.Incompleta) {
        Avisa(QString::fromStdString(c.Explicacao));
        return;
    }
    Diz(c);
    // Erro is a position in the given order. Outside the list there is no clicked key to blame, so
    // nothing is marked in red.
    if (!c.Certa && PorOrdem(exercicio_.Codigo.Tipo) && c.Erro >= 0 &&
        c.Erro < static_cast<int>(resposta_.Ordem.size()))
        errado_ = resposta_.Ordem[static_cast<std::size_t>(c.Erro)];
    Redesenha();
}

void CJanelaExercicio::Escolhe(int opcao) {
    if (encerrada_)
        return;
    if (mostrando_)
        return;
    resposta_.Opcao = opcao;
    // Keeps the button in step when the choice does not come from a click on it. setChecked does
    // not emit clicked, so this does not call Escolhe again.
    if (opcao >= 0 && opcao < static_cast<int>(botoesOpcao_.size()))
        botoesOpcao_[static_cast<std::size_t>(opcao)]->setChecked(true);
    // A choice is its own answer: graded at once.
    Diz(Corrige(exercicio_, resposta_));
}

void CJanelaExercicio::Impossivel() {
    if (encerrada_)
        return;
    // Stays true until a node is painted again in Clica. The claim is complete in itself, so it is
    // graded at once.
    resposta_.Impossivel = true;
    const SCorrecao c = Corrige(exercicio_, resposta_);
    Diz(c);
}

void CJanelaExercicio::MostraResposta() {
    if (encerrada_)
        return;
    // Asking for the answer before any result counts as an exercise done and not right; if a
    // result was already counted, the score does not change.
    Conta(false);
    mostrando_ = true;
    // The model's colours are matched to the nodes by key and written into the tree, over what the
    // user had painted.
    if (exercicio_.Codigo.Tipo == ETipoExercicio::Pinte && !exercicio_.Modelo.Impossivel)
        for (CNo* n : Nos(Arv()->Raiz))
            for (const auto& [chave, cor] : exercicio_.Modelo.Cores)
                if (chave == n->Chave)
                    static_cast<CNoVA*>(n)->Cor = static_cast<ECor>(cor);
    if (exercicio_.Codigo.Tipo == ETipoExercicio::Conserte) {
        // The tree as the algorithm's own repair leaves it.
        PoeArvore(ArvoreDoExercicio(exercicio_));
        // Applied to a fresh tree, because the model's moves start from the exercise's initial
        // state and not from where the user's own moves led.
        AplicaMovimentos(*Arv(), exercicio_.Modelo.Movimentos);
        escolhido_ = 0;
    }
    if (exercicio_.Codigo.Tipo == ETipoExercicio::Una) {
        floresta_ = FlorestaDoExercicio(exercicio_, exercicio_.Modelo.Ordem);
        escolhido_ = 0;
    }
    Avisa(QCoreApplication::translate("Exercicios", "Resposta: %1")
              .arg(QString::fromStdString(RespostaEmTexto(exercicio_))));
    Redesenha();
    // Called last, when the tree and the drawing already show the answer.
    if (AoMostrarResposta)
        AoMostrarResposta(exercicio_);
}

void CJanelaExercicio::Proximo() {
    if (encerrada_)
        return;
    SCodigoExercicio c = exercicio_.Codigo;
    // Same type, tree and difficulty, with the seed taken to the next in a fixed sequence: 1 gives
    // 48282, and 3 gives 144824, cut to 44824. The product is in 64 bits because 99999 times 48271
    // does not fit in 32; the remainder keeps seeds below 100000.
    c.Semente = static_cast<std::uint32_t>((c.Semente * 48271ull + 11ull) % 100000ull);
    Abre(c);
}

QString CJanelaExercicio::Retorno() const {
    return retorno_->text();
}

QString CJanelaExercicio::Placar() const {
    return placar_->text();
}

// The widget that accessibility announcements are made on: in the band area_ is hidden, so the
// tree window's client takes its place, with area_ as the fallback when there is none.
QWidget* CJanelaExercicio::Area() const {
    if (janela_ != nullptr)
        if (QWidget* cliente = ClientWidgetOf(janela_->HWindow))
            return cliente;
    return area_;
}
