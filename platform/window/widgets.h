// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt widgets behind the windows, for shell code that puts Qt widgets or objects of its own
// beside them (the frame's status bar, a modeless table, the step player's panel, the undo
// stacks, dialogs built in code) and for the tests, which type and click on them as a user
// would.
#pragma once

#include "user.h"

#include <functional>

class QMainWindow;
class QPlainTextEdit;
class QWidget;

// The main window of an MDI frame; null for another window.
QMainWindow* MainWindowOf(HWND frame);
// The outermost widget of a window (frame, MDI child frame, dialog, edit control).
QWidget* TopWidgetOf(HWND window);
// The client area's widget: the surface, or the edit control itself.
QWidget* ClientWidgetOf(HWND window);
QPlainTextEdit* EditWidgetOf(HWND window);
// `told` runs when the edit control's length limit refuses a typed character or line end
// (leftOut 0) or leaves out pieces of a paste (leftOut: how many); limit is the control's.
void WhenEditOverflows(HWND edit, std::function<void(int leftOut, int limit)> told);
