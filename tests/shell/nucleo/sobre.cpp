// SPDX-License-Identifier: GPL-3.0-or-later

// The About box and the program's whole run.
#include "support/dialogos.h"
#include "support/quelvo_app.h"

#include "sobre.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

using quelvo_test::Pump;
using quelvo_test::QuelvoApp;

namespace {

// The About picture, whole, shown one to one from the client area's corner.
bool ShowsThePicture(HWND window) {
    // Returns true only if every picture pixel matches. The size test comes first so that no pixel
    // is read outside the captured image. A larger client area is accepted, and whatever lies
    // beyond the picture's right and bottom edges is not compared.
    const QImage* picture = GdiBitmapImage(FiguraSobre());
    const QImage shown = quelvo_test::Image(window);
    if (shown.width() < picture->width() || shown.height() < picture->height())
        return false;
    // The mask drops the alpha byte, so 0xFF102030 and 0x00102030 count as the same colour.
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) != (picture->pixel(x, y) & 0xFFFFFF))
                return false;
    return true;
}

} // namespace

TEST_F(QuelvoApp, AboutBoxPaintsItsPictureOneToOne) {
    ASSERT_NE(FiguraSobre(), nullptr);
    HBITMAP picture = FiguraSobre();
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        // An ASSERT inside the handler returns from the lambda alone, so this flag tells the test
        // body that the handler ran to its end.
        bool checked = false;
        quelvo_test::Dialogos usuario;
        // The answer has to be queued before the menu command, because the box runs its own loop
        // and the command returns only once the box has closed.
        usuario.Responde([&](QWidget* w) {
            auto* dialogo = dynamic_cast<DialogWidget*>(w);
            ASSERT_NE(dialogo, nullptr);
            EXPECT_NE(dynamic_cast<CSobre*>(dialogo->element->owner), nullptr);
            const HWND box = dialogo->element;
            char caption[64];
            GetWindowText(box, caption, sizeof caption);
            EXPECT_STREQ(caption, "Sobre o Quelvo");
            RECT r;
            GetClientRect(box, &r);
            EXPECT_EQ(r.right, 400); // 200 x 150 dialog units: the 399 x 299 picture fits
            EXPECT_EQ(r.bottom, 300);
            // The first paint comes from the dialog's own loop.
            EXPECT_TRUE(QTest::qWaitFor([box] { return ShowsThePicture(box); }));

            // Uncovering a small part repaints the whole client area from the picture.
            HDC dc = GetDC(box);
            HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
            HBRUSH before = SelectObject(dc, red);
            Rectangle(dc, 0, 0, 400, 300);
            // The old brush goes back first, since GDI does not delete a brush that is still
            // selected into a device context.
            SelectObject(dc, before);
            DeleteObject(red);
            ReleaseDC(box, dc);
            // Red covers the whole 400 x 300 area but only a 10 x 10 square is invalidated, so the
            // comparison below fails if painting stops at that square.
            const RECT part{10, 10, 20, 20};
            InvalidateRect(box, &part, TRUE);
            UpdateWindow(box);
            EXPECT_TRUE(ShowsThePicture(box));
            checked = true;
            QTest::keyClick(w, Qt::Key_Escape);
        });
        ASSERT_TRUE(ChooseMenuItem(frame->HWindow, 250));
        Pump();
        EXPECT_TRUE(checked);
        EXPECT_EQ(FiguraSobre(), picture) << "shown again, not reloaded";
        EXPECT_EQ(frame->GetChildCount(), 1) << "the dialog object went with its window";
        ExpectOnlyPictures();
    }
}

TEST_F(QuelvoApp, AboutBoxIsModalAndClosesWithEscOrItsCloseBox) {
    for (const bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "close box");
        bool modal = false;
        // Queued before TrataSobre, which blocks until the box closes; the timer then fires inside
        // the modal loop, while the box is the active modal widget.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            modal = box->windowTitle() == QStringLiteral("Sobre o Quelvo");
            if (esc) {
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(box, &key);
            } else {
                box->close();
            }
        });
        TMessage blank;
        frame->TrataSobre(blank);
        EXPECT_TRUE(modal);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(frame->GetChildCount(), 1);
    }
    ExpectOnlyPictures();
}

TEST(WinMainRun, EndsWhenTheFrameClosesAndDeletesBothPictures) {
    const int objects = GdiLiveObjects();
    bool loaded = false;
    // Runs from within WinMain's own loop. Closing the main window is what lets WinMain return,
    // and loaded shows that both pictures existed during the run, so the null checks afterwards
    // prove a deletion.
    QTimer::singleShot(0, [&] {
        loaded = FiguraDeFundo() != nullptr && FiguraSobre() != nullptr;
        TApplication* app = GetApplicationObject();
        ASSERT_NE(app, nullptr);
        EXPECT_EQ(app->Name, "Tree Quelvo");
        TopWidgetOf(app->MainWindow->HWindow)->close();
    });
    static ModuleHandle instance{"quelvo", cm::Nomes};
    // A writable array, because a string literal does not convert to char* in C++.
    char commandLine[] = "";
    EXPECT_EQ(WinMain(&instance, nullptr, commandLine, SW_SHOWNORMAL), 0);
    EXPECT_TRUE(loaded);
    EXPECT_EQ(FiguraDeFundo(), nullptr);
    EXPECT_EQ(FiguraSobre(), nullptr);
    EXPECT_EQ(GetApplicationObject(), nullptr);
    EXPECT_EQ(GdiLiveObjects(), objects);
    EXPECT_EQ(GdiLiveSurfaces(), 0);
}
