#pragma once

#include <map>

#include "core/prelude.h"

namespace velmora {

enum class LeaderboardType { Global };
enum class DurationType { Permanent, TimeLimited };

struct YMDData {
  int Year = 1;
  int Month = 1;
  int Day = 1;

  STORED_FIELDS(Year, Month, Day)
};

struct LeaderboardDetail {
  velmora::LeaderboardType LeaderboardType = velmora::LeaderboardType::Global;
  velmora::DurationType DurationType = velmora::DurationType::Permanent;
  /// The first and the last day of a time-limited one.
  YMDData StartTime, EndTime;
  std::string LeaderboardId;

  STORED_FIELDS(LeaderboardType, DurationType, StartTime, EndTime, LeaderboardId)
};

/// The game service's leaderboards, from data/leaderboards.json.
class LeaderboardData {
 public:
  LeaderboardData();

  /// Of the first of that kind that runs now; empty when none does.
  std::string GetLeaderboardId(LeaderboardType type, DurationType durationType);

  std::vector<LeaderboardDetail> LeaderboardList;

 private:
  struct CachedLeaderboard {
    std::string leaderboardId;
    DateTime start;
    DateTime expiry;
  };

  CachedLeaderboard Find(LeaderboardType type, DurationType durationType, DateTime now) const;

  std::map<std::pair<LeaderboardType, DurationType>, CachedLeaderboard> _cache;
};

}  // namespace velmora
