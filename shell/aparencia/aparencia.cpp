// SPDX-License-Identifier: GPL-3.0-or-later

#include "aparencia.h"

#include "comandos.h"
#include "mdiframe.h"
#include "quelvo.h"

#include <QSettings>

#include <iterator>

namespace {

// Keeps the chosen colour scheme and key size in step with QSettings, the menu's check marks and
// the tree windows. InstalaAparencia restores the saved values, marks the menu and registers the
// handlers; from then on a menu item runs AplicaEsquema or AplicaTamanho, which choose, save, mark
// and redraw in that order. The choice has to come first, because MarcaMenu reads it back instead
// of being told what changed.
const QString kChaveCores = QStringLiteral("aparencia/cores");
const QString kChaveTamanho = QStringLiteral("aparencia/tamanho");

constexpr UINT kItensCores[] = {cm::CoresPadrao, cm::CoresAltoContraste};
constexpr UINT kItensTamanho[] = {cm::Tamanho100, cm::Tamanho125, cm::Tamanho150, cm::Tamanho200};
// The two arrays are paired by index, item i standing for TamanhosDasChaves[i]. This catches a
// differing count, not a differing order.
static_assert(std::size(kItensTamanho) == std::size(TamanhosDasChaves));

void MarcaMenu(CMDIFrame& frame) {
    HMENU menu = GetMenu(frame.HWindow);
    // An index into kItensCores: 1 for AltoContraste and 0 for anything else, so a further scheme
    // would need its own case here.
    const int esquema = EsquemaEscolhido() == EEsquema::AltoContraste ? 1 : 0;
    for (int i = 0; i < static_cast<int>(std::size(kItensCores)); ++i)
        CheckMenuItem(menu, kItensCores[i],
                      MF_BYCOMMAND | (i == esquema ? MF_CHECKED : MF_UNCHECKED));
    for (std::size_t i = 0; i < std::size(kItensTamanho); ++i)
        CheckMenuItem(menu, kItensTamanho[i],
                      MF_BYCOMMAND |
                          (TamanhosDasChaves[i] == TamanhoEscolhido() ? MF_CHECKED : MF_UNCHECKED));
}

void RedesenhaJanelas(CMDIFrame& frame) {
    for (CQuelvoArvore* janela : frame.JanelasDeArvore()) {
        janela->Interrompe();
        InvalidateRect(janela->HWindow, nullptr, TRUE);
    }
}

} // namespace

void AplicaEsquema(CMDIFrame& frame, EEsquema esquema) {
    EscolheEsquema(esquema);
    QSettings().setValue(kChaveCores, QString::fromLatin1(NomeDoEsquema(esquema)));
    MarcaMenu(frame);
    RedesenhaJanelas(frame);
}

void AplicaTamanho(CMDIFrame& frame, int tamanho) {
    EscolheTamanho(tamanho);
    // Saves the size read back rather than the argument, so the stored value is the one
    // EscolheTamanho left in force.
    QSettings().setValue(kChaveTamanho, TamanhoEscolhido());
    MarcaMenu(frame);
    RedesenhaJanelas(frame);
}

void InstalaAparencia(CMDIFrame& frame) {
    const QSettings ajustes;
    EscolheEsquema(EsquemaDoNome(ajustes.value(kChaveCores).toString().toStdString())
                       .value_or(EEsquema::Padrao));
    EscolheTamanho(ajustes.value(kChaveTamanho, 100).toInt());
    HMENU menu = GetMenu(frame.HWindow);
    GroupMenuItems(menu, kItensCores, static_cast<int>(std::size(kItensCores)));
    GroupMenuItems(menu, kItensTamanho, static_cast<int>(std::size(kItensTamanho)));
    MarcaMenu(frame);
    // The handlers run after this call has returned, so they hold the frame's address and a copy
    // of the size.
    CMDIFrame* f = &frame;
    frame.RespondTo(CM_FIRST + cm::CoresPadrao,
                    [f](TMessage&) { AplicaEsquema(*f, EEsquema::Padrao); });
    frame.RespondTo(CM_FIRST + cm::CoresAltoContraste,
                    [f](TMessage&) { AplicaEsquema(*f, EEsquema::AltoContraste); });
    for (std::size_t i = 0; i < std::size(kItensTamanho); ++i) {
        const int tamanho = TamanhosDasChaves[i];
        frame.RespondTo(CM_FIRST + kItensTamanho[i],
                        [f, tamanho](TMessage&) { AplicaTamanho(*f, tamanho); });
    }
}
