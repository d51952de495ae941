// SPDX-License-Identifier: GPL-3.0-or-later

#include "tapplication.h"

#include "layer_hooks.h"

#include "style.h"
#include "twindow.h"
#include "window_qt.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {
// Keeps one pointer to the running application, which the constructor sets and the free functions
// at the end read to answer questions about the main window. Run drives the life cycle:
// InitInstance makes and shows the window, MessageLoop runs Qt's event loop if Status is still 0,
// and ShutDown deletes the window. The constructor needs a live QApplication, as it installs the
// style and a translator.
TApplication* g_application = nullptr;
} // namespace

TApplication* GetApplicationObject() {
    return g_application;
}

TApplication::TApplication(const char* AName, HINSTANCE AnInstance, HINSTANCE APrevInstance,
                           const char* ACmdLine, int ACmdShow)
    : TModule(AName, AnInstance, ACmdLine), hPrevInstance(APrevInstance), nCmdShow(ACmdShow) {
    g_application = this;
    InstallApplicationStyle();
    // Qt's own texts (the buttons of its dialogs, the file dialog) in Portuguese, when the
    // translation is installed; in English otherwise.
    UseQtPortugueseTexts(true);
}

void UseQtPortugueseTexts(bool portuguese) {
    // Loaded on the first call only. A failed load leaves null here for good, so later calls
    // return early without trying again.
    static QTranslator* translator = [] {
        auto* t = new QTranslator(qApp);
        if (!t->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                     QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete t;
            return static_cast<QTranslator*>(nullptr);
        }
        return t;
    }();
    static bool installed = false;
    if (translator == nullptr || installed == portuguese)
        return;
    installed = portuguese;
    if (portuguese)
        QCoreApplication::installTranslator(translator);
    else
        QCoreApplication::removeTranslator(translator);
}

// ShutDown comes first so that code run while the main window is deleted can still reach the
// application.
TApplication::~TApplication() {
    ShutDown();
    if (g_application == this)
        g_application = nullptr;
}

void TApplication::InitMainWindow() {
    MainWindow = new TWindow(nullptr, Name.c_str());
}

void TApplication::InitInstance() {
    InitMainWindow();
    if (MainWindow == nullptr || MakeWindow(MainWindow) == nullptr) {
        MainWindow = nullptr;
        // A nonzero Status makes Run skip MessageLoop and return -1.
        Status = -1;
        return;
    }
    QWidget* top = TopWidgetOf(MainWindow->HWindow);
    if (top == nullptr)
        return;
    switch (nCmdShow) {
    case SW_HIDE:
        break;
    case SW_SHOWMAXIMIZED:
        top->showMaximized();
        break;
    default:
        top->show();
        break;
    }
}

void TApplication::MessageLoop() {
    // The frame's tool windows must not end the loop by being the last ones shown.
    QApplication::setQuitOnLastWindowClosed(false);
    Status = QApplication::exec();
}

void TApplication::ShutDown() {
    delete MainWindow;
    // Run and the destructor both call ShutDown; the null makes the second delete harmless.
    MainWindow = nullptr;
    WinHelp(nullptr, "", HELP_QUIT, 0);
}

int TApplication::Run() {
    InitInstance();
    if (Status == 0)
        MessageLoop();
    ShutDown();
    return Status;
}

TModule* ApplicationModule() {
    return GetApplicationObject();
}

bool IsMainWindow(const TWindowsObject* window) {
    const TApplication* app = GetApplicationObject();
    return app != nullptr && app->MainWindow == window;
}

// Clears the pointer for a window that is going away by itself, so ShutDown does not delete it
// again.
void ForgetMainWindow(const TWindowsObject* window) {
    if (TApplication* app = GetApplicationObject(); app != nullptr && app->MainWindow == window)
        app->MainWindow = nullptr;
}
