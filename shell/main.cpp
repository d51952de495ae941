// The executable: the Qt application object, then the program's own entry point.
#include "winmain.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Without a display Qt would abort with a page of plugin diagnostics; one line says it all.
[[noreturn]] void NoDisplay() {
    std::fputs("quelvo: no display available (set DISPLAY or WAYLAND_DISPLAY, or start it from a "
               "desktop session)\n",
               stderr);
    std::_Exit(1);
}

// Until the platform is up, what Qt says is the platform plugin's own chatter.
void StartupMessages(QtMsgType type, const QMessageLogContext& /*context*/,
                     const QString& /*text*/) {
    if (type == QtFatalMsg)
        NoDisplay();
}

} // namespace

int main(int argc, char** argv) {
#if defined(__linux__)
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr)
        NoDisplay();
#endif
    QtMessageHandler previous = qInstallMessageHandler(StartupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);

    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            commandLine += ' ';
        commandLine += argv[i];
    }
    static ModuleHandle instance{"quelvo"};
    return WinMain(&instance, nullptr, commandLine.data(), SW_SHOWNORMAL);
}
