#include "competitions/bomb_bridge/bomb_bridge_templates.h"

#include "competitions/bomb_bridge/bomb_bridge_rules.h"
#include "competitions/bomb_bridge/live_ops_bomb_bridge_button.h"
#include "competitions/bomb_bridge/live_ops_bomb_bridge_controller.h"
#include "competitions/bomb_bridge/live_ops_bomb_bridge_event_intro_controller.h"
#include "devtools/debug/debug_entries.h"
#include "home/buttons/home_slots.h"

namespace velmora {

void RegisterBombBridgeTemplates() {
  Templates::Register<LiveOpsBombBridgeEventIntroController>();
  HomeSlots::Fill(HomeSlot::BombBridge, [](Node& button) { button.Build<LiveOpsBombBridgeButton>(); });
  ListenBombBridgeToPlay();
  DebugEntries::AddEventLine(InGameEventType::BombBridge, DebugEntries::Line::TimeAndUnlock);
}

void BuildBombBridgeScene() { Node::Create(LiveOpsBombBridgeController::NAME).Build<LiveOpsBombBridgeController>(); }

}  // namespace velmora
