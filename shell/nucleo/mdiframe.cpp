// SPDX-License-Identifier: GPL-3.0-or-later

#include "mdiframe.h"

#include "ambiente.h"
#include "barra_estado.h"
#include "comandos.h"
#include "dialogo_chaves.h"
#include "ferramen.h"
#include "quelvo.h"
#include "sobre.h"
#include "tipos_arvore.h"
#include "traducao.h"
#include "widgets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSettings>
#include <QWidget>

#include <chrono>
#include <iterator>
#include <random>

namespace {

// With no tree window open the command is dropped. The message is empty: a handler learns which
// command it is from the response table entry alone.
void DispatchToActive(TMDIFrame& frame, UINT command) {
    if (frame.ActiveChild == nullptr)
        return;
    TMessage blank;
    frame.ActiveChild->DispatchAMessage(CM_FIRST + command, blank);
}

// Keeps undo and redo away from the entry field's own handling, so that the frame decides
// whether they go to the typing or to the tree.
class CFiltroDesfazer : public QObject {
public:
    using QObject::QObject;

protected:
    // Left alone, the text editor would accept this event for undo and redo and keep the keys for
    // its own history, so the menu's shortcuts would not fire. Other keys, and other events, keep
    // their normal handling.
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() == QEvent::ShortcutOverride) {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            if (tecla->matches(QKeySequence::Undo) || tecla->matches(QKeySequence::Redo))
                return true; // not accepted: the menu's shortcut takes it
        }
        return QObject::eventFilter(alvo, evento);
    }
};

QPlainTextEdit* EditorDa(const TFerramentas* ferramentas) {
    if (ferramentas == nullptr || ferramentas->Entrada == nullptr)
        return nullptr;
    return EditWidgetOf(ferramentas->Entrada->HWindow);
}

// The status bar's line when the entry field's limit refused a key (deFora 0) or left pieces
// of a paste out.
std::string AvisoCampoCheio(int deFora, int limite) {
    if (deFora == 0)
        return Argumentos(
            Traduz("Frame", "O campo de entrada está cheio: ele aceita até %1 caracteres"),
            {std::to_string(limite)});
    // In both sentences %1 is the limit and %2 the number of pieces, so translations must keep
    // these meanings: deFora 2 with limite 150 reads "(150 caracteres): 2 pedaços ficaram de
    // fora".
    return Argumentos(
        deFora == 1
            ? Traduz("Frame",
                     "Colado só o que cabe no campo (%1 caracteres): %2 pedaço ficou de fora")
            : Traduz("Frame",
                     "Colado só o que cabe no campo (%1 caracteres): %2 pedaços ficaram de fora"),
        {std::to_string(limite), std::to_string(deFora)});
}

std::string Cp1252DeQString(const QString& texto) {
    return Cp1252FromUtf8(texto.toStdString());
}

} // namespace

void CountChild(void* /*Filho*/, void* CountPtr) {
    ++*static_cast<int*>(CountPtr);
}

// ForEach hands the child over as void*, so it is cast back to TWindowsObject first; dynamic_cast
// cannot start from void*. The count starts at 1 in TrataTimbrado: the first child finds 1 and is
// skipped, the second finds 2 and is switched. The count grows for other kinds of child too.
void TrataTimbradoFilho(void* Filho, void* par) {
    int* conta = static_cast<int*>(par);
    if (*conta > 1)
        if (auto* janela = dynamic_cast<CQuelvoArvore*>(static_cast<TWindowsObject*>(Filho)))
            janela->TrataTimbrado();
    ++*conta;
}

// The stored background switch is reduced to 0 or 1: a nonzero number counts as on, while a stored
// value that does not read as a number gives 0, off.
CMDIFrame::CMDIFrame()
    : TMDIFrame(Cp1252FromUtf8("Quelvo de Árvores").c_str(), "MENUMDI"),
      Aleatorio(static_cast<std::mt19937::result_type>(
          std::chrono::steady_clock::now().time_since_epoch().count())) {
    ChildMenuPos = 0;
    // The background switch as the user left it; on the first start, on.
    Timbrado = QSettings().value(QStringLiteral("timbrado"), 1).toInt() == 0 ? 0 : 1;
    ArvoreSelecionada = cm::Binaria;
    Attr.X = 0;
    Attr.Y = 0;
    Attr.W = GetSystemMetrics(SM_CXSCREEN);
    Attr.H = GetSystemMetrics(SM_CYSCREEN);
    FileName = "SemNome.txt";
    // Made before any tree window, so that the toolbar is the first child. GetChildCount subtracts
    // it and TrataTimbradoFilho skips it by position, and both would go wrong with another order.
    Ferramentas = new TFerramentas(this);

    RespondTo(CM_FIRST + cm::Timbrado, &CMDIFrame::TrataTimbrado);
    RespondTo(CM_FIRST + cm::Abrir, &CMDIFrame::TrataAbrir);
    RespondTo(CM_FIRST + cm::Salvar, &CMDIFrame::TrataSalvar);
    RespondTo(CM_FIRST + cm::SalvarComo, &CMDIFrame::TrataSalvarComo);
    RespondTo(CM_FIRST + cm::Sobre, &CMDIFrame::TrataSobre);
    RespondTo(CM_FIRST + cm::EmTodas, &CMDIFrame::TrataEmTodas);
    RespondTo(CM_FIRST + cm::MantemChaves, &CMDIFrame::TrataMantemChaves);
    RespondTo(CM_FIRST + cm::GeraChaves, &CMDIFrame::TrataGeraChaves);
    RespondTo(CM_FIRST + cm::EntradaDeDados, &CMDIFrame::TrataEntradaDeDados);
    // "Ajuda → Conteúdo" (F1) with no tree window open; a tree window answers it itself.
    RespondTo(CM_FIRST + cm::Ajuda, [this](TMessage&) { WinHelp(HWindow, "", HELP_INDEX, 0); });
    for (const auto sinal : {&QUndoGroup::canUndoChanged, &QUndoGroup::canRedoChanged})
        QObject::connect(&Desfazeres, sinal, &Desfazeres, [this] { AtualizaDesfazer(); });
    // A second loop because these signals carry a text and the two above a bool: pointers of
    // different types cannot share one list. The lambdas ignore the argument and read the state
    // afresh.
    for (const auto sinal : {&QUndoGroup::undoTextChanged, &QUndoGroup::redoTextChanged})
        QObject::connect(&Desfazeres, sinal, &Desfazeres, [this] { AtualizaDesfazer(); });
}

CMDIFrame::~CMDIFrame() {
    // The QPointer is null if the watcher has already gone, and deleting null does nothing.
    delete VigiaDaBarra.data();
}

void CMDIFrame::Anexa(std::unique_ptr<CExtensao> extensao) {
    Extensoes_.push_back(std::move(extensao));
}

// The first feature to refuse ends the questions: those after it are not asked, and neither is the
// base class.
BOOL CMDIFrame::CanClose() {
    for (const auto& e : Extensoes_)
        if (!e->PodeFechar(*this))
            return FALSE;
    return TMDIFrame::CanClose();
}

void CMDIFrame::SetupWindow() {
    TMDIFrame::SetupWindow();
    // The open windows are listed at the end of "Arquivo" and, where people look for them, at
    // the end of "Janelas" too.
    HMENU barra = GetMenu(HWindow);
    // The position is looked up by the item's text instead of being fixed, so the menu bar can be
    // reordered; renaming "&Janelas" in the menu would leave WindowMenuPos as the base class had
    // it.
    for (int i = 0; i < GetMenuItemCount(barra); ++i) {
        char nome[32];
        GetMenuString(barra, static_cast<UINT>(i), nome, sizeof nome, MF_BYPOSITION);
        if (std::string(nome) == "&Janelas")
            WindowMenuPos = i;
    }
    std::vector<UINT> tipos;
    for (const STipoArvore& tipo : TiposDeArvore())
        tipos.push_back(tipo.Comando);
    GroupMenuItems(GetMenu(HWindow), tipos.data(), static_cast<int>(tipos.size()));
    if (Timbrado == 0)
        ModifyMenu(GetMenu(HWindow), cm::Timbrado, MF_BYCOMMAND | MF_STRING, cm::Timbrado,
                   QT_TRANSLATE_NOOP("Menu", "Ativa Arvores Tim&bradas"));
    // The scheme first: a feature may change it as the frame opens (the remembered colours).
    CriaAmbiente(HWindow);
    for (const auto& e : Extensoes_)
        e->FrameAberto(*this);
    // From here on the toolbar's window and its entry field are used, which needs the base setup
    // above to have created them.
    VigiaFerramentas();
    if (Ferramentas != nullptr && Ferramentas->Entrada != nullptr)
        WhenEditOverflows(Ferramentas->Entrada->HWindow, [this](int deFora, int limite) {
            MostraMensagemEstado(HWindow, Cp1252FromUtf8(AvisoCampoCheio(deFora, limite)));
        });
    if (QPlainTextEdit* editor = EditorDa(Ferramentas)) {
        // The editor is the filter's parent, so the filter is deleted along with it.
        editor->installEventFilter(new CFiltroDesfazer(editor));
        QObject::connect(editor, &QPlainTextEdit::textChanged, editor, [this] {
            // New typing after an undone one: that typing can no longer come back.
            if (!Restaurando)
                Desfeitos.clear();
            AtualizaDesfazer();
        });
    }
    // Comes after FrameAberto and the entry field's wiring, so each feature hears of the frame
    // before JanelaCriada tells it of this first window. FrameMontado waits until the window and
    // the undo items are ready.
    CreateChild();
    AtualizaDesfazer();
    for (const auto& e : Extensoes_)
        e->FrameMontado(*this);
}

TWindowsObject* CMDIFrame::CreateChild() {
    CEntrada* entrada = Ferramentas != nullptr ? Ferramentas->Entrada : nullptr;
    // Counted before the new window is constructed with this frame as parent, or it would count
    // itself. With two tree windows open the new one gets number 3.
    const int numero = GetChildCount() + 1;
    TWindowsObject* filho = GetModule()->MakeWindow(new CQuelvoArvore(this, numero, entrada));
    // If no window came back the cast gives null and the features are told nothing.
    if (auto* janela = dynamic_cast<CQuelvoArvore*>(filho))
        for (const auto& e : Extensoes_)
            e->JanelaCriada(*janela);
    return filho;
}

void CMDIFrame::UpdateMenus() {
    const UINT estado = ActiveChild != nullptr ? MF_ENABLED : MF_GRAYED;
    for (const UINT id : cm::DeArvore)
        EnableMenuItem(GetMenu(HWindow), id, MF_BYCOMMAND | estado);
    for (const STipoArvore& tipo : TiposDeArvore())
        EnableMenuItem(GetMenu(HWindow), tipo.Comando, MF_BYCOMMAND | estado);
    auto* janela = dynamic_cast<CQuelvoArvore*>(ActiveChild);
    // Without an active tree window the group has no stack, so its undo and redo are unavailable
    // and only typing can be undone.
    Desfazeres.setActiveStack(janela != nullptr ? &janela->Historico : nullptr);
    AtualizaDesfazer();
    DepoisDoComando(0);
}

std::string CMDIFrame::TextoDaEntrada() const {
    if (Ferramentas == nullptr || Ferramentas->Entrada == nullptr)
        return {};
    // Whole: the commands read the first 999 characters, but a text opened from a file can
    // hold more once its lone line ends read as two characters, and undoing the typing after
    // a command, or a session, must give back all of it.
    HWND campo = Ferramentas->Entrada->HWindow;
    // One more than the length, for the terminating zero GetWindowText writes; the resize to the
    // count it returns drops that zero again.
    std::string texto(static_cast<std::size_t>(GetWindowTextLength(campo)) + 1, '\0');
    texto.resize(static_cast<std::size_t>(
        GetWindowText(campo, texto.data(), static_cast<int>(texto.size()))));
    return texto;
}

void CMDIFrame::PoeNaEntrada(const std::string& texto) {
    if (Ferramentas == nullptr || Ferramentas->Entrada == nullptr)
        return;
    // Setting the text fires textChanged at once, and its handler would take the restored text for
    // new typing and clear Desfeitos, losing the redo steps. The flag holds that off for the
    // length of the call.
    Restaurando = true;
    SetWindowText(Ferramentas->Entrada->HWindow, texto.c_str());
    Restaurando = false;
}

void CMDIFrame::AtualizaDesfazer() {
    HMENU menu = GetMenu(HWindow);
    if (menu == nullptr)
        return;
    // Typing is pending when the field differs from what the last tree command left, and it is
    // then undone before any tree step. If the command left "10" and the field holds "10 20", the
    // item names the typing; once that is undone the texts match, Desfeitos ends in true, and
    // "Refazer" names the typing instead.
    const std::string agora = TextoDaEntrada();
    const bool digitacao = agora != EntradaDoComando;
    const bool refazDigitacao = !digitacao && !Desfeitos.empty() && Desfeitos.back();
    const QString digitada = QCoreApplication::translate("Frame", "Digitação");
    const QString desfaz = digitacao ? digitada : Desfazeres.undoText();
    const QString refaz = refazDigitacao ? digitada : Desfazeres.redoText();
    // With something named the item reads as one sentence of the language chosen.
    const auto texto = [](const char* verbo, const QString& o_que, const char* atalhos) {
        QString s = QString::fromUtf8(verbo);
        if (!o_que.isEmpty())
            s = QString::fromUtf8(verbo) == QStringLiteral("Desfazer")
                    ? QCoreApplication::translate("Menu", "Desfazer %1").arg(o_que)
                    : QCoreApplication::translate("Menu", "Refazer %1").arg(o_que);
        return Cp1252DeQString(s + QLatin1Char('\t') + QString::fromUtf8(atalhos));
    };
    ModifyMenu(menu, cm::Desfazer, MF_BYCOMMAND | MF_STRING, cm::Desfazer,
               texto("Desfazer", desfaz, "Ctrl+Z").c_str());
    ModifyMenu(menu, cm::Refazer, MF_BYCOMMAND | MF_STRING, cm::Refazer,
               texto("Refazer", refaz, "Ctrl+Shift+Z; Ctrl+Y").c_str());
    // Enabled by the same tests that chose the names above; the two must agree, or an item could
    // name one step while its state speaks of another.
    EnableMenuItem(menu, cm::Desfazer,
                   MF_BYCOMMAND | (digitacao || Desfazeres.canUndo() ? MF_ENABLED : MF_GRAYED));
    EnableMenuItem(menu, cm::Refazer,
                   MF_BYCOMMAND |
                       (refazDigitacao || Desfazeres.canRedo() ? MF_ENABLED : MF_GRAYED));
    for (const auto& e : Extensoes_)
        e->DesfazerMudou(*this);
}

// Each undo notes its kind so that Refaz can replay them backwards. With "10" left by a command
// and "10 20" typed, the first undo puts "10" back and notes true; the second undoes the tree
// command and notes false. When neither typing nor a tree step remains, nothing is noted.
void CMDIFrame::Desfaz(CQuelvoArvore& janela) {
    const std::string agora = TextoDaEntrada();
    if (agora != EntradaDoComando) {
        EntradaDesfeita = agora;
        PoeNaEntrada(EntradaDoComando);
        Desfeitos.push_back(true);
    } else if (janela.Historico.canUndo()) {
        janela.Historico.undo();
        Desfeitos.push_back(false);
    }
    // Needed although restoring the text or undoing may already have refreshed the menu: that
    // happened before the step was noted in Desfeitos, so "Refazer" could still carry the old
    // name.
    AtualizaDesfazer();
}

// Takes the newest note off and goes that way: after notes true, false it first redoes the tree
// command, then puts the typed text back. With no notes, as after new typing, it turns to the
// window's own history, which does nothing when it has no step to redo.
void CMDIFrame::Refaz(CQuelvoArvore& janela) {
    const bool digitacao = !Desfeitos.empty() && Desfeitos.back();
    if (!Desfeitos.empty())
        Desfeitos.pop_back();
    if (digitacao)
        PoeNaEntrada(EntradaDesfeita);
    else
        janela.Historico.redo();
    AtualizaDesfazer();
}

// The current text becomes the mark that later typing is compared with, so what was typed before
// the command is no longer undone as typing. The notes of earlier undos are dropped with it.
void CMDIFrame::ComandoDeArvore() {
    EntradaDoComando = TextoDaEntrada();
    Desfeitos.clear();
    AtualizaDesfazer();
}

void CMDIFrame::TrataGeraChaves(TMessage& /*Msg*/) {
    CEntrada* entrada = Ferramentas != nullptr ? Ferramentas->Entrada : nullptr;
    if (entrada == nullptr)
        return;
    auto* ativa = dynamic_cast<CQuelvoArvore*>(ActiveChild);
    // Without an active tree window the dialog opens for ordinary keys.
    const bool prefixo = ativa != nullptr && ativa->Tipo().Texto;
    CDialogoChaves dialogo(TopWidgetOf(HWindow), prefixo);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    dialogo.LembraOpcoes();
    // Not set through PoeNaEntrada, so it counts as typing: Desfeitos is cleared, and undo returns
    // the field to its text at the last tree command, not to what stood there just before.
    SetWindowText(entrada->HWindow, Cp1252FromUtf8(dialogo.Gera(Aleatorio)).c_str());
}

int CMDIFrame::GetChildCount() {
    // Starts at -1 to cancel out the toolbar: with it and two tree windows, three calls of
    // CountChild end at 2.
    int Count = -1;
    ForEach(CountChild, &Count);
    return Count;
}

// Like its two siblings below, it tells the features through DepoisDoComando even when no tree
// window was there to take the command.
void CMDIFrame::TrataInsere() {
    if (EmTodas)
        ParaTodas(cm::Insere);
    else
        DispatchToActive(*this, cm::Insere);
    DepoisDoComando(cm::Insere);
}

void CMDIFrame::TrataDeleta() {
    if (EmTodas)
        ParaTodas(cm::Deleta);
    else
        DispatchToActive(*this, cm::Deleta);
    DepoisDoComando(cm::Deleta);
}

void CMDIFrame::TrataBusca() {
    if (EmTodas)
        ParaTodas(cm::Busca);
    else
        DispatchToActive(*this, cm::Busca);
    DepoisDoComando(cm::Busca);
}

void CMDIFrame::TrataTimbrado(TMessage& /*Msg*/) {
    // Changed before the windows are told, so that one reading TimbradoDasJanelas meanwhile sees
    // the new value. The menu item names what the next choice will do: "Desativa" while the
    // background is on.
    Timbrado = Timbrado == 0 ? 1 : 0;
    QSettings().setValue(QStringLiteral("timbrado"), static_cast<int>(Timbrado));
    ModifyMenu(GetMenu(HWindow), cm::Timbrado, MF_BYCOMMAND | MF_STRING, cm::Timbrado,
               Timbrado == 1 ? "Desativa Arvores Tim&bradas" : "Ativa Arvores Tim&bradas");
    int Conta = 1;
    ForEach(TrataTimbradoFilho, &Conta);
}

void CMDIFrame::TrataSobre(TMessage& /*Msg*/) {
    GetModule()->ExecDialog(new CSobre(this));
}
