/*
 * Finds the id of the board that runs now and remembers it for its type and duration together with
 * the span in which it holds, so the list is searched again only outside that span.
 */
#include "competitions/global/leaderboard_data.h"

#include "config/registry/data_files.h"

namespace velmora {

LeaderboardData::LeaderboardData()
    : LeaderboardList(ReadDataFile<std::vector<LeaderboardDetail>>("leaderboards.json")) {}

std::string LeaderboardData::GetLeaderboardId(LeaderboardType type, DurationType durationType) {
  const DateTime now = Clock::Now();
  CachedLeaderboard& cached = _cache[{type, durationType}];
  if (now < cached.start || now >= cached.expiry) cached = Find(type, durationType, now);
  return cached.leaderboardId;
}

LeaderboardData::CachedLeaderboard LeaderboardData::Find(LeaderboardType type, DurationType durationType,
                                                         DateTime now) const {
  for (const LeaderboardDetail& board : LeaderboardList) {
    if (board.LeaderboardType != type || board.DurationType != durationType) continue;
    // A permanent board spans all time, so one search is enough for it.
    if (durationType == DurationType::Permanent) return {board.LeaderboardId, DateTime::Min(), DateTime::Max()};
    const DateTime start(board.StartTime.Year, board.StartTime.Month, board.StartTime.Day);
    const DateTime end(board.EndTime.Year, board.EndTime.Month, board.EndTime.Day, 23, 59, 59);
    if (start <= now && now <= end) return {board.LeaderboardId, start, end};
  }
  // Finding no board is remembered too, but for one minute, so a board that starts later is picked
  // up soon after.
  return {"", DateTime::Min(), now.AddMinutes(1)};
}

}  // namespace velmora
