// SPDX-License-Identifier: GPL-3.0-or-later

#include "mostra_passos.h"

#include "comandos.h"
#include "mdiframe.h"
#include "painel_passos.h"
#include "quelvo.h"

#include <QSettings>

// Records the steps that a command makes in a window's tree and plays them back in that window,
// with the panel alongside. ComandoComeca hangs a recorder on the tree as its Observador;
// ComandoTermina takes it off, keeps its seed for the next recording and gives it to the window's
// player. The two calls must come in pairs, since a depth count decides which one closes the
// recording. Players, recordings and seeds sit in separate lists keyed by the window's address,
// and JanelaDestruida clears a window from all three. A timer prepares seeds between commands.
CMostraPassos::CMostraPassos(CMDIFrame& frame)
    : Frame(frame), Painel_(std::make_unique<CPainelPassos>(
                        [this](const QWidget* topo) { return TocadorDoTopo(topo); })) {
    frame.RespondTo(CM_FIRST + cm::MostraPassos, [this](TMessage&) { Aplica(!Ligado_); });
    // Each start() restarts the wait, so a burst of commands costs one pass: commands at 0, 100
    // and 200 ms seed the windows once, at about 350 ms.
    Semeia.setSingleShot(true);
    Semeia.setInterval(AtrasoDaSemente);
    QObject::connect(&Semeia, &QTimer::timeout, [this] { SemeiaJanelas(); });
}

CMostraPassos::~CMostraPassos() {
    // The players first: each tells the panel it goes.
    Tocadores.clear();
}

void CMostraPassos::FrameMontado(CMDIFrame& /*frame*/) {
    // As the user left it; off the first time.
    Ligado_ = false;
    // Aplica also writes the setting back and shows the panel, so it runs just for a remembered
    // "on"; a remembered "off" needs nothing more than the flag.
    if (QSettings().value(QStringLiteral("passos/mostrar"), false).toBool())
        Aplica(true);
}

void CMostraPassos::JanelaCriada(CQuelvoArvore& janela) {
    if (Ligado_) {
        // The player is made here, before the window has run a command, so that the panel has
        // something to follow.
        Painel_->Segue(&TocadorDe(janela));
        Semeia.start();
    }
}

void CMostraPassos::DepoisDoComando(CMDIFrame& /*frame*/, unsigned /*id*/) {
    if (Ligado_)
        Semeia.start();
}

// The result points into Sementes: it holds only until a seed is added to or removed from that
// list.
const SSemente* CMostraPassos::SementeDe(const CQuelvoArvore& janela) const {
    for (const auto& [j, s] : Sementes)
        if (j == &janela)
            return &s;
    return nullptr;
}

void CMostraPassos::GuardaSemente(const CQuelvoArvore& janela, SSemente semente) {
    for (auto& [j, s] : Sementes)
        if (j == &janela) {
            s = std::move(semente);
            return;
        }
    // Reached only when the window had no seed, which keeps the list at one entry per window.
    Sementes.emplace_back(&janela, std::move(semente));
}

void CMostraPassos::SemeiaJanelas() {
    if (!Ligado_)
        return;
    for (CQuelvoArvore* janela : Frame.JanelasDeArvore()) {
        CArvoreBinaria* arvore = janela->ArvoreBinaria;
        // A command under way (a dialog of its own runs events) keeps its tree to itself.
        if (arvore == nullptr || arvore->Observador != nullptr)
            continue;
        const SSemente* s = SementeDe(*janela);
        if (s != nullptr && SementeServe(*s, *arvore))
            continue;
        // This recorder is never set as the tree's Observador. It takes in the tree as it stands,
        // yields a seed, and is lent to the window's player, if there is one, before it goes.
        CGravador g(VistaDaJanela(*janela), OrcamentoPadrao, LimiteDeNosPadrao, s);
        g.Comeca(*arvore);
        GuardaSemente(*janela, g.Semente());
        if (CTocador* t = TocadorDaJanela(*janela))
            t->Antecipa(g);
    }
}

// The lists compare addresses, so an entry left behind would be taken for that of a later window
// created at the same address.
void CMostraPassos::JanelaDestruida(CQuelvoArvore& janela) {
    std::erase_if(Tocadores, [&janela](const auto& t) { return t.first == &janela; });
    std::erase_if(Gravacoes, [&janela](const auto& g) { return g.first == &janela; });
    std::erase_if(Sementes, [&janela](const auto& s) { return s.first == &janela; });
}

// Adds an entry with depth 0 when the window has none. The reference is into a vector, so it must
// not be kept across an addition or removal.
CMostraPassos::SGravacao& CMostraPassos::GravacaoDe(const CQuelvoArvore& janela) {
    for (auto& [j, g] : Gravacoes)
        if (j == &janela)
            return g;
    return Gravacoes.emplace_back(&janela, SGravacao{}).second;
}

void CMostraPassos::ComandoComeca(CQuelvoArvore& janela) {
    // Playback ends before anything else, for a nested command too, so the tree does not change
    // under a running player.
    if (CTocador* t = TocadorDaJanela(janela))
        t->Encerra();
    SGravacao& g = GravacaoDe(janela);
    // Only the outermost command records: it finds 0 and goes on, while one run inside it finds 1
    // and returns, its steps falling into the same recording.
    if (g.Profundidade++ > 0)
        return;
    CArvoreBinaria* arvore = janela.ArvoreBinaria;
    // The depth has already been counted, so ComandoTermina stays balanced when nothing is
    // recorded; it then finds a null Gravador.
    if (!Ligado_ || arvore == nullptr || arvore->Observador != nullptr)
        return;
    const SSemente* semente = SementeDe(janela);
    g.Gravador = std::make_unique<CGravador>(VistaDaJanela(janela), OrcamentoPadrao,
                                             LimiteDeNosPadrao, semente);
    std::erase_if(Sementes, [&janela](const auto& s) { return s.first == &janela; });
    g.Gravador->Comeca(*arvore);
    // The tree gets a plain pointer; the entry in Gravacoes owns the recorder until
    // ComandoTermina.
    arvore->Observador = g.Gravador.get();
}

void CMostraPassos::ComandoTermina(CQuelvoArvore& janela) {
    SGravacao& g = GravacaoDe(janela);
    // With one command inside another the depth goes 2, 1, 0, and only the outer end passes this
    // test.
    if (--g.Profundidade > 0)
        return;
    // The recorder is moved out first because erasing the entry destroys what it holds; `g` refers
    // to nothing after the next line.
    std::unique_ptr<CGravador> gravador = std::move(g.Gravador);
    std::erase_if(Gravacoes, [&janela](const auto& e) { return e.first == &janela; });
    CArvoreBinaria* arvore = janela.ArvoreBinaria;
    if (gravador == nullptr || arvore == nullptr)
        return;
    arvore->Observador = nullptr;
    // A command that told nothing has nothing to play.
    if (gravador->Quadros.size() <= 1 && gravador->Omitidos == 0) {
        // ComandoComeca dropped the old seed, so even a command with no steps has to leave one.
        GuardaSemente(janela, gravador->Semente());
        return;
    }
    // Termina comes before the seed is taken, so the seed reflects the finished tree, and both
    // come before the player receives the recorder and leaves `gravador` empty.
    gravador->Termina(*arvore);
    GuardaSemente(janela, gravador->Semente());
    CTocador& tocador = TocadorDe(janela);
    tocador.Inicia(std::move(gravador));
    Painel_->Segue(&tocador);
}

void CMostraPassos::ChaveComeca(CQuelvoArvore& janela) {
    // Searched by hand because GravacaoDe would add an entry for a window that is not recording.
    for (auto& [j, g] : Gravacoes)
        if (j == &janela && g.Gravador != nullptr)
            g.Gravador->NovaChave();
}

void CMostraPassos::Interrompe(CQuelvoArvore& janela) {
    if (CTocador* t = TocadorDaJanela(janela))
        t->Encerra();
}

bool CMostraPassos::PintaNoLugar(CQuelvoArvore& janela, HDC DC) {
    CTocador* t = TocadorDaJanela(janela);
    if (t == nullptr)
        return false;
    t->NotaSuperficie(DC);
    return t->Desenha(DC);
}

void CMostraPassos::Aplica(bool ligado) {
    Ligado_ = ligado;
    if (!ligado) {
        Sementes.clear(); // nothing is recorded: what they hold is let go
        Semeia.stop();
    } else {
        Semeia.start();
    }
    QSettings().setValue(QStringLiteral("passos/mostrar"), ligado);
    CheckMenuItem(GetMenu(Frame.HWindow), cm::MostraPassos,
                  MF_BYCOMMAND | (ligado ? MF_CHECKED : MF_UNCHECKED));
    for (CQuelvoArvore* janela : Frame.JanelasDeArvore()) {
        if (ligado)
            TocadorDe(*janela); // so that the panel can follow every window
        else
            janela->Interrompe();
    }
    // Mostra goes before Segue: until the first Mostra creates the widget, the panel ignores
    // Segue.
    Painel_->Mostra(Frame.HWindow, ligado);
    if (auto* janela = dynamic_cast<CQuelvoArvore*>(Frame.ActiveChild); ligado && janela != nullptr)
        Painel_->Segue(TocadorDaJanela(*janela));
}

CTocador& CMostraPassos::TocadorDe(CQuelvoArvore& janela) {
    if (CTocador* t = TocadorDaJanela(janela))
        return *t;
    // Each player lives behind its own unique_ptr, so references given out stay good while the
    // vector grows.
    return *Tocadores.emplace_back(&janela, std::make_unique<CTocador>(janela, Painel_.get()))
                .second;
}

CTocador* CMostraPassos::TocadorDaJanela(const CQuelvoArvore& janela) const {
    for (const auto& [j, t] : Tocadores)
        if (j == &janela)
            return t.get();
    return nullptr;
}

// A null `topo` matches no player, not even one whose own Topo() is null.
CTocador* CMostraPassos::TocadorDoTopo(const QWidget* topo) const {
    for (const auto& [j, t] : Tocadores)
        if (topo != nullptr && t->Topo() == topo)
            return t.get();
    return nullptr;
}

CMostraPassos* MostraPassosDe(const CMDIFrame& frame) {
    return frame.Extensao<CMostraPassos>();
}

CMostraPassos* MostraPassosDe(const CQuelvoArvore& janela) {
    const auto* frame = dynamic_cast<const CMDIFrame*>(janela.Parent);
    return frame != nullptr ? MostraPassosDe(*frame) : nullptr;
}

CTocador& TocadorDe(CQuelvoArvore& janela) {
    return MostraPassosDe(janela)->TocadorDe(janela);
}

CTocador* TocadorDaJanela(const CQuelvoArvore& janela) {
    const CMostraPassos* passos = MostraPassosDe(janela);
    return passos != nullptr ? passos->TocadorDaJanela(janela) : nullptr;
}

bool MostraPassosLigado(const CMDIFrame& frame) {
    const CMostraPassos* passos = MostraPassosDe(frame);
    return passos != nullptr && passos->Ligado();
}

void LigaMostraPassos(CMDIFrame& frame, bool ligado) {
    if (CMostraPassos* passos = MostraPassosDe(frame))
        passos->Liga(ligado);
}

QWidget* PainelPassos(const CMDIFrame& frame) {
    CMostraPassos* passos = MostraPassosDe(frame);
    return passos != nullptr ? passos->Painel().Widget() : nullptr;
}
