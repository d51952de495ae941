// SPDX-License-Identifier: GPL-3.0-or-later

// Choices remembered across runs: the first start behaves as always, a later one as the user
// left things.
#include "support/quelvo_app.h"

#include "mostra_passos.h"
#include "painel_passos.h"
#include "widgets.h"

#include <QApplication>
#include <QSlider>
#include <QWindow>

#include <vector>

using quelvo_test::QuelvoApp;

namespace {

// Checks that menu choices, the step panel's slider and the panel's position survive a restart.
// Each test changes settings through the running program, calls Reinicia to end it and start a new
// one in the same process, then compares the new frame, menus and widgets with what was left.
// Reinicia replaces the fixture's app, frame and ferramentas, so any window, menu or widget
// pointer taken before it must be fetched again. Remembered values also outlast a test, which is
// why tests put a setting back at their end.
class Ajustes : public QuelvoApp {
protected:
    // Ends the program and starts it again, keeping what it remembered.
    void Reinicia() {
        app->ShutDown();
        app.reset(); // the pictures with it: the new start loads them again
        quelvo_test::Pump();
        // Static because each new program is handed its address: it is built on the first restart
        // and shared by the later ones.
        static ModuleHandle instance{"quelvo", cm::Nomes};
        app = std::make_unique<TMyApp>("Tree Quelvo", &instance, nullptr, "", SW_SHOWNORMAL);
        MontaPrograma(*app);
        app->InitInstance();
        // The old frame went with the old program, so both fixture pointers are taken from the new
        // one.
        frame = dynamic_cast<CMDIFrame*>(app->MainWindow);
        ASSERT_NE(frame, nullptr);
        ferramentas = frame->Ferramentas;
        quelvo_test::Pump();
    }

    std::string TextoDoItem(UINT id) const {
        char buffer[128];
        GetMenuString(GetMenu(frame->HWindow), id, buffer, sizeof buffer, MF_BYCOMMAND);
        return buffer;
    }
};

} // namespace

TEST_F(Ajustes, FundoLigadoOuDesligadoComoFicou) {
    EXPECT_EQ(frame->Timbrado, 1);
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::Timbrado));
    quelvo_test::Pump();
    Reinicia();
    EXPECT_EQ(frame->Timbrado, 0);
    EXPECT_EQ(Ativa()->Timbrado, 0);
    // The caption names what a click would do, not the present state: with Timbrado 0 it offers
    // "Ativa", with 1 "Desativa".
    EXPECT_EQ(TextoDoItem(cm::Timbrado), "Ativa Arvores Tim&bradas");
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::Timbrado));
    quelvo_test::Pump();
    Reinicia();
    EXPECT_EQ(frame->Timbrado, 1);
    EXPECT_EQ(TextoDoItem(cm::Timbrado), "Desativa Arvores Tim&bradas");
}

TEST_F(Ajustes, MostrarPassosEVelocidadeComoFicaram) {
    ASSERT_FALSE(MostraPassosLigado(*frame));
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::MostraPassos));
    quelvo_test::Pump();
    auto* velocidade = qApp->findChild<QSlider*>(QStringLiteral("Velocidade"));
    // qApp->findChild follows QObject parents, and a top-level widget without a parent is not
    // below qApp, so each window is searched too.
    if (velocidade == nullptr)
        for (QWidget* w : QApplication::topLevelWidgets())
            if ((velocidade = w->findChild<QSlider*>(QStringLiteral("Velocidade"))) != nullptr)
                break;
    ASSERT_NE(velocidade, nullptr);
    // The slider's own maximum serves as the value to remember, so the check after the restart
    // needs no fixed number.
    velocidade->setValue(velocidade->maximum());
    Reinicia();
    EXPECT_TRUE(MostraPassosLigado(*frame));
    // GetMenuState returns several flags in one value; the mask leaves just the check mark.
    EXPECT_EQ(GetMenuState(GetMenu(frame->HWindow), cm::MostraPassos, MF_BYCOMMAND) & MF_CHECKED,
              static_cast<UINT>(MF_CHECKED));
    QSlider* nova = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if ((nova = w->findChild<QSlider*>(QStringLiteral("Velocidade"))) != nullptr &&
            nova != velocidade)
            break;
    ASSERT_NE(nova, nullptr);
    EXPECT_EQ(nova->value(), nova->maximum());
    // Off again for the tests that follow in this program.
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::MostraPassos));
    quelvo_test::Pump();
}

TEST_F(Ajustes, CoresETamanhoDasChavesComoFicaram) {
    HMENU menu = GetMenu(frame->HWindow);
    // Captures menu by reference, so once menu is reassigned after a restart the same lambda reads
    // the new frame's menu.
    const auto marcado = [&](UINT id) {
        return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
    };
    // The first start: today's colours at 100 %.
    EXPECT_TRUE(marcado(cm::CoresPadrao));
    EXPECT_FALSE(marcado(cm::CoresAltoContraste));
    EXPECT_TRUE(marcado(cm::Tamanho100));
    EXPECT_EQ(Ambiente->Esquema, EEsquema::Padrao);
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::CoresAltoContraste));
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::Tamanho150));
    quelvo_test::Pump();
    EXPECT_TRUE(marcado(cm::CoresAltoContraste));
    EXPECT_FALSE(marcado(cm::CoresPadrao));
    EXPECT_TRUE(marcado(cm::Tamanho150));
    EXPECT_FALSE(marcado(cm::Tamanho100));
    Reinicia();
    menu = GetMenu(frame->HWindow);
    EXPECT_EQ(Ambiente->Esquema, EEsquema::AltoContraste);
    EXPECT_EQ(Ambiente->Tamanho, 150);
    EXPECT_TRUE(marcado(cm::CoresAltoContraste));
    EXPECT_TRUE(marcado(cm::Tamanho150));
    // Going back to the defaults and restarting shows that a default choice replaces a remembered
    // one too.
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::CoresPadrao));
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::Tamanho100));
    quelvo_test::Pump();
    Reinicia();
    EXPECT_EQ(Ambiente->Esquema, EEsquema::Padrao);
    EXPECT_EQ(Ambiente->Tamanho, 100);
}

// Remembered on, the panel used to show before the frame and end up behind it: it is the frame's
// tool window, shown above it once the frame is on screen, where the user last left it.
TEST_F(Ajustes, PainelDePassosLembradoFicaSobreOQuadroOndeFoiDeixado) {
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::MostraPassos));
    quelvo_test::Pump();
    ASSERT_NE(PainelPassos(*frame), nullptr);
    PainelPassos(*frame)->move(123, 234);
    quelvo_test::Pump();
    // Whether the frame was on screen when the panel showed.
    class CVigia : public QObject {
    public:
        // Installed on qApp, it sees the events of every object; returning false lets each one go
        // on to its target.
        bool eventFilter(QObject* alvo, QEvent* evento) override {
            if (evento->type() == QEvent::Show &&
                alvo->objectName() == QStringLiteral("PainelPassos"))
                if (auto* w = qobject_cast<QWidget*>(alvo); w != nullptr && w->parentWidget())
                    quadroVisivel.push_back(w->parentWidget()->isVisible());
            return false;
        }
        // One entry per Show of the panel: {true} means a single show with the frame visible,
        // while {false} or {true, true} would fail.
        std::vector<bool> quadroVisivel;
    } vigia;
    // Must be in place before the restart, because the panel shows itself during it.
    qApp->installEventFilter(&vigia);
    Reinicia();
    qApp->removeEventFilter(&vigia);
    EXPECT_EQ(vigia.quadroVisivel, std::vector<bool>{true}) << "shown once, after the frame";
    QWidget* painel = PainelPassos(*frame);
    ASSERT_NE(painel, nullptr);
    EXPECT_TRUE(painel->isVisible());
    QWidget* quadro = TopWidgetOf(frame->HWindow);
    EXPECT_EQ(painel->parentWidget(), quadro);
    // windowHandle is null until the widget has a native window, and the next check dereferences
    // it.
    ASSERT_NE(painel->windowHandle(), nullptr);
    // The widget parent alone does not prove stacking; the transient parent is what the window
    // system goes by to keep the panel above the frame.
    EXPECT_EQ(painel->windowHandle()->transientParent(), quadro->windowHandle())
        << "a tool window of the frame, kept above it";
    EXPECT_EQ(painel->pos(), QPoint(123, 234));
    // Switches the panel off again, so the next start does not bring it back.
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::MostraPassos));
    quelvo_test::Pump();
}
