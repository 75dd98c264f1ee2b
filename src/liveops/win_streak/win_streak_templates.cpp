/*
 * Enters the win streak in the shared event registry. One declarative entry carries its unlock
 * level, reward table, home button and stake, mostly as callbacks that read the user or the streak
 * when they are called instead of capturing state here. Reward text goes into the live data, and
 * the packaged tower is refreshed on the same occasion. Once the entry is in, the streak is hooked
 * up to play and given a debug line.
 */
#include "liveops/win_streak/win_streak_templates.h"

#include "config/const.h"
#include "config/registry/data_files.h"
#include "config/registry/live_events.h"
#include "core/user.h"
#include "devtools/debug/debug_entries.h"
#include "liveops/win_streak/win_streak_button.h"
#include "liveops/win_streak/win_streak_controller.h"
#include "liveops/win_streak/win_streak_data.h"
#include "liveops/win_streak/win_streak_rules.h"
#include "schedule/event_manager.h"
#include "schedule/weekly_events.h"

namespace velmora {

void RegisterWinStreakTemplates() {
  Templates::Register<LiveOpsWinStreakController>();
  LiveEvents::Register({
      .kind = InGameEventType::WinStreak,
      .analyticsName = WIN_STREAK_NAME,
      .unlockLevel = &LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK,
      .outlastsSwitchOff = [](const UserData& user) { return IsInsideJoinedWindow(InGameEventType::WinStreak, user); },
      .hasUnseenProgress = [](const UserData& user) { return user.last_open_home_win_streak_count != user.win_streak; },
      // The live tower, then the packaged one that fits the player's run.
      .tables = {{TableRank::kRewardChain + 30,
                  "win_streak_rewards",
                  [](const std::string& text) {
                    FeedChecked("win_streak_rewards", LiveOpsWinStreakEventData::Live(), text);
                    // The packaged file is read again whenever live text is fed, not once at
                    // start.
                    LiveOpsWinStreakEventData::Backup().UpdateBackupDataFromJson(
                        ReadDataText("win_streak_backup.json"));
                  },
                  {},
                  LiveOpsWinStreakEventData::Declaration()}},
      .homeSlot = HomeSlot{HomeColumn::Left, 70, "WinStreak"},
      .homeButton = [](Node& button) { button.Build<LiveOpsWinStreakButton>(); },
      .greetsAtUnlock = true,
      .isNews = [](const UserData& user) -> std::optional<bool> {
        if (EventManager::instance->IsNewWeeklyRun(InGameEventType::WinStreak, user)) return true;
        // An empty answer instead of false: this callback only ever says yes or leaves the
        // question open.
        return std::nullopt;
      },
      .stake = EventStake{20,
                          [](const LevelStakes&) -> std::optional<LoseStake> {
                            const int streak = WinStreakAtRisk();
                            // A streak of 0 or less has nothing to lose, so no stake is offered. A
                            // streak of 3 gives the text "x3".
                            if (streak <= 0) return {};
                            return LoseStake{fmt::format("x{}", streak), "win_streak/drone"};
                          }},
  });
  ListenWinStreakToPlay();
  DebugEntries::AddEventLine(InGameEventType::WinStreak, DebugEntries::Line::TimeAndUnlock);
}

}  // namespace velmora
