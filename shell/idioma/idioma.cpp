// SPDX-License-Identifier: GPL-3.0-or-later

#include "idioma.h"

#include "barra_estado.h"
#include "comandos.h"
#include "mdiframe.h"
#include "quelvo.h"

#include <QSettings>

#include <iterator>

namespace {

// Chooses the interface language when the frame opens and switches it from the menu.
// InstalaIdiomaDoFrame settles the first language and binds the two menu items to AplicaIdioma,
// which installs, saves and marks a new one. MarcaMenu reads the mark from the language in force,
// so it has to run after each installation.
const QString kChaveIdioma = QStringLiteral("idioma");

constexpr UINT kItens[] = {cm::IdiomaPortugues, cm::IdiomaIngles};

void MarcaMenu(CMDIFrame& frame) {
    const bool ingles = IdiomaInstalado() == EIdioma::Ingles;
    HMENU menu = GetMenu(frame.HWindow);
    CheckMenuItem(menu, cm::IdiomaPortugues, MF_BYCOMMAND | (ingles ? MF_UNCHECKED : MF_CHECKED));
    CheckMenuItem(menu, cm::IdiomaIngles, MF_BYCOMMAND | (ingles ? MF_CHECKED : MF_UNCHECKED));
}

} // namespace

void AplicaIdioma(CMDIFrame& frame, EIdioma idioma) {
    // Comes first: the mark, the captions and the texts made below are built from the installed
    // language.
    InstalaIdioma(idioma);
    QSettings().setValue(kChaveIdioma, QString::fromLatin1(NomeDoIdioma(idioma)));
    MarcaMenu(frame);
    // The tree windows' captions are made from their kind and number: made again.
    for (CQuelvoArvore* janela : frame.JanelasDeArvore())
        janela->SetCaption(janela->TituloDaArvore().c_str());
    // What the status bar says was worded in the language before.
    if (!MensagemEstado(frame.HWindow).empty())
        MostraMensagemEstado(frame.HWindow, "");
}

void InstalaIdiomaDoFrame(CMDIFrame& frame) {
    std::optional<EIdioma> idioma = IdiomaPedido();
    // A language asked for on the command line skips the saved one and is not written to the
    // settings here.
    if (!idioma)
        idioma = IdiomaDoNome(QSettings().value(kChaveIdioma).toString().toStdString());
    if (idioma)
        InstalaIdioma(*idioma);
    else
        DesinstalaIdioma();
    HMENU menu = GetMenu(frame.HWindow);
    GroupMenuItems(menu, kItens, static_cast<int>(std::size(kItens)));
    MarcaMenu(frame);
    CMDIFrame* f = &frame;
    frame.RespondTo(CM_FIRST + cm::IdiomaPortugues,
                    [f](TMessage&) { AplicaIdioma(*f, EIdioma::Portugues); });
    frame.RespondTo(CM_FIRST + cm::IdiomaIngles,
                    [f](TMessage&) { AplicaIdioma(*f, EIdioma::Ingles); });
}
