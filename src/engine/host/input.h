#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace engine {

// What the player does, as one snapshot a frame. Points are screen pixels from the bottom left. The state is global:
// the UI never consumes a press, so code that must ignore taps on controls asks IsPointerOverUi.
class Input {
 public:
  static constexpr std::string_view kBackKey = "Escape";
  // The mouse's right button, as a key; the pointer's position is the left one's.
  static constexpr std::string_view kRightButton = "MouseRight";

  static Vec2 PointerPosition();
  static bool PointerDown();  // Went down in this frame.
  static bool PointerHeld();  // Is down, the frame of the press included.
  static bool PointerUp();    // Came up in this frame.
  // Notches turned in this frame; y is positive away from the player.
  static Vec2 Wheel();

  // Keys go by their names, in any case: "A", "1", "F1", "Space", "Return", "Backspace", "Left".
  static bool KeyDown(std::string_view key);
  static bool KeyHeld(std::string_view key);
  static bool BackPressed() { return KeyDown(kBackKey); }
  // UTF-8 typed in this frame.
  static const std::string& TypedText();

  // The window and the driver feed one queue. A frame takes at most one press or release from it, and one press of
  // each key, so that however fast they come the game sees every one.
  static void QueuePress(Vec2 point);
  static void QueueMove(Vec2 point);
  static void QueueRelease();
  static void QueueWheel(Vec2 notches);
  static void QueueKey(std::string_view key, bool down);
  static void QueueText(std::string_view text);
  static bool HasQueued();

  // Turns the front of the queue into the snapshot. The frame loop calls it first.
  static void BeginFrame();
};

}  // namespace engine
