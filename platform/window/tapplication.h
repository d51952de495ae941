// SPDX-License-Identifier: GPL-3.0-or-later

// The application: the module of the program, its main window and the message loop.
#pragma once

#include "twindowsobject.h"

class TApplication : public TModule {
public:
    TApplication(const char* AName, HINSTANCE AnInstance, HINSTANCE APrevInstance,
                 const char* ACmdLine, int ACmdShow);
    // Deletes the main window object if it still exists.
    ~TApplication() override;

    // Sets MainWindow; the default makes a plain window titled with the application's name.
    virtual void InitMainWindow();
    // InitMainWindow, then makes the main window and shows it with nCmdShow.
    virtual void InitInstance();
    // Runs until the main window has been closed.
    void MessageLoop();
    // Deletes the main window object with every window it owns.
    void ShutDown();
    // InitInstance, MessageLoop, ShutDown; returns Status.
    int Run();

    TWindowsObject* MainWindow = nullptr;
    HINSTANCE hPrevInstance;
    int nCmdShow;
};

// The running application, or null.
TApplication* GetApplicationObject();
