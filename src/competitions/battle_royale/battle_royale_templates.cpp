#include "competitions/battle_royale/battle_royale_templates.h"

#include "competitions/battle_royale/battle_royale_rules.h"
#include "competitions/battle_royale/live_ops_battle_royale_button.h"
#include "competitions/battle_royale/live_ops_battle_royale_controller.h"
#include "competitions/battle_royale/liveops_battle_royale_event_intro_controller.h"
#include "competitions/battle_royale/liveops_battle_royale_finding_controller.h"
#include "devtools/debug/debug_entries.h"
#include "home/buttons/home_slots.h"
#include "ui/popups/popup_intro_controller.h"

namespace velmora {

void RegisterBattleRoyaleTemplates() {
  Templates::Register<LiveOpsBattleRoyaleController>();
  Templates::Register<LiveopsBattleRoyaleFindingController>();
  PopupIntroController::SetContent(IntroType::GoldRush, [](Node& stage) {
    stage.Child("GoldRush").Stretched().Build<LiveopsBattleRoyaleEventIntroController>();
  });
  HomeSlots::Fill(HomeSlot::BattleRoyale, [](Node& button) { button.Build<LiveOpsBattleRoyaleButton>(); });
  ListenBattleRoyaleToPlay();
  DebugEntries::AddEventLine(InGameEventType::BattleRoyale, DebugEntries::Line::TimeAndUnlock);
}

}  // namespace velmora
