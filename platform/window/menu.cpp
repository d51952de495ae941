// SPDX-License-Identifier: GPL-3.0-or-later

// Menus: the items as data (texts, ids, check marks) that the shell reads and changes, and on
// screen one QAction per item, made once when a frame shows the menu and updated in place, so
// an open popup stays open while its items change.
#include "window_qt.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <vector>

MenuHandle::~MenuHandle() {
    for (MenuItem& item : items)
        delete item.popup;
}

namespace {

// The item with command `id`, searched in `menu` and its popups.
MenuItem* FindByCommand(HMENU menu, UINT id) {
    if (menu == nullptr)
        return nullptr;
    for (MenuItem& item : menu->items) {
        if (item.popup != nullptr) {
            if (MenuItem* found = FindByCommand(item.popup, id))
                return found;
        } else if (!(item.flags & MF_SEPARATOR) && item.id == id) {
            return &item;
        }
    }
    return nullptr;
}

MenuItem* FindItem(HMENU menu, UINT item, UINT flags) {
    if (menu == nullptr)
        return nullptr;
    if (flags & MF_BYPOSITION)
        return item < menu->items.size() ? &menu->items[item] : nullptr;
    return FindByCommand(menu, item);
}

HMENU TopOf(HMENU menu) {
    while (menu != nullptr && menu->parent != nullptr)
        menu = menu->parent;
    return menu;
}

// The item's action follows its data.
void Show(const MenuItem& item) {
    QAction* action = item.action;
    if (action == nullptr || action->isSeparator())
        return;
    // After a tab come the item's shortcuts, "Ctrl+Shift+Z; Ctrl+Y"; they work wherever the
    // focus is in the program, except where a text field takes the keys for editing.
    const QString text = QStringFromCp1252(item.text);
    const qsizetype tab = text.indexOf(u'\t');
    // The data keeps the program's own (Portuguese) text; the screen shows it in the language
    // chosen, looked up under the context "Menu", where the texts of the menu resource are.
    const QByteArray label = (tab < 0 ? text : text.left(tab)).toUtf8();
    action->setText(QCoreApplication::translate("Menu", label.constData()));
    if (tab >= 0 && action->shortcuts().isEmpty()) {
        action->setShortcuts(QKeySequence::listFromString(text.mid(tab + 1)));
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    action->setEnabled(!(item.flags & MF_GRAYED));
    if (item.popup != nullptr)
        return;
    const bool checked = (item.flags & MF_CHECKED) != 0;
    // An item in an exclusive group keeps its place for the mark; any other shows one only
    // while checked.
    action->setCheckable(checked || action->actionGroup() != nullptr);
    action->setChecked(checked);
}

void ShowAll(HMENU menu) {
    for (const MenuItem& item : menu->items) {
        Show(item);
        if (item.popup != nullptr)
            ShowAll(item.popup);
    }
}

QAction* MakeAction(MenuItem& item, QWidget* owner, HMENU top) {
    QAction* action = nullptr;
    if (item.flags & MF_SEPARATOR) {
        action = new QAction(owner);
        action->setSeparator(true);
    } else if (item.popup != nullptr) {
        auto* popup = new QMenu(owner);
        item.popup->screen = popup;
        for (MenuItem& sub : item.popup->items)
            popup->addAction(MakeAction(sub, popup, top));
        action = popup->menuAction();
    } else {
        action = new QAction(owner);
        const UINT id = item.id;
        QObject::connect(action, &QAction::triggered, action, [top, id] {
            if (top->choose)
                top->choose(id);
            // Qt may have toggled the mark before the command ran; the data decides.
            ShowAll(top);
        });
    }
    item.action = action;
    Show(item);
    return action;
}

} // namespace

void RetranslateMenu(HMENU menu) {
    if (menu != nullptr)
        ShowAll(menu);
}

void ShowMenuBar(QMenuBar* bar, HMENU menu, std::function<void(UINT)> choose) {
    menu->choose = std::move(choose);
    for (MenuItem& item : menu->items)
        bar->addAction(MakeAction(item, bar, menu));
}

void SetWindowList(HMENU popup, std::vector<MenuItem> list) {
    auto& items = popup->items;
    std::vector<MenuItem> old;
    for (auto it = items.begin(); it != items.end();)
        if (it->windowList) {
            old.push_back(std::move(*it));
            it = items.erase(it);
        } else {
            ++it;
        }
    // The actions already on screen take the new texts; only the count changes what is there.
    for (std::size_t i = 0; i < list.size(); ++i) {
        MenuItem& item = list[i];
        item.windowList = true;
        if (i < old.size() && (old[i].flags & MF_SEPARATOR) == (item.flags & MF_SEPARATOR)) {
            item.action = old[i].action;
            old[i].action = nullptr;
            Show(item);
        } else if (popup->screen) {
            popup->screen->addAction(MakeAction(item, popup->screen, TopOf(popup)));
        }
        items.push_back(std::move(item));
    }
    for (MenuItem& gone : old)
        delete gone.action.data();
}

HMENU GetMenu(HWND window) {
    Element* e = ElementOf(window);
    return e != nullptr ? e->menu : nullptr;
}

int CheckMenuItem(HMENU menu, UINT item, UINT flags) {
    MenuItem* it = FindItem(menu, item, flags);
    if (it == nullptr)
        return -1;
    const int previous = (it->flags & MF_CHECKED) ? static_cast<int>(MF_CHECKED) : 0;
    it->flags = (it->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
    Show(*it);
    return previous;
}

int EnableMenuItem(HMENU menu, UINT id, UINT flags) {
    MenuItem* it = FindItem(menu, id, flags & MF_BYPOSITION);
    if (it == nullptr)
        return -1;
    const int previous = (it->flags & MF_GRAYED) ? static_cast<int>(MF_GRAYED) : 0;
    it->flags = (it->flags & ~MF_GRAYED) | (flags & MF_GRAYED);
    Show(*it);
    return previous;
}

void GroupMenuItems(HMENU menu, UINT first, UINT last) {
    std::vector<UINT> ids;
    for (UINT id = first; id <= last; ++id)
        ids.push_back(id);
    GroupMenuItems(menu, ids.data(), static_cast<int>(ids.size()));
}

void GroupMenuItems(HMENU menu, const UINT* ids, int count) {
    QActionGroup* group = nullptr;
    for (int i = 0; i < count; ++i) {
        MenuItem* it = FindByCommand(menu, ids[i]);
        if (it == nullptr || it->action == nullptr)
            continue;
        if (group == nullptr)
            group = new QActionGroup(it->action->parent());
        group->addAction(it->action);
        Show(*it);
    }
}

BOOL ModifyMenu(HMENU menu, UINT item, UINT flags, UINT newId, const char* text) {
    MenuItem* it = FindItem(menu, item, flags);
    if (it == nullptr || it->popup != nullptr || (it->flags & MF_SEPARATOR))
        return FALSE;
    it->id = newId;
    it->text = text != nullptr ? text : "";
    it->flags = (it->flags & MF_GRAYED) | (flags & MF_CHECKED);
    Show(*it);
    return TRUE;
}

int GetMenuItemCount(HMENU menu) {
    return menu != nullptr ? static_cast<int>(menu->items.size()) : -1;
}

// A negative position turns into one past any menu's end.
HMENU GetSubMenu(HMENU menu, int position) {
    const MenuItem* it = FindItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
    return it != nullptr ? it->popup : nullptr;
}

UINT GetMenuItemID(HMENU menu, int position) {
    const MenuItem* it = FindItem(menu, static_cast<UINT>(position), MF_BYPOSITION);
    if (it == nullptr || it->popup != nullptr)
        return static_cast<UINT>(-1);
    return (it->flags & MF_SEPARATOR) ? 0 : it->id;
}

int GetMenuString(HMENU menu, UINT item, char* text, int maxCount, UINT flags) {
    const MenuItem* it = FindItem(menu, item, flags);
    if (it == nullptr) {
        if (text != nullptr && maxCount > 0)
            text[0] = '\0';
        return 0;
    }
    if (text == nullptr || maxCount <= 0)
        return static_cast<int>(it->text.size());
    return CopyText(it->text, text, maxCount);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    const MenuItem* it = FindItem(menu, item, flags);
    if (it == nullptr)
        return static_cast<UINT>(-1);
    return it->flags & (MF_CHECKED | MF_GRAYED | MF_POPUP | MF_SEPARATOR);
}

QAction* MenuAction(HMENU menu, UINT id) {
    const MenuItem* it = FindByCommand(menu, id);
    return it != nullptr ? it->action.data() : nullptr;
}
