#pragma once

#include <functional>
#include <span>
#include <string>

#include "core/event_types.h"

namespace velmora {

/// What the debug screen offers. The screen's own buttons come first; a feature adds its cheats and its line of
/// "every event from today" from its own templates file, so that nothing else changes when it lands:
///
///   DebugEntries::AddButton("OnAddPickaxe", "+10 pickaxes", [] { ... });
///   DebugEntries::AddEventLine(InGameEventType::DiggingEvent, DebugEntries::Line::TimeAndUnlock);
namespace DebugEntries {

struct Button {
  /// The control's name: the handler that it stands for.
  std::string name;
  /// What it does, in English.
  std::string label;
  std::function<void()> action;
};

enum class Line {
  /// Starts its window today, with no pause between windows, and unlocks at the player's level.
  TimeAndUnlock,
  /// Only unlocks at the player's level.
  UnlockOnly,
};

struct EventLine {
  InGameEventType kind;
  Line line;
};

/// A name already taken replaces that entry, so registering twice is harmless.
void AddButton(std::string name, std::string label, std::function<void()> action);
void AddEventLine(InGameEventType kind, Line line);

/// In the order added.
std::span<const Button> Buttons();
std::span<const EventLine> EventLines();

}  // namespace DebugEntries
}  // namespace velmora
