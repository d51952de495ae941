// SPDX-License-Identifier: GPL-3.0-or-later

// Backing images and the paint cycle: what InvalidateRect, BeginPaint, GetDC and resizing do
// to a window's pixels.
#include "twindow.h"
#include "window_qt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Pixels are read straight from a window's backing image, so the tests see what painting left
// there without looking at the screen. Painted supplies a known blue block and records its paints,
// update rectangles and sizes. The usual pattern is to create the window, pump, flood it with
// another colour through GetDC, trigger something, pump again, and see which pixels survived.
// Further tests drive the scroller through its bars, the wheel and the keys. The fixture compares
// counts of live GDI objects and surfaces around each test.
void Pump() {
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

COLORREF Pixel(HWND w, int x, int y) {
    const QRgb p = ElementOf(w)->paint.image.pixel(x, y);
    // QRgb and COLORREF order their colour bytes differently, so the value is rebuilt channel by
    // channel.
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

void Fill(HDC dc, int l, int t, int r, int b, COLORREF c) {
    HBRUSH brush = CreateSolidBrush(c);
    // Rectangle outlines with the current pen; one of the same colour keeps the edge from showing
    // in a pixel check.
    HPEN pen = CreatePen(PS_SOLID, 1, c);
    HBRUSH oldBrush = SelectObject(dc, brush);
    HPEN oldPen = SelectObject(dc, pen);
    Rectangle(dc, l, t, r, b);
    // The old brush and pen go back before the new ones are deleted, because a GDI object must not
    // be deleted while it is selected.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

// A top-level window whose Paint draws a blue block at (100, 10) in drawing coordinates and
// counts its paints and sizes.
class Painted : public TWindow {
public:
    explicit Painted(UINT classStyle = 0) : TWindow(nullptr, "painted"), classStyle_(classStyle) {
        Attr.W = 300;
        Attr.H = 200;
        Attr.Style = WS_VISIBLE;
        RespondTo(WM_SIZE, [this](TMessage& msg) {
            sizes.push_back({msg.LoLParam(), msg.HiLParam()});
            // The size is recorded first and then passed on, so the window's ordinary size
            // handling still takes place.
            WMSize(msg);
        });
    }
    void GetWindowClass(WNDCLASS& wc) override {
        TWindow::GetWindowClass(wc);
        // Set after the base call, which could otherwise overwrite it. The assignment replaces the
        // whole style, so a default Painted has class style 0.
        wc.style = classStyle_;
    }
    void Paint(HDC dc, PAINTSTRUCT& ps) override {
        ++paints;
        lastPaint = ps.rcPaint;
        Fill(dc, 100, 10, 120, 30, RGB(0, 0, 255));
    }
    int paints = 0;
    RECT lastPaint{};
    std::vector<std::pair<int, int>> sizes;

private:
    UINT classStyle_;
};

class WindowPaint : public ::testing::Test {
protected:
    void SetUp() override {
        // The counts are a baseline rather than zero, as objects made earlier may still be alive.
        objects_ = GdiLiveObjects();
        surfaces_ = GdiLiveSurfaces();
    }
    void TearDown() override {
        // Test bodies have ended and their local windows are destroyed; pumping lets any deferred
        // release happen before the counts are compared.
        Pump();
        EXPECT_EQ(GdiLiveObjects(), objects_);
        EXPECT_EQ(GdiLiveSurfaces(), surfaces_);
    }
    int objects_ = 0;
    int surfaces_ = 0;
};

} // namespace

TEST_F(WindowPaint, InvalidatedPartIsPaintedLaterAndEraseFillsWhiteFirst) {
    Painted w;
    ASSERT_TRUE(w.Create());
    Pump();
    // The number of first paints isn't fixed, so the later checks count from a saved value.
    ASSERT_GE(w.paints, 1);
    EXPECT_EQ(Pixel(w.HWindow, 105, 15), RGB(0, 0, 255));

    HDC dc = GetDC(w.HWindow);
    // The red covers the blue block as well, so blue seen there later proves that Paint ran again.
    Fill(dc, 0, 0, 300, 200, RGB(255, 0, 0));
    ReleaseDC(w.HWindow, dc);
    // A surface from GetDC shows at once, no paint needed.
    EXPECT_EQ(Pixel(w.HWindow, 5, 5), RGB(255, 0, 0));

    const int before = w.paints;
    InvalidateRect(w.HWindow, nullptr, FALSE);
    EXPECT_EQ(w.paints, before) << "deferred";
    // Paints at once, without the event loop, which is why no Pump is needed before the count.
    UpdateWindow(w.HWindow);
    EXPECT_EQ(w.paints, before + 1);
    // Without erase, what Paint does not cover keeps its pixels.
    EXPECT_EQ(Pixel(w.HWindow, 5, 5), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(w.HWindow, 105, 15), RGB(0, 0, 255));

    const RECT part{0, 0, 50, 50};
    InvalidateRect(w.HWindow, &part, TRUE);
    Pump();
    EXPECT_EQ(w.paints, before + 2);
    // The update rectangle is limited to the invalidated part, not widened to the client area.
    EXPECT_EQ(w.lastPaint.right, 50);
    EXPECT_EQ(w.lastPaint.bottom, 50);
    EXPECT_EQ(Pixel(w.HWindow, 5, 5), RGB(255, 255, 255)) << "erased with the class background";
    EXPECT_EQ(Pixel(w.HWindow, 60, 60), RGB(255, 0, 0)) << "outside the erased part";
}

TEST_F(WindowPaint, SeveralInvalidationsMakeOnePaint) {
    Painted w;
    ASSERT_TRUE(w.Create());
    Pump();
    const int before = w.paints;
    // Only the third of the five calls asks for an erase; all of them must still merge into one
    // paint.
    for (int i = 0; i < 5; ++i)
        InvalidateRect(w.HWindow, nullptr, i == 2);
    Pump();
    EXPECT_EQ(w.paints, before + 1);
}

TEST_F(WindowPaint, ResizeKeepsWhatOverlapsAndSendsTheNewSize) {
    Painted w;
    ASSERT_TRUE(w.Create());
    Pump();
    HDC dc = GetDC(w.HWindow);
    Fill(dc, 0, 0, 300, 200, RGB(0, 255, 0));
    ReleaseDC(w.HWindow, dc);
    const int before = w.paints;
    // MoveWindow sizes the outer frame: the client area is what the frame leaves inside.
    const QSize frame = TopWidgetOf(w.HWindow)->frameGeometry().size() - QSize(300, 200);
    // Adding the frame's share to 400 x 250 makes the client area come out at exactly that size.
    MoveWindow(w.HWindow, 0, 0, 400 + frame.width(), 250 + frame.height(), TRUE);
    Pump();
    RECT r;
    GetClientRect(w.HWindow, &r);
    EXPECT_EQ(r.right, 400);
    EXPECT_EQ(r.bottom, 250);
    ASSERT_FALSE(w.sizes.empty());
    EXPECT_EQ(w.sizes.back(), std::make_pair(400, 250));
    EXPECT_EQ(w.paints, before + 1);
    // Kept where old and new overlap; the new strip erased white.
    EXPECT_EQ(Pixel(w.HWindow, 5, 5), RGB(0, 255, 0));
    // The old area ended at x = 300 and y = 200, so these two points lie in the new right and
    // bottom strips.
    EXPECT_EQ(Pixel(w.HWindow, 350, 5), RGB(255, 255, 255));
    EXPECT_EQ(Pixel(w.HWindow, 5, 240), RGB(255, 255, 255));
}

TEST_F(WindowPaint, ClassThatRedrawsOnResizeErasesEverything) {
    Painted w(CS_HREDRAW | CS_VREDRAW);
    ASSERT_TRUE(w.Create());
    Pump();
    HDC dc = GetDC(w.HWindow);
    Fill(dc, 0, 0, 300, 200, RGB(0, 255, 0));
    ReleaseDC(w.HWindow, dc);
    const QSize frame = TopWidgetOf(w.HWindow)->frameGeometry().size() - QSize(300, 200);
    // The window grows by just 10 pixels in width, yet (5, 5), well inside the old area, must lose
    // its green.
    MoveWindow(w.HWindow, 0, 0, 310 + frame.width(), 200 + frame.height(), TRUE);
    Pump();
    EXPECT_EQ(Pixel(w.HWindow, 5, 5), RGB(255, 255, 255));
    // The block is blue again because Paint runs after the erase.
    EXPECT_EQ(Pixel(w.HWindow, 105, 15), RGB(0, 0, 255));
}

TEST_F(WindowPaint, PaintDrawsInScrolledCoordinatesAndGetDcDoesNot) {
    Painted w;
    w.Attr.Style |= WS_HSCROLL | WS_VSCROLL;
    w.Scroller = new TScroller(&w, 20, 20, 10, 10);
    ASSERT_TRUE(w.Create());
    Pump();
    // Two units of 20 pixels shift the drawing by 40: the block from 100 to 120 appears from 60 to
    // 80, so x = 65 hits it and x = 105 no longer does.
    w.Scroller->ScrollTo(2, 0);
    Pump();
    // The block at x = 100 of the drawing shows 40 pixels further left.
    EXPECT_EQ(Pixel(w.HWindow, 65, 15), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(w.HWindow, 105, 15), RGB(255, 255, 255)) << "repainted with erase";
    HDC dc = GetDC(w.HWindow);
    // Only the context passed to Paint is shifted; one from GetDC keeps its origin at the corner
    // of the client area.
    EXPECT_EQ(GetViewportOrg(dc).x, 0);
    ReleaseDC(w.HWindow, dc);
}

TEST_F(WindowPaint, ScrollBarsFollowTheScrollerAndHideWithoutRange) {
    Painted w;
    w.Attr.Style |= WS_HSCROLL | WS_VSCROLL;
    // No horizontal range and 20 units vertically, so only the vertical bar should appear.
    w.Scroller = new TScroller(&w, 20, 20, 0, 20);
    ASSERT_TRUE(w.Create());
    Pump();
    Element* e = ElementOf(w.HWindow);
    ASSERT_TRUE(e->widgets.scrollArea);
    QScrollBar* hbar = e->widgets.scrollArea->horizontalScrollBar();
    QScrollBar* vbar = e->widgets.scrollArea->verticalScrollBar();
    // Bars may be shown or hidden a little later through the event loop, so the test waits for the
    // state instead of reading it once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hbar->isVisible() && vbar->isVisible(); }));
    EXPECT_EQ(vbar->maximum(), 20);
    w.Scroller->SetRange(30, 20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return hbar->isVisible(); }));
    EXPECT_EQ(hbar->maximum(), 30);
    // The link works the other way too: moving the bar sets the scroller's position, and the other
    // axis stays put.
    vbar->setValue(4);
    EXPECT_EQ(w.Scroller->YPos, 4);
    EXPECT_EQ(w.Scroller->XPos, 0);
    // A negative range hides the bar just as zero does.
    w.Scroller->SetRange(-5, 20);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hbar->isVisible(); }));
}

// The wheel, Shift+wheel, a horizontal wheel and the keys move the scroller by its units.
TEST_F(WindowPaint, WheelAndKeysScrollTheView) {
    Painted w;
    w.Attr.Style |= WS_HSCROLL | WS_VSCROLL;
    w.Scroller = new TScroller(&w, 20, 20, 50, 40);
    ASSERT_TRUE(w.Create());
    Pump();
    QWidget* surface = ClientWidgetOf(w.HWindow);
    // The number of lines per wheel notch is a setting of the application, so the expected
    // positions are built from it.
    const int lines = QApplication::wheelScrollLines();
    auto wheel = [surface](QPoint delta, Qt::KeyboardModifiers mods) {
        const QPointF at(10, 10);
        // The pixel delta is left empty and only the angle delta is given, where 120 is one notch.
        // A negative y scrolls down, a positive x scrolls left.
        QWheelEvent event(at, surface->mapToGlobal(at), QPoint(), delta, Qt::NoButton, mods,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(surface, &event);
    };
    // x and y are the scroller's position after the step, counted from the start of the test. Each
    // step begins where the one before ended, so their order can't change without new numbers.
    struct Passo {
        const char* nome;
        std::function<void()> faz;
        long x, y;
    };
    const Passo passos[] = {
        {"wheel down",
         [&] {
             wheel({0, -120}, Qt::NoModifier);
         },
         0, lines},
        {"shift+wheel",
         [&] {
             wheel({0, -120}, Qt::ShiftModifier);
         },
         lines, lines},
        {"horizontal wheel",
         [&] {
             wheel({120, 0}, Qt::NoModifier);
         },
         0, lines},
        {"down arrow", [&] { QTest::keyClick(surface, Qt::Key_Down); }, 0, lines + 1},
        {"right arrow", [&] { QTest::keyClick(surface, Qt::Key_Right); }, 1, lines + 1},
        {"page down", [&] { QTest::keyClick(surface, Qt::Key_PageDown); }, 1,
         lines + 1 + surface->height() / 20},
        {"end", [&] { QTest::keyClick(surface, Qt::Key_End); }, 50,
         lines + 1 + surface->height() / 20},
        {"ctrl+end", [&] { QTest::keyClick(surface, Qt::Key_End, Qt::ControlModifier); }, 50, 40},
        {"home", [&] { QTest::keyClick(surface, Qt::Key_Home); }, 0, 40},
        {"ctrl+home", [&] { QTest::keyClick(surface, Qt::Key_Home, Qt::ControlModifier); }, 0, 0},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.nome);
        p.faz();
        EXPECT_EQ(w.Scroller->XPos, p.x);
        EXPECT_EQ(w.Scroller->YPos, p.y);
    }
}

TEST_F(WindowPaint, DestroyedWindowRefusesServices) {
    auto* w = new Painted;
    ASSERT_TRUE(w->Create());
    // The handle is copied first, since the object that holds it is about to be deleted.
    HWND h = w->HWindow;
    EXPECT_TRUE(IsWindow(h));
    delete w;
    EXPECT_FALSE(IsWindow(h));
    // Calls with the stale handle must report failure, just as IsWindow no longer recognises it.
    EXPECT_FALSE(InvalidateRect(h, nullptr, TRUE));
    RECT r;
    EXPECT_FALSE(GetClientRect(h, &r));
}
