#pragma once

#include <string>

#include "engine/base/signal.h"

// The portrait window and the loop that turns the game in it.
namespace engine::Desktop {

// Opens the window, calls `boot`, and runs frames until the window is closed or SIGINT or SIGTERM arrives. Returns the
// process's exit code, which is not 0 when there is no usable display or GL.
int Run(std::string title, Callback boot);

// Shows a message in a small window of its own, which needs no GL, and waits until it is closed. Without a display it
// shows nothing.
void ShowError(const std::string& title, const std::string& message);

// The message in lines of at most `columns` letters, for a window that sizes itself to its longest line: breaks go
// between words, and a word too long for a line, as a path is, is broken after a '/' where it has one. The line breaks
// of the message stay.
std::string WrappedForDialog(std::string_view message, size_t columns = 64);

// Raised again and again while the window is minimised, when no frame runs.
inline Signal<> whileMinimised;

}  // namespace engine::Desktop
