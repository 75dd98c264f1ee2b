#pragma once

// The weekly league's rules on the player's record and the table of rivals.

#include "competitions/base/league_user_data.h"
#include "core/prelude.h"
#include "services/analytics/analytics_types.h"

namespace velmora {

inline constexpr int kLeagueRivals = 1000;
/// The last place that is promoted, and the last that keeps its league.
inline constexpr int kLastPromotedPlace = 30;
inline constexpr int kLastSafePlace = 200;

/// The record's league, whatever number the record holds.
LeagueRank CurrentLeague();
bool IsLeagueUnlocked();

/// Marks the week as ended once a new one has begun; until then, lets the rivals gain for the hours gone by.
void UpdateLeagueData();
/// Recomputes league_lastId and league_rankId after league_score has changed. A bad file is logged.
void UpdateUserLeaguePlace();

/// The league's page has been left: the rivals gain from now on. Saves.
void LeaveLeaguePage();
/// The league's tutorial has been read; true the first time only. Saves.
bool MarkLeagueTutorialRead();
/// The place that the league's page shows becomes the record's: a new one is saved, and reported once the player has
/// competed.
void KeepLeaguePlace(int place);

/// The place, from 1, of a score among rivals that are sorted best first. It wins ties, and has no place below them
/// all.
std::optional<int> PlaceAmong(const std::vector<LeagueUserData>& rivals, int score);
/// What the leaders of a league have scored by this time of the week.
int GetInitScore(LeagueRank league, DateTime now);
/// The rivals of a player's very first week, and those of any later one.
std::vector<LeagueUserData> CreateFirstRivals();
std::vector<LeagueUserData> CreateRivals(LeagueRank league);

struct LeagueWeekResult {
  int place = 0;
  int coins = 0;
  LeagueRank league = LeagueRank::BRONZE;
  LeagueRank nextLeague = LeagueRank::BRONZE;
};

/// Pays for the week's final place and begins the next week, in one step: whenever the game is quit afterwards, nothing
/// is lost and nothing is paid twice.
LeagueWeekResult SettleLeagueWeek(int place);

/// Tells the analytics the player's place in their league.
void ReportLeaguePlace(int place, LeaderboardStatus status = LeaderboardStatus::active);

}  // namespace velmora
