// Play stopped by SIGKILL, at random moments and in the middle of saves, over and over on one data folder.

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <thread>

#include "engine/base/random.h"
#include "soak/child.h"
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
  reports.Send(Json::Object({{"level", driver.Record()["level"]}}));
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

// Kills `runs` times on one folder, from a new player or from `record`.
void KillOver(const SoakOptions& options, int runs, const std::string& record, Tally& tally) {
  const DataFolder folder;
  DateTime now(2025, 3, 12, 10);
  // The level that the folder held at the last look before a kill.
  int saved = 0;
  for (int run = 0; run <= runs; ++run, now = now.AddHours(2)) {
    const Start start{.dataFolder = folder.Path(),
                      .now = now,
                      .seed = options.seed + std::uint64_t(run),
                      .record = run == 0 ? record : ""};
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
      tally.faults.push_back(fmt::format("kill {} from {}{}: {}", run, now.ToString("yyyy-MM-ddTHH:mm:ss"),
                                         record.empty() ? "" : " at level 80", error.what()));
    }
  }
  // Each level won moved the saved one on.
  const int won = std::max(saved - (record.empty() ? 1 : kEventsLevel), 0);
  tally.levels += won;
  tally.wins += won;
}

}  // namespace

Tally RunKills(const SoakOptions& options) {
  Tally tally;
  Random::Seed(options.seed);
  // Half from a new player's first boot; half from a player whom every event greets and pays, so that kills fall in
  // their claims, chests, packs, duels, logins and purchases too.
  const int fromNew = (options.runs + 1) / 2;
  KillOver(options, fromNew, "", tally);
  const DateTime start(2025, 3, 12, 10);
  KillOver(options, options.runs - fromNew, PlayerRecord(kEventsLevel, 0, start, options.seed), tally);
  return tally;
}

}  // namespace velmora
