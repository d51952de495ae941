// For the parts of the shell that are made of Qt widgets of their own (the step player's
// panel): the widgets behind a window, without the rest of the layer's Qt side.
#pragma once

#include "gdi.h"

class QWidget;

// The outermost widget of a window (frame, MDI child frame, dialog), and its client area's
// widget; null for a window that does not exist.
QWidget* TopWidgetOf(HWND window);
QWidget* ClientWidgetOf(HWND window);
