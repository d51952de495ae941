// SPDX-License-Identifier: GPL-3.0-or-later

// The MDI frame: a main window with a menu whose client area holds the MDI children, keeps
// track of the active one and lists them in a popup of its menu.
#pragma once

#include "twindow.h"

#include <string>

class TMDIFrame : public TWindow {
public:
    // `menuName` names a menu of the program's resources.
    TMDIFrame(const char* ATitle, const char* menuName, TModule* AModule = nullptr);
    ~TMDIFrame() override;

    BOOL Create() override;
    // Command 24339 ("new child"): by default makes a plain window as a new child.
    virtual TWindowsObject* CreateChild();

    // A menu item chosen: the window list activates a child; any other command goes to the
    // active child first and then up through its parents, or to the frame when none is active.
    // A frame of the program may take some commands itself first.
    virtual void MenuCommand(UINT id);
    // Told by the layer when an MDI child has been made or has gone.
    void ChildCreated(TWindow* child);
    void ChildGone();
    // Called whenever the children or the active one change: the one place that turns menu
    // items on and off. Nothing by default.
    virtual void UpdateMenus() {}

    void TileChildren();
    void CascadeChildren();
    void ArrangeIcons();
    void CloseChildren();

    // The active MDI child; null when there is none.
    TWindow* ActiveChild = nullptr;
    // Position of the popup to which the list of open children is appended.
    int ChildMenuPos = 0;
    // A second popup that ends with the same list, the same checks (-1: none).
    int WindowMenuPos = -1;
    HMENU Menu = nullptr;

private:
    void RefreshWindowList();
    // False when the menu has no popup at that position.
    bool FillWindowList(int position);

    std::string menuName_;
    void CMTileChildren(TMessage&) { TileChildren(); }
    void CMCascadeChildren(TMessage&) { CascadeChildren(); }
    void CMArrangeIcons(TMessage&) { ArrangeIcons(); }
    void CMCloseChildren(TMessage&) { CloseChildren(); }
    void CMCreateChild(TMessage&) { CreateChild(); }
};
