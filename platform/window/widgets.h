// The Qt widgets behind the windows, for shell code that puts Qt widgets of its own beside them
// (the frame's status bar, a modeless table).
#pragma once

#include "user.h"

class QMainWindow;
class QMdiArea;
class QWidget;

// The outermost widget of a window, or null when it has none (yet).
QWidget* WidgetOf(HWND window);
// The main window of an MDI frame and its client area; null for another window.
QMainWindow* MainWindowOf(HWND frame);
QMdiArea* ClientAreaOf(HWND frame);
