// SPDX-License-Identifier: GPL-3.0-or-later

// The menu's commands and their dialogs. Only Qt's own dialogs and widgets: the exercises know
// nothing of the window layer.
#include "instala.h"

#include "comandos.h"
#include "janela_exercicio.h"
#include "mdiframe.h"
#include "quelvo.h"
#include "resposta_tocada.h"
#include "tipos_arvore.h"
#include "widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <random>

namespace {

// Both dialogs list the kinds in this order, leaving out one for which ExerciciosDoTipo gives no
// types. A kind chosen here travels as a combo item's data into an SCodigoExercicio, or beside its
// check box into an SPedidoFolha, so a row number is never taken for a kind.
constexpr ETipoArvore kArvores[] = {ETipoArvore::Binaria, ETipoArvore::VA, ETipoArvore::Heap,
                                    ETipoArvore::Prefix, ETipoArvore::BTree};

// QT_TRANSLATE_NOOP marks the literal for the translation tools and returns it unchanged. Callers
// must pass the result through QCoreApplication::translate with the same "Exercicios" context, or
// the Portuguese source text is shown.
const char* TituloDaArvore(ETipoArvore a) {
    switch (a) {
    case ETipoArvore::Binaria:
        return QT_TRANSLATE_NOOP("Exercicios", "Árvore de Busca Binária");
    case ETipoArvore::VA:
        return QT_TRANSLATE_NOOP("Exercicios", "Árvore Verde-Amarela");
    case ETipoArvore::Heap:
        return QT_TRANSLATE_NOOP("Exercicios", "Heap");
    case ETipoArvore::Prefix:
        return QT_TRANSLATE_NOOP("Exercicios", "Prefix Code Tree (Huffman's algorithm)");
    case ETipoArvore::BTree:
        return QT_TRANSLATE_NOOP("Exercicios", "B-Tree");
    default:
        // The kinds without exercises are never offered; named as the status bar names them.
        break;
    }
    return TipoDoModelo(a).Nome;
}

// Builds the combo box shared by the two dialogs. The enum value is stored as the item's data, so
// callers read currentData() and the wording or order of the rows can change without altering what
// is chosen.
QComboBox* Dificuldades(QWidget* pai) {
    auto* d = new QComboBox(pai);
    for (const EDificuldade x : {EDificuldade::Facil, EDificuldade::Medio, EDificuldade::Dificil})
        d->addItem(QCoreApplication::translate("Exercicios", "%1 (até %2 nós)")
                       .arg(QCoreApplication::translate("Exercicios", TituloDaDificuldade(x)))
                       .arg(NosDaDificuldade(x)),
                   static_cast<int>(x));
    // Row 1 is Medio, the same default SPedidoFolha has; it depends on the order of the list
    // above.
    d->setCurrentIndex(1);
    return d;
}

// The remainder keeps the seed between 0 and 99999: a draw of 4294967295 becomes 67295. Two calls
// may give the same seed, so it does not identify an exercise on its own.
std::uint32_t SementeNova() {
    return std::random_device{}() % 100000u;
}

QWidget* Janela(CMDIFrame& frame) {
    return TopWidgetOf(frame.HWindow);
}

// Searches the frame's extensions by dynamic type. Null means the frame was set up without the
// feature, and AbreExercicio then falls back to a separate window.
CExercicios* FeatureDe(CMDIFrame& frame) {
    for (const auto& e : frame.Extensoes())
        if (auto* x = dynamic_cast<CExercicios*>(e.get()))
            return x;
    return nullptr;
}

// The keys of the drawing, taken from the tree window's client area while it is in exercise
// mode: the frame's menu binds Ctrl+Right and Ctrl+Left to its rotations, here they are the
// exercise's own.
class CTeclasDoExercicio : public QObject {
public:
    CTeclasDoExercicio(CJanelaExercicio& exercicio, QObject* pai)
        : QObject(pai), exercicio_(&exercicio) {}

protected:
    // Qt sends ShortcutOverride before it tries the shortcuts. Accepting it makes the key arrive
    // as an ordinary KeyPress, so Ctrl+Left reaches the exercise and not the menu. Events that are
    // not the exercise's go on to the base class, which lets the window have them.
    bool eventFilter(QObject* alvo, QEvent* e) override {
        if (exercicio_ == nullptr || exercicio_->JanelaDeArvore() == nullptr ||
            (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress))
            return QObject::eventFilter(alvo, e);
        const auto* k = static_cast<QKeyEvent*>(e);
        switch (k->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Space:
        case Qt::Key_T:
            break;
        // Enter is not claimed at the ShortcutOverride stage; it is handled at KeyPress, and the
        // result of TeclaDaJanela decides whether the event stops here. The keypad's Enter carries
        // KeypadModifier, which is masked out so that it counts as a plain Enter.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter checks; with a modifier it stays the frame's.
            if (e->type() == QEvent::KeyPress && (k->modifiers() & ~Qt::KeypadModifier) == 0)
                return exercicio_->TeclaDaJanela(k->key(), false);
            return QObject::eventFilter(alvo, e);
        default:
            return QObject::eventFilter(alvo, e);
        }
        e->accept();
        // One press can arrive as both event types. Acting on KeyPress alone keeps a single press
        // from moving twice.
        if (e->type() == QEvent::KeyPress)
            exercicio_->TeclaDaJanela(k->key(), (k->modifiers() & Qt::ControlModifier) != 0);
        return true;
    }

private:
    // Becomes null when the exercise is destroyed, which eventFilter tests before using it.
    QPointer<CJanelaExercicio> exercicio_;
};

// Holds the code between AbreNoInicio, which may run before a frame exists, and
// AbreExercicioDoInicio, which takes it and empties it.
std::string& NoInicio() {
    static std::string codigo;
    return codigo;
}

} // namespace

std::optional<SCodigoExercicio> PedeNovoExercicio(QWidget* pai) {
    QDialog dialogo(pai);
    dialogo.setWindowTitle(QCoreApplication::translate("Exercicios", "Novo Exercício"));
    auto* form = new QFormLayout(&dialogo);
    auto* arvore = new QComboBox(&dialogo);
    for (const ETipoArvore a : kArvores)
        if (!ExerciciosDoTipo(a).empty())
            arvore->addItem(QCoreApplication::translate("Exercicios", TituloDaArvore(a)),
                            static_cast<int>(a));
    // Row 1 is the Verde-Amarela tree as long as the first two kinds of kArvores both have
    // exercises.
    arvore->setCurrentIndex(1);
    auto* tipo = new QComboBox(&dialogo);
    // Refills the types for the kind now selected. The old rows are cleared first, so a type that
    // does not apply to the new kind cannot stay selected. The widget pointers are captured by
    // value and belong to the dialog, which outlives the connection.
    const auto enche = [arvore, tipo] {
        tipo->clear();
        for (const ETipoExercicio t :
             ExerciciosDoTipo(static_cast<ETipoArvore>(arvore->currentData().toInt())))
            tipo->addItem(QCoreApplication::translate("Exercicios", TituloDoExercicio(t)),
                          static_cast<int>(t));
    };
    // The selection above was made before the signal was connected, so the first filling has to be
    // done by hand.
    enche();
    QObject::connect(arvore, &QComboBox::currentIndexChanged, &dialogo, enche);
    QComboBox* dificuldade = Dificuldades(&dialogo);
    form->addRow(QCoreApplication::translate("Exercicios", "Árvore:"), arvore);
    form->addRow(QCoreApplication::translate("Exercicios", "Exercício:"), tipo);
    form->addRow(QCoreApplication::translate("Exercicios", "Dificuldade:"), dificuldade);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    form->addRow(botoes);
    // With an empty type list there is no current item, and its data would read as 0, a type
    // nobody chose; that case counts as cancelled.
    if (dialogo.exec() != QDialog::Accepted || tipo->currentIndex() < 0)
        return std::nullopt;
    return SCodigoExercicio{static_cast<ETipoArvore>(arvore->currentData().toInt()),
                            static_cast<ETipoExercicio>(tipo->currentData().toInt()),
                            static_cast<EDificuldade>(dificuldade->currentData().toInt()),
                            SementeNova()};
}

std::optional<SPedidoFolha> PedeFolha(QWidget* pai) {
    QDialog dialogo(pai);
    dialogo.setWindowTitle(QCoreApplication::translate("Exercicios", "Folha para Imprimir"));
    auto* coluna = new QVBoxLayout(&dialogo);
    auto* form = new QFormLayout;
    coluna->addLayout(form);
    // Pairs each check box with its kind, so the ticks can be read back after the dialog closes
    // without relying on positions. The boxes belong to the dialog.
    std::vector<std::pair<ETipoArvore, QCheckBox*>> arvores;
    auto* caixaArvores = new QVBoxLayout;
    for (const ETipoArvore a : kArvores)
        if (!ExerciciosDoTipo(a).empty()) {
            auto* c = new QCheckBox(QCoreApplication::translate("Exercicios", TituloDaArvore(a)),
                                    &dialogo);
            c->setChecked(a == ETipoArvore::Binaria || a == ETipoArvore::VA);
            caixaArvores->addWidget(c);
            arvores.emplace_back(a, c);
        }
    form->addRow(QCoreApplication::translate("Exercicios", "Árvores:"), caixaArvores);
    std::vector<std::pair<ETipoExercicio, QCheckBox*>> tipos;
    auto* caixaTipos = new QVBoxLayout;
    // The types are listed whatever kinds are ticked; ExerciciosDaFolha later keeps the pairs that
    // apply.
    for (const ETipoExercicio t : TodosOsExercicios()) {
        auto* c = new QCheckBox(QCoreApplication::translate("Exercicios", TituloDoExercicio(t)),
                                &dialogo);
        c->setChecked(true);
        caixaTipos->addWidget(c);
        tipos.emplace_back(t, c);
    }
    form->addRow(QCoreApplication::translate("Exercicios", "Exercícios:"), caixaTipos);
    auto* quantidade = new QSpinBox(&dialogo);
    // Keeps the count inside the range ExerciciosDaFolha accepts.
    quantidade->setRange(1, MaximoDeExercicios);
    quantidade->setValue(8);
    form->addRow(QCoreApplication::translate("Exercicios", "Quantidade:"), quantidade);
    QComboBox* dificuldade = Dificuldades(&dialogo);
    form->addRow(QCoreApplication::translate("Exercicios", "Dificuldade:"), dificuldade);
    auto* titulo = new QLineEdit(QCoreApplication::translate("Exercicios", "Exercícios"), &dialogo);
    form->addRow(QCoreApplication::translate("Exercicios", "Título:"), titulo);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialogo);
    QObject::connect(botoes, &QDialogButtonBox::accepted, &dialogo, &QDialog::accept);
    QObject::connect(botoes, &QDialogButtonBox::rejected, &dialogo, &QDialog::reject);
    coluna->addWidget(botoes);
    if (dialogo.exec() != QDialog::Accepted)
        return std::nullopt;
    SPedidoFolha pedido;
    // A new SPedidoFolha already contains Binaria. Without the clear, ticking just Heap would ask
    // for Binaria and Heap.
    pedido.Arvores.clear();
    for (const auto& [a, c] : arvores)
        if (c->isChecked())
            pedido.Arvores.push_back(a);
    // If no type is ticked the list stays empty, which the request defines as every type that
    // applies, not as none.
    for (const auto& [t, c] : tipos)
        if (c->isChecked())
            pedido.Tipos.push_back(t);
    pedido.Quantidade = quantidade->value();
    pedido.Dificuldade = static_cast<EDificuldade>(dificuldade->currentData().toInt());
    // A title of blanks counts as missing and gets the default; otherwise the outer spaces are
    // dropped.
    pedido.Titulo = titulo->text().trimmed().isEmpty()
                        ? QCoreApplication::translate("Exercicios", "Exercícios").toStdString()
                        : titulo->text().trimmed().toStdString();
    pedido.Semente = SementeNova();
    return pedido;
}

// Tries to host the exercise in a new tree window of the frame, and uses a window of its own when
// there is no feature or no tree window could be made. Both paths return a window with its answer
// callback set.
CJanelaExercicio* AbreExercicio(CMDIFrame& frame, const SCodigoExercicio& codigo) {
    CExercicios* feature = FeatureDe(frame);
    // Made as a binary search tree, which asks nothing, then given the exercise's tree; the
    // kind new windows start with stays the user's.
    const std::int16_t tipoAntes = frame.ArvoreSelecionada;
    frame.ArvoreSelecionada = cm::Binaria;
    // Without the feature no child is created, so no empty tree window is left behind. The cast
    // gives null for a child that is not a tree window.
    auto* arvore = feature != nullptr ? dynamic_cast<CQuelvoArvore*>(frame.CreateChild()) : nullptr;
    // Restored before anything else runs and on either outcome, so a failed creation does not
    // leave the user's choice changed.
    frame.ArvoreSelecionada = tipoAntes;
    CJanelaExercicio* janela = nullptr;
    if (arvore != nullptr) {
        janela = feature->Abre(*arvore, codigo);
    } else {
        // Outside a frame with the feature: a window of its own.
        janela = new CJanelaExercicio(codigo, Janela(frame));
        janela->show();
    }
    CMDIFrame* quadro = &frame;
    // The callback keeps a pointer to the frame, so the frame must outlive the exercise window.
    janela->AoMostrarResposta = [quadro](const SExercicio& e) { TocaResposta(*quadro, e); };
    return janela;
}

// Registers the exercise before the repaint and the notification, because PintaNoLugar, Clique,
// Recusa and EscondeRegras all decide by looking it up in exercicios_.
CJanelaExercicio* CExercicios::Abre(CQuelvoArvore& janela, const SCodigoExercicio& codigo) {
    auto* exercicio = new CJanelaExercicio(codigo, janela);
    exercicios_[&janela] = exercicio;
    // The address serves as the map key and is not dereferenced by the callback.
    const CQuelvoArvore* chave = &janela;
    // The entry goes first, so that when ModoMudou runs the features already see the window
    // outside exercise mode.
    exercicio->AoEncerrar = [this, chave] {
        exercicios_.erase(chave);
        ModoMudou();
    };
    if (QWidget* cliente = ClientWidgetOf(janela.HWindow)) {
        // The filter's parent is the exercise, so Qt removes it when the exercise is destroyed and
        // the window gets its keys back. The focus is set because the filter sees just the keys
        // sent to this client widget.
        cliente->installEventFilter(new CTeclasDoExercicio(*exercicio, exercicio));
        cliente->setFocus();
    }
    InvalidateRect(janela.HWindow, nullptr, TRUE);
    ModoMudou();
    return exercicio;
}

// Does nothing until FrameAberto has stored the frame.
void CExercicios::ModoMudou() {
    // The status bar hides or shows again the rules' verdict of the window.
    if (frame_ != nullptr)
        frame_->DepoisDoComando(0);
}

// An entry whose exercise has already been destroyed holds a null QPointer, so it gives the same
// answer as no entry.
CJanelaExercicio* CExercicios::ExercicioDe(const CQuelvoArvore& janela) const {
    const auto it = exercicios_.find(&janela);
    return it != exercicios_.end() ? it->second.data() : nullptr;
}

void CExercicios::JanelaDestruida(CQuelvoArvore& janela) {
    const auto it = exercicios_.find(&janela);
    if (it == exercicios_.end())
        return;
    // The band is the window's child: it goes now, before the tree it points at.
    CJanelaExercicio* exercicio = it->second.data();
    // Erased before the delete, so a lookup made during the destruction finds no exercise. If the
    // exercise is already gone the pointer is null and the delete has no effect.
    exercicios_.erase(it);
    delete exercicio;
}

// True means the exercise has drawn in place of the tree. False, also for a window without an
// exercise, leaves the usual drawing to the caller.
bool CExercicios::PintaNoLugar(CQuelvoArvore& janela, HDC DC) {
    CJanelaExercicio* e = ExercicioDe(janela);
    return e != nullptr && e->PintaNoLugarDaArvore(DC);
}

void CExercicios::PintaPorCima(CQuelvoArvore& janela, HDC DC) {
    if (CJanelaExercicio* e = ExercicioDe(janela))
        e->PintaNaJanela(DC);
}

// In exercise mode the click is reported as taken even when it hits nothing, so it does not also
// act on the tree.
bool CExercicios::Clique(CQuelvoArvore& janela, int x, int y) {
    CJanelaExercicio* e = ExercicioDe(janela);
    if (e == nullptr)
        return false;
    e->Clica(x, y);
    return true;
}

// True stops the command. `motivo` is filled in when the command is refused, and left untouched
// when the exercise has carried it out itself as a move.
bool CExercicios::Recusa(CQuelvoArvore& janela, unsigned id, std::string& motivo) {
    CJanelaExercicio* e = ExercicioDe(janela);
    if (e == nullptr)
        return false;
    const bool conserte = e->Exercicio().Codigo.Tipo == ETipoExercicio::Conserte;
    // Sucessor becomes a left rotation and Anterior a right one. In the other exercise types the
    // same two commands fall through to the refusal below.
    if (conserte && (id == cm::Sucessor || id == cm::Anterior)) {
        // The window's rotations are the exercise's moves on the node chosen.
        e->Move(id == cm::Sucessor ? EPasso::RotacionaEsq : EPasso::RotacionaDir);
        return true;
    }
    bool estraga = id == cm::Insere || id == cm::Deleta || id == cm::Sucessor ||
                   id == cm::Anterior || id == cm::Desfazer || id == cm::Refazer;
    // The commands that choose a kind of tree are refused too. They are taken from the table of
    // kinds, so a kind added there is covered without a change here.
    for (const STipoArvore& tipo : TiposDeArvore())
        estraga = estraga || id == tipo.Comando;
    if (!estraga)
        return false;
    motivo = QCoreApplication::translate(
                 "Exercicios", "Modo de exercício: este comando mudaria a árvore do exercício "
                               "(\"Encerrar\" deixa o modo).")
                 .toStdString();
    return true;
}

// Removes windows from the caller's list in place: with three windows, one of them in exercise
// mode, the broadcast goes to the other two.
void CExercicios::DifusaoComeca(CMDIFrame& /*frame*/, const char* /*texto*/,
                                std::vector<CQuelvoArvore*>& janelas) {
    // "Em Todas as Janelas" leaves the exercises' trees as they are.
    std::erase_if(janelas, [this](CQuelvoArvore* j) { return ExercicioDe(*j) != nullptr; });
}

CJanelaExercicio* AbreCodigo(CMDIFrame& frame, const std::string& texto) {
    std::string erro;
    const std::optional<SCodigoExercicio> codigo = LeCodigo(texto, erro);
    if (!codigo) {
        // The cast matters because toupper is undefined for negative values, which a plain char
        // can hold for bytes of accented letters.
        erro[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(erro[0])));
        QMessageBox::warning(Janela(frame),
                             QCoreApplication::translate("Exercicios", "Abrir Código"),
                             QString::fromStdString(erro) + '.');
        return nullptr;
    }
    return AbreExercicio(frame, *codigo);
}

// Both steps report through the same `mensagem`. When no exercises come out, GravaFolha is not
// called, so the reason shown is that of the step that failed. Success shows nothing.
bool GravaFolhaDoQuadro(CMDIFrame& frame, const SPedidoFolha& pedido, const std::string& caminho) {
    std::string mensagem;
    const std::vector<SExercicio> exercicios = ExerciciosDaFolha(pedido, mensagem);
    if (exercicios.empty() || !GravaFolha(exercicios, pedido.Titulo, caminho, mensagem)) {
        // Writing a capital into the first character needs one to exist.
        if (!mensagem.empty())
            mensagem[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(mensagem[0])));
        QMessageBox::warning(Janela(frame),
                             QCoreApplication::translate("Exercicios", "Folha para Imprimir"),
                             QString::fromStdString(mensagem));
        return false;
    }
    return true;
}

// Just stores the code; nothing is parsed until AbreCodigo runs, so a bad code is reported over
// the frame. A second call replaces the first.
void AbreNoInicio(const std::string& codigo) {
    NoInicio() = codigo;
}

void AbreExercicioDoInicio(CMDIFrame& frame) {
    if (NoInicio().empty())
        return;
    // From the event loop, after the frame is shown: the exercise window goes over it.
    CMDIFrame* quadro = &frame;
    // The lambda takes its own copy of the code, since the stored one is cleared below before the
    // timer fires.
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [quadro, codigo = NoInicio()] { AbreCodigo(*quadro, codigo); });
    // Emptied so that another frame set up later does not open the same exercise again.
    NoInicio().clear();
}

// The handlers keep a pointer to the frame and run long after this call returns, so they must not
// outlast the frame.
void InstalaExercicios(CMDIFrame& frame) {
    CMDIFrame* quadro = &frame;
    frame.RespondTo(CM_FIRST + cm::NovoExercicio, [quadro](TMessage&) {
        if (const auto codigo = PedeNovoExercicio(Janela(*quadro)))
            AbreExercicio(*quadro, *codigo);
    });
    frame.RespondTo(CM_FIRST + cm::AbreCodigo, [quadro](TMessage&) {
        bool ok = false;
        const QString texto = QInputDialog::getText(
            Janela(*quadro), QCoreApplication::translate("Exercicios", "Abrir Código"),
            QCoreApplication::translate("Exercicios",
                                        "Código do exercício (por exemplo VA-PINTE-2-81734):"),
            QLineEdit::Normal, QString(), &ok);
        // `ok` tells a cancelled dialog from an accepted empty text; the latter still goes to
        // AbreCodigo to be judged.
        if (ok)
            AbreCodigo(*quadro, texto.toStdString());
    });
    frame.RespondTo(CM_FIRST + cm::FolhaParaImprimir, [quadro](TMessage&) {
        const auto pedido = PedeFolha(Janela(*quadro));
        if (!pedido)
            return;
        // The options are asked before the file name, and cancelling either dialog writes nothing.
        // The name chosen also settles the format, since GravaFolha writes JSON for a ".json" name
        // and the two PDFs otherwise.
        const QString caminho = QFileDialog::getSaveFileName(
            Janela(*quadro), QCoreApplication::translate("Exercicios", "Folha para Imprimir"),
            QCoreApplication::translate("Exercicios", "folha.pdf"),
            QCoreApplication::translate("Exercicios", "Folha e gabarito em PDF (*.pdf);;Exercícios "
                                                      "e respostas em JSON (*.json)"));
        if (!caminho.isEmpty())
            GravaFolhaDoQuadro(*quadro, *pedido, caminho.toStdString());
    });
}
