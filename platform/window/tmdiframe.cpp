// SPDX-License-Identifier: GPL-3.0-or-later

#include "tmdiframe.h"

#include "layer_hooks.h"

#include "window_qt.h"

#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStyle>

#include <algorithm>

namespace {

TWindow* OwnerOf(QMdiSubWindow* sub) {
    auto* child = dynamic_cast<ChildFrameWidget*>(sub);
    return child != nullptr ? dynamic_cast<TWindow*>(child->element->owner) : nullptr;
}

} // namespace

bool ChooseMenuItem(HWND frameWindow, UINT id) {
    QAction* action = MenuAction(GetMenu(frameWindow), id);
    if (action == nullptr || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

TMDIFrame::TMDIFrame(const char* ATitle, const char* menuName, TModule* AModule)
    : TWindow(nullptr, ATitle, AModule), menuName_(menuName != nullptr ? menuName : "") {
    Attr.Style = WS_OVERLAPPEDWINDOW;
    RespondTo(CM_FIRST + CM_TILECHILDREN, &TMDIFrame::CMTileChildren);
    RespondTo(CM_FIRST + CM_CASCADECHILDREN, &TMDIFrame::CMCascadeChildren);
    RespondTo(CM_FIRST + CM_ARRANGEICONS, &TMDIFrame::CMArrangeIcons);
    RespondTo(CM_FIRST + CM_CLOSECHILDREN, &TMDIFrame::CMCloseChildren);
    RespondTo(CM_FIRST + CM_CREATECHILD, &TMDIFrame::CMCreateChild);
}

TMDIFrame::~TMDIFrame() {
    DestroyChildren();
    Destroy();
    delete Menu;
    Menu = nullptr;
}

BOOL TMDIFrame::Create() {
    if (HWindow != nullptr)
        return TRUE;
    auto* e = new Element(this);
    HWindow = e;
    GetWindowClass(e->windowClass);
    e->windowClass.lpszClassName = GetClassName();
    auto* widget = new FrameWidget(e);
    e->widgets.top = widget;
    e->SetText(QStringFromCp1252(Title));
    auto* area = new QMdiArea(widget);
    // No scroll bars on the area: shown as needed, they and the minimised windows' row at the
    // bottom can push each other in and out for ever (a maximised window minimised among many,
    // found by the monkey test), and the program stops answering. A window out of sight comes
    // back with Lado a Lado or Em Cascata.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget->setCentralWidget(area);
    e->widgets.mdiArea = area;
    QObject::connect(area, &QMdiArea::subWindowActivated, area, [this](QMdiSubWindow* sub) {
        // Losing the keyboard to another top-level window deactivates nothing here: the
        // active child stays active while the frame is not.
        if (TWindow* child = OwnerOf(sub)) {
            ActiveChild = child;
            RefreshWindowList();
        }
    });

    if (Menu == nullptr && !menuName_.empty())
        Menu = LoadMenu(GetModule()->hInstance, menuName_.c_str());
    e->menu = Menu;
    if (Menu != nullptr)
        ShowMenuBar(widget->menuBar(), Menu, [this](UINT id) { MenuCommand(id); });

    // F1 opens the help wherever the keyboard is: a tree window, the entry field, the frame.
    // A menu item that names F1 as its shortcut does it; two shortcuts of one key would take
    // each other's place and neither would run.
    bool menuHasF1 = false;
    for (const QAction* action : widget->menuBar()->findChildren<QAction*>())
        menuHasF1 = menuHasF1 || action->shortcuts().contains(QKeySequence(Qt::Key_F1));
    if (!menuHasF1) {
        auto* help = new QShortcut(QKeySequence(Qt::Key_F1), widget);
        help->setContext(Qt::ApplicationShortcut);
        QObject::connect(help, &QShortcut::activated, widget,
                         [this] { WinHelp(HWindow, "", HELP_INDEX, 0); });
    }

    if (Attr.X != CW_USEDEFAULT)
        widget->move(Attr.X, Attr.Y);
    widget->resize(Attr.W != CW_USEDEFAULT ? QSize(std::max(Attr.W, 1), std::max(Attr.H, 1))
                                           : QSize(640, 480));
    // A frame asked to cover the screen is maximised: the window manager then fits its
    // decorations and panels in, which no size given beforehand can know.
    if (Attr.X == 0 && Attr.Y == 0 && Attr.W == GetSystemMetrics(SM_CXSCREEN) &&
        Attr.H == GetSystemMetrics(SM_CYSCREEN))
        widget->setWindowState(widget->windowState() | Qt::WindowMaximized);
    // Lay the frame out now so that windows placed in its client area find it in place.
    widget->ensurePolished();
    if (QLayout* layout = widget->layout())
        layout->activate();

    SetupWindow();
    if (Attr.Style & WS_VISIBLE)
        widget->show();
    return TRUE;
}

TWindowsObject* TMDIFrame::CreateChild() {
    return GetModule()->MakeWindow(new TWindow(this, ""));
}

void TMDIFrame::MenuCommand(UINT id) {
    if (id >= IDM_FIRSTCHILD && Menu != nullptr && ChildMenuPos < GetMenuItemCount(Menu)) {
        QMdiArea* area = MdiAreaOf(HWindow);
        const auto subs = area != nullptr ? area->subWindowList(QMdiArea::CreationOrder)
                                          : QList<QMdiSubWindow*>();
        const UINT index = id - IDM_FIRSTCHILD;
        if (index < static_cast<UINT>(subs.size())) {
            area->setActiveSubWindow(subs[static_cast<int>(index)]);
            if (TWindow* child = OwnerOf(subs[static_cast<int>(index)]))
                ActiveChild = child;
            RefreshWindowList();
            return;
        }
    }
    TWindowsObject* target = ActiveChild != nullptr ? static_cast<TWindowsObject*>(ActiveChild)
                                                    : static_cast<TWindowsObject*>(this);
    target->RouteCommand(id);
}

void TMDIFrame::ChildCreated(TWindow* child) {
    if (QMdiArea* area = MdiAreaOf(HWindow))
        if (auto* sub = qobject_cast<QMdiSubWindow*>(TopWidgetOf(child->HWindow))) {
            area->setActiveSubWindow(sub);
            QObject::connect(sub, &QWidget::windowTitleChanged, sub,
                             [this] { RefreshWindowList(); });
        }
    // The new child is the active one, whether or not the frame is on screen yet.
    ActiveChild = child;
    RefreshWindowList();
    SetFocus(child->HWindow); // nothing for a child without a window
}

void TMDIFrame::ChildGone() {
    QMdiArea* area = MdiAreaOf(HWindow);
    if (ActiveChild == nullptr && area != nullptr) {
        const auto history = area->subWindowList(QMdiArea::ActivationHistoryOrder);
        for (auto it = history.rbegin(); it != history.rend(); ++it)
            if (TWindow* child = OwnerOf(*it)) {
                ActiveChild = child;
                area->setActiveSubWindow(*it);
                break;
            }
    }
    RefreshWindowList();
}

void TMDIFrame::RefreshWindowList() {
    if (WindowMenuPos != ChildMenuPos)
        FillWindowList(WindowMenuPos);
    if (FillWindowList(ChildMenuPos))
        UpdateMenus();
}

bool TMDIFrame::FillWindowList(int position) {
    if (Menu == nullptr || position < 0 || position >= GetMenuItemCount(Menu))
        return false;
    HMENU popup = GetSubMenu(Menu, position);
    if (popup == nullptr)
        return false;
    QMdiArea* area = MdiAreaOf(HWindow);
    const auto subs = area != nullptr ? area->subWindowList(QMdiArea::CreationOrder)
                                      : QList<QMdiSubWindow*>();
    std::vector<MenuItem> list;
    for (QMdiSubWindow* sub : subs) {
        TWindow* child = OwnerOf(sub);
        if (child == nullptr)
            continue;
        if (list.empty()) {
            MenuItem separator;
            separator.flags = MF_SEPARATOR;
            list.push_back(separator);
        }
        MenuItem item;
        item.id = IDM_FIRSTCHILD + static_cast<UINT>(list.size() - 1);
        item.text = "&";
        item.text += std::to_string(list.size());
        item.text += ' ';
        item.text += Cp1252FromQString(ElementOf(child->HWindow) != nullptr
                                           ? ElementOf(child->HWindow)->Text()
                                           : sub->windowTitle());
        item.flags = child == ActiveChild ? MF_CHECKED : 0;
        list.push_back(std::move(item));
    }
    SetWindowList(popup, std::move(list));
    return true;
}

void TMDIFrame::TileChildren() {
    if (QMdiArea* area = MdiAreaOf(HWindow))
        area->tileSubWindows();
}

void TMDIFrame::CascadeChildren() {
    // Qt's cascade leaves each window at its smallest size; the desktop's convention is each as
    // large as the area allows after the offsets, in window-list order, the active one in
    // front.
    QMdiArea* area = MdiAreaOf(HWindow);
    if (area == nullptr)
        return;
    QList<QMdiSubWindow*> subs;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder))
        if (!sub->isMinimized() && !sub->isHidden())
            subs.push_back(sub);
    if (subs.isEmpty())
        return;
    QMdiSubWindow* active = area->activeSubWindow();
    const QSize room = area->viewport()->size();
    const int step = std::max(
        subs.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, subs.front()), 16);
    // Past half the area the offsets start again from the corner, so no window gets small.
    const int fit = std::max(1, std::min(room.width(), room.height()) / 2 / step + 1);
    const int rows = std::min(static_cast<int>(subs.size()), fit);
    const QSize size(std::max(room.width() - step * (rows - 1), 1),
                     std::max(room.height() - step * (rows - 1), 1));
    for (int i = 0; i < subs.size(); ++i) {
        QMdiSubWindow* sub = subs[i];
        if (sub->isMaximized())
            sub->showNormal();
        const int offset = step * (i % rows);
        sub->setGeometry(offset, offset, size.width(), size.height());
        sub->raise();
    }
    if (active != nullptr) {
        active->raise();
        area->setActiveSubWindow(active);
    }
}

void TMDIFrame::ArrangeIcons() {
    // Minimised children in a row along the bottom of the client area.
    QMdiArea* area = MdiAreaOf(HWindow);
    if (area == nullptr)
        return;
    int x = 0;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
        if (!sub->isMinimized())
            continue;
        const QSize s = sub->size();
        sub->move(x, area->viewport()->height() - s.height());
        x += s.width();
    }
}

void TMDIFrame::CloseChildren() {
    for (TWindowsObject* child : std::vector<TWindowsObject*>(ChildList()))
        if (dynamic_cast<TWindow*>(child) != nullptr &&
            qobject_cast<QMdiSubWindow*>(TopWidgetOf(child->HWindow)) != nullptr)
            child->CloseWindow();
}

bool IsMdiFrame(const TWindowsObject* parent) {
    return dynamic_cast<const TMDIFrame*>(parent) != nullptr;
}

QMdiArea* FrameAreaOf(TWindowsObject* parent) {
    auto* frame = dynamic_cast<TMDIFrame*>(parent);
    return frame != nullptr ? MdiAreaOf(frame->HWindow) : nullptr;
}

void TellFrameChildCreated(TWindowsObject* parent, TWindow* child) {
    if (auto* frame = dynamic_cast<TMDIFrame*>(parent))
        frame->ChildCreated(child);
}

void TellFrameChildGoing(TWindowsObject* parent, const TWindow* child) {
    if (auto* frame = dynamic_cast<TMDIFrame*>(parent);
        frame != nullptr && frame->ActiveChild == child)
        frame->ActiveChild = nullptr;
}

void TellFrameChildGone(TWindowsObject* parent) {
    if (auto* frame = dynamic_cast<TMDIFrame*>(parent))
        frame->ChildGone();
}
