// SPDX-License-Identifier: GPL-3.0-or-later

// The step player of one tree window: which step is shown, playing or paused, the speed, the
// movement between two steps, and the keys that drive it in the tree window. "Mostrar Passos"
// (mostra_passos.h) records each command of a window and plays it there; the panel
// (painel_passos.h) listens to the player it shows.
#pragma once

#include "reprodutor.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class CQuelvoArvore;
class CTocador;
class QWidget;

// Told by a player: what it shows changed; a key of its window drove it; it is going away.
class COuvinteTocador {
public:
    virtual ~COuvinteTocador() = default;
    virtual void Mudou(CTocador& tocador) = 0;
    virtual void Conduzido(CTocador& tocador) = 0;
    virtual void Acabou(CTocador& tocador) = 0;
};

class CTocador {
public:
    // `ouvinte`, when given, is told of every change (the panel).
    explicit CTocador(CQuelvoArvore& janela, COuvinteTocador* ouvinte = nullptr);
    ~CTocador();
    CTocador(const CTocador&) = delete;
    CTocador& operator=(const CTocador&) = delete;

    // A new playback of the steps recorded: the first step, playing.
    void Inicia(std::unique_ptr<CGravador> passos);
    // The playback ends: the window paints its tree as usual again.
    void Encerra();
    // A playback is shown.
    bool Ativo() const { return Passos != nullptr; }

    // While a playback is shown: draws the moment due over the background the window painted
    // (the drawing surface in drawing coordinates, scrolled by the window) and returns true.
    bool Desenha(HDC DC);
    // Every paint of the window, played or not: the player notes the surface's pixel ratio.
    void NotaSuperficie(HDC DC);
    // Measures now, for a recording to come of the same window, what its first frame would
    // measure of each node (the runs `g` shares with it), drawing g's first step unseen: on a
    // large tree that first frame would otherwise take twice its time.
    void Antecipa(const CGravador& g);
    // The runs the player has measured so far, for tests.
    std::size_t CorridasMedidas() const { return Pinceis.CorridasMedidas(); }

    void Inicio();
    void Volta();
    void TocaPausa();
    void Avanca();
    void Fim();
    // Key by key, for a command of many keys: the first step of the next key (the end after
    // the last), and of the key before the step shown (the first step before the first key).
    void ProximaChave();
    void ChaveAnterior();
    // Steps a second, brought into VelocidadeMin .. VelocidadeMax.
    void MudaVelocidade(double passosPorSegundo);
    // A key of the tree window or the panel (Qt's key code); true when it drove the player.
    bool Tecla(int tecla);

    int Atual() const { return Indice; }
    int Total() const;
    bool Tocando() const { return Tocar; }
    double Velocidade() const { return PassosPorSegundo; }
    std::string Legenda() const; // UTF-8
    const CGravador* Gravacao() const { return Passos.get(); }
    // The outermost widget of the player's window.
    const QWidget* Topo() const;
    // The movement towards the current step is still under way.
    bool EmMovimento() const;

    // Advances what time has brought: the timer's work, callable by tests with their own clock.
    void Pulso();
    // Milliseconds of a steady clock; tests may set their own.
    std::function<std::int64_t()> Relogio;
    // Told whenever what the panel shows changes.
    std::function<void()> Mudou;

    static constexpr double VelocidadeMin = 0.25;
    static constexpr double VelocidadeMax = 16.0;

private:
    void VaiPara(int indice, bool movimento);
    // What the window shows, in drawing coordinates, at its zoom.
    RECT Visivel() const;
    // While playing: scrolls the window a little towards the nodes of the step shown, if they
    // are out of view, unless the user has scrolled it during this playback.
    void Acompanha();
    void Avisa();
    void Redesenha();
    double DuracaoPasso() const { return 1000.0 / PassosPorSegundo; }

    CQuelvoArvore& Janela;
    COuvinteTocador* Ouvinte;
    std::unique_ptr<CGravador> Passos;
    int Indice = 0;
    int De = -1;                  // the step the movement comes from, -1 for none
    std::int64_t InicioPasso = 0; // when the current step began to show
    bool Tocar = false;
    double PassosPorSegundo = 1.0;
    // The playback scrolls the window after the nodes acted on; the position it left, to tell
    // the user's own scrolling from it.
    bool Seguir = true;
    long RoladoX = 0, RoladoY = 0;
    CPinceis Pinceis;
    double Razao = 1.0; // of the window's surface, as its last paint found it
    struct SQt;
    std::unique_ptr<SQt> Q;
};
