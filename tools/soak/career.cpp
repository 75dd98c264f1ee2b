// New players, each through some weeks of play: sessions of a few levels, with breaks inside a session and days away
// between them, every session a process of its own on the same data folder.

#include "competitions/bomb_bridge/bomb_bridge_rules.h"
#include "config/const.h"
#include "core/user.h"
#include "engine/base/random.h"
#include "engine/host/clock.h"
#include "home/maps/build_rules.h"
#include "soak/child.h"
#include "soak/ledger.h"
#include "soak/player.h"
#include "soak/soak.h"

namespace velmora {
namespace {

constexpr double kHour = 3600;
constexpr const char* kTimeFormat = "yyyy-MM-ddTHH:mm:ss";
// From a coffee break to a long weekend.
constexpr std::array kTimesAway{0.3 * kHour, 3 * kHour, 9 * kHour, 26 * kHour, 3.5 * 24 * kHour};
// The phone's clock set back between two sittings, as after a trip or a wrong date put right.
constexpr std::array kClocksSetBack{0.5 * kHour, 2 * kHour};
// The phone's clock set forward in play, with the game in the foreground.
constexpr std::array kClocksSetForward{0.25 * kHour, 5 * kHour, 30 * kHour};
// The levels of a sitting that a duel keeps going.
constexpr int kMostLevelsInADuel = 30;
// A career this long has seen every weekly event run and end, and each must have paid.
constexpr int kDaysOfEveryEvent = 14;
// The token currency, as the grants name it.
constexpr const char* kTokenCurrency = "meta_build_coffee_token";

// Now and then home: what was earned built into the maps, its events' buttons opened and what they give taken, and
// coins spent, before the next level. Names a part that the tokens in hand finish and that was not built.
std::optional<std::string> VisitHome(Player& player) {
  if (!player.ReachHome()) return std::nullopt;
  player.VisitEvents();
  player.Shop();
  // What the visit paid goes into the maps too.
  player.BuildAll();
  if (!EnoughTokenForBuild()) return std::nullopt;
  return fmt::format("at level {} the {} tokens in hand finish the next part of the maps, and it was not built",
                     User::data->level_to_show, User::data->token);
}

// One sitting: a few levels, now and then a break with the game in the background.
void PlaySession(const Start& start, const Reports& reports) {
  Driver driver;
  Boot(driver, start);
  const int firstLevel = driver.Record()["level_to_show"].AsInt();
  Player player(driver);
  std::vector<std::string> unbuilt;
  // A map finished in a visit gives way to the next only when home loads again, so the maps are judged at the first
  // visit of a sitting, just after the start.
  if (auto missed = VisitHome(player)) unbuilt.push_back(std::move(*missed));
  const auto visitHome = [&] { VisitHome(player); };
  // A duel is won by the cups of the levels played while it runs: a player who has joined one plays on.
  const auto isInADuel = [] { return User::data->in_bomb_time && !CheckEndBomb(); };
  for (int levels = Random::Range(3, 12);
       player.Levels() < levels || (isInADuel() && player.Levels() < kMostLevelsInADuel);) {
    player.PlayLevel();
    if (Random::Range(0, 2) == 0) visitHome();
    // A player in a duel plays it out, against a rival who scores by the minute, before putting the phone away.
    if (isInADuel()) continue;
    if (Random::Range(0, 10) == 0) driver.Skip(Random::Pick(kClocksSetForward));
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
  Ledger ledger;
  ledger.Read(driver.Events(), record);
  ledger.Shown(player.EventsShown());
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
                             {"spent", player.CoinsSpent()},
                             {"boosters", player.BoostersUsed()},
                             {"maps", record["current_map"]},
                             {"unbuilt", Json::Array({unbuilt.begin(), unbuilt.end()})},
                             {"ledger", ledger.ToJson()},
                             {"screens", Json::Array({player.Screens().begin(), player.Screens().end()})}}));
}

/// What the levels alone have paid a career into the features that run from its first levels on.
struct Earned {
  int level = 1;
  int built = 0;
  int tokensInHand = 0;
  // The first visit home that left tokens enough for a part unspent.
  std::string unbuilt;
  int mostTrophies = 0;
  int mostInPiggy = 0;
  int maps = 0;
  int coinsSpent = 0;
  int boostersUsed = 0;
  Ledger ledger;

  int TokensEarned() const {
    int earned = 0;
    for (const auto& [feature, line] : ledger.Lines()) {
      if (const auto found = line.paid.find(kTokenCurrency); found != line.paid.end()) earned += found->second;
    }
    return earned;
  }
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
  if (!earned.unbuilt.empty()) return earned.unbuilt;
  return std::nullopt;
}

// The data folder as it was when a session started, kept for the session to be played again.
std::filesystem::path StartOf(const DataFolder& folder) { return folder.Path().string() + "-start"; }

void KeepStart(const DataFolder& folder) {
  std::filesystem::remove_all(StartOf(folder));
  std::filesystem::copy(folder.Path(), StartOf(folder), std::filesystem::copy_options::recursive);
}

// Keeps the failed session's start where it outlives the career, and says how to play it again.
std::string KeptForReplay(const DataFolder& folder, const Start& start) {
  const std::filesystem::path kept =
      std::filesystem::temp_directory_path() /
      fmt::format("velmora-career-{}-{}", start.seed, start.now.ToString("yyyyMMddHHmmss"));
  std::error_code failed;
  std::filesystem::remove_all(kept, failed);
  std::filesystem::rename(StartOf(folder), kept, failed);
  if (failed) return "";
  return fmt::format("; velmora-soak career --replay {} --now {} --seed {} plays it again", kept.string(),
                     start.now.ToString(kTimeFormat), start.seed);
}

Tally ReplaySession(const SoakOptions& options) {
  Tally tally{.runs = 1};
  const DataFolder folder;
  std::filesystem::remove_all(folder.Path());
  std::filesystem::copy(options.replay, folder.Path(), std::filesystem::copy_options::recursive);
  const std::optional<DateTime> now = DateTime::ParseIso(options.replayNow);
  if (!now) throw std::invalid_argument("--now takes a time such as 2025-03-12T10:00:00");
  const Start start{.dataFolder = folder.Path(), .now = *now, .seed = options.seed};
  try {
    const std::vector<Json> reports = Child([&](const Reports& reports) { PlaySession(start, reports); }).Join();
    tally.levels = reports.at(0)["levels"].AsInt();
  } catch (const std::exception& error) {
    tally.faults.push_back(error.what());
  }
  return tally;
}

Tally RunCareer(const SoakOptions& options, std::uint64_t seed) {
  Tally tally{.runs = 1};
  Earned earned;
  const DataFolder folder;
  const DateTime first(2025, 3, 12, 10);
  DateTime now = first;
  int level = 1;
  Random::Seed(seed);
  bool stopped = false;
  for (int session = 0; !stopped && (tally.days < options.days || tally.levels < options.levels); ++session) {
    const Start start{.dataFolder = folder.Path(), .now = now, .seed = seed * 1000 + std::uint64_t(session)};
    try {
      KeepStart(folder);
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
      if (earned.unbuilt.empty() && !report["unbuilt"].Items().empty()) {
        earned.unbuilt = report["unbuilt"].Items().front().AsString();
      }
      earned.maps = report["maps"].AsInt();
      earned.coinsSpent += report["spent"].AsInt();
      earned.boostersUsed += report["boosters"].AsInt();
      earned.ledger.Add(Ledger::FromJson(report["ledger"]));
      earned.mostTrophies = std::max(earned.mostTrophies, report["trophies"].AsInt());
      earned.mostInPiggy = std::max(earned.mostInPiggy, report["piggy"].AsInt());
      tally.levels += report["levels"].AsInt();
      tally.wins += report["wins"].AsInt();
      tally.actions += report["moves"].AsInt();
      for (const Json& screen : report["screens"].Items()) tally.screens.insert(screen.AsString());
      const DateTime end = DateTime::ParseIso(report["now"].AsString()).value();
      tally.days = (end - first).TotalDays();
      // Now and then the next sitting's clock is set back behind this one's end.
      now = end.AddSeconds(Random::Range(0, 12) == 0 ? -Random::Pick(kClocksSetBack) : Random::Pick(kTimesAway));
    } catch (const std::exception& error) {
      tally.faults.push_back(fmt::format("career {}, session {} from {}: {}{}", seed, session,
                                         start.now.ToString(kTimeFormat), error.what(), KeptForReplay(folder, start)));
      stopped = true;
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(StartOf(folder), ignored);
  // What a career cut short has not paid yet tells nothing.
  if (const auto unpaid = UnpaidFeature(earned); unpaid && !stopped) {
    tally.faults.push_back(fmt::format("career {}: {}", seed, *unpaid));
  }
  const bool everyEvent = options.days >= kDaysOfEveryEvent;
  for (const std::string& fault :
       stopped ? std::vector<std::string>() : earned.ledger.Faults(earned.level, everyEvent)) {
    tally.faults.push_back(fmt::format("career {}: {}", seed, fault));
  }
  tally.report = fmt::format(
      "career {}: level {} after {:.1f} days; maps finished {}, tokens earned {}, built {}, in hand {}; coins spent "
      "{}, boosters used {}\n{}",
      seed, earned.level, tally.days, earned.maps, earned.TokensEarned(), earned.built, earned.tokensInHand,
      earned.coinsSpent, earned.boostersUsed, earned.ledger.Table());
  return tally;
}

}  // namespace

Tally RunCareers(const SoakOptions& options) {
  if (!options.replay.empty()) return ReplaySession(options);
  Tally tally;
  for (int career = 0; career < options.runs; ++career) tally.Add(RunCareer(options, options.seed + career));
  return tally;
}

}  // namespace velmora
