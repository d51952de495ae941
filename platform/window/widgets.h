// The Qt widgets behind windows, for the parts of the shell that are Qt widgets or Qt objects
// themselves (the undo stacks, dialogs built in code) and for the tests, which type and click
// on them as a user would.
#pragma once

#include "user.h"

class QPlainTextEdit;
class QWidget;

// The outermost widget of a window (frame, MDI child frame, dialog, edit control).
QWidget* TopWidgetOf(HWND window);
// The client area's widget: the surface, or the edit control itself.
QWidget* ClientWidgetOf(HWND window);
QPlainTextEdit* EditWidgetOf(HWND window);
