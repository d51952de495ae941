// SPDX-License-Identifier: GPL-3.0-or-later

// The frame's status bar: a one-line message a command leaves for the user, such as the tokens
// it skipped. The bar appears with the first message, so a frame that never gets one looks as
// it always has.
#pragma once

#include "user.h"

#include <string>

// Shows `texto` (Windows-1252) in the status bar of the frame `frame` until the next message;
// an empty text clears the message. Nothing for a window that is not a frame.
void MostraMensagemEstado(HWND frame, const std::string& texto);
// The message the status bar of `frame` shows now (Windows-1252); empty when none.
std::string MensagemEstado(HWND frame);
