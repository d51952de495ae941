// SPDX-License-Identifier: GPL-3.0-or-later

// The edit control of a dialog template, bound by its id.
#pragma once

#include "twindowsobject.h"

class TEdit : public TWindowsObject {
public:
    // What the user types or pastes is limited to ATextLen - 1 characters; text the program
    // sets is not. A multi-line control (ES_MULTILINE) takes Enter as a new line.
    TEdit(TWindowsObject* AParent, int AnId, unsigned ATextLen, TModule* AModule = nullptr);

    // Bound by the dialog's setup; an edit control has no element of its own to make.
    BOOL Create() override;

    int Id;
    unsigned TextLen;
};
