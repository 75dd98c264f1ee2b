/*
 * Keeps the state of one joined run in the player record, which every function here shares.
 * RefreshDataLiveOpsWinStreak closes the old run and resets the fields, but leaves the run
 * switched off; ResumeWinStreakRun switches it on once the tower has been introduced. From then on
 * wins and losses arrive through PlayFacts and move the streak, the drones and the count of floors
 * reached. Claims depend on the streak that the tower's screen has shown, so the Mark functions
 * decide when a floor opens. The run is switched off at the top, at the last claim or when its
 * finish is reported.
 */
#include "liveops/win_streak/win_streak_rules.h"

#include "config/const.h"
#include "core/play_facts.h"
#include "core/user.h"
#include "liveops/win_streak/win_streak_data.h"
#include "schedule/claim.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {

// Its place among those who hear play.
constexpr Hearer kHearer{HearerRank::kStreak, "win streak"};

namespace {

constexpr int kDrones = 3;

std::string Key(int index) { return std::to_string(index); }

int SecondsSinceJoined(DateTime until) { return (until - User::data->win_streak_join_time).WholeSeconds(); }

bool IsClaimed(int index) {
  const auto& claims = User::data->win_streak_rewards;
  const auto found = claims.find(Key(index));
  return found != claims.end() && found->second;
}

/// The record's count of floors reached, within the tower: a run may outlive a change of its table.
int ReachedMilestones(const LiveOpsWinStreakEventData& table) {
  // A saved count of 5 in a tower of 3 reads as 3, which keeps the lookups by this count inside
  // the table.
  return std::clamp(User::data->win_streak_reached_milestones, 0, table.RewardCount());
}

bool IsInWindow() {
  const UserData& user = *User::data;
  const DateTime now = Clock::Now();
  // Both ends of the window are exclusive, and a clock that reads earlier than the last play does
  // not count as inside.
  return now > user.last_win_streak_started_event_time && now < user.last_win_streak_ended_event_time &&
         now > user.last_play_time;
}

}  // namespace

void RefreshDataLiveOpsWinStreak() {
  // Must come first: the report reads the old run's id, claims, join time and end time, which are
  // all overwritten below.
  PushWinStreakAnalyticFinished();
  const auto run = EventManager::instance->GetCurrentEvent(InGameEventType::WinStreak);
  if (!run) return;
  UserData& user = *User::data;
  user.win_streak_intro_fisrt_appear = false;
  user.in_win_streak_time = false;
  user.last_open_home_win_streak_progress = 0;
  user.win_streak = 0;
  user.last_open_popup_win_streak_count = 0;
  user.last_open_home_win_streak_count = 0;
  user.win_streak_id += 1;
  user.win_streak_current_lives = user.win_streak_last_lives = kDrones;
  user.last_win_streak_ended_event_time = run->EndedTime();
  user.last_win_streak_started_event_time = run->StartedTime();
  user.win_streak_join_time = Clock::Now();
  const LiveOpsWinStreakEventData& live = LiveOpsWinStreakEventData::Live();
  user.win_streak_rewards.clear();
  for (int i = 0; i < live.RewardCount(); ++i) user.win_streak_rewards[Key(i)] = false;
  const auto& rewards = live.rewardData.liveOpsReward;
  // A first floor that needs 0 wins is reached on joining, and no win would ever match it later.
  // With floors at 0 and 3, starting from 0 would leave the count at 1 after three wins, and a
  // fall would go to 0 instead of 3.
  user.win_streak_reached_milestones = !rewards.empty() && rewards.front().collectCondition == 0 ? 1 : 0;
}

void AddWinStreak() {
  UserData& user = *User::data;
  if (!user.in_win_streak_time || !IsInWindow()) return;
  const LiveOpsWinStreakEventData& table = LiveOpsWinStreakEventData::Active();
  user.win_streak = SaturatingAdd(user.win_streak, 1);
  if (user.win_streak >= table.totalFloor()) {
    // The top ends the player's run.
    user.in_win_streak_time = false;
    // The cap comes before the floor check, which compares for equality: a streak above the top
    // would match no floor.
    user.win_streak = table.totalFloor();
  }
  CheckPushVLAnalytic(table);
}

void ListenWinStreakToPlay() {
  PlayFacts::Listen<LevelWon>(kHearer, [](const LevelWon&) { AddWinStreak(); });
  PlayFacts::Listen<LevelLost>(kHearer, [](const LevelLost&) { LoseStreak(); });
}

void CheckPushVLAnalytic(const LiveOpsWinStreakEventData& table) {
  UserData& user = *User::data;
  const auto& rewards = table.rewardData.liveOpsReward;
  // Starting after the floors already reached keeps a floor from being reported twice. With floors
  // at 0, 3 and 5, the third win matches index 1 and raises the count from 1 to 2; climbing again
  // later looks at index 2 only.
  for (int i = ReachedMilestones(table); i < table.RewardCount(); ++i) {
    if (user.win_streak != rewards[i].collectCondition || IsClaimed(i)) continue;
    user.win_streak_current_lives = kDrones;
    user.win_streak_reached_milestones = ReachedMilestones(table) + 1;
    VL_Analytics::LiveOpsMileStone(user.win_streak_id, WIN_STREAK_NAME, table.RewardCount(), i + 1, rewards[i].name,
                                   WIN_STREAK_CURRENCY, SecondsSinceJoined(Clock::Now()), ActionType::auto_);
  }
}

int LastReachedFloorCondition() {
  const LiveOpsWinStreakEventData& table = LiveOpsWinStreakEventData::Active();
  const int reached = ReachedMilestones(table);
  // The count is one more than the index of the last floor reached.
  return reached > 0 ? table.rewardData.liveOpsReward[reached - 1].collectCondition : 0;
}

// Takes a drone first and then decides whether it is given back. With the last floor at 3 and a
// streak of 4, a loss with three drones leaves 4 and two drones; a loss with one drone leaves 3
// and a full set.
void LoseStreak() {
  UserData& user = *User::data;
  if (!user.in_win_streak_time) return;
  const int before = user.win_streak_current_lives;
  user.win_streak_current_lives = before - 1;
  if (ReachedMilestones(LiveOpsWinStreakEventData::Active()) > 0) {
    const int floor = LastReachedFloorCondition();
    if (user.win_streak == floor) {
      // Standing on the last floor reached costs nothing.
      user.win_streak_current_lives = kDrones;
    } else if (user.win_streak_current_lives <= 0) {
      user.win_streak_current_lives = kDrones;
      user.win_streak = floor;
    }
  } else if (before <= 1) {
    // With no floor reached yet the fall goes to 0, and a loss at 0 costs a drone too, unlike one
    // on a reached floor.
    user.win_streak_current_lives = kDrones;
    user.win_streak = 0;
  }
}

void PushWinStreakAnalyticFinished() {
  UserData& user = *User::data;
  // Clearing the flag and testing its old value in one step makes a second call do nothing.
  if (!std::exchange(user.in_win_streak_time, false)) return;
  const LiveOpsWinStreakEventData& table = LiveOpsWinStreakEventData::Active();
  int passed = 0;
  for (int i = 0; i < table.RewardCount(); ++i) passed += int(IsClaimed(i));
  VL_Analytics::LiveOpsFinish(user.win_streak_id, WIN_STREAK_NAME, table.RewardCount(), passed, WIN_STREAK_CURRENCY,
                              SecondsSinceJoined(user.last_win_streak_ended_event_time), -1, ActionType::auto_,
                              ActionType::auto_);
}

bool IsWinStreakRewardOpenable(const LiveOpsWinStreakEventData& table, int index) {
  if (index < 0 || index >= table.RewardCount() || IsClaimed(index)) return false;
  // Compares with the streak last shown on the tower's screen, not the real one: at a streak of 5
  // with 3 shown, the floor at 5 stays closed until the climb has been shown.
  return User::data->last_open_popup_win_streak_count >= table.rewardData.liveOpsReward[index].collectCondition;
}

bool ClaimWinStreakReward(const LiveOpsWinStreakEventData& table, int index) {
  if (!IsWinStreakRewardOpenable(table, index)) return false;
  const LiveOpsReward& reward = table.rewardData.liveOpsReward[index];
  const int count = table.RewardCount();
  ClaimReward([index] { User::data->win_streak_rewards[Key(index)] = true; }, reward, WIN_STREAK_NAME,
              [index, count, name = reward.name] {
                const UserData& user = *User::data;
                VL_Analytics::LiveOpsMilestoneClaimed(user.win_streak_id, WIN_STREAK_NAME, count, index + 1, name,
                                                      WIN_STREAK_CURRENCY, SecondsSinceJoined(Clock::Now()),
                                                      ActionType::auto_);
              });
  // Relies on ClaimReward having set this floor's mark already; while another floor is unclaimed
  // the run goes on.
  for (int i = 0; i < count; ++i) {
    if (!IsClaimed(i)) return true;
  }
  UserData& user = *User::data;
  // Reaching the top may have cleared this flag already, and PushWinStreakAnalyticFinished would
  // then report nothing, so the finish is reported directly here. Clearing it also prevents a
  // second report later.
  user.in_win_streak_time = false;
  VL_Analytics::LiveOpsFinish(user.win_streak_id, WIN_STREAK_NAME, count, count, WIN_STREAK_CURRENCY,
                              SecondsSinceJoined(Clock::Now()), -1, ActionType::auto_, ActionType::auto_);
  user.win_streak_beat += 1;
  User::Save();
  return true;
}

int WinStreakAtRisk() {
  const UserData& user = *User::data;
  if (!user.in_win_streak_time || !IsInWindow() || user.win_streak_current_lives != 1) return 0;
  // A streak of 7 above a floor at 5 puts 2 wins at risk; standing on the floor gives 0.
  return std::max(0, user.win_streak - LastReachedFloorCondition());
}

void MarkWinStreakShownAtHome() {
  User::data->last_open_home_win_streak_count = User::data->win_streak;
  User::Save();
}

void MarkWinStreakShownOnScreen() {
  UserData& user = *User::data;
  user.last_open_popup_win_streak_count = user.win_streak;
  user.win_streak_last_lives = user.win_streak_current_lives;
  User::Save();
}

void MarkWinStreakClimbShown(int streak) {
  // The exchange stores the new value and returns the old one, so an unchanged count costs no
  // save.
  if (std::exchange(User::data->last_open_popup_win_streak_count, streak) != streak) User::Save();
}

void MarkWinStreakLivesShown(int lives) {
  if (std::exchange(User::data->win_streak_last_lives, lives) != lives) User::Save();
}

void MarkWinStreakIntroduced() {
  if (!std::exchange(User::data->win_streak_intro_fisrt_appear, true)) User::Save();
}

void ResumeWinStreakRun() {
  UserData& user = *User::data;
  if (user.in_win_streak_time || !user.win_streak_intro_fisrt_appear ||
      user.win_streak >= LiveOpsWinStreakEventData::Active().totalFloor()) {
    return;
  }
  user.in_win_streak_time = true;
  User::Save();
}

void ReportWinStreakFinish() {
  UserData& user = *User::data;
  // The finish report measures time from the join date, so a missing one is filled in before it.
  if (!IsDateSet(user.win_streak_join_time)) user.win_streak_join_time = user.last_win_streak_started_event_time;
  if (user.win_streak_time_remain <= 0 || EventManager::instance->GetPreEvent(InGameEventType::WinStreak)) {
    PushWinStreakAnalyticFinished();
  }
}

void FollowWinStreakCountdown(int secondsLeft) { User::data->win_streak_time_remain = secondsLeft; }

void ForgetWinStreakClaims(int floors) {
  UserData& user = *User::data;
  user.win_streak_rewards.clear();
  for (int i = 0; i < floors; ++i) user.win_streak_rewards[std::to_string(i)] = false;
}

void MarkWinStreakFloorsUnclaimed(int floors) {
  // Existing marks are left as they are, so a claimed floor stays claimed, whereas
  // ForgetWinStreakClaims resets them all.
  for (int i = 0; i < floors; ++i) User::data->win_streak_rewards.try_emplace(std::to_string(i), false);
}

}  // namespace velmora
