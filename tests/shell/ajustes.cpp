// Choices remembered across runs: the first start behaves as always, a later one as the user
// left things.
#include "support/quelvo_app.h"

using quelvo_test::QuelvoApp;

namespace {

// Checks that the background choice, the step display and the speed survive a restart inside one
// process. Each test changes a setting through the menu or slider, calls Reinicia and reads it
// back from the new windows. Reinicia replaces the inherited app, frame and ferramentas, so
// pointers taken from the earlier run must not be followed afterwards.
class Ajustes : public QuelvoApp {
protected:
    // Ends the program and starts it again, keeping what it remembered.
    void Reinicia() {
        app->ShutDown();
        // Without this, the assignment below would build the new program before destroying the old
        // one.
        app.reset();
        ApagaFiguras(); // the pictures are loaded again by the new start
        quelvo_test::Pump();
        // Static because the program receives its address and goes on running after Reinicia
        // returns.
        static ModuleHandle instance{"quelvo", cm::Nomes};
        app = std::make_unique<TMyApp>("Tree Quelvo", &instance, nullptr, "", SW_SHOWNORMAL);
        app->InitInstance();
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
    // The item names what choosing it would do, so it reads "Ativa" while the background is off.
    EXPECT_EQ(TextoDoItem(cm::Timbrado), "Ativa Arvores Timbradas");
    ASSERT_TRUE(ChooseMenuItem(frame->HWindow, cm::Timbrado));
    quelvo_test::Pump();
    Reinicia();
    EXPECT_EQ(frame->Timbrado, 1);
    EXPECT_EQ(TextoDoItem(cm::Timbrado), "Desativa Arvores Timbradas");
}
