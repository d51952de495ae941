// The message box: what a test's answerer sees of it, and a real modal run closed by its button.
#include "messagebox.h"
#include "twindow.h"
#include "window_qt.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Checks the message box twice: through an answerer that inspects the TMessageBox and replies for
// the user, and through a real modal run whose OK button a timer clicks. The fixture drops the
// answerer after each test and drains the event queue, expecting no modal widget to remain. Pump
// runs ten rounds, so events posted by one round's handlers can still be delivered in a later one.
void Pump() {
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

class WindowMessageBox : public ::testing::Test {
protected:
    // The answerer refers to locals of a test body that has already ended, so it is cleared before
    // Pump runs further events.
    void TearDown() override {
        SetDialogAnswerer({});
        Pump();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
};

TEST_F(WindowMessageBox, TheAnswererSeesTextCaptionTypeAndTheOwnersObject) {
    auto owner = std::make_unique<TWindow>(nullptr, "dono");
    if (DefaultModule()->MakeWindow(owner.get()) == nullptr) {
        owner.release(); // MakeWindow deleted it
        FAIL() << "no window";
    }
    const std::string texto = Cp1252FromUtf8("Não foi possível salvar o arquivo \"a.txt\".");
    int vistos = 0;
    SetDialogAnswerer([&](TDialog& d) {
        ++vistos;
        auto* caixa = dynamic_cast<TMessageBox*>(&d);
        EXPECT_NE(caixa, nullptr);
        // A plain return, because ASSERT macros need a function returning void and this lambda
        // must give an answer.
        if (caixa == nullptr)
            return IDCANCEL;
        EXPECT_EQ(caixa->Text, texto);
        EXPECT_EQ(caixa->Title, Cp1252FromUtf8("Atenção"));
        EXPECT_EQ(caixa->Type, MB_OK | MB_ICONEXCLAMATION);
        // A child of the owner's object while it is shown, so a box raised while a window is
        // being made still finds the frame above it.
        EXPECT_EQ(caixa->Parent, owner.get());
        return IDCANCEL;
    });
    EXPECT_EQ(MessageBox(owner->HWindow, texto.c_str(), Cp1252FromUtf8("Atenção").c_str(),
                         MB_OK | MB_ICONEXCLAMATION),
              IDOK)
        << "a box with only OK answers OK however it was closed";
    EXPECT_EQ(vistos, 1);
    EXPECT_TRUE(owner->ChildList().empty()) << "the box is gone afterwards";
}

TEST_F(WindowMessageBox, RunsModallyWithTheTextAndClosesWithItsOkButton) {
    bool visto = false;
    // Queued before ExecDialog, which blocks until the box closes; the zero timer then fires
    // inside the modal loop.
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        visto = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Grau Mínimo"));
        // Controls are found by object name, which is their numeric id written in decimal.
        auto* texto = w->findChild<QLabel*>(QString::number(ID_MESSAGETEXT));
        ASSERT_NE(texto, nullptr);
        EXPECT_EQ(texto->text(), QStringLiteral("O grau mínimo deve estar entre 2 e 20."));
        auto* ok = w->findChild<QPushButton*>(QString::number(IDOK));
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), QStringLiteral("&OK"));
        ok->click();
    });
    const int r = DefaultModule()->ExecDialog(
        new TMessageBox(nullptr, Cp1252FromUtf8("O grau mínimo deve estar entre 2 e 20.").c_str(),
                        Cp1252FromUtf8("Grau Mínimo").c_str(), MB_OK | MB_ICONEXCLAMATION));
    EXPECT_TRUE(visto);
    EXPECT_EQ(r, IDOK);
}

} // namespace
