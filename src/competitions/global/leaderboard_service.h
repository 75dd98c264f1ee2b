#pragma once

#include "competitions/global/global_user_service.h"
#include "competitions/global/leaderboard_data.h"
#include "core/singleton.h"
#include "platform/game_service.h"

namespace velmora {

/// The game's side of the game service's leaderboards, on which the score is the player's level.
class LeaderboardService : public Singleton<LeaderboardService> {
 public:
  struct RawBoard {
    /// Under the name in the record.
    std::optional<RawUserData> player;
    std::vector<RawUserData> rows;
  };

  static bool IsAuthenticated() { return GameService::Get().IsAuthenticated(); }
  static std::string GetLeaderboardId(LeaderboardType type, DurationType durationType);

  /// Starts reporting a new level, if the player is signed in.
  static void ReportLevel(int level);
  Async<bool> ReportScore(int64_t score, LeaderboardType type, DurationType durationType);
  /// The best of all time; none after a failure.
  Async<LeaderboardScores> LoadLeaderboardData(LeaderboardType type, DurationType durationType);
  /// Looks up the names.
  Async<RawBoard> CreateRawUserData(LeaderboardScores scores);

  GlobalUserService& Users() { return *m_GlobalUserService; }

 private:
  void OnAwake() override;

  std::optional<GlobalUserService> m_GlobalUserService;
};

}  // namespace velmora
