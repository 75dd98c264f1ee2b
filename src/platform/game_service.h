#pragma once

#include <optional>

#include "core/prelude.h"

namespace velmora {

enum class SignInStatus { Success, InternalError, Canceled };
enum class SavedGameRequestStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };

struct SavedGameUpdate {
  TimeSpan playedTime;
  std::string description;
  std::string bytes;
};

struct ScoreEntry {
  std::string userId;
  int64_t value = 0;
  /// From 1.
  int rank = 0;
};

struct LeaderboardScores {
  bool valid = false;
  /// The player's own, if they have reported one.
  std::optional<ScoreEntry> playerScore;
  std::vector<ScoreEntry> scores;
};

struct UserProfile {
  std::string id;
  std::string userName;
};

/// The platform's game service: the account, its saved games and the leaderboards. Every callback is called exactly
/// once, on a later frame.
class GameService {
 public:
  template <class T>
  using Answer = std::function<void(T)>;

  struct ReadResult {
    SavedGameRequestStatus status = SavedGameRequestStatus::InternalError;
    /// Empty for a slot that was never written.
    std::string bytes;
  };

  static GameService& Get();

  virtual ~GameService() = default;

  /// An interactive sign-in may show the platform's own screens.
  virtual void SignIn(bool interactive, Answer<SignInStatus> answer) = 0;
  virtual bool IsAuthenticated() const = 0;
  virtual std::string GetUserId() const = 0;
  virtual bool IsNetworkReachable() const = 0;

  /// Fetches the slot from the network; of conflicting copies the most recently saved one wins.
  virtual void OpenSavedGame(const std::string& name, Answer<SavedGameRequestStatus> answer) = 0;
  virtual void ReadSavedGame(const std::string& name, Answer<ReadResult> answer) = 0;
  virtual void CommitSavedGame(const std::string& name, SavedGameUpdate update,
                               Answer<SavedGameRequestStatus> answer) = 0;

  /// A leaderboard keeps each player's best score.
  virtual void ReportScore(const std::string& leaderboardId, int64_t score, Answer<bool> answer) = 0;
  /// The best public scores of all time, the highest first.
  virtual void LoadScores(const std::string& leaderboardId, int rowCount, Answer<LeaderboardScores> answer) = 0;
  virtual void LoadUsers(std::vector<std::string> userIds, Answer<std::vector<UserProfile>> answer) = 0;
};

}  // namespace velmora
