// SPDX-License-Identifier: GPL-3.0-or-later

#include "barra_estado.h"

#include "window_qt.h"

#include <QStatusBar>

void MostraMensagemEstado(HWND frame, const std::string& texto) {
    QMainWindow* widget = MainWindowOf(frame);
    if (widget == nullptr)
        return;
    // Clearing needs no bar: statusBar() would make one.
    if (texto.empty()) {
        // Direct children only, so that the bar of some nested widget is not taken for the frame's
        // own.
        if (auto* bar = widget->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
            bar->clearMessage();
        return;
    }
    // Without a timeout the message stays until another replaces it.
    widget->statusBar()->showMessage(QStringFromCp1252(texto));
}

std::string MensagemEstado(HWND frame) {
    QMainWindow* widget = MainWindowOf(frame);
    // Looked up instead of asked of statusBar(), so that reading the message does not create the
    // bar.
    auto* bar = widget != nullptr
                    ? widget->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly)
                    : nullptr;
    return bar != nullptr ? Cp1252FromQString(bar->currentMessage()) : std::string();
}
