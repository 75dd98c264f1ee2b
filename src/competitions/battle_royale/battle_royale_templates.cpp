/*
 * Hooks the battle into the rest of the game: its two screens become templates, and one LiveEvents
 * entry carries the data table, home button, intro and lose stake. The entry is mostly callbacks
 * that read the user record or the table when they are called, so they follow the battle's current
 * state. Registration ends with the play listener and a debug line.
 */
#include "competitions/battle_royale/battle_royale_templates.h"

#include "competitions/battle_royale/battle_royale_data.h"
#include "competitions/battle_royale/battle_royale_rules.h"
#include "competitions/battle_royale/live_ops_battle_royale_button.h"
#include "competitions/battle_royale/live_ops_battle_royale_controller.h"
#include "competitions/battle_royale/liveops_battle_royale_event_intro_controller.h"
#include "competitions/battle_royale/liveops_battle_royale_finding_controller.h"
#include "config/const.h"
#include "config/registry/live_events.h"
#include "core/user.h"
#include "devtools/debug/debug_entries.h"

namespace velmora {

void RegisterBattleRoyaleTemplates() {
  Templates::Register<LiveOpsBattleRoyaleController>();
  Templates::Register<LiveopsBattleRoyaleFindingController>();
  // The unlock level goes in as a pointer, not as a copied number. A failed battle still counts
  // for outlastsSwitchOff but no longer for hasUnseenProgress.
  LiveEvents::Register({
      .kind = InGameEventType::BattleRoyale,
      .analyticsName = BATTLE_ROYALE_NAME,
      .analyticsId = BATTLE_ROYALE_ID,
      .unlockLevel = &LEVEL_UNLOCK_BATTLEROYALE,
      .moveUnlock = [](int level,
                       const UserData&) { LiveOpsBattleRoyaleData::Get().UpdateUnlockedLevelFromJson(level); },
      .outlastsSwitchOff = [](const UserData& user) { return user.in_battle_royale; },
      .hasUnseenProgress = [](const UserData& user) { return user.in_battle_royale && !user.battle_failed; },
      .tables = {CheckedTable<LiveOpsBattleRoyaleData>(TableRank::kRewardChain + 70, "battle_royale_data")},
      .homeSlot = HomeSlot{HomeColumn::Right, 40, "BattleRoyale"},
      .homeButton = [](Node& button) { button.Build<LiveOpsBattleRoyaleButton>(); },
      .intro = IntroType::GoldRush,
      .introContent =
          [](Node& stage) { stage.Child("GoldRush").Stretched().Build<LiveopsBattleRoyaleEventIntroController>(); },
      .greetsAtUnlock = true,
      // "2/7": the levels won in a running battle, which a loss would end.
      .stake = EventStake{30,
                          [](const LevelStakes&) -> std::optional<LoseStake> {
                            const UserData& record = *User::data;
                            const int required = LiveOpsBattleRoyaleData::Get().levelRequired;
                            // Nothing is at stake outside a battle, after a loss, or once the goal
                            // is reached. With 7 required, 6 won levels still give "6/7", while 7
                            // give no stake.
                            if (!record.in_battle_royale || record.battle_failed || BattleLevelsWon() >= required)
                              return {};
                            return LoseStake{Format(Const::PROGRESS_FORMAT, BattleLevelsWon(), required),
                                             "gold_rush/stone"};
                          }},
  });
  ListenBattleRoyaleToPlay();
  DebugEntries::AddEventLine(InGameEventType::BattleRoyale, DebugEntries::Line::TimeAndUnlock);
}

}  // namespace velmora
