// Play stopped by SIGKILL, at random moments and in the middle of saves, over and over on one data folder.

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "drive/bot.h"
#include "engine/base/random.h"
#include "engine/host/prefs.h"
#include "platform/settings.h"
#include "soak/child.h"
#include "soak/payouts.h"
#include "soak/player.h"
#include "soak/soak.h"

namespace velmora {
namespace {

// In this order, so that the first kill meets a new player's first boot.
enum class Moment { InTheBoot, InPlay, InASave };

// Boots, says at which level, and plays on until it is killed.
[[noreturn]] void PlayOn(const Start& start, const Reports& reports) {
  Driver driver;
  Boot(driver, start);
  CheckNoError(driver);
  reports.Send(Json::Object({{"level", driver.Record()["level_to_show"]}}));
  for (Player player(driver);;) {
    player.PlayLevel();
    CheckNoError(driver);
  }
}

// Until the game has written to its own files `count` times, or a while has passed. The log and the analytics, which
// are written all the time, do not count.
void AwaitSaves(const std::filesystem::path& folder, int count) {
  constexpr int kMostWait = 20'000;
  const int watch = inotify_init1(IN_CLOEXEC);
  if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_MODIFY) < 0) {
    throw std::runtime_error("cannot watch " + folder.string());
  }
  for (int seen = 0; seen < count;) {
    pollfd ready{.fd = watch, .events = POLLIN};
    if (poll(&ready, 1, kMostWait) <= 0) break;
    alignas(inotify_event) char buffer[4096];
    const ssize_t length = read(watch, buffer, sizeof buffer);
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      const std::string_view name = event->len > 0 ? event->name : "";
      if (!name.empty() && !name.starts_with("velmora.log") && !name.starts_with("analytics")) ++seen;
      at += ssize_t(sizeof(inotify_event) + event->len);
    }
  }
  close(watch);
}

// Far enough for every event to run.
constexpr int kEventsLevel = 80;

void CheckStart(const Json& report, int saved) {
  const int level = report["level"].AsInt();
  if (level < saved) throw SoakFailure(fmt::format("started at level {} after level {} was saved", level, saved));
}

// Kills `runs` times on one folder, from a new player, at random moments: in the boot, in play and in saves.
void KillAnywhere(const SoakOptions& options, int runs, Tally& tally) {
  const DataFolder folder;
  DateTime now(2025, 3, 12, 10);
  // The level that the folder held at the last look before a kill.
  int saved = 0;
  for (int run = 0; run <= runs; ++run, now = now.AddHours(2)) {
    const Start start{.dataFolder = folder.Path(), .now = now, .seed = options.seed + std::uint64_t(run)};
    const auto moment = Moment(run % 3);
    const int savedBefore = saved;
    try {
      Child child([&](const Reports& reports) { PlayOn(start, reports); });
      ++tally.runs;
      if (moment != Moment::InTheBoot || run == runs) {
        const std::optional<Json> started = child.Next(120);
        if (!started) throw SoakFailure("the game ended without a word");
        CheckStart(*started, savedBefore);
      }
      // The last start is only looked at.
      if (run == runs) break;
      const auto look = [&] { saved = std::max(saved, SavedLevel(folder.Path()).value_or(0)); };
      // A look takes a while: in a save it comes first, so that the kill can follow the write at once.
      if (moment == Moment::InASave) {
        look();
        AwaitSaves(folder.Path(), Random::Range(1, 6));
        std::this_thread::sleep_for(std::chrono::microseconds(Random::Range(0, 400)));
      } else {
        const int microseconds =
            moment == Moment::InPlay ? Random::Range(50'000, 6'000'000) : Random::Range(0, 300'000);
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
        look();
      }
      child.Kill();
      ++tally.kills;
      for (const Json& report : child.Join()) CheckStart(report, savedBefore);
    } catch (const std::exception& error) {
      tally.faults.push_back(
          fmt::format("kill {} from {}: {}", run, now.ToString("yyyy-MM-ddTHH:mm:ss"), error.what()));
    }
  }
  // Each level won moved the saved one on.
  const int won = std::max(saved - 1, 0);
  tally.levels += won;
  tally.wins += won;
}

// ---- Kills inside the payouts

// Where a run kills itself: inside the first payout of this kind, once it has been saved this many times (0: before
// its first save, between its mark and its grant).
struct Aim {
  PayoutKind kind = PayoutKind::Claim;
  int saves = 0;
};

// The levels that a run plays on its way to a payout of its aim's kind before it gives up: a chest of the digging or
// the missions and a duel's end take more wins than the rest.
int MostLevelsTo(PayoutKind kind) {
  return kind == PayoutKind::Chest ? 30 : kind == PayoutKind::Duel || kind == PayoutKind::Battle ? 20 : 12;
}
// The most that a kill inside a payout may wait for it, in seconds of the soak's own time.
constexpr double kMostWaitForAnAim = 240;

// Buys a product in the store, as a player does with money to spend; the stand-in charges nothing. True once it has.
// `tapped` holds from the tap on a product until a purchase is paid or the store is left: that purchase is a new one,
// which may well buy what a killed run bought, and not the killed one paid again.
bool BuyInStore(Driver& driver, Player& player, bool& tapped) {
  if (!player.ReachHome() || !driver.CanTap("ShopTab")) return false;
  driver.Tap("ShopTab");
  driver.Wait(1.5f);
  std::vector<ReachableControl> products;
  for (const ReachableControl& control : ReachableControls()) {
    if (control.name.starts_with("Buy")) products.push_back(control);
  }
  if (!products.empty()) {
    tapped = true;
    driver.Tap(Driver::Flip(Random::Pick(products).point));
    driver.Wait(1.5f);
  }
  player.ReachHome();
  tapped = false;
  return !products.empty();
}

// Plays where the payouts are: each event's button at home, the store and the levels, and kills itself at the aim.
// Says at which level it started, each payout that it saw saved whole with its marks (and, for a purchase, whether
// the player tapped for it), each one saved half-way, and the payout that it was killed in.
[[noreturn]] void PlayToPayouts(const Start& start, std::optional<Aim> aim, const Reports& reports) {
  Driver driver;
  Boot(driver, start);
  CheckNoError(driver);
  Settings::Set("purchaseOutcome", R"("completed")");
  reports.Send(Json::Object({{"level", driver.Record()["level_to_show"]}}));
  bool tapped = false;
  // At the aim, or once a payout of its kind has made all its saves, fewer than aimed at.
  const auto killAtAim = [aim, &reports, &tapped](const Payout& payout, bool whole, bool tappedFor) {
    if (!aim || payout.kind != aim->kind || (!whole && std::ssize(payout.saves) < aim->saves)) return;
    Json killed = payout.ToJson();
    killed.Set("at", Prefs::GetString("USER_DATA"));
    killed.Set("tapped", whole ? tappedFor : payout.kind == PayoutKind::Purchase && tapped);
    reports.Send(Json::Object({{"killed", std::move(killed)}}));
    std::fflush(nullptr);
    raise(SIGKILL);
  };
  const auto checkWhole = [&reports, &tapped, killAtAim](const Payout& payout) {
    for (std::size_t save = 0; save + 1 < payout.saves.size(); ++save) {
      if (const std::string half = payout.HalfWay(payout.saves[save]); !half.empty()) {
        reports.Send(Json::Object({{"fault", fmt::format("{} was saved half-way, at save {} of {}: {}",
                                                         payout.Describe(), save + 1, payout.saves.size(), half)}}));
      }
    }
    const std::vector<std::string> marks = payout.Marks();
    const bool isTapped = payout.kind == PayoutKind::Purchase && std::exchange(tapped, false);
    reports.Send(Json::Object({{"paid", Json::Object({{"kind", std::string(PayoutName(payout.kind))},
                                                      {"payout", payout.Describe()},
                                                      {"marks", Json::Array({marks.begin(), marks.end()})},
                                                      {"tapped", isTapped}})}}));
    killAtAim(payout, true, isTapped);
  };
  const auto inPayout = [killAtAim](const Payout& payout) { killAtAim(payout, false, false); };
  static PayoutWatch watch(inPayout, inPayout, checkWhole);
  Player player(driver);
  bool bought = false;
  for (int level = 0;; ++level) {
    if (!bought) bought = BuyInStore(driver, player, tapped);
    player.VisitEvents();
    player.PlayLevel();
    CheckNoError(driver);
    // Past its aim's reach: the soak kills it in play.
    if (aim && level == MostLevelsTo(aim->kind)) reports.Send(Json::Object({{"missed", true}}));
  }
}

// The days on which each kind of payout comes soonest to a level-80 player, in March 2025: the duels from Sunday to
// Tuesday, the battle royale's and the juice's Thursday, the digging's chests on Saturday and the missions' on Tuesday.
DateTime DayFor(PayoutKind kind, int run) {
  const int hour = 9 + run % 10;
  switch (kind) {
    case PayoutKind::Duel: return DateTime(2025, 3, 16, hour);
    case PayoutKind::Battle: return DateTime(2025, 3, 13, hour);
    case PayoutKind::Chest: return DateTime(2025, 3, run % 2 == 0 ? 15 : 18, hour);
    default: return DateTime(2025, 3, 12 + run % 7, hour);
  }
}

// The kinds in turn, those that come soonest first, so that a short soak meets them.
constexpr std::array kInTurn{PayoutKind::Login,  PayoutKind::Claim, PayoutKind::Purchase, PayoutKind::Pack,
                             PayoutKind::Battle, PayoutKind::Duel,  PayoutKind::Chest};

// A run killed inside a payout, as the next start must find it.
struct Killed {
  Payout payout;
  // What the disk held at the kill.
  std::string saved;
  // Whether the payout had reached the disk.
  bool paid = false;
  // When the killed run started.
  DateTime start;
};

// Kills `runs` times inside payouts, each kind in turn, a player whom every event greets and pays on a folder of
// each kind's own, and checks that the next start finds each payout whole or not at all, still open to take when it
// was not saved, and never pays it again.
void KillInPayouts(const SoakOptions& options, int runs, Tally& tally) {
  std::map<PayoutKind, std::unique_ptr<DataFolder>> folders;
  std::map<PayoutKind, std::optional<Killed>> lastKill;
  std::map<std::string, int> unsaved, saved, reoffered, missed;
  for (int run = 0; run < runs; ++run) {
    const PayoutKind kind = kInTurn[std::size_t(run) % kInTurn.size()];
    const int round = run / int(kInTurn.size());
    auto& folder = folders[kind];
    const bool isNew = !folder;
    if (isNew) folder = std::make_unique<DataFolder>();
    std::optional<Killed> before = std::exchange(lastKill[kind], std::nullopt);
    // A battle won and killed before its share was saved is owed, and its next start comes past the battle's day:
    // home must still end it and pay the share, by itself or as the deadline resets the battle.
    const bool isOwedBattle = kind == PayoutKind::Battle && before && !before->paid;
    DateTime now = DayFor(kind, round).AddHours(2 * round);
    if (isOwedBattle) now = std::max(now, before->start.AddHours(25));
    const std::uint64_t seed = options.seed + std::uint64_t(run);
    const Start start{.dataFolder = folder->Path(),
                      .now = now,
                      .seed = seed,
                      .record = isNew ? PlayerRecord(kEventsLevel, 2000, now, seed) : ""};
    const std::string kindName(PayoutName(kind));
    const auto where =
        fmt::format("a {} kill, run {} with seed {} from {}", kindName, run, seed, now.ToString("yyyy-MM-ddTHH:mm:ss"));
    const Aim aim{.kind = kind, .saves = Random::Range(0, 3)};
    try {
      const int savedLevel = isNew ? kEventsLevel : SavedLevel(folder->Path()).value_or(0);
      Child child([&](const Reports& reports) { PlayToPayouts(start, aim, reports); });
      ++tally.runs;
      const std::optional<Json> started = child.Next(120);
      if (!started) throw SoakFailure("the game ended without a word");
      CheckStart(*started, savedLevel);
      const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kMostWaitForAnAim);
      bool reoffer = false;
      std::optional<Killed> killedNow;
      for (;;) {
        const double left = std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
        std::optional<Json> report;
        bool inPlay = left <= 0;
        if (!inPlay) {
          try {
            report = child.Next(left);
          } catch (const SoakFailure& failure) {
            if (!std::string_view(failure.what()).starts_with("no word")) throw;
            inPlay = true;
          }
        }
        // Out of time, or past its aim's reach: killed in play.
        if (inPlay || (report && report->Find("missed"))) {
          ++missed[kindName];
          child.Kill();
          ++tally.kills;
          break;
        }
        // Ended without a word: Join tells why.
        if (!report) break;
        if (const Json* fault = report->Find("fault")) tally.faults.push_back(where + ": " + fault->AsString());
        if (const Json* paid = report->Find("paid"); paid && before) {
          // The payout that the last kill stopped, paid now; a purchase that the player tapped for is a new one.
          const bool alike = (*paid)["payout"].AsString() == before->payout.Describe() && !(*paid)["tapped"].AsBool();
          if (alike && !before->paid) reoffer = true;
          if (alike && before->paid && (*paid)["marks"].Items().empty()) {
            tally.faults.push_back(
                fmt::format("{}: {} was paid again after a kill once it was saved", where, before->payout.Describe()));
          }
        }
        if (const Json* killed = report->Find("killed")) {
          killedNow = Killed{.payout = Payout::FromJson(*killed), .saved = (*killed)["at"].AsString(), .start = now};
          killedNow->paid = killedNow->payout.ReachedDisk(killedNow->saved);
          const bool alike =
              before && killedNow->payout.Describe() == before->payout.Describe() && !(*killed)["tapped"].AsBool();
          // Killed again in the payout that the last kill cut off: it was open to take.
          if (alike && !before->paid) reoffer = true;
          // A purchase has no marks to tell a new one by; one that the player did not tap for, killed in again, is the
          // saved one paid again.
          if (alike && before->paid && kind == PayoutKind::Purchase) {
            tally.faults.push_back(
                fmt::format("{}: {} was paid again after a kill once it was saved", where, before->payout.Describe()));
          }
          // It has killed itself; this says so to Join.
          child.Kill();
          ++tally.kills;
          break;
        }
      }
      child.Join();
      const int won = std::max(SavedLevel(folder->Path()).value_or(0) - savedLevel, 0);
      tally.levels += won;
      tally.wins += won;
      if (before && !before->paid && reoffer) ++reoffered[kindName];
      if (isOwedBattle && !reoffer) {
        tally.faults.push_back(fmt::format("{}: {} was killed before its save and not paid past its deadline", where,
                                           before->payout.Describe()));
      }
      if (killedNow) {
        ++(killedNow->paid ? saved : unsaved)[kindName];
        if (SavedRecordText(folder->Path()) != killedNow->saved) {
          tally.faults.push_back(fmt::format("{}: the disk lost what was saved before the kill in {}", where,
                                             killedNow->payout.Describe()));
        }
        lastKill[kind] = std::move(killedNow);
      }
    } catch (const std::exception& error) {
      tally.faults.push_back(fmt::format("{}: {}", where, error.what()));
    }
  }
  // The last kill of each kind is looked at by one more start.
  for (auto& [kind, folder] : folders) {
    try {
      Child child([&](const Reports& reports) {
        Driver driver;
        Boot(driver, {.dataFolder = folder->Path(), .now = DayFor(kind, runs).AddDays(1), .seed = options.seed});
        CheckNoError(driver);
        reports.Send(Json::Object({{"level", driver.Record()["level_to_show"]}}));
      });
      ++tally.runs;
      child.Join();
    } catch (const std::exception& error) {
      tally.faults.push_back(fmt::format("the start after the last {} kill: {}", PayoutName(kind), error.what()));
    }
  }
  std::vector<std::string> told;
  for (const PayoutKind kind : kPayoutKinds) {
    const std::string name(PayoutName(kind));
    told.push_back(
        fmt::format("{:<9} {:>6} {:>6} {:>14} {:>7}", name, unsaved[name], saved[name], reoffered[name], missed[name]));
  }
  tally.report += fmt::format(
      "kills inside payouts, before and after their first save, taken again after a kill "
      "before it, and runs that met none:\n{:<9} {:>6} {:>6} {:>14} {:>7}\n{}\n",
      "payout", "before", "after", "taken again", "missed", Join(told, "\n"));
}

}  // namespace

Tally RunKills(const SoakOptions& options) {
  Tally tally;
  Random::Seed(options.seed);
  // Half from a new player's first boot, anywhere; half inside the payouts of a player whom every event greets and
  // pays: its claims, chests, packs, duels, battles, purchases and logins.
  const int fromNew = (options.runs + 1) / 2;
  KillAnywhere(options, fromNew, tally);
  KillInPayouts(options, options.runs - fromNew, tally);
  return tally;
}

}  // namespace velmora
