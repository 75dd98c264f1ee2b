/*
 * Runs the weekly league from the player's record and a file of rivals sorted best first. While
 * the week lasts, UpdateLeagueData lets the rivals gain for the whole hours since
 * last_league_time. Once a new week has begun it sets league_ended instead, and from then on
 * neither the rivals nor the player's recomputed place move. SettleLeagueWeek clears that flag,
 * pays, moves the player between leagues and writes new rivals.
 */
#include "competitions/league/league_rules.h"

#include "competitions/base/rival_files.h"
#include "competitions/league/league_reward_data.h"
#include "config/registry/so_manager.h"
#include "core/play_facts.h"
#include "core/sqlite_service.h"
#include "core/time_utils.h"
#include "core/user.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {
namespace {

using RivalTable = SQLiteService<LeagueUserData>;

// Each league up, rivals play that much more, and that many more of them play at all.
constexpr int kActiveRivalsPerLeague = 100;
constexpr int kHoursPerPoint = 4;
constexpr int kGainLimit = 24;
constexpr int kWeekScorePerLeague = 20;
constexpr int kMondayStartHour = 7;

void AdvanceRivals(DateTime now) {
  UserData& record = *User::data;
  if (!Files::Exists(LeagueFilePath())) return;
  const int pace = int(CurrentLeague()) + 1;
  // Hours are cut to whole ones before the pace multiplies them: in the third league 1.9 hours
  // count as 3, too few for a point, while 5 hours count as 15 and give a gain limit of 15 / 4 =
  // 3. The early return leaves last_league_time alone, so short spans add up until a later call.
  const int hoursPlayed = int((now - record.last_league_time).TotalHours()) * pace;
  if (hoursPlayed < kHoursPerPoint) return;
  auto rivals = RivalTable::LoadData(LeagueFilePath());
  if (rivals.empty()) return;

  record.last_league_time = now;
  const int gainLimit = std::min(hoursPlayed / kHoursPerPoint, kGainLimit);
  const int active = std::min(int(rivals.size()), kActiveRivalsPerLeague * pace);
  for (int i = 0; i < active; ++i) rivals[i].score += Random::Range(0, gainLimit);
  // The gains have broken the order, and PlaceAmong relies on best first. Tied rivals keep their
  // former order, and ids are dealt out again as places from 1.
  std::ranges::stable_sort(rivals, std::greater(), &LeagueUserData::score);
  for (int place = 1; LeagueUserData & rival : rivals) rival.id = place++;
  WriteLeagueTable([&] { RivalTable::UpdateFileData(rivals, LeagueFilePath()); });
}

TimeUtils::CalendarPeriod LeagueWeek(const UserData& record) {
  return TimeUtils::StoredIsoWeek(record.league_weekly_year, record.league_weekly_number, record.last_league_time);
}

void SetLeagueWeek(UserData& record, TimeUtils::CalendarPeriod week) {
  record.league_weekly_year = week.year;
  record.league_weekly_number = week.number;
}

LeagueRank NextLeague(LeagueRank league, int place) {
  // Place 30 goes up, 31 to 200 stay and 201 goes down; the clamp keeps the lowest league from
  // falling and the highest from rising.
  const int step = place <= kLastPromotedPlace ? 1 : place > kLastSafePlace ? -1 : 0;
  return LeagueRank(std::clamp(int(league) + step, 0, kLeagueCount - 1));
}

}  // namespace

LeagueRank CurrentLeague() { return LeagueRank(std::clamp(User::data->current_league, 0, kLeagueCount - 1)); }

bool IsLeagueUnlocked() { return User::data->level_to_show >= Const::LEVEL_UNLOCK_LEAGUE; }

void UpdateLeagueData() {
  UserData& record = *User::data;
  if (record.league_ended) return;
  const DateTime now = Clock::Now();
  const TimeUtils::CalendarPeriod week = TimeUtils::IsoWeekOf(now);
  // Kept with its year from now on, before the rivals' step moves the date that an older record's year is read from.
  SetLeagueWeek(record, LeagueWeek(record));
  if (record.league_weekly_number == 0 && week == TimeUtils::IsoWeekOf(record.last_league_time)) {
    SetLeagueWeek(record, week);
  }
  // Strictly above the unlock level, unlike IsLeagueUnlocked: at that level itself the rivals
  // gain, but no week ends.
  const bool hasCompeted = record.level_to_show > Const::LEVEL_UNLOCK_LEAGUE;
  // A week that differs because the clock was set back does not count, since the elapsed seconds
  // must be positive. AdvanceRivals then does nothing either, as no hours have gone by.
  const bool isNewWeek = week != LeagueWeek(record) && (now - record.last_league_time).WholeSeconds() > 0;
  if (!hasCompeted || !isNewWeek) return AdvanceRivals(now);

  record.league_ended = true;
  record.last_league_time = now;
  SetLeagueWeek(record, week);
  User::Save();
}

void UpdateUserLeaguePlace() {
  UserData& record = *User::data;
  if (record.league_ended || !Files::Exists(LeagueFilePath())) return;
  std::vector<LeagueUserData> rivals;
  // If loading fails, the list stays empty, PlaceAmong finds no place and both stored places are
  // kept.
  Guarded("the league's table", [&] { rivals = RivalTable::LoadData(LeagueFilePath()); });
  // The place one point ago: with rivals at 50, 40, 40, 30 and a score of 40, 39 gives place 4 and
  // 40 gives place 2, so the climb is reported.
  record.league_lastId = PlaceAmong(rivals, record.league_score - 1).value_or(record.league_lastId);
  const auto place = PlaceAmong(rivals, record.league_score);
  if (!place) return;
  record.league_rankId = *place;
  User::Save();
  if (*place < record.league_lastId) ReportLeaguePlace(*place);
}

void LeaveLeaguePage() {
  User::data->last_league_time = Clock::Now();
  User::Save();
}

void KeepLeaguePlace(int place) {
  UserData& record = *User::data;
  if (std::exchange(record.league_rankId, place) == place) return;
  User::Save();
  if (record.level_to_show > Const::LEVEL_UNLOCK_LEAGUE) ReportLeaguePlace(place);
}

std::optional<int> PlaceAmong(const std::vector<LeagueUserData>& rivals, int score) {
  const auto beaten = std::ranges::find_if(rivals, [&](const LeagueUserData& rival) { return rival.score <= score; });
  if (beaten == rivals.end()) return std::nullopt;
  return int(beaten - rivals.begin()) + 1;
}

int GetInitScore(LeagueRank league, DateTime now) {
  constexpr int kDays = 7;
  if (now.DayOfWeek() == Weekday::Monday && now.Hour() < kMondayStartHour) return 0;
  const int day = now.DayOfWeek() == Weekday::Sunday ? kDays : int(now.DayOfWeek());
  // Multiplies before the whole-number division: day 3 in the second league gives 3 * 20 * 2 / 7 =
  // 17. Sunday counts as day 7, so the first league ends the week on 20.
  return day * kWeekScorePerLeague * (int(league) + 1) / kDays;
}

LeagueWeekResult SettleLeagueWeek(int place) {
  UserData& record = *User::data;
  const LeagueRewardData& rewards = *SOManager::instance->m_LeagueRewardData;
  const LeagueRank league = CurrentLeague();
  LeagueWeekResult result{.place = place, .league = league, .nextLeague = NextLeague(league, place)};
  // ReportLeaguePlace reads CurrentLeague, so it has to run before current_league moves on.
  ReportLeaguePlace(place, LeaderboardStatus::finished);

  // Marked and granted in one save, so that a kill pays the week once or not at all.
  record.league_ended = false;
  record.current_league = int(result.nextLeague);
  record.league_score = 0;
  record.last_league_time = Clock::Now();
  SetLeagueWeek(record, TimeUtils::IsoWeekOf(record.last_league_time));
  if (place == 1) ++record.leagues_won;
  if (place <= kPodiumPlaces) {
    result.coins = rewards.RewardOf(league).rankCoinReward.at(place - 1);
    record.CoinTransaction(result.coins, Const::LEAGUE_SOURCE, Const::LEAGUE_SOURCE_CATEGORY);
  }
  if (place <= kLastPromotedPlace) rewards.ClaimReward(league);
  if (place <= kLastPromotedPlace) PlayFacts::Report(LeaguePromoted{});
  User::Save();
  WriteLeagueTable([&] { RivalTable::UpdateFileData(CreateRivals(result.nextLeague), LeagueFilePath()); });
  return result;
}

void ReportLeaguePlace(int place, LeaderboardStatus status) {
  VL_Analytics::NexaLeaderboardStats(LeaderboardCategory::league, CurrentLeague(), status, place);
}

bool MarkLeagueTutorialRead() {
  if (std::exchange(User::data->tutorial_completed, true)) return false;
  User::Save();
  return true;
}

}  // namespace velmora
