// SPDX-License-Identifier: GPL-3.0-or-later

#include "twindow.h"

#include "layer_hooks.h"

#include "window_qt.h"

#include <QGridLayout>
#include <QMdiArea>

#include <algorithm>

namespace {

// Copies one axis of the scroller to its bar, in scroll units rather than pixels. The range goes
// in first because Qt clips a value to the range in force: going from range 10 to range 50 with
// position 40, the bar would otherwise stop at 10.
void SyncScrollBar(QScrollBar* bar, long min, long range, long pos, int page) {
    // A range from 0 to zero or less offers no scrolling: the bar goes away, as on the
    // platform. A minimum below 0 reaches what lies left of (or above) the origin.
    min = std::min(min, 0L);
    bar->setRange(static_cast<int>(min), static_cast<int>(std::max(range, 0L)));
    bar->setValue(static_cast<int>(pos));
    bar->setPageStep(std::max(page, 1));
}

} // namespace

TWindow::TWindow(TWindowsObject* AParent, const char* ATitle, TModule* AModule)
    : TWindowsObject(AParent, AModule) {
    Title = ATitle != nullptr ? ATitle : "";
    RespondTo(WM_SIZE, &TWindow::WMSize);
    RespondTo(WM_PAINT, &TWindow::WMPaint);
}

TWindow::~TWindow() {
    // Both calls stand here although the base destructor repeats them: by then a virtual call no
    // longer reaches TWindow::Destroy, and an MDI frame would not hear that its child has gone.
    // The scroller is deleted last, after the element whose scroll bars call it.
    DestroyChildren();
    Destroy();
    delete Scroller;
}

void TWindow::GetWindowClass(WNDCLASS& AWndClass) {
    AWndClass.style = 0;
    AWndClass.background = RGB(255, 255, 255);
}

const char* TWindow::GetClassName() {
    return "TWindow";
}

// Builds the widgets from the outside in: an MDI subwindow, a child widget or a top-level one,
// then a grid with the scroll area, whose viewport is the painted surface. A second call finds
// HWindow set and changes nothing.
BOOL TWindow::Create() {
    if (HWindow != nullptr)
        return TRUE;
    auto* e = new Element(this);
    HWindow = e;
    GetWindowClass(e->windowClass);
    e->windowClass.lpszClassName = GetClassName();

    QMdiArea* area = FrameAreaOf(Parent);
    QWidget* host = nullptr;
    ChildFrameWidget* sub = nullptr;
    if (area != nullptr) {
        sub = new ChildFrameWidget(e);
        host = new QWidget;
        sub->setWidget(host);
        // Closing the subwindow must not make Qt delete it: it stays in the area until Destroy
        // takes it out.
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
    } else if (QWidget* parentClient = ParentClientWidget(this);
               parentClient != nullptr && (Attr.Style & WS_CHILD)) {
        host = new QWidget(parentClient);
    } else {
        host = new TopWidget(e);
    }
    e->widgets.top = sub != nullptr ? static_cast<QWidget*>(sub) : host;

    auto* grid = new QGridLayout(host);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new ScrollHost(e, host);
    e->widgets.scrollArea = scroll;
    e->widgets.surface = new SurfaceWidget(e, nullptr);
    scroll->setViewport(e->widgets.surface);
    scroll->setHorizontalScrollBarPolicy((Attr.Style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                                   : Qt::ScrollBarAlwaysOff);
    // The vertical bar stays, greyed while there is nothing below: a drawing that grows
    // deeper must not change the client width it is laid out in.
    scroll->setVerticalScrollBarPolicy((Attr.Style & WS_VSCROLL) ? Qt::ScrollBarAlwaysOn
                                                                 : Qt::ScrollBarAlwaysOff);
    grid->addWidget(scroll, 0, 0);
    host->setFocusProxy(e->widgets.surface);
    for (QScrollBar* bar : {scroll->horizontalScrollBar(), scroll->verticalScrollBar()})
        QObject::connect(bar, &QScrollBar::valueChanged, bar, [this, e, scroll](int) {
            // Destroy clears the owner before it deletes the element, and ScrollerChanged sets
            // syncing while it moves the bars itself; without that check its setValue would call
            // back into the scroller.
            if (e->owner == nullptr || Scroller == nullptr || scroll->syncing)
                return;
            Scroller->ScrollTo(scroll->horizontalScrollBar()->value(),
                               scroll->verticalScrollBar()->value());
        });
    e->SetText(QStringFromCp1252(Title));

    if (sub != nullptr) {
        const QSize size = area->size();
        // Counted before this window joins the area. X alone decides whether Y takes its default
        // too, and W does the same for H. In an area of 800 by 600 that already has two children,
        // the new one gets 600 by 450 at 48, 48; with eight there, the offset is 0 again.
        const int count = static_cast<int>(area->subWindowList().size());
        const int w = Attr.W != CW_USEDEFAULT ? Attr.W : std::max(size.width() * 3 / 4, 200);
        const int h = Attr.W != CW_USEDEFAULT ? Attr.H : std::max(size.height() * 3 / 4, 150);
        const int step = 24 * (count % 8);
        const int x = Attr.X != CW_USEDEFAULT ? Attr.X : step;
        const int y = Attr.X != CW_USEDEFAULT ? Attr.Y : step;
        area->addSubWindow(sub);
        sub->setGeometry(x, y, w, h);
    } else {
        if (Attr.X != CW_USEDEFAULT)
            e->widgets.top->move(Attr.X, Attr.Y);
        if (Attr.W != CW_USEDEFAULT)
            e->widgets.top->resize(std::max(Attr.W, 1), std::max(Attr.H, 1));
    }

    SetupWindow();
    // Comes after SetupWindow so that a scroller made in an override of it reaches the bars before
    // the window is shown.
    if (Scroller != nullptr)
        ScrollerChanged(*Scroller);
    if (sub != nullptr) {
        sub->show();
        TellFrameChildCreated(Parent, this);
    } else if (Attr.Style & WS_VISIBLE) {
        e->widgets.top->show();
    }
    return TRUE;
}

void TWindow::Destroy() {
    Element* e = ElementOf(HWindow);
    if (!IsMdiFrame(Parent) || e == nullptr) {
        TWindowsObject::Destroy();
        return;
    }
    // The order matters: the frame first forgets this child as the active one, then the subwindow
    // leaves the area, and only then does ChildGone look for a successor, which it does just when
    // ActiveChild is null. By that time this window is no longer among the candidates.
    TellFrameChildGoing(Parent, this);
    if (QMdiArea* area = FrameAreaOf(Parent))
        if (auto* sub = qobject_cast<QMdiSubWindow*>(e->widgets.top.data()))
            area->removeSubWindow(sub);
    TWindowsObject::Destroy();
    TellFrameChildGone(Parent);
}

void TWindow::WMSize(TMessage& /*Msg*/) {
    if (Scroller != nullptr)
        ScrollerChanged(*Scroller);
}

void TWindow::WMPaint(TMessage& /*Msg*/) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(HWindow, &ps);
    if (dc == nullptr)
        return;
    if (Scroller != nullptr)
        Scroller->BeginView(dc);
    Paint(dc, ps);
    if (Scroller != nullptr)
        Scroller->EndView(dc);
    EndPaint(HWindow, &ps);
}

void TWindow::ScrollerChanged(TScroller& scroller) {
    Element* e = ElementOf(HWindow);
    if (e == nullptr)
        return;
    const QSize client = e->widgets.ClientSize();
    if (e->widgets.scrollArea) {
        // The bars show and hide themselves as their ranges change; what they say while they
        // follow the scroller is no news for it.
        e->widgets.scrollArea->syncing = true;
        // A page is the number of whole units that fit in the client area: a width of 640 with an
        // XUnit of 8 gives 80. A unit of zero or less gives 1 instead of a division by zero.
        SyncScrollBar(e->widgets.scrollArea->horizontalScrollBar(), scroller.XMin, scroller.XRange,
                      scroller.XPos, scroller.XUnit > 0 ? client.width() / scroller.XUnit : 1);
        SyncScrollBar(e->widgets.scrollArea->verticalScrollBar(), scroller.YMin, scroller.YRange,
                      scroller.YPos, scroller.YUnit > 0 ? client.height() / scroller.YUnit : 1);
        e->widgets.scrollArea->syncing = false;
    }
    // A call that leaves the position as it was, as WMSize often makes, asks for no repaint here.
    if (scroller.XPos != e->paint.shownXPos || scroller.YPos != e->paint.shownYPos) {
        // The picture moved: paint it anew at the new origin.
        e->paint.shownXPos = scroller.XPos;
        e->paint.shownYPos = scroller.YPos;
        e->paint.Invalidate(nullptr, true);
    }
}
