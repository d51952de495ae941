// SPDX-License-Identifier: GPL-3.0-or-later

// The About box: a modal dialog whose whole content is the About picture.
#pragma once

#include "tdialog.h"

class CSobre : public TDialog {
public:
    explicit CSobre(TWindowsObject* AParent);

    // Copies the picture one to one onto the whole client area, cut at its edges.
    void WMPaint(TMessage& Msg);
};
