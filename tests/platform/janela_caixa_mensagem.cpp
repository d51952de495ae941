// SPDX-License-Identifier: GPL-3.0-or-later

// The message box: Qt's box with the caption, the text, the icon and the one button "&OK" the
// program asked for, owned by the window it was shown for, answered as a user would.
#include "support/dialogos.h"

#include "messagebox.h"
#include "twindow.h"
#include "window_qt.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using quelvo_test::Dialogos;

// Two tests run the modal box by two routes: through MessageBox with an owner window, and through
// a TMessageBox handed to ExecDialog. A reply is registered with a Dialogos object before the
// blocking call starts, and it inspects and dismisses the box while that call is still running.
// The results are therefore checked in two places: the look of the box inside the reply, the
// returned code after the call. TearDown then checks that no modal widget stayed active.
class WindowMessageBox : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(QApplication::activeModalWidget(), nullptr); }
};

struct CasoIcone {
    const char* nome;
    UINT tipo;
    QMessageBox::Icon icone;
};

const CasoIcone CasosIcone[] = {
    {"none", MB_OK, QMessageBox::NoIcon},
    {"exclamation", MB_OK | MB_ICONEXCLAMATION, QMessageBox::Warning},
    {"hand", MB_OK | MB_ICONHAND, QMessageBox::Critical},
    {"question", MB_OK | MB_ICONQUESTION, QMessageBox::Question},
    {"information", MB_OK | MB_ICONINFORMATION, QMessageBox::Information},
};

TEST_F(WindowMessageBox, ShowsCaptionTextAndIconOverItsOwnerAndAnswersOk) {
    auto owner = std::make_unique<TWindow>(nullptr, "dono");
    if (DefaultModule()->MakeWindow(owner.get()) == nullptr) {
        // Releasing has to come before FAIL, which returns from the test: the unique_ptr would
        // otherwise delete the object a second time.
        owner.release(); // MakeWindow deleted it
        FAIL() << "no window";
    }
    // The call takes Windows-1252 bytes while Qt reports Unicode, so the accented text also checks
    // the conversion on the way in.
    const std::string texto = Cp1252FromUtf8("Não foi possível salvar o arquivo \"a.txt\".");
    for (const CasoIcone& caso : CasosIcone) {
        SCOPED_TRACE(caso.nome);
        Dialogos usuario;
        // Expectations inside the reply count only if it runs; this flag, tested after the call,
        // catches a box that was not shown.
        bool visto = false;
        usuario.Responde([&](QWidget* w) {
            visto = true;
            auto* caixa = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(caixa, nullptr);
            EXPECT_EQ(caixa->windowTitle(), QStringLiteral("Atenção"));
            EXPECT_EQ(caixa->text(),
                      QStringLiteral("Não foi possível salvar o arquivo \"a.txt\"."));
            EXPECT_EQ(caixa->icon(), caso.icone);
            EXPECT_EQ(caixa->parentWidget(), TopWidgetOf(owner->HWindow));
            EXPECT_EQ(quelvo_test::Botoes(caixa), QStringList{QStringLiteral("&OK")});
            quelvo_test::Ok(caixa);
        });
        EXPECT_EQ(
            MessageBox(owner->HWindow, texto.c_str(), Cp1252FromUtf8("Atenção").c_str(), caso.tipo),
            IDOK);
        EXPECT_TRUE(visto);
        EXPECT_TRUE(owner->ChildList().empty()) << "the box is gone afterwards";
    }
}

TEST_F(WindowMessageBox, EscClosesItAndTheAnswerIsStillOk) {
    Dialogos usuario;
    // The key goes to the box itself and no button is clicked, so the OK answer has to come from
    // the closing.
    usuario.Responde([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    const int r = DefaultModule()->ExecDialog(
        new TMessageBox(nullptr, Cp1252FromUtf8("O grau mínimo deve estar entre 2 e 20.").c_str(),
                        Cp1252FromUtf8("Grau Mínimo").c_str(), MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(r, IDOK) << "a box with only OK answers OK however it was closed";
}

} // namespace
