#include "devtools/devtools_templates.h"

#include "devtools/debug/debug_controller.h"
#include "devtools/debug/debug_entries.h"
#include "devtools/debug/debug_remote_controller.h"

namespace velmora {

void RegisterDevtoolsTemplates() {
  Templates::Register<DebugController>();
  Templates::Register<DebugRemoteController>();

  // The features that are in the game already. Each later one adds its own line from its own folder.
  using enum InGameEventType;
  using DebugEntries::Line;
  DebugEntries::AddEventLine(ThematicOffer, Line::TimeAndUnlock);
  DebugEntries::AddEventLine(JoyBundle, Line::TimeAndUnlock);
  DebugEntries::AddEventLine(LuckyWheel, Line::UnlockOnly);
}

}  // namespace velmora
