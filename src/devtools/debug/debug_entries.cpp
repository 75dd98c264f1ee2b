/*
 * Keeps two lists for the whole process, one of buttons and one of event lines, filled by the add
 * functions and handed out as spans. Both add functions search by key first and overwrite a match
 * in place, so a replaced entry keeps its position.
 */
#include "devtools/debug/debug_entries.h"

#include <algorithm>
#include <vector>

namespace velmora::DebugEntries {
namespace {

// Being local to the function, the list is built on the first call, so even code that registers
// during static initialisation finds it ready.
std::vector<Button>& ButtonList() {
  static std::vector<Button> buttons;
  return buttons;
}

std::vector<EventLine>& LineList() {
  static std::vector<EventLine> lines;
  return lines;
}

}  // namespace

void AddButton(std::string name, std::string label, std::function<void()> action) {
  Button button{std::move(name), std::move(label), std::move(action)};
  auto& buttons = ButtonList();
  const auto taken = std::ranges::find(buttons, button.name, &Button::name);
  if (taken != buttons.end()) {
    *taken = std::move(button);
  } else {
    buttons.push_back(std::move(button));
  }
}

void AddEventLine(InGameEventType kind, Line line) {
  auto& lines = LineList();
  const auto taken = std::ranges::find(lines, kind, &EventLine::kind);
  if (taken != lines.end()) {
    taken->line = line;
  } else {
    lines.push_back({kind, line});
  }
}

// The span looks into the vector's own storage, so fetch it afresh after an add: growth may move
// the entries.
std::span<const Button> Buttons() { return ButtonList(); }
std::span<const EventLine> EventLines() { return LineList(); }

}  // namespace velmora::DebugEntries
