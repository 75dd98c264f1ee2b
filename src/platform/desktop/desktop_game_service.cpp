/*
 * Stands in for an online game service by keeping saved games and leaderboards as files in a
 * folder. Everything that touches the files goes through Request or Fetch, which wait for a later
 * frame and then run the work inside Attempt. Attempt checks the network and the sign-in and turns
 * exceptions into a status, so callers get an answer instead of a throw. SignIn must have
 * succeeded before any of this can work.
 */
#include "engine/base/immortal.h"
#include "engine/base/json_binding.h"
#include "engine/host/files.h"
#include "platform/game_service.h"
#include "platform/settings.h"

namespace velmora {
namespace {

using Status = SavedGameRequestStatus;

/// A cloud folder is one account.
constexpr char kUserId[] = "desktop-player";
constexpr char kScoresFile[] = "scores.json";

struct StoredScore {
  std::string userId;
  std::string userName;
  int64_t value = 0;

  STORED_FIELDS(userId, userName, value)
};

/// By leaderboard id.
using StoredScores = std::map<std::string, std::vector<StoredScore>>;

Files::Path CloudFile(const std::string& name) { return Files::Path(Settings::Get().cloudFolder) / name; }

/// Empty for a file that is not there; throws for one that cannot be read.
std::string ReadCloudFile(const std::string& name) {
  const Files::Path file = CloudFile(name);
  auto bytes = Files::Read(file);
  // Telling an unreadable file from a missing one matters to ReportScore: taking it for empty
  // would make it write a new file over everyone's scores.
  if (!bytes && Files::Exists(file)) throw std::runtime_error(file.string() + " cannot be read");
  return std::move(bytes).value_or("");
}

StoredScores ReadScores() {
  const std::string text = ReadCloudFile(kScoresFile);
  // A missing or empty file means no boards yet; empty text is not valid JSON and must not reach
  // the parser.
  return text.empty() ? StoredScores() : ParseJson<StoredScores>(text);
}

/// A folder in place of the service's servers.
class DesktopGameService final : public GameService {
 public:
  void SignIn(bool /*interactive*/, Answer<SignInStatus> answer) override {
    Frame::Post([this, answer = std::move(answer)] {
      // Being offline counts as an error whatever outcome the settings ask for. A later failure
      // does not undo an earlier sign-in, since m_Authenticated is only ever set.
      const SignInOutcome outcome = IsNetworkReachable() ? Settings::Get().signIn : SignInOutcome::Error;
      if (outcome == SignInOutcome::Cancelled) return answer(SignInStatus::Canceled);
      if (outcome == SignInOutcome::Error) return answer(SignInStatus::InternalError);
      m_Authenticated = true;
      answer(SignInStatus::Success);
    });
  }

  bool IsAuthenticated() const override { return m_Authenticated; }
  std::string GetUserId() const override { return m_Authenticated ? kUserId : ""; }
  bool IsNetworkReachable() const override { return Settings::Get().online; }

  void OpenSavedGame(const std::string& /*name*/, Answer<Status> answer) override {
    // There is nothing to open, so the empty work only tests the network and the sign-in.
    Request([] {}, std::move(answer));
  }

  void ReadSavedGame(const std::string& name, Answer<ReadResult> answer) override {
    // A save that does not exist yet answers Success with empty bytes, not an error.
    Fetch<std::string>(
        [name] { return ReadCloudFile(name); },
        [answer = std::move(answer)](Status status, std::string bytes) { answer({status, std::move(bytes)}); });
  }

  void CommitSavedGame(const std::string& name, SavedGameUpdate update, Answer<Status> answer) override {
    const auto write = [name, update = std::move(update)] {
      const Json metadata =
          Json::Object({{"playedSeconds", update.playedTime.WholeSeconds()}, {"description", update.description}});
      // The description goes first: if writing it throws, the saved game itself has not been
      // touched.
      Files::Write(CloudFile(name + ".meta.json"), metadata.Dump());
      Files::Write(CloudFile(name), update.bytes);
    };
    Request(write, std::move(answer));
  }

  void ReportScore(const std::string& leaderboardId, int64_t score, Answer<bool> answer) override {
    const auto write = [leaderboardId, score] {
      StoredScores boards = ReadScores();
      auto& board = boards[leaderboardId];
      auto own = std::ranges::find(board, kUserId, &StoredScore::userId);
      if (own == board.end()) own = board.insert(own, {kUserId, "Player", score});
      // Keeps the best score: with 500 stored, reporting 300 leaves 500 and reporting 800 stores
      // 800. A lower score still answers true.
      own->value = std::max(own->value, score);
      Files::Write(CloudFile(kScoresFile), ToJsonText(boards));
    };
    Request(write, [answer = std::move(answer)](Status status) { answer(status == Status::Success); });
  }

  void LoadScores(const std::string& leaderboardId, int rowCount, Answer<LeaderboardScores> answer) override {
    Fetch<StoredScores>(ReadScores, [=](Status status, StoredScores boards) {
      auto& board = boards[leaderboardId];
      // Stable, so equal scores keep their stored order, yet each gets a rank of its own. The
      // sorted board is not written back.
      std::ranges::stable_sort(board, std::greater(), &StoredScore::value);
      LeaderboardScores result{.valid = status == Status::Success};
      // Goes through the whole board even after rowCount rows, to find the player's own rank. With
      // rowCount 2 and scores 900, 700 and the player's 600, two rows are returned and playerScore
      // has rank 3.
      for (int rank = 0; const StoredScore& score : board) {
        const ScoreEntry entry{score.userId, score.value, ++rank};
        if (rank <= rowCount) result.scores.push_back(entry);
        if (entry.userId == kUserId) result.playerScore = entry;
      }
      answer(std::move(result));
    });
  }

  void LoadUsers(std::vector<std::string> userIds, Answer<std::vector<UserProfile>> answer) override {
    // The status is ignored, because a failed read leaves no boards and so gives an empty list.
    Fetch<StoredScores>(ReadScores, [=](Status, const StoredScores& boards) {
      std::map<std::string, std::string> names;
      for (const auto& [id, board] : boards) {
        // emplace keeps the first name met for a user, going through the boards in order of their
        // ids.
        for (const StoredScore& score : board) names.emplace(score.userId, score.userName);
      }
      std::vector<UserProfile> profiles;
      // Profiles follow the order of the request. Ids found on no board are left out, so the
      // answer can be shorter than the question.
      for (const std::string& id : userIds) {
        if (names.contains(id)) profiles.push_back({id, names[id]});
      }
      answer(std::move(profiles));
    });
  }

 private:
  // The network is checked before the sign-in, so an offline player gets TimeoutError even if not
  // signed in. Filesystem exceptions are runtime errors too and end as InternalError.
  Status Attempt(const Callback& work) const {
    if (!IsNetworkReachable()) return Status::TimeoutError;
    if (!m_Authenticated) return Status::AuthenticationError;
    try {
      work();
      return Status::Success;
    } catch (const std::runtime_error& error) {
      Log::Warning("The cloud folder: {}", error.what());
      return Status::InternalError;
    }
  }

  void Request(Callback work, Answer<Status> answer) const {
    Frame::Post([this, work = std::move(work), answer = std::move(answer)] { answer(Attempt(work)); });
  }

  template <class T>
  void Fetch(std::function<T()> read, std::function<void(Status, T)> answer) const {
    Frame::Post([this, read = std::move(read), answer = std::move(answer)] {
      T value{};
      // If the read throws, the assignment never happens and the answer gets a default value
      // beside the error status.
      const Status status = Attempt([&] { value = read(); });
      answer(status, std::move(value));
    });
  }

  bool m_Authenticated = false;
};

}  // namespace

GameService& GameService::Get() { return Immortal<DesktopGameService>(); }

}  // namespace velmora
