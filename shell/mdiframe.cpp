#include "mdiframe.h"

#include "ambiente.h"
#include "ferramen.h"
#include "painel_passos.h"
#include "quelvo.h"
#include "sobre.h"
#include "tocador.h"

namespace {

constexpr UINT CmInsere = 101, CmDeleta = 102, CmBusca = 103;
constexpr UINT CmTimbrado = 209;
constexpr UINT CmAbrir = 220, CmSalvar = 221, CmSalvarComo = 222;
constexpr UINT CmSobre = 250;
constexpr UINT CmMostraPassos = 211;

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
    ArvoreSelecionada = 203;
    Attr.X = 0;
    Attr.Y = 0;
    Attr.W = GetSystemMetrics(SM_CXSCREEN);
    Attr.H = GetSystemMetrics(SM_CYSCREEN);
    FileName = "SemNome.txt";
    Ferramentas = new TFerramentas(this);

    RespondTo(CM_FIRST + CmTimbrado, &CMDIFrame::TrataTimbrado);
    RespondTo(CM_FIRST + CmAbrir, &CMDIFrame::TrataAbrir);
    RespondTo(CM_FIRST + CmSalvar, &CMDIFrame::TrataSalvar);
    RespondTo(CM_FIRST + CmSalvarComo, &CMDIFrame::TrataSalvarComo);
    RespondTo(CM_FIRST + CmSobre, &CMDIFrame::TrataSobre);
    RespondTo(CM_FIRST + CmMostraPassos, &CMDIFrame::TrataMostraPassos);
}

CMDIFrame::~CMDIFrame() = default;

void CMDIFrame::SetupWindow() {
    TMDIFrame::SetupWindow();
    CriaAmbiente(HWindow);
    CreateChild();
}

TWindowsObject* CMDIFrame::CreateChild() {
    CEntrada* entrada = Ferramentas != nullptr ? Ferramentas->Entrada : nullptr;
    const int numero = GetChildCount() + 1;
    return GetModule()->MakeWindow(new CQuelvoArvore(this, numero, entrada));
}

int CMDIFrame::GetChildCount() {
    int Count = -1;
    ForEach(CountChild, &Count);
    return Count;
}

void CMDIFrame::TrataInsere() {
    DispatchToActive(*this, CmInsere);
}

void CMDIFrame::TrataDeleta() {
    DispatchToActive(*this, CmDeleta);
}

void CMDIFrame::TrataBusca() {
    DispatchToActive(*this, CmBusca);
}

void CMDIFrame::TrataTimbrado(TMessage& /*Msg*/) {
    Timbrado = Timbrado == 0 ? 1 : 0;
    ModifyMenu(GetMenu(HWindow), CmTimbrado, MF_BYCOMMAND | MF_STRING, CmTimbrado,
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
    CheckMenuItem(GetMenu(HWindow), CmMostraPassos,
                  MF_BYCOMMAND | (ligado ? MF_CHECKED : MF_UNCHECKED));
    if (!ligado)
        for (TWindowsObject* filho : ChildList())
            if (auto* janela = dynamic_cast<CQuelvoArvore*>(filho))
                janela->EncerraPassos();
    MostraPainel(HWindow, ligado);
    if (ligado)
        if (auto* janela = dynamic_cast<CQuelvoArvore*>(ActiveChild))
            PainelSegue(janela->Tocador);
}
