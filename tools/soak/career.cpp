// New players, each through some weeks of play: sessions of a few levels, with breaks inside a session and days away
// between them, every session a process of its own on the same data folder.

#include "config/const.h"
#include "core/user.h"
#include "engine/base/random.h"
#include "engine/host/clock.h"
#include "soak/child.h"
#include "soak/player.h"
#include "soak/soak.h"

namespace velmora {
namespace {

constexpr double kHour = 3600;
constexpr const char* kTimeFormat = "yyyy-MM-ddTHH:mm:ss";
// From a coffee break to a long weekend.
constexpr std::array kTimesAway{0.3 * kHour, 3 * kHour, 9 * kHour, 26 * kHour, 3.5 * 24 * kHour};

// One sitting: a few levels, now and then a break with the game in the background.
void PlaySession(const Start& start, const Reports& reports) {
  Driver driver;
  Boot(driver, start);
  const int firstLevel = driver.Record()["level_to_show"].AsInt();
  Player player(driver);
  for (int levels = Random::Range(3, 9); player.Levels() < levels;) {
    player.PlayLevel();
    if (Random::Range(0, 4) > 0) continue;
    driver.Pause();
    driver.Skip(Random::Range(1, 8) * kHour);
    driver.Resume();
  }
  // A session ends anywhere, but never where the next could not go on.
  player.ReachLevel();
  const Json record = driver.Record();
  if (const auto negative = NegativeBalances(record); !negative.empty()) {
    throw DriverError("a negative balance: " + negative.front());
  }
  const std::string now = Clock::Now().ToString(kTimeFormat);
  driver.Quit();
  CheckNoError(driver);
  reports.Send(Json::Object({{"now", now},
                             {"built", player.TokensBuilt()},
                             {"token", record["token"]},
                             {"trophies", record["league_score"]},
                             {"piggy", record["piggy_saving_amount"]},
                             {"first", firstLevel},
                             {"level", record["level_to_show"]},
                             {"levels", player.Levels()},
                             {"wins", player.Wins()},
                             {"moves", player.Moves()},
                             {"screens", Json::Array({player.Screens().begin(), player.Screens().end()})}}));
}

/// What the levels alone have paid a career into the features that run from its first levels on.
struct Earned {
  int level = 1;
  int built = 0;
  int tokensInHand = 0;
  int mostTrophies = 0;
  int mostInPiggy = 0;
};

/// A feature that never paid, by the level that the career reached. Empty when all is well.
std::optional<std::string> UnpaidFeature(const Earned& earned) {
  // Tokens come from the level before building; a few wins later some must have gone into the maps.
  if (earned.level > Const::LEVEL_UNLOCK_BUILD + 2 && earned.built == 0) {
    return fmt::format("at level {} the maps have had no token, with {} in hand", earned.level, earned.tokensInHand);
  }
  if (earned.level > Const::LEVEL_UNLOCK_LEAGUE + 2 && earned.mostTrophies == 0) {
    return fmt::format("at level {} the league has had no trophy", earned.level);
  }
  if (earned.level > 3 && earned.mostInPiggy == 0) {
    return fmt::format("at level {} the piggy bank has had no coin", earned.level);
  }
  return std::nullopt;
}

Tally RunCareer(const SoakOptions& options, std::uint64_t seed) {
  Tally tally{.runs = 1};
  Earned earned;
  const DataFolder folder;
  const DateTime first(2025, 3, 12, 10);
  DateTime now = first;
  int level = 1;
  Random::Seed(seed);
  for (int session = 0; tally.days < options.days; ++session) {
    const Start start{.dataFolder = folder.Path(), .now = now, .seed = seed * 1000 + std::uint64_t(session)};
    try {
      const std::vector<Json> reports = Child([&](const Reports& reports) { PlaySession(start, reports); }).Join();
      const Json& report = reports.at(0);
      if (report["first"].AsInt() < level) {
        throw SoakFailure(
            fmt::format("the game left off at level {}, and started again at {}", level, report["first"].AsInt()));
      }
      level = report["level"].AsInt();
      earned.level = level;
      earned.built += report["built"].AsInt();
      earned.tokensInHand = report["token"].AsInt();
      earned.mostTrophies = std::max(earned.mostTrophies, report["trophies"].AsInt());
      earned.mostInPiggy = std::max(earned.mostInPiggy, report["piggy"].AsInt());
      tally.levels += report["levels"].AsInt();
      tally.wins += report["wins"].AsInt();
      tally.actions += report["moves"].AsInt();
      for (const Json& screen : report["screens"].Items()) tally.screens.insert(screen.AsString());
      const DateTime end = DateTime::ParseIso(report["now"].AsString()).value();
      tally.days = (end - first).TotalDays();
      now = end.AddSeconds(Random::Pick(kTimesAway));
    } catch (const std::exception& error) {
      tally.faults.push_back(fmt::format("career {}, session {} from {}: {}", seed, session,
                                         start.now.ToString(kTimeFormat), error.what()));
      return tally;
    }
  }
  if (const auto unpaid = UnpaidFeature(earned)) {
    tally.faults.push_back(fmt::format("career {}: {}", seed, *unpaid));
  }
  return tally;
}

}  // namespace

Tally RunCareers(const SoakOptions& options) {
  Tally tally;
  for (int career = 0; career < options.runs; ++career) tally.Add(RunCareer(options, options.seed + career));
  return tally;
}

}  // namespace velmora
