// Menus as data: the frame's menu bar on screen is rebuilt from it after every change.
#include "window_qt.h"

#include <algorithm>
#include <cstring>

MenuHandle::~MenuHandle() {
    for (MenuItem& item : items)
        delete item.popup;
}

namespace {

// The item with command `id`, searched in `menu` and its popups.
MenuItem* FindByCommand(HMENU menu, UINT id, HMENU* owner = nullptr) {
    if (menu == nullptr)
        return nullptr;
    for (MenuItem& item : menu->items) {
        if (item.popup != nullptr) {
            if (MenuItem* found = FindByCommand(item.popup, id, owner))
                return found;
        } else if (!(item.flags & MF_SEPARATOR) && item.id == id) {
            if (owner != nullptr)
                *owner = menu;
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

// The top menu of `menu`'s tree is the one that tells the screen.
void Changed(HMENU menu) {
    while (menu != nullptr && menu->parent != nullptr)
        menu = menu->parent;
    if (menu != nullptr && menu->changed)
        menu->changed();
}

} // namespace

HMENU GetMenu(HWND window) {
    Element* e = ElementOf(window);
    return e != nullptr ? e->menu : nullptr;
}

int CheckMenuItem(HMENU menu, UINT item, UINT flags) {
    MenuItem* it = FindItem(menu, item, flags);
    if (it == nullptr)
        return -1;
    const int previous = (it->flags & MF_CHECKED) ? static_cast<int>(MF_CHECKED) : 0;
    if (flags & MF_CHECKED)
        it->flags |= MF_CHECKED;
    else
        it->flags &= ~MF_CHECKED;
    Changed(menu);
    return previous;
}

BOOL ModifyMenu(HMENU menu, UINT item, UINT flags, UINT newId, const char* text) {
    MenuItem* it = FindItem(menu, item, flags);
    if (it == nullptr || it->popup != nullptr)
        return FALSE;
    it->id = newId;
    it->text = text != nullptr ? text : "";
    it->flags = (flags & MF_CHECKED) | (flags & MF_SEPARATOR);
    Changed(menu);
    return TRUE;
}

int GetMenuItemCount(HMENU menu) {
    return menu != nullptr ? static_cast<int>(menu->items.size()) : -1;
}

HMENU GetSubMenu(HMENU menu, int position) {
    if (menu == nullptr || position < 0 || position >= static_cast<int>(menu->items.size()))
        return nullptr;
    return menu->items[static_cast<std::size_t>(position)].popup;
}

UINT GetMenuItemID(HMENU menu, int position) {
    if (menu == nullptr || position < 0 || position >= static_cast<int>(menu->items.size()))
        return static_cast<UINT>(-1);
    const MenuItem& item = menu->items[static_cast<std::size_t>(position)];
    if (item.popup != nullptr)
        return static_cast<UINT>(-1);
    return (item.flags & MF_SEPARATOR) ? 0 : item.id;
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
    const int n = std::min(static_cast<int>(it->text.size()), maxCount - 1);
    std::memcpy(text, it->text.data(), static_cast<std::size_t>(n));
    text[n] = '\0';
    return n;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
    const MenuItem* it = FindItem(menu, item, flags);
    if (it == nullptr)
        return static_cast<UINT>(-1);
    return it->flags & (MF_CHECKED | MF_POPUP | MF_SEPARATOR);
}
