/*
 * Sends the player's level to the game service as a score and reads ranked scores back. OnAwake
 * subscribes the static ReportLevel to the level event, which then runs ReportScore as a task on
 * the singleton. Each request hands a Completion to the game service and suspends until it is
 * answered. Loaded scores carry user ids but no names, so CreateRawUserData makes a second request
 * and joins the two results.
 */
#include "competitions/global/leaderboard_service.h"

#include "config/registry/so_manager.h"
#include "core/user.h"

namespace velmora {
namespace {

constexpr int kListedPlayers = 30;

}  // namespace

std::string LeaderboardService::GetLeaderboardId(LeaderboardType type, DurationType durationType) {
  return SOManager::instance ? SOManager::instance->m_leaderboardData->GetLeaderboardId(type, durationType) : "";
}

void LeaderboardService::OnAwake() {
  m_GlobalUserService.emplace(Files::DataFolder() / "GlobalData.db");
  UserData::onLevelToShow.Add(this, &LeaderboardService::ReportLevel);
}

void LeaderboardService::ReportLevel(int level) {
  if (!instance || !IsAuthenticated()) return;
  instance->StartTask([level]() -> Routine {
    co_await instance->ReportScore(level, LeaderboardType::Global, DurationType::Permanent);
  });
}

Async<bool> LeaderboardService::ReportScore(int64_t score, LeaderboardType type, DurationType durationType) {
  Completion<bool> answer;
  GameService::Get().ReportScore(GetLeaderboardId(type, durationType), score, answer);
  const bool reported = co_await answer;
  Log::Info("{}", reported ? "Score reported successfully!" : "Failed to report score.");
  co_return reported;
}

Async<LeaderboardScores> LeaderboardService::LoadLeaderboardData(LeaderboardType type, DurationType durationType) {
  Completion<LeaderboardScores> answer;
  GameService::Get().LoadScores(GetLeaderboardId(type, durationType), kListedPlayers, answer);
  const LeaderboardScores scores = co_await answer;
  Log::Info("{}", scores.valid ? "Success to load leaderboard data." : "Failed to load leaderboard data.");
  // On failure a default result is returned, so whatever came with the failed answer is dropped.
  co_return scores.valid ? scores : LeaderboardScores();
}

// Takes the scores by value so that they live in the coroutine's frame and can still be read after
// the wait for the profiles.
Async<LeaderboardService::RawBoard> LeaderboardService::CreateRawUserData(LeaderboardScores scores) {
  RawBoard board;
  if (const auto& own = scores.playerScore) board.player = {own->userId, User::data->username, own->value, own->rank};

  std::vector<std::string> userIds;
  for (const ScoreEntry& entry : scores.scores) userIds.push_back(entry.userId);
  Completion<std::vector<UserProfile>> answer;
  GameService::Get().LoadUsers(std::move(userIds), answer);
  const std::vector<UserProfile> profiles = co_await answer;

  for (const ScoreEntry& entry : scores.scores) {
    // Matched by id, so the order of the profiles does not matter, and a row without a profile is
    // listed as "Unknown".
    const auto profile = std::ranges::find(profiles, entry.userId, &UserProfile::id);
    const std::string name = profile == profiles.end() ? "Unknown" : profile->userName;
    board.rows.push_back({entry.userId, name, entry.value, entry.rank});
  }
  co_return board;
}

}  // namespace velmora
