// New players, each through some weeks of play: sessions of a few levels, with breaks inside a session and days away
// between them, every session a process of its own on the same data folder.

#include "competitions/bomb_bridge/bomb_bridge_rules.h"
#include "config/const.h"
#include "core/user.h"
#include "engine/base/random.h"
#include "engine/host/clock.h"
#include "home/maps/build_rules.h"
#include "schedule/event_manager.h"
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
// A steady player's wins of the main game in a day's sitting, and the levels that it tries for them at most.
constexpr int kSteadyWins = 5;
constexpr int kMostSteadyLevels = 15;
// The hour at which a steady player sits down each day.
constexpr double kSteadyHour = 10;
// The away player's last days of play before the week away, which crosses the card season's end on the first of
// January and every weekly event's end, and the days back after it.
constexpr std::array kAwayPlayDays{26, 27, 28, 29};
constexpr int kAwayDays = 7;
constexpr int kDaysBack = 2;

// How a career spends its days.
enum class Pace {
  // Sittings of a few levels, with breaks from a coffee break to a long weekend.
  Random,
  // About five wins each day, at the same hour.
  Steady,
  // Five wins a day at the end of December, then a week away across the card season's end, then two days back.
  AwayOverNewYear,
};

// The live events whose button every player past their level meets at home while they run, by kind and button.
constexpr std::array kRunningEventButtons{
    std::pair{InGameEventType::SeasonPass, "SeasonPass"},
    std::pair{InGameEventType::Racing, "Racing"},
    std::pair{InGameEventType::CoffeeMission, "CoffeeMission"},
    std::pair{InGameEventType::DiggingEvent, "DiggingEvent"},
    std::pair{InGameEventType::BombBridge, "BombBridge"},
    std::pair{InGameEventType::CollectXToken, "CollectToken"},
    std::pair{InGameEventType::CollectionEvent, "CollectionEvent"},
};

// Back at home with nothing over it, the buttons of the events that run and that the player has reached and that
// home does not show.
std::vector<std::string> HiddenRunningEvents(Player& player, const Driver& driver) {
  std::vector<std::string> hidden;
  if (!player.ReachHome()) return hidden;
  for (const auto& [kind, button] : kRunningEventButtons) {
    const bool runs = EventManager::instance->GetCurrentEvent(kind).has_value();
    const bool isReached = User::data->level_to_show >= EventData{.inGameEventType = kind}.LevelUnlock();
    if (runs && isReached && !driver.CanTap(button)) hidden.emplace_back(button);
  }
  return hidden;
}

// Now and then home: what was earned built into the maps, its events' buttons opened and what they give taken, and
// coins spent, before the next level. Names a part that the tokens in hand finish and that was not built.
std::optional<std::string> VisitHome(Player& player, int& highestVisit) {
  if (!player.ReachHome()) return std::nullopt;
  highestVisit = std::max(highestVisit, User::data->level_to_show);
  player.VisitEvents();
  player.Shop();
  // What the visit paid goes into the maps too.
  player.BuildAll();
  if (!EnoughTokenForBuild()) return std::nullopt;
  return fmt::format("at level {} the {} tokens in hand finish the next part of the maps, and it was not built",
                     User::data->level_to_show, User::data->token);
}

// How a sitting goes: a few levels at random, or until `wins` are won; `looksForHidden` when the player comes back
// from a time away and looks for every event that runs.
struct Sitting {
  int wins = 0;
  bool looksForHidden = false;
};

// One sitting, now and then a break with the game in the background.
void PlaySession(const Start& start, const Reports& reports, Sitting sitting = {}) {
  const int wins = sitting.wins;
  Driver driver;
  Boot(driver, start);
  const int firstLevel = driver.Record()["level_to_show"].AsInt();
  Player player(driver);
  std::vector<std::string> unbuilt;
  // A map finished in a visit gives way to the next only when home loads again, so the maps are judged at the first
  // visit of a sitting, just after the start.
  int highestVisit = 0;
  if (auto missed = VisitHome(player, highestVisit)) unbuilt.push_back(std::move(*missed));
  // Once the ends of what ran out meanwhile have been shown and taken, every event that runs is at home.
  const std::vector<std::string> hidden =
      sitting.looksForHidden ? HiddenRunningEvents(player, driver) : std::vector<std::string>();
  const auto visitHome = [&] { VisitHome(player, highestVisit); };
  // A duel is won by the cups of the levels played while it runs: a player who has joined one plays on.
  const auto isInADuel = [] { return User::data->in_bomb_time && !CheckEndBomb(); };
  const auto wantsMore = [&, levels = wins > 0 ? 0 : Random::Range(3, 12)] {
    return wins > 0 ? player.MainGameWins() < wins && player.Levels() < kMostSteadyLevels : player.Levels() < levels;
  };
  for (; wantsMore() || (isInADuel() && player.Levels() < kMostLevelsInADuel);) {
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
                             {"visited", highestVisit},
                             {"levels", player.Levels()},
                             {"wins", player.Wins()},
                             {"moves", player.Moves()},
                             {"spent", player.CoinsSpent()},
                             {"boosters", player.BoostersUsed()},
                             {"maps", record["current_map"]},
                             {"unbuilt", Json::Array({unbuilt.begin(), unbuilt.end()})},
                             {"hidden", Json::Array({hidden.begin(), hidden.end()})},
                             {"missionWindow", record["last_coffee_mission_started_event_time"]},
                             {"missionWindowEnd", record["last_coffee_mission_ended_event_time"]},
                             {"inMissions", record["in_coffee_mission_time"]},
                             {"missionChests", record["coffee_mission_rewards"]},
                             {"missions", record["coffee_mission_progress"]},
                             {"ledger", ledger.ToJson()},
                             {"screens", Json::Array({player.Screens().begin(), player.Screens().end()})}}));
}

/// What the levels alone have paid a career into the features that run from its first levels on.
struct Earned {
  int level = 1;
  // The highest level at which the player was at home to look at what it shows.
  int visited = 0;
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

// A coffee-mission window as a career met it: when the player joined it, its end, whether its first chest was
// opened, and its missions as they were left.
struct MissionWindow {
  bool isJoinedOnItsFirstDay = false;
  DateTime end;
  bool isFirstChestOpen = false;
  std::string missions;
};

// Each window that the player joined in a sitting of its first day and that ended before the career did, with its
// first chest shut.
std::vector<std::string> ShutMissionWindows(const std::map<std::string, MissionWindow>& windows, DateTime careerEnd) {
  std::vector<std::string> shut;
  for (const auto& [start, window] : windows) {
    if (!window.isJoinedOnItsFirstDay || window.end > careerEnd || window.isFirstChestOpen) continue;
    shut.push_back(
        fmt::format("the coffee-mission window from {} closed with its first chest shut: {}", start, window.missions));
  }
  return shut;
}

// A window counts from the sitting in which the player is in it; its chests are read until the record moves on.
void NoteMissionWindow(const Json& report, DateTime sittingStart, std::map<std::string, MissionWindow>& windows) {
  if (!report["missionWindow"].IsString()) return;
  const std::string start = report["missionWindow"].AsString();
  auto entry = windows.find(start);
  if (entry == windows.end()) {
    if (!report["inMissions"].AsBool()) return;
    entry = windows.emplace(start, MissionWindow{}).first;
    const DateTime opened = DateTime::ParseIso(start).value_or(DateTime::Min());
    entry->second.isJoinedOnItsFirstDay = sittingStart.Date() == opened.Date();
  }
  MissionWindow& window = entry->second;
  window.end = DateTime::ParseIso(report["missionWindowEnd"].AsString()).value_or(DateTime::Max());
  const Json* first = report["missionChests"].Find("0");
  window.isFirstChestOpen = window.isFirstChestOpen || (first && first->AsBool());
  window.missions = report["missions"].Dump();
}

DateTime CareerStart(Pace pace) {
  return pace == Pace::AwayOverNewYear ? DateTime(2025, 12, kAwayPlayDays.front(), 10) : DateTime(2025, 3, 12, 10);
}

// The next sitting's start after one from `start` to `end`; none when the career is over. A day's sitting with its
// breaks may run into the night: the next is still the next day's, or an hour after the end if that is later.
std::optional<DateTime> NextSitting(Pace pace, DateTime start, DateTime end, const Tally& tally,
                                    const SoakOptions& options) {
  const DateTime nextDay = std::max(start.Date().AddDays(1).AddSeconds(kSteadyHour * kHour), end.AddSeconds(kHour));
  switch (pace) {
    case Pace::Random:
      if (tally.days >= options.days && tally.levels >= options.levels) return std::nullopt;
      // Now and then the next sitting's clock is set back behind this one's end.
      return end.AddSeconds(Random::Range(0, 12) == 0 ? -Random::Pick(kClocksSetBack) : Random::Pick(kTimesAway));
    case Pace::Steady:
      if (tally.days >= options.days) return std::nullopt;
      return nextDay;
    case Pace::AwayOverNewYear: {
      const DateTime lastBefore(2025, 12, kAwayPlayDays.back());
      if (start.Date() == lastBefore) return nextDay.AddDays(kAwayDays - 1);
      if (start.Date() >= lastBefore.AddDays(kAwayDays + kDaysBack - 1)) return std::nullopt;
      return nextDay;
    }
  }
  return std::nullopt;
}

Tally RunCareer(const SoakOptions& options, std::uint64_t seed, Pace pace) {
  Tally tally{.runs = 1};
  Earned earned;
  const DataFolder folder;
  const DateTime first = CareerStart(pace);
  std::optional<DateTime> now = first;
  int level = 1;
  Random::Seed(seed);
  bool stopped = false;
  std::map<std::string, MissionWindow> missionWindows;
  for (int session = 0; !stopped && now; ++session) {
    const Start start{.dataFolder = folder.Path(), .now = *now, .seed = seed * 1000 + std::uint64_t(session)};
    const Sitting sitting{.wins = pace == Pace::Random ? 0 : kSteadyWins,
                          .looksForHidden = pace == Pace::AwayOverNewYear && start.now.Year() > first.Year()};
    try {
      KeepStart(folder);
      const std::vector<Json> reports =
          Child([&](const Reports& reports) { PlaySession(start, reports, sitting); }).Join();
      const Json& report = reports.at(0);
      if (report["first"].AsInt() < level) {
        throw SoakFailure(
            fmt::format("the game left off at level {}, and started again at {}", level, report["first"].AsInt()));
      }
      if (!report["hidden"].Items().empty()) {
        std::vector<std::string> hidden;
        for (const Json& button : report["hidden"].Items()) hidden.push_back(button.AsString());
        throw SoakFailure(fmt::format("back after a week away, home hid the events that run: {}", Join(hidden, ", ")));
      }
      NoteMissionWindow(report, start.now, missionWindows);
      level = report["level"].AsInt();
      earned.level = level;
      earned.visited = std::max(earned.visited, report["visited"].AsInt());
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
      now = NextSitting(pace, start.now, end, tally, options);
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
  const bool everyEvent = options.days >= kDaysOfEveryEvent && pace != Pace::AwayOverNewYear;
  if (pace == Pace::Steady && !stopped) {
    for (const std::string& fault : ShutMissionWindows(missionWindows, first.AddSeconds(tally.days * 24 * kHour))) {
      tally.faults.push_back(fmt::format("career {}: {}", seed, fault));
    }
  }
  for (const std::string& fault :
       stopped ? std::vector<std::string>() : earned.ledger.Faults(earned.visited, everyEvent)) {
    tally.faults.push_back(fmt::format("career {}: {}", seed, fault));
  }
  tally.report = fmt::format(
      "career {}{}: level {} after {:.1f} days; maps finished {}, tokens earned {}, built {}, in hand {}; coins spent "
      "{}, boosters used {}\n{}",
      seed,
      pace == Pace::Steady            ? " (five wins a day)"
      : pace == Pace::AwayOverNewYear ? " (a week away over the new year)"
                                      : "",
      earned.level, tally.days, earned.maps, earned.TokensEarned(), earned.built, earned.tokensInHand,
      earned.coinsSpent, earned.boostersUsed, earned.ledger.Table());
  return tally;
}

}  // namespace

Tally RunCareers(const SoakOptions& options) {
  if (!options.replay.empty()) return ReplaySession(options);
  Tally tally;
  // The first plays at random; the second wins about five levels a day, and the third stays away a week over the
  // card season's end at the new year; then again from the first.
  constexpr std::array kPaces{Pace::Random, Pace::Steady, Pace::AwayOverNewYear};
  for (int career = 0; career < options.runs; ++career) {
    tally.Add(RunCareer(options, options.seed + career, kPaces[size_t(career) % kPaces.size()]));
  }
  return tally;
}

}  // namespace velmora
