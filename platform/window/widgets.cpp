/*
 * Finds the Qt widgets behind a window handle by forwarding to TopWidgetOf and MdiAreaOf.
 */
#include "widgets.h"

#include "window_qt.h"

#include <QMainWindow>
#include <QMdiArea>

QWidget* WidgetOf(HWND window) {
    return TopWidgetOf(window);
}

QMainWindow* MainWindowOf(HWND frame) {
    return qobject_cast<QMainWindow*>(TopWidgetOf(frame));
}

QMdiArea* ClientAreaOf(HWND frame) {
    return MdiAreaOf(frame);
}
