// SPDX-License-Identifier: GPL-3.0-or-later

// Window-manager services the shell calls directly: messages, styles, menus, window text,
// screen metrics, painting and the help window. Free of Qt, like the drawing surface.
//
// Every window paints into a backing image that the screen shows. InvalidateRect only records
// what needs painting; the paint runs later from the event loop, or at once through
// UpdateWindow. A surface from GetDC draws onto the backing image and shows at once.
#pragma once

#include "gdi.h"

#include <cstdint>

using WPARAM = WORD;
using LPARAM = DWORD;

// ---- Messages ---------------------------------------------------------------------------------

constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;

// A command n reaches the dispatch tables as CM_FIRST + n.
constexpr UINT CM_FIRST = 0xA000;

// Built-in commands of the MDI frame.
constexpr UINT CM_ARRANGEICONS = 24335;
constexpr UINT CM_TILECHILDREN = 24336;
constexpr UINT CM_CASCADECHILDREN = 24337;
constexpr UINT CM_CLOSECHILDREN = 24338;
constexpr UINT CM_CREATECHILD = 24339;
// Items of the list of open MDI children count up from here.
constexpr UINT IDM_FIRSTCHILD = 3841;

constexpr WORD VK_RETURN = 0x0D;
constexpr WORD VK_ESCAPE = 0x1B;
constexpr WORD VK_F1 = 0x70;

// ---- Styles -----------------------------------------------------------------------------------

constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_OVERLAPPEDWINDOW = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME |
                                      WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_WANTRETURN = 0x1000;
constexpr DWORD SS_ICON = 0x0003;

constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;

constexpr int CW_USEDEFAULT = -32768;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// ---- Painting ---------------------------------------------------------------------------------

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE; // the background still needs erasing (never: BeginPaint erases)
    RECT rcPaint{};      // the part of the client area to paint
};

// What a window class gives its windows: the class style and the colour that erasing fills.
struct WNDCLASS {
    UINT style = 0;
    COLORREF background = RGB(255, 255, 255);
    const char* lpszClassName = "";
};

// Starts the paint of what was invalidated: erases it with the class background when an
// invalidation asked for it, and returns a surface on the backing image.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
void EndPaint(HWND window, const PAINTSTRUCT* paint);
// Records `rect` (the whole client area when null) for the next paint; `erase` asks that the
// class background be filled first. What a paint without erase leaves uncovered keeps the
// pixels it had.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
// Runs the window's pending paint at once.
void UpdateWindow(HWND window);
BOOL GetClientRect(HWND window, RECT* rect);
// Places a window (outer frame) in its parent's client area, or on the screen.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
BOOL IsWindow(HWND window);
HWND SetFocus(HWND window);

// How a window is shown (SW_SHOWNORMAL, SW_SHOWMINIMIZED or SW_SHOWMAXIMIZED) and the place of
// its outer frame when shown normally, as MoveWindow takes it: a minimised or maximised window
// keeps the place it had, and goes back to it when restored.
struct WINDOWPLACEMENT {
    UINT showCmd = SW_SHOWNORMAL;
    RECT rcNormalPosition{};
};
BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement);
// Places the window at rcNormalPosition, then shows it as showCmd says.
BOOL SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement);

// ---- Window text ------------------------------------------------------------------------------

// Text in Windows-1252; a character the set cannot hold becomes '?'. An edit control's line
// ends read as "\r\n". Returns the length copied, at most maxCount - 1, and terminates.
int GetWindowText(HWND window, char* text, int maxCount);
int GetWindowTextLength(HWND window);
void SetWindowText(HWND window, const char* text);

// ---- Metrics ----------------------------------------------------------------------------------

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
int GetSystemMetrics(int index);

// ---- Menus ------------------------------------------------------------------------------------

struct MenuHandle;
using HMENU = MenuHandle*;

constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;

// The menu bar of a window; null when it has none.
HMENU GetMenu(HWND window);
// The menu named `name` of the program's resources, to be given to a frame.
HMENU LoadMenu(HINSTANCE instance, const char* name);
// Returns the previous check state (MF_CHECKED or MF_UNCHECKED), or -1 when there is no such
// item. By command, the search goes into the popups.
int CheckMenuItem(HMENU menu, UINT item, UINT flags);
// Gives an item (by command or by position) a new id and text.
BOOL ModifyMenu(HMENU menu, UINT item, UINT flags, UINT newId, const char* text);
int GetMenuItemCount(HMENU menu);
HMENU GetSubMenu(HMENU menu, int position);
// The id of the item at `position`; -1 for a popup, 0 for a separator.
UINT GetMenuItemID(HMENU menu, int position);
// Turns an item (searched into the popups) on (MF_ENABLED) or off (MF_GRAYED); returns the
// previous state, or -1 when there is no such item.
int EnableMenuItem(HMENU menu, UINT id, UINT flags);
// Makes the items with ids first..last one exclusive group: choosing one checks it and clears
// the others on screen at once.
void GroupMenuItems(HMENU menu, UINT first, UINT last);
// The same for the `count` items with the ids at `ids`, wherever they are.
void GroupMenuItems(HMENU menu, const UINT* ids, int count);
// The item's text in Windows-1252; returns its length.
int GetMenuString(HMENU menu, UINT item, char* text, int maxCount, UINT flags);
// MF_CHECKED, MF_GRAYED, MF_POPUP, MF_SEPARATOR bits of the item; -1 when there is none.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);

// ---- Help -------------------------------------------------------------------------------------

constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_QUIT = 0x0002;
// Opens the program's help document at its index in a help window of the program (HELP_QUIT
// closes it). The document is the program's own; `file` names it as the caller knows it.
BOOL WinHelp(HWND window, const char* file, UINT command, DWORD data);
// The help's pages in `language` ("en": resources/help/en/), the Portuguese ones where that
// folder has no such page ("" or "pt": the Portuguese ones); an open help window follows.
void SetHelpLanguage(const std::string& language);
// Qt's own texts (the buttons of its dialogs, the file dialog) in Portuguese (from Qt's
// translation, where it is installed), or in Qt's English.
void UseQtPortugueseTexts(bool portuguese);
