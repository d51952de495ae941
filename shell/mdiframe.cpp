/*
 * Sets up the main frame, opens its tree windows and carries commands to them. The constructor
 * makes the toolbar and ties command numbers to handlers; SetupWindow then adds the bar and the
 * first tree window. Insert, delete and search requests go to the active window, or through
 * ParaTodas when EmTodas is on, and end in DepoisDoComando. The child counts rely on the toolbar
 * being a child of the frame beside the tree windows.
 */
#include "mdiframe.h"

#include "ambiente.h"
#include "barra_regras.h"
#include "comandos.h"
#include "ferramen.h"
#include "painel_passos.h"
#include "quelvo.h"
#include "sobre.h"
#include "tocador.h"

namespace {

// Sends a blank message under CM_FIRST + command, the same numbering the frame uses for its own
// handlers. With no active window the request is dropped.
void DispatchToActive(TMDIFrame& frame, UINT command) {
    if (frame.ActiveChild == nullptr)
        return;
    TMessage blank;
    frame.ActiveChild->DispatchAMessage(CM_FIRST + command, blank);
}

} // namespace

void CountChild(void* /*Filho*/, void* CountPtr) {
    ++*static_cast<int*>(CountPtr);
}

// Filho must point to a TWindowsObject: a void pointer has to be cast back before dynamic_cast can
// test it. The count goes up for other kinds of child too, so it stays a position in the child
// list.
void TrataTimbradoFilho(void* Filho, void* par) {
    int* conta = static_cast<int*>(par);
    if (*conta > 1)
        if (auto* janela = dynamic_cast<CQuelvoArvore*>(static_cast<TWindowsObject*>(Filho)))
            janela->TrataTimbrado();
    ++*conta;
}

CMDIFrame::CMDIFrame() : TMDIFrame(Cp1252FromUtf8("Quelvo de Árvores").c_str(), "MENUMDI") {
    ChildMenuPos = 0;
    Timbrado = 1;
    ArvoreSelecionada = cm::Binaria;
    Attr.X = 0;
    Attr.Y = 0;
    Attr.W = GetSystemMetrics(SM_CXSCREEN);
    Attr.H = GetSystemMetrics(SM_CYSCREEN);
    FileName = "SemNome.txt";
    Ferramentas = new TFerramentas(this);

    RespondTo(CM_FIRST + cm::Timbrado, &CMDIFrame::TrataTimbrado);
    RespondTo(CM_FIRST + cm::Abrir, &CMDIFrame::TrataAbrir);
    RespondTo(CM_FIRST + cm::Salvar, &CMDIFrame::TrataSalvar);
    RespondTo(CM_FIRST + cm::SalvarComo, &CMDIFrame::TrataSalvarComo);
    RespondTo(CM_FIRST + cm::Sobre, &CMDIFrame::TrataSobre);
    RespondTo(CM_FIRST + cm::EmTodas, &CMDIFrame::TrataEmTodas);
    RespondTo(CM_FIRST + cm::ComparaTipos, &CMDIFrame::TrataComparaTipos);
    RespondTo(CM_FIRST + cm::MostraViolacao, &CMDIFrame::TrataMostraViolacao);
    RespondTo(CM_FIRST + cm::TabelaCodigos, &CMDIFrame::TrataTabelaCodigos);
    RespondTo(CM_FIRST + cm::MostraPassos, &CMDIFrame::TrataMostraPassos);
}

CMDIFrame::~CMDIFrame() {
    delete Barra;
    Barra = nullptr;
}

void CMDIFrame::SetupWindow() {
    TMDIFrame::SetupWindow();
    GroupMenuItems(GetMenu(HWindow), cm::Binaria, cm::BTree);
    Barra = new CBarraEstado(*this);
    CriaAmbiente(HWindow);
    CreateChild();
}

// The number is worked out before the new window is made: with two open it is 3. If MakeWindow
// returns null, the cast gives null too and the panel is left alone.
TWindowsObject* CMDIFrame::CreateChild() {
    CEntrada* entrada = Ferramentas != nullptr ? Ferramentas->Entrada : nullptr;
    const int numero = GetChildCount() + 1;
    TWindowsObject* filho = GetModule()->MakeWindow(new CQuelvoArvore(this, numero, entrada));
    if (auto* janela = dynamic_cast<CQuelvoArvore*>(filho); janela != nullptr && MostraPassosLigado())
        PainelSegue(&TocadorDe(*janela));
    return filho;
}

void CMDIFrame::UpdateMenus() {
    const UINT estado = ActiveChild != nullptr ? MF_ENABLED : MF_GRAYED;
    for (const UINT id : cm::DeArvore)
        EnableMenuItem(GetMenu(HWindow), id, MF_BYCOMMAND | estado);
    DepoisDoComando(0);
}

int CMDIFrame::GetChildCount() {
    // Starts at -1 to cancel out the toolbar: with two tree windows, three calls bring it to 2.
    int Count = -1;
    ForEach(CountChild, &Count);
    return Count;
}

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
    Timbrado = Timbrado == 0 ? 1 : 0;
    // The menu text names what the next choice will do, so it is the opposite of the state just
    // set.
    ModifyMenu(GetMenu(HWindow), cm::Timbrado, MF_BYCOMMAND | MF_STRING, cm::Timbrado,
               Timbrado == 1 ? "Desativa Arvores Timbradas" : "Ativa Arvores Timbradas");
    int Conta = 1;
    ForEach(TrataTimbradoFilho, &Conta);
}

void CMDIFrame::TrataSobre(TMessage& /*Msg*/) {
    GetModule()->ExecDialog(new CSobre(this));
}

void CMDIFrame::TrataMostraPassos(TMessage& /*Msg*/) {
    const bool ligado = !MostraPassosLigado();
    LigaMostraPassos(ligado);
    CheckMenuItem(GetMenu(HWindow), cm::MostraPassos,
                  MF_BYCOMMAND | (ligado ? MF_CHECKED : MF_UNCHECKED));
    for (TWindowsObject* filho : ChildList())
        if (auto* janela = dynamic_cast<CQuelvoArvore*>(filho)) {
            if (ligado)
                TocadorDe(*janela); // so that the panel can follow every window
            else
                janela->EncerraPassos();
        }
    MostraPainel(HWindow, ligado);
    // When switched on, the panel starts with the active window, after the loop has asked
    // TocadorDe for each window's player.
    if (auto* janela = dynamic_cast<CQuelvoArvore*>(ActiveChild); ligado && janela != nullptr)
        PainelSegue(janela->Tocador);
}
