#pragma once

#include <cstdint>

#include "engine/base/object.h"

// The frame loop, as the window and the driver turn it.
namespace engine::Frame {

// Runs one frame, all but its drawing.
void Step(float seconds);

// Runs `work` on the main thread at the start of a later frame. The only call here that any thread may make.
void Post(Callback work);

// The application goes to the background, or comes back. No frame runs in between.
void SetPaused(bool paused);
bool IsPaused();
void SetFocused(bool focused);
// Runs the quit hooks. No frame follows.
void Quit();
// The game asks to end: whoever turns the frames quits after this one.
void RequestQuit();
bool IsQuitRequested();

}  // namespace engine::Frame

// Game time: it stands still between frames and while paused. The calendar is Clock's.
namespace engine::Time {

// The length of this frame in seconds, scaled and real.
float Delta();
float RealDelta();
// Seconds since the first frame.
double Now();
double RealNow();
std::int64_t FrameCount();
float Scale();
void SetScale(float scale);

}  // namespace engine::Time
