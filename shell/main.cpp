// SPDX-License-Identifier: GPL-3.0-or-later

// The executable: the command line's modes without windows, else the Qt application object and
// the program's own entry point.
#include "comandos.h"
#include "instala.h"
#include "linha_comando.h"
#include "programa.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// Without a display Qt would abort with a page of plugin diagnostics; one line says it all.
[[noreturn]] void NoDisplay() {
    std::fputs("quelvo: não há tela disponível (defina DISPLAY ou WAYLAND_DISPLAY, ou abra o "
               "programa numa sessão gráfica)\n",
               stderr);
    std::_Exit(1);
}

// Until the platform is up, what Qt says is the platform plugin's own chatter.
void StartupMessages(QtMsgType type, const QMessageLogContext& /*context*/,
                     const QString& /*text*/) {
    if (type == QtFatalMsg)
        NoDisplay();
}

// For the start-up benchmark (QUELVO_SAIR_APOS_PRIMEIRA_PINTURA=1): ends the program once the
// first tree window, an MDI child, has painted, so its start-up can be timed to that paint.
class SaiAposPrimeiraPintura : public QObject {
protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && objeto->isWidgetType()) {
            for (QWidget* w = static_cast<QWidget*>(objeto)->parentWidget(); w != nullptr;
                 w = w->parentWidget()) {
                if (qobject_cast<QMdiSubWindow*>(w) != nullptr) {
                    // Queued, so the paint pass under way finishes first; exit, not quit,
                    // which would ask every window to close and could be refused.
                    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
                    qApp->removeEventFilter(this);
                    break;
                }
            }
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    if (const int status = ExecutaLinhaDeComando(argc, argv, std::cout, std::cerr); status >= 0)
        return status;
#if defined(__linux__)
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr)
        NoDisplay();
#endif
    QtMessageHandler previous = qInstallMessageHandler(StartupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    // Where QSettings keeps the remembered choices: ~/.config/Quelvo/quelvo.conf.
    QCoreApplication::setOrganizationName(QStringLiteral("Quelvo"));
    QCoreApplication::setApplicationName(QStringLiteral("quelvo"));
    // The desktop ties the windows to the menu entry, and so to its name and icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUELVO_ID_DESKTOP));
    SaiAposPrimeiraPintura saida;
    if (const char* sair = std::getenv("QUELVO_SAIR_APOS_PRIMEIRA_PINTURA");
        sair != nullptr && std::string(sair) == "1")
        app.installEventFilter(&saida);

    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    AbreNoInicio(ExercicioPedido());
    ModuleHandle instance{"quelvo", cm::Nomes};
    return WinMain(&instance, nullptr, commandLine.data(), SW_SHOWNORMAL);
}
