#include "tmdiframe.h"

#include "window_qt.h"

#include <QLayout>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <algorithm>

namespace {

TWindow* OwnerOf(QMdiSubWindow* sub) {
    auto* child = dynamic_cast<ChildFrameWidget*>(sub);
    return child != nullptr ? dynamic_cast<TWindow*>(child->element->owner) : nullptr;
}

void BuildMenu(QMenu* target, QMenuBar* bar, HMENU menu, TMDIFrame* frame) {
    for (const MenuItem& item : menu->items) {
        if (item.flags & MF_SEPARATOR) {
            if (target != nullptr)
                target->addSeparator();
            continue;
        }
        const QString text = QStringFromCp1252(item.text);
        if (item.popup != nullptr) {
            QMenu* sub = target != nullptr ? target->addMenu(text) : bar->addMenu(text);
            BuildMenu(sub, nullptr, item.popup, frame);
            continue;
        }
        QAction* action = target != nullptr ? target->addAction(text) : bar->addAction(text);
        if (item.flags & MF_CHECKED) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        const UINT id = item.id;
        QObject::connect(action, &QAction::triggered, action,
                         [frame, id] { frame->MenuCommand(id); });
        action->setData(static_cast<uint>(id));
    }
}

QAction* FindAction(const QList<QAction*>& actions, UINT id) {
    for (QAction* a : actions) {
        if (a->menu() != nullptr) {
            if (QAction* found = FindAction(a->menu()->actions(), id))
                return found;
        } else if (!a->isSeparator() && a->data().isValid() && a->data().toUInt() == id) {
            return a;
        }
    }
    return nullptr;
}

} // namespace

void SyncMenuBar(HWND frameWindow) {
    Element* e = ElementOf(frameWindow);
    if (e == nullptr)
        return;
    e->menuQueued = false;
    auto* widget = qobject_cast<QMainWindow*>(e->top.data());
    auto* frame = dynamic_cast<TMDIFrame*>(e->owner);
    if (widget == nullptr || frame == nullptr || e->menu == nullptr)
        return;
    QMenuBar* bar = widget->menuBar();
    // The popups are children of the bar that clearing leaves behind.
    const auto popups = bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
    bar->clear();
    for (QMenu* popup : popups)
        popup->deleteLater();
    BuildMenu(nullptr, bar, e->menu, frame);
}

bool ChooseMenuItem(HWND frameWindow, UINT id) {
    Element* e = ElementOf(frameWindow);
    auto* widget = e != nullptr ? qobject_cast<QMainWindow*>(e->top.data()) : nullptr;
    if (widget == nullptr)
        return false;
    if (e->menuQueued)
        SyncMenuBar(frameWindow);
    QAction* action = FindAction(widget->menuBar()->actions(), id);
    if (action == nullptr)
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
    e->top = widget;
    widget->setWindowTitle(QStringFromCp1252(Title));
    auto* area = new QMdiArea(widget);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    widget->setCentralWidget(area);
    e->mdiArea = area;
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
    if (Menu != nullptr) {
        Menu->changed = [e] {
            if (e->menuQueued)
                return;
            e->menuQueued = true;
            // Later, never inside the action that is being triggered.
            QTimer::singleShot(0, e->top.data(), [e] {
                if (e->menuQueued)
                    SyncMenuBar(e);
            });
        };
        SyncMenuBar(e);
    }

    if (Attr.X != CW_USEDEFAULT)
        widget->move(Attr.X, Attr.Y);
    if (Attr.W != CW_USEDEFAULT)
        widget->resize(std::max(Attr.W, 1), std::max(Attr.H, 1));
    else
        widget->resize(640, 480);
    // Lay the frame out now so that windows placed in its client area find it in place.
    widget->ensurePolished();
    if (QLayout* layout = widget->layout())
        layout->activate();

    SetupWindow();
    if (Attr.Style & WS_VISIBLE)
        widget->show();
    return TRUE;
}

void TMDIFrame::SetupWindow() {
    TWindow::SetupWindow();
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
    Element* e = ElementOf(child->HWindow);
    QMdiArea* area = MdiAreaOf(HWindow);
    if (e != nullptr && area != nullptr)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(e->top.data())) {
            area->setActiveSubWindow(sub);
            QObject::connect(sub, &QWidget::windowTitleChanged, sub,
                             [this] { RefreshWindowList(); });
        }
    // The new child is the active one, whether or not the frame is on screen yet.
    ActiveChild = child;
    RefreshWindowList();
    if (e != nullptr)
        SetFocus(child->HWindow);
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
    if (Menu == nullptr || ChildMenuPos < 0 || ChildMenuPos >= GetMenuItemCount(Menu))
        return;
    HMENU popup = GetSubMenu(Menu, ChildMenuPos);
    if (popup == nullptr)
        return;
    auto& items = popup->items;
    items.erase(
        std::remove_if(items.begin(), items.end(), [](const MenuItem& i) { return i.windowList; }),
        items.end());
    QMdiArea* area = MdiAreaOf(HWindow);
    const auto subs =
        area != nullptr ? area->subWindowList(QMdiArea::CreationOrder) : QList<QMdiSubWindow*>();
    std::vector<TWindow*> children;
    for (QMdiSubWindow* sub : subs)
        if (TWindow* child = OwnerOf(sub))
            children.push_back(child);
    if (!children.empty()) {
        MenuItem separator;
        separator.flags = MF_SEPARATOR;
        separator.windowList = true;
        items.push_back(separator);
        for (std::size_t i = 0; i < children.size(); ++i) {
            MenuItem item;
            item.id = IDM_FIRSTCHILD + static_cast<UINT>(i);
            item.text = "&" + std::to_string(i + 1) + " " + children[i]->Title;
            if (Element* e = ElementOf(children[i]->HWindow))
                item.text = "&" + std::to_string(i + 1) + " " + Cp1252FromQString(e->Text());
            item.flags = children[i] == ActiveChild ? MF_CHECKED : 0;
            item.windowList = true;
            items.push_back(item);
        }
    }
    if (Menu->changed)
        Menu->changed();
}

void TMDIFrame::TileChildren() {
    if (QMdiArea* area = MdiAreaOf(HWindow))
        area->tileSubWindows();
}

void TMDIFrame::CascadeChildren() {
    if (QMdiArea* area = MdiAreaOf(HWindow))
        area->cascadeSubWindows();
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
        if (dynamic_cast<TWindow*>(child) != nullptr && ElementOf(child->HWindow) != nullptr &&
            qobject_cast<QMdiSubWindow*>(ElementOf(child->HWindow)->top.data()) != nullptr)
            child->CloseWindow();
}
