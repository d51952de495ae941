// The Qt widgets behind the windows, for shell code that puts Qt widgets or objects of its own
// beside them (the frame's status bar, a modeless table, the undo stacks, dialogs built in
// code) and for the tests, which type and click on them as a user would.
#pragma once

#include "user.h"

class QMainWindow;
class QMdiArea;
class QPlainTextEdit;
class QWidget;

// The outermost widget of a window, or null when it has none (yet).
QWidget* WidgetOf(HWND window);
// The main window of an MDI frame and its client area; null for another window.
QMainWindow* MainWindowOf(HWND frame);
QMdiArea* ClientAreaOf(HWND frame);

// The outermost widget of a window (frame, MDI child frame, dialog, edit control).
QWidget* TopWidgetOf(HWND window);
// The client area's widget: the surface, or the edit control itself.
QWidget* ClientWidgetOf(HWND window);
QPlainTextEdit* EditWidgetOf(HWND window);
