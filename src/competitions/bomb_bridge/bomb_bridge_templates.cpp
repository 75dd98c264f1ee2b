/*
 * Plugs the bomb bridge into the game. RegisterBombBridgeTemplates registers the intro popup's
 * template and one live-event entry, which supplies the home button, its slot, the unlock level
 * and the data table, and then subscribes the duel to play. BuildBombBridgeScene creates the
 * scene's root node under the same NAME that the home button and the intro popup pass to
 * ScreenManager::Load.
 */
#include "competitions/bomb_bridge/bomb_bridge_templates.h"

#include "competitions/bomb_bridge/bomb_bridge_data.h"
#include "competitions/bomb_bridge/bomb_bridge_rules.h"
#include "competitions/bomb_bridge/live_ops_bomb_bridge_button.h"
#include "competitions/bomb_bridge/live_ops_bomb_bridge_controller.h"
#include "competitions/bomb_bridge/live_ops_bomb_bridge_event_intro_controller.h"
#include "config/const.h"
#include "config/registry/live_events.h"
#include "core/user.h"
#include "devtools/debug/debug_entries.h"

namespace velmora {

void RegisterBombBridgeTemplates() {
  Templates::Register<LiveOpsBombBridgeEventIntroController>();
  // The unlock level goes in by address because it can move at run time: a copied 20 would go
  // stale. A duel still marked in_bomb_time keeps the event alive after a switch-off, but counts
  // as unseen progress only until bomb_finished is set.
  LiveEvents::Register({
      .kind = InGameEventType::BombBridge,
      .analyticsName = BOMB_BRIDGE_NAME,
      .analyticsId = BOMB_BRIDGE_ID,
      .unlockLevel = &LEVEL_UNLOCK_BOMBBRIDGE,
      .moveUnlock = [](int level, const UserData&) { LiveOpsBombBridgeData::Get().UpdateUnlockedLevelFromJson(level); },
      .outlastsSwitchOff = [](const UserData& user) { return user.in_bomb_time; },
      .hasUnseenProgress = [](const UserData& user) { return user.in_bomb_time && !user.bomb_finished; },
      .tables = {CheckedTable<LiveOpsBombBridgeData>(TableRank::kRewardChain + 60, "bomb_bridge_data")},
      .homeSlot = HomeSlot{HomeColumn::Right, 30, "BombBridge"},
      .homeButton = [](Node& button) { button.Build<LiveOpsBombBridgeButton>(); },
      .greetsAtUnlock = true,
  });
  ListenBombBridgeToPlay();
  DebugEntries::AddEventLine(InGameEventType::BombBridge, DebugEntries::Line::TimeAndUnlock);
}

void BuildBombBridgeScene() { Node::Create(LiveOpsBombBridgeController::NAME).Build<LiveOpsBombBridgeController>(); }

}  // namespace velmora
