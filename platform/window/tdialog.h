// SPDX-License-Identifier: GPL-3.0-or-later

// Dialogs made from a template of the program's resources, modal or modeless.
#pragma once

#include "twindowsobject.h"

#include <string>

class TDialog : public TWindowsObject {
public:
    // `name` names a dialog template of the program's resources (case is ignored).
    TDialog(TWindowsObject* AParent, const char* name, TModule* AModule = nullptr);
    ~TDialog() override;

    // Modeless: makes and shows the dialog's window (shown with its owner when the template
    // says WS_VISIBLE and the owner is not shown yet).
    BOOL Create() override;
    // Modal: runs until the dialog closes; returns its result. Called by ExecDialog.
    virtual int Execute();
    // Binds the template's controls to the child objects that name their ids.
    void SetupWindow() override;
    // Ends a modal dialog with `result`; hides a modeless one.
    virtual void CloseWindow(int result);
    void CloseWindow() override { CloseWindow(IDCANCEL); }
    // OK: the child objects take their data; the dialog closes with IDOK.
    virtual void Ok(TMessage& Msg);
    virtual void Cancel(TMessage& Msg);

    // Default WM_PAINT: BeginPaint, the template's drawn controls, Paint, EndPaint.
    void WMPaint(TMessage& Msg);

    std::string TemplateName;
    bool IsModal = false;

protected:
    // Makes the dialog's widget from its template; shown unless a modal loop will show it.
    BOOL CreateFromTemplate();
    // True while Execute runs the modal loop.
    bool Executing() const { return executing_; }
    DWORD TemplateStyle = 0;

private:
    bool executing_ = false;
};
