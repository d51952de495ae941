// SPDX-License-Identifier: GPL-3.0-or-later

#include "twindowsobject.h"

#include "layer_hooks.h"
#include "window_qt.h"

#include <QCoreApplication>

#include <algorithm>

// ---- Module -----------------------------------------------------------------------------------

TModule::TModule(const char* name, HINSTANCE instance, const char* cmdLine)
    : Name(name != nullptr ? name : ""), hInstance(instance),
      lpCmdLine(cmdLine != nullptr ? cmdLine : "") {}

// Asks for the application on every call, so a window made without a module moves from the shared
// one to the application as soon as that exists.
TModule* DefaultModule() {
    if (TModule* app = ApplicationModule())
        return app;
    // Windows made without an application (tests of single windows) share this one.
    static ModuleHandle handle{"quelvo"};
    static TModule module("quelvo", &handle, "");
    return &module;
}

TWindowsObject* TModule::MakeWindow(TWindowsObject* window) {
    if (window == nullptr)
        return nullptr;
    // Deleting the object also takes it out of its parent's list, so after a null result the
    // caller's own pointer must not be used.
    if (window->Create() == FALSE) {
        delete window;
        return nullptr;
    }
    return window;
}

int TModule::ExecDialog(TWindowsObject* object) {
    return ExecuteAsDialog(object);
}

// ---- Window object ----------------------------------------------------------------------------

TWindowsObject::TWindowsObject(TWindowsObject* AParent, TModule* AModule)
    : Parent(AParent), Module(AModule) {
    if (Parent != nullptr)
        Parent->children_.push_back(this);
}

TWindowsObject::~TWindowsObject() {
    DestroyChildren();
    // In a destructor this reaches only this class's Destroy, so a class with its own override
    // calls it from its own destructor, as TWindow does. The call here then finds HWindow null and
    // does nothing.
    Destroy();
    if (Parent != nullptr) {
        auto& siblings = Parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    ForgetMainWindow(this);
}

void TWindowsObject::DestroyChildren() {
    // Each child takes itself out of the list.
    while (!children_.empty())
        delete children_.back();
}

void TWindowsObject::SetupWindow() {
    // A copy, since a child's Create may add siblings and so move the list; those added meanwhile
    // are not visited.
    const std::vector<TWindowsObject*> children = children_;
    for (TWindowsObject* child : children)
        if (child->IsAutoCreate() && child->HWindow == nullptr)
            child->Create();
}

void TWindowsObject::CloseWindow() {
    if (CanClose() == FALSE)
        return;
    if (IsMainWindow(this)) {
        // The main window ends the loop; the application deletes it afterwards.
        QCoreApplication::exit(0);
        return;
    }
    // Nothing may touch the object after this, in an override or in the caller.
    delete this;
}

void TWindowsObject::Destroy() {
    if (HWindow == nullptr)
        return;
    Element* e = ElementOf(HWindow);
    // Both links are cut before the element is deleted: a nested Destroy returns at once, and a
    // signal sent while the widgets go finds no owner.
    HWindow = nullptr;
    if (e != nullptr) {
        e->owner = nullptr;
        delete e;
    }
}

void TWindowsObject::SetCaption(const char* ATitle) {
    Title = ATitle != nullptr ? ATitle : "";
    if (HWindow != nullptr)
        SetWindowText(HWindow, Title.c_str());
}

void TWindowsObject::ForEach(TActionFunc action, void* param) {
    // A copy: the action may close children.
    const std::vector<TWindowsObject*> children = children_;
    for (TWindowsObject* child : children)
        action(child, param);
}

bool TWindowsObject::DispatchAMessage(UINT id, TMessage& msg) {
    const auto it = table_.find(id);
    if (it == table_.end())
        return false;
    // A copy: the handler may rebind itself or delete this object.
    const Handler handler = it->second;
    handler(msg);
    return true;
}

bool TWindowsObject::RouteCommand(UINT commandId) {
    TMessage msg;
    msg.Message = WM_COMMAND;
    msg.WParam = static_cast<WPARAM>(commandId);
    // The parent is read only when no handler ran, so a handler may delete its own object. Command
    // 24339 chosen in a child is looked up there as CM_FIRST + 24339, then in its frame; the first
    // object that has a binding ends the search.
    for (TWindowsObject* o = this; o != nullptr; o = o->Parent)
        if (o->DispatchAMessage(CM_FIRST + commandId, msg))
            return true;
    return false;
}
