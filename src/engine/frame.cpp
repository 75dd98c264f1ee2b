/*
 * Turns one frame in a fixed order and keeps the state around it: both clocks and the flags for
 * pause, focus and quit. Step moves the time first, so every later stage of the frame reads the
 * same Delta and Now. Only the mailbox behind Post has a lock; the rest is plain shared state for
 * the main thread.
 */
#include "engine/frame.h"

#include <mutex>

#include "engine/base/immortal.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer.h"
#include "engine/host/input.h"
#include "engine/motion/clip_player.h"
#include "engine/motion/tween_state.h"
#include "engine/scene/fiber.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

struct Timing {
  float scale = 1;
  float delta = 0;
  float realDelta = 0;
  double now = 0;
  double realNow = 0;
  std::int64_t frameCount = 0;
} g_Timing;

bool g_Paused = false;
bool g_Focused = true;
bool g_QuitRequested = false;

struct Mailbox {
  std::mutex mutex;
  std::vector<Callback> posted;
};

// Empties the mailbox under the lock but leaves the running to the caller, so work that itself
// calls Post does not deadlock and lands in a later frame.
std::vector<Callback> TakePosted() {
  Mailbox& mailbox = Immortal<Mailbox>();
  const std::lock_guard lock(mailbox.mutex);
  return std::exchange(mailbox.posted, {});
}

// With a scale of 0.5, a step of 0.1 s adds 0.1 to realNow but 0.05 to now. Since now is a running
// sum, a new scale never alters time already passed.
void AdvanceTime(float seconds) {
  g_Timing.realDelta = seconds;
  g_Timing.delta = seconds * g_Timing.scale;
  g_Timing.realNow += g_Timing.realDelta;
  g_Timing.now += g_Timing.delta;
  ++g_Timing.frameCount;
}

}  // namespace

void Frame::Step(float seconds) {
  // While paused, neither clock moves and posted work stays in the mailbox.
  if (g_Paused) return;
  AdvanceTime(seconds);
  // Taken before the pointer is dispatched, so what a pointer handler posts waits for the next
  // frame.
  const std::vector<Callback> posted = TakePosted();

  Input::BeginFrame();
  Guarded("pointer", DispatchPointer);
  for (const Callback& work : posted) Guarded("posted work", work);
  Lifecycle::RunStarts();
  Lifecycle::RunUpdates();
  Fiber::StepAll(Fiber::Phase::Normal);
  TweenState::StepAll();
  ClipPlayer::StepAll();
  Lifecycle::RunLateUpdates();
  Guarded("layout", UpdateCanvases);
  Fiber::StepAll(Fiber::Phase::EndOfFrame);
  Lifecycle::RunDestroys();
  // Again, so that no frame is drawn with the gap that a destroyed node leaves.
  Guarded("layout", UpdateCanvases);
}

void Frame::Post(Callback work) {
  Mailbox& mailbox = Immortal<Mailbox>();
  const std::lock_guard lock(mailbox.mutex);
  mailbox.posted.push_back(std::move(work));
}

void Frame::SetPaused(bool paused) {
  // Repeating the current state notifies nobody, and the hooks already see the new value.
  if (std::exchange(g_Paused, paused) != paused) Lifecycle::NotifyPaused(paused);
}

bool Frame::IsPaused() { return g_Paused; }

void Frame::SetFocused(bool focused) {
  if (std::exchange(g_Focused, focused) != focused) Lifecycle::NotifyFocus(focused);
}

void Frame::Quit() { Lifecycle::NotifyQuit(); }
void Frame::RequestQuit() { g_QuitRequested = true; }
bool Frame::IsQuitRequested() { return g_QuitRequested; }

float Time::Delta() { return g_Timing.delta; }
float Time::RealDelta() { return g_Timing.realDelta; }
double Time::Now() { return g_Timing.now; }
double Time::RealNow() { return g_Timing.realNow; }
std::int64_t Time::FrameCount() { return g_Timing.frameCount; }
float Time::Scale() { return g_Timing.scale; }
// A negative scale becomes 0, which stops Now but not RealNow. Delta keeps its value until the
// next step.
void Time::SetScale(float scale) { g_Timing.scale = std::max(scale, 0.f); }

}  // namespace engine
