// The remote values delivered late, while a screen that shows tables is open (each event's, the store's, the
// offers', a level's, ...): the refresh that they bring replaces every table under the screen, whose controls must
// then work from what is in force.

#include "config/remote/remote_config_helper.h"
#include "drive/event_reach.h"
#include "engine/canvas/hit_test.h"
#include "engine/host/files.h"
#include "soak/child.h"
#include "soak/event_screens.h"
#include "soak/player.h"
#include "soak/soak.h"

namespace velmora {
namespace {

// The start stops waiting for the remote values after 15 s and goes on with the shipped tables; they come once the
// player has had the time to open the screen.
constexpr float kRemoteDelay = 60;
constexpr float kRemotePatience = 90;
constexpr int kMostTaps = 40;
constexpr int kMostEntries = kMostTaps;
constexpr int kMostBacks = 6;
constexpr int kMostIdleWaits = 4;
constexpr float kTapWait = 1.5f;
constexpr float kSettleTime = 0.5f;
constexpr int kMostMoves = 40;

// The controls in reach, by name, the ways out last.
std::vector<std::string> ControlNames() {
  std::vector<std::string> names;
  for (const ReachableControl& control : ReachableControls()) {
    if (!control.name.empty() && std::ranges::find(names, control.name) == names.end()) names.push_back(control.name);
  }
  std::ranges::stable_partition(
      names, [](const std::string& name) { return name.find("Close") == name.npos && name.find("Back") == name.npos; });
  return names;
}

class LateRemoteRun {
 public:
  LateRemoteRun(Driver& driver, const EventScreen& event) : m_Driver(driver), m_Player(driver), m_Event(event) {}

  // Opens the screen, lets the remote values come, and taps each of the screen's controls once, coming back to it
  // after each. Answers the controls tapped.
  std::vector<std::string> Run() {
    if (!Enter()) throw DriverError(fmt::format("{} could not be opened: {}", m_Event.name, State()));
    if (OV_RemoteConfigHelper::instance->isRemoteReady) {
      throw DriverError(fmt::format("the remote values came before {} was open", m_Event.name));
    }
    m_Driver.WaitUntil(
        "the remote values", [] { return OV_RemoteConfigHelper::instance->isRemoteReady; }, kRemotePatience);
    m_Driver.Step();
    std::vector<std::string> tapped;
    while (std::ssize(tapped) < kMostTaps && Return()) {
      const std::optional<std::string> next = NextControl(tapped);
      if (!next) break;
      tapped.push_back(*next);
      m_Driver.Tap(*next);
      m_Driver.Wait(kTapWait);
    }
    if (tapped.empty()) throw DriverError(fmt::format("no control of {} could be tapped: {}", m_Event.name, State()));
    return tapped;
  }

 private:
  // A control in reach that has not been tapped yet. A screen whose controls are hidden while it plays (a wheel that
  // spins, a chain's step that flies) shows them again in a while.
  std::optional<std::string> NextControl(const std::vector<std::string>& tapped) {
    for (int wait = 0;; ++wait) {
      const std::vector<std::string> names = ControlNames();
      const auto next = std::ranges::find_if(names, [&](const std::string& name) {
        return std::ranges::find(tapped, name) == tapped.end() && name != m_Event.entry;
      });
      if (next != names.end()) return *next;
      if (wait == kMostIdleWaits || !names.empty()) return std::nullopt;
      m_Driver.Wait(kTapWait);
    }
  }

  bool IsHomePage() const { return *m_Event.screen == '\0'; }
  // The screen is a level of the main game, whose own controls are its boosters and its settings.
  bool IsLevel() const { return std::string_view(m_Event.screen) == "Game"; }
  bool IsThere() const {
    if (IsHomePage()) return Scenes::Current() == "Home" && m_Driver.TopScreen().empty();
    return m_Driver.TopScreen() == m_Event.screen ||
           (Scenes::Current() == m_Event.screen && m_Driver.TopScreen().empty());
  }
  std::string State() const {
    return fmt::format("the scene {}, with screens [{}] and controls [{}]", Scenes::Current(),
                       Join(m_Driver.Screens(), ", "), Join(ControlNames(), ", "));
  }

  // From home by the entry's control, and through what the event shows first. What greets the player on the way is
  // closed, never played: a level would take the time in which the values come.
  bool Enter() {
    if (m_Entries++ >= kMostEntries) return false;
    bool isTapped = false;
    for (int move = 0; move < kMostMoves; ++move) {
      m_Driver.Wait(kSettleTime);
      if (isTapped && IsThere()) return true;
      if (Scenes::Current() == "Game" && !IsLevel()) {
        if (!m_Player.ReachHome()) m_Player.PlayLevel();
        isTapped = false;
        continue;
      }
      if (!isTapped && m_Driver.CanTap(m_Event.entry)) {
        m_Driver.Tap(m_Event.entry);
        isTapped = true;
        continue;
      }
      if (isTapped && m_Event.via && m_Driver.CanTap(m_Event.via)) {
        m_Driver.Tap(m_Event.via);
        continue;
      }
      // An event that greets the player with its own screen.
      if (!isTapped && !IsHomePage() && IsThere()) return true;
      const std::vector<std::string> before = m_Driver.Screens();
      // What the entry opened has gone again, as a first join does that only shows its start.
      if (isTapped && before.empty() && Scenes::Current() == "Home" && !IsHomePage()) {
        isTapped = false;
        continue;
      }
      if (isTapped) {
        const auto way = std::ranges::find_if(kWaysIn, [&](const char* name) { return m_Driver.CanTap(name); });
        if (way != kWaysIn.end()) {
          m_Driver.Tap(*way);
          continue;
        }
      }
      if (!before.empty()) {
        CloseTop();
      } else if (m_Driver.CanTap("Close")) {
        // A dialog over home that is no screen, such as the store's purchase sheet.
        m_Driver.Tap("Close");
      }
    }
    return false;
  }

  // By the back key; a screen that it leaves open, as a tutorial, by its first control.
  void CloseTop() {
    const std::vector<std::string> before = m_Driver.Screens();
    m_Driver.Back();
    m_Driver.Wait(kSettleTime);
    if (const std::vector<std::string> names = ControlNames(); m_Driver.Screens() == before && !names.empty()) {
      m_Driver.Tap(names.front());
      m_Driver.Wait(kSettleTime);
    }
  }

  // Back on the screen: through the back key when something lies over it, or from home again once it has gone. A
  // page of home is opened again each time, as its controls lead to other pages.
  bool Return() {
    for (int back = 0; back < kMostBacks && !IsThere(); ++back) {
      const bool isUnder =
          std::ranges::count(m_Driver.Screens(), m_Event.screen) > 0 || Scenes::Current() == m_Event.screen;
      if (IsHomePage() || !isUnder || m_Driver.TopScreen().empty()) break;
      CloseTop();
    }
    if (IsThere() && !IsHomePage()) return true;
    // A control led away, to a level say: played, and home again.
    if (!m_Player.ReachHome()) {
      m_Player.PlayLevel();
      if (!m_Player.ReachHome()) return false;
    }
    return Enter();
  }

  Driver& m_Driver;
  Player m_Player;
  const EventScreen& m_Event;
  int m_Entries = 0;
};

void RunLateRemote(const Start& start, const EventScreen& event, const Reports& reports) {
  Files::Write(start.dataFolder / "settings.json", fmt::format(R"({{"remoteDelay": {}}})", kRemoteDelay));
  // The other events would greet the player with popups of their own until the values came.
  std::set<InGameEventType> reached;
  if (event.kind) reached.insert(*event.kind);
  KeepEventsOutOfReach(reached);
  Driver driver;
  Boot(driver, start);
  const std::vector<std::string> tapped = LateRemoteRun(driver, event).Run();
  CheckNoError(driver);
  Player(driver).ReachLevel();
  driver.Quit();
  CheckNoError(driver);
  reports.Send(Json::Object({{"tapped", Json::Array({tapped.begin(), tapped.end()})}}));
}

}  // namespace

std::vector<EventScreen> LateRemoteScreens() {
  std::vector<EventScreen> screens;
  std::ranges::copy_if(kEventScreens, std::back_inserter(screens),
                       [](const EventScreen& event) { return !event.waitsForRemoteValues; });
  std::ranges::copy(kTableScreens, std::back_inserter(screens));
  return screens;
}

Tally RunLateRemotes(const SoakOptions& options) {
  const std::vector<EventScreen> events = LateRemoteScreens();
  Tally tally;
  ChildPool pool(options.jobs, tally.faults);
  for (int run = 0; run < options.runs; ++run) {
    const EventScreen& event = events[std::size_t(run) % events.size()];
    const std::uint64_t seed = options.seed + std::uint64_t(run);
    const DateTime now(2025, 3, event.day > 0 ? event.day : 12 + int(seed % 7), 10);
    auto folder = std::make_shared<const DataFolder>();
    const Start start{.dataFolder = folder->Path(),
                      .now = now,
                      .seed = seed,
                      .record = PlayerRecord(80, 0, now, seed),
                      .size = {run / std::ssize(events) % 2 == 0 ? 720 : 900, 1600}};
    pool.Add(
        fmt::format("{} with seed {}", event.name, seed),
        [&](const Reports& reports) { RunLateRemote(start, event, reports); },
        [&tally, name = event.name, seed](const std::vector<Json>& reports) {
          std::vector<std::string> tapped;
          for (const Json& control : reports.at(0)["tapped"].Items()) tapped.push_back(control.AsString());
          tally.screens.insert(name);
          tally.actions += int(tapped.size());
          tally.report += fmt::format("{} with seed {}: tapped {}\n", name, seed, Join(tapped, ", "));
        },
        folder);
    ++tally.runs;
  }
  pool.Finish();
  return tally;
}

}  // namespace velmora
