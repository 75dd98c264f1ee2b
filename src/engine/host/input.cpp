/*
 * Turns queued pointer, wheel, key and text events into the state that one frame sees. The Queue
 * methods only append; BeginFrame clears g_Changes and takes events from the front until MustWait
 * holds one back, which then waits with all those behind it for a later frame. The pointer's
 * position and what is held carry over between frames.
 */
#include "engine/host/input.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <set>

#include "engine/base/log.h"
#include "engine/host/back_key.h"

namespace engine {
namespace {

struct Event {
  enum class Kind { Press, Move, Release, Wheel, KeyPress, KeyRelease, Text };
  Kind kind;
  Vec2 value{0, 0};
  std::string text{};
};

// What holds for one frame only.
struct Changes {
  bool down = false;
  bool up = false;
  Vec2 wheel{0, 0};
  std::set<std::string> keys;
  std::string text;
};

std::deque<Event> g_Queue;
Changes g_Changes;
Vec2 g_Pointer{0, 0};
bool g_Held = false;
std::set<std::string> g_HeldKeys;
// Oldest first; BeginFrame asks the last one whose owner is alive.
std::vector<std::pair<Life, Callback>> g_BackInterceptors;

std::string Lowered(std::string_view key) {
  std::string lowered(key);
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// Whether taking the event now would hide, move or reorder something that this frame already reports.
bool MustWait(const Event& event) {
  switch (event.kind) {
    case Event::Kind::Press:
    case Event::Kind::Move:
    // A press and release queued together show as down in one frame and up in a later one. A move
    // waits too, so the position reported with a press is where it happened.
    case Event::Kind::Release: return g_Changes.down || g_Changes.up;
    // A key after text waits, because the snapshot cannot tell whether Backspace came before or
    // after the letters.
    case Event::Kind::KeyPress: return g_Changes.keys.contains(event.text) || !g_Changes.text.empty();
    default: return false;
  }
}

void Take(const Event& event) {
  switch (event.kind) {
    case Event::Kind::Press:
      g_Pointer = event.value;
      // A second press while held moves the pointer but is no new press; likewise a release with
      // nothing held reports no up.
      g_Changes.down = !g_Held;
      g_Held = true;
      break;
    case Event::Kind::Move: g_Pointer = event.value; break;
    case Event::Kind::Release:
      g_Changes.up = g_Held;
      g_Held = false;
      break;
    case Event::Kind::Wheel: g_Changes.wheel += event.value; break;
    case Event::Kind::KeyPress:
      g_Changes.keys.insert(event.text);
      g_HeldKeys.insert(event.text);
      break;
    case Event::Kind::KeyRelease: g_HeldKeys.erase(event.text); break;
    case Event::Kind::Text: g_Changes.text += event.text; break;
  }
}

}  // namespace

Vec2 Input::PointerPosition() { return g_Pointer; }
bool Input::PointerDown() { return g_Changes.down; }
bool Input::PointerHeld() { return g_Held; }
bool Input::PointerUp() { return g_Changes.up; }
Vec2 Input::Wheel() { return g_Changes.wheel; }
bool Input::KeyDown(std::string_view key) { return !g_Changes.keys.empty() && g_Changes.keys.contains(Lowered(key)); }
// KeyDown is asked too, since a key pressed and released within one frame has already left
// g_HeldKeys.
bool Input::KeyHeld(std::string_view key) { return KeyDown(key) || g_HeldKeys.contains(Lowered(key)); }
const std::string& Input::TypedText() { return g_Changes.text; }

void Input::QueuePress(Vec2 point) { g_Queue.push_back({Event::Kind::Press, point}); }
void Input::QueueMove(Vec2 point) { g_Queue.push_back({Event::Kind::Move, point}); }
void Input::QueueRelease() { g_Queue.push_back({Event::Kind::Release}); }
void Input::QueueWheel(Vec2 notches) { g_Queue.push_back({Event::Kind::Wheel, notches}); }
void Input::QueueText(std::string_view text) { g_Queue.push_back({Event::Kind::Text, {0, 0}, std::string(text)}); }
bool Input::HasQueued() { return !g_Queue.empty(); }

void Input::QueueKey(std::string_view key, bool down) {
  g_Queue.push_back({down ? Event::Kind::KeyPress : Event::Kind::KeyRelease, {0, 0}, Lowered(key)});
}

void Input::BeginFrame() {
  g_Changes = {};
  while (!g_Queue.empty() && !MustWait(g_Queue.front())) {
    Take(g_Queue.front());
    g_Queue.pop_front();
  }

  // Dead owners go first, so that back() is one that still lives.
  std::erase_if(g_BackInterceptors, [](const auto& interceptor) { return !interceptor.first.Alive(); });
  // Erasing the key hides it from KeyDown and BackPressed for this frame, while KeyHeld still sees
  // it.
  if (!g_BackInterceptors.empty() && g_Changes.keys.erase(Lowered(kBackKey))) {
    // Called through a copy, as the callback may itself call InterceptBackKey and so make the
    // vector move its elements.
    Guarded("back key", Callback(g_BackInterceptors.back().second));
  }
}

// Stays in force until the owner is gone; a newer interceptor takes precedence while its own owner
// lives.
void InterceptBackKey(const Object& owner, Callback onBack) {
  g_BackInterceptors.emplace_back(owner.GetLife(), std::move(onBack));
}

}  // namespace engine
