// SPDX-License-Identifier: GPL-3.0-or-later

// What the window layer's lower classes (the window object, the window) ask of the classes built
// on them (the application, the dialog, the MDI frame), defined with those, so that the lower
// ones need not include their headers. Internal to the layer.
#pragma once

class QMdiArea;
class TModule;
class TWindow;
class TWindowsObject;

// tapplication.cpp: the running application as a module, or null; whether `window` is its main
// window, and forgetting it as the main window when it goes.
TModule* ApplicationModule();
bool IsMainWindow(const TWindowsObject* window);
void ForgetMainWindow(const TWindowsObject* window);

// tdialog.cpp: runs `object` as a modal dialog and deletes it; IDCANCEL (and deleted) when it is
// no dialog.
int ExecuteAsDialog(TWindowsObject* object);

// tmdiframe.cpp: whether `parent` is an MDI frame; its window area (null when it is none); telling
// it that its child was made, is going (no longer its active child) and is gone.
bool IsMdiFrame(const TWindowsObject* parent);
QMdiArea* FrameAreaOf(TWindowsObject* parent);
void TellFrameChildCreated(TWindowsObject* parent, TWindow* child);
void TellFrameChildGoing(TWindowsObject* parent, const TWindow* child);
void TellFrameChildGone(TWindowsObject* parent);
