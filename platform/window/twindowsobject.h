// SPDX-License-Identifier: GPL-3.0-or-later

// The window object: the C++ object behind every window, dialog and control, with its screen
// element, its parent and its child objects, and a dispatch table that binds window messages
// and command ids to handlers. Also the module that makes windows and runs dialogs.
#pragma once

#include "command_name.h"
#include "user.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

// The program's module: its instance handle for loading resources, and the names its resources
// use for command ids.
struct ModuleHandle {
    const char* name = "";
    std::span<const CommandName> commands = {};
};

class TWindowsObject;
class TDialog;

// A message as a handler receives it. For mouse messages the low word of LParam is x and the
// high word y, in client pixels; WM_SIZE carries the new client width and height the same way.
struct TMessage {
    UINT Message = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LONG Result = 0;

    WORD LoLParam() const { return static_cast<WORD>(LParam & 0xFFFF); }
    WORD HiLParam() const { return static_cast<WORD>(LParam >> 16); }
};

class TModule {
public:
    TModule(const char* name, HINSTANCE instance, const char* cmdLine);
    virtual ~TModule() = default;
    TModule(const TModule&) = delete;
    TModule& operator=(const TModule&) = delete;

    // Creates the screen element of `window`; returns it, or null (having deleted the object)
    // when the element cannot be made.
    TWindowsObject* MakeWindow(TWindowsObject* window);
    // Runs `dialog` modally, deletes it and returns its result (IDOK, IDCANCEL).
    int ExecDialog(TWindowsObject* dialog);

    std::string Name;
    HINSTANCE hInstance;
    std::string lpCmdLine;
    int Status = 0;
};

// The module windows use when none was given: the application once there is one.
TModule* DefaultModule();

// Called by ForEach with each child object and the caller's pointer.
using TActionFunc = void (*)(void* child, void* param);

class TWindowsObject {
public:
    using Handler = std::function<void(TMessage&)>;

    explicit TWindowsObject(TWindowsObject* AParent, TModule* AModule = nullptr);
    // Deletes the child objects, then destroys the screen element.
    virtual ~TWindowsObject();
    TWindowsObject(const TWindowsObject&) = delete;
    TWindowsObject& operator=(const TWindowsObject&) = delete;

    // Makes the screen element (and those of the children marked for automatic creation);
    // false when it cannot.
    virtual BOOL Create() = 0;
    // Called once the element exists: creates the elements of the children marked for
    // automatic creation, in creation order.
    virtual void SetupWindow();
    virtual BOOL CanClose() { return TRUE; }
    // Closing as the user asks it: when CanClose agrees, the window goes away; a child window
    // deletes its object, the main window ends the application's loop.
    virtual void CloseWindow();
    // Destroys the screen element and keeps the object.
    virtual void Destroy();
    // Painting of the client area between BeginPaint and EndPaint; nothing by default.
    virtual void Paint(HDC /*DC*/, PAINTSTRUCT& /*ps*/) {}

    void SetCaption(const char* ATitle);
    TModule* GetModule() { return Module != nullptr ? Module : DefaultModule(); }
    // Calls `action` with every child object, in creation order.
    void ForEach(TActionFunc action, void* param);
    // Marks this object so that its element is created with its parent's.
    void EnableAutoCreate() { autoCreate_ = true; }
    bool IsAutoCreate() const { return autoCreate_; }
    const std::vector<TWindowsObject*>& ChildList() const { return children_; }

    // Binds a window message (WM_...) or a command (CM_FIRST + n) to a handler; replaces an
    // earlier binding of the same id.
    void RespondTo(UINT id, Handler handler) { table_[id] = std::move(handler); }
    template <class T>
    void RespondTo(UINT id, void (T::*member)(TMessage&)) {
        T* self = static_cast<T*>(this);
        RespondTo(id, [self, member](TMessage& msg) { (self->*member)(msg); });
    }
    // Runs this object's handler for `id` as if the message or command had arrived; false
    // when it has none.
    bool DispatchAMessage(UINT id, TMessage& msg);
    // A command chosen by the user: this object's handler, else its parent's, and so on up.
    bool RouteCommand(UINT commandId);

    HWND HWindow = nullptr;
    TWindowsObject* Parent;
    std::string Title; // Windows-1252

protected:
    // Deletes the child objects, newest first.
    void DestroyChildren();

    TModule* Module;

private:
    std::vector<TWindowsObject*> children_;
    std::map<UINT, Handler> table_;
    bool autoCreate_ = false;
};
