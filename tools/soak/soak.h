#pragma once

#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/base/json.h"
#include "soak/event_screens.h"

namespace velmora {

// How far a soak went, and what it found.
struct Tally {
  int runs = 0;
  int levels = 0;
  int wins = 0;
  double days = 0;
  int actions = 0;
  int kills = 0;
  // The screens that came up.
  std::set<std::string> screens;
  std::vector<std::string> faults;
  // What a soak tells beyond its figures, such as a career's table of what each feature paid.
  std::string report;

  void Add(const Tally& other);
  std::string Summary() const;
};

// Sets what every soak needs before its first run: the assets' place, and a language and time zone of its own, so that
// the machine's do not change what the game does.
void PrepareSoaks();

struct SoakOptions {
  // Careers, monkey runs, kills or bad inputs.
  int runs = 1;
  // The simulated days of a career.
  int days = 14;
  // The least levels that a career plays, whatever its days.
  int levels = 0;
  // The random actions of a monkey run.
  int actions = 300;
  std::uint64_t seed = 1;
  // Monkey runs or bad inputs at a time.
  int jobs = 1;
  // A career's session to play again: the data folder kept from its start, and the time it started at. The seed is
  // the session's own.
  std::filesystem::path replay;
  std::string replayNow;
};

// New players, each played through the levels for `days` and at least `levels`: restarts, days away and clocks that
// jump; every reward taken, every event's button opened at home, the maps built and coins spent as a player would.
// Prints what each feature paid. Faults: a logged error, a negative balance, a dead end, a crash, a feature that ran
// and was never joined or never paid, maps that the tokens earned could not build.
// A failed session names the copy of its data folder from its start, which `replay` plays again.
Tally RunCareers(const SoakOptions& options);

// Random actions at every stage of the game (a new player, later levels, coins, running events) and inside each
// event's screen or scene, each run followed by the way back to a level.
Tally RunMonkeys(const SoakOptions& options);

// Play stopped by SIGKILL. Half of the kills fall at random moments and in the middle of saves, from a new player;
// each next start must succeed, at no earlier level than the one saved last. The other half fall inside the payouts of
// a player whom the events greet and pay (a claim, a chest, a pack, a duel's and a battle's end, a purchase, a daily
// login), before, between and after their saves: every record that a payout saves must hold it whole or not at all,
// the next start must find what was saved, a payout cut off before its save must be open to take again, and one
// saved must not be paid again.
Tally RunKills(const SoakOptions& options);

// A full disk and a data folder that cannot be written, first at the start and then in play: a clear message, and
// the saved game is unharmed.
Tally RunFullDisks(const SoakOptions& options);

// Bad input: each remote table replaced in turn by malformed ones, and the record with each member damaged in turn.
// Each is named in the log, the shipped table or the rest of the record is kept, and the game plays on. With fewer
// runs than trials, the runs are spread over them.
Tally RunBadInputs(const SoakOptions& options);
// The remote values delivered after the start has stopped waiting for them, while each event's screen, or another
// screen that shows a table's rows, is open: every control of the screen is tapped once the refresh that they bring
// has replaced the tables under it. Faults: a logged error, a crash (under the sanitizers, a read of a table that the
// refresh freed), a screen that could not be opened before the values came. The runs take the screens in turn.
Tally RunLateRemotes(const SoakOptions& options);
// Each edge of time (a minute's turn, an hour's, midnight, Monday 00:00, a month's end, the year's turn, the changes of
// summer time) crossed in small steps with a screen open: each page of home, each event's screen and each of
// kTableScreens in turn, each round of them at the next edge. Faults: a logged error, a crash, a screen that could not
// be opened, no way back to a level after the edge.
Tally RunTimeEdges(const SoakOptions& options);
// The screens that it opens: every event's whose button needs no remote values, and those of kTableScreens.
std::vector<EventScreen> LateRemoteScreens();
// A reward table's text with its first count below 0, which would take from the player; empty when it has none.
std::string WithACountBelowZero(const std::string& table);
// The record with `value` at a place of it, as UserData::RangedNumbers names the place: member names, and "[0]" for a
// list's first item.
engine::Json WithNumberAt(const engine::Json& record, std::span<const std::string> path, int64_t value);

// A data folder that goes, with what it holds, when the soak no longer needs it.
class DataFolder {
 public:
  DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder();

  const std::filesystem::path& Path() const { return m_Path; }

 private:
  std::filesystem::path m_Path;
};

}  // namespace velmora
