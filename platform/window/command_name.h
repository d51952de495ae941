// SPDX-License-Identifier: GPL-3.0-or-later

// A name the program's menu resource may give a command id instead of its number: shared by the
// module, which carries the program's names, and the resource reader, which looks them up.
#pragma once

#include "user.h"

struct CommandName {
    const char* name;
    UINT id;
};
