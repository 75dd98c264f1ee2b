#pragma once

// What play reports, for the live events to hear: the puzzle, the boosters and the economy state a fact, and each
// event listens from its own folder, so that the game beneath the events names none of them.

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace velmora {

enum class BoosterType;
enum class ElementColor;

// ---- The facts

/// A level has been won, before its rewards are paid and before its number moves on, so that the competitions count
/// the level that was played.
struct LevelWon {
  bool isHardLevel = false;
  /// The cups that the level served.
  int cups = 0;
  /// The collect-token event's tokens that reached the bar.
  int eventTokens = 0;
  /// What the level's trays collected for the strawberry juice.
  int juice = 0;
};

/// The trays that were still leaving when the level was won have left: what they collected counts for the win too.
struct WinSettled {
  int juice = 0;
};

/// The win screen has opened.
struct WinShown {};

/// An advert has multiplied a won level's rewards `times` over.
struct WinVideoWatched {
  bool isHardLevel = false;
  int times = 1;
};

/// A level has been lost, or quit from its settings.
struct LevelLost {
  bool isQuit = false;
};

/// A full tray leaves the board.
struct TrayLeft {
  const Node& tray;
  int slots = 0;
  ElementColor color;
  bool isMultiColor = false;
  /// The colours of its cups, in the tray's order.
  std::vector<ElementColor> cups;
  /// The colours that the tray was made for.
  std::vector<ElementColor> colors;
};

/// Three trays have reached the bar at once.
struct ThreeTraysAtOnce {};

/// Coins earned in a level: a full tray's, the win's, and what an advert adds to the win's.
struct CoinsEarned {
  int amount = 0;
};

/// Build tokens earned by a win, and what an advert adds to them.
struct BuildTokensEarned {
  int amount = 0;
};

/// Collect-token tokens banked outside the win's own count: those that land after it, or a challenge day's.
struct EventTokensBanked {
  int amount = 0;
};

/// A booster has been used in a level.
struct BoosterUsed {
  BoosterType type;
};

/// The player has played on after the lose warning, for coins or an advert.
struct PlayedOn {};

/// A spin of the lucky wheel has ended.
struct WheelSpun {};

/// The league has settled the player among those who move up.
struct LeaguePromoted {};

// ---- The board

/// Who hears play. Every fact is heard in the order of the hearers' ranks, whoever listened first; each event gives
/// its own from its folder, at a free rank of its group in `HearerRank`.
struct Hearer {
  int rank = 0;
  /// How the log names it when another hearer claims its rank.
  std::string_view name;
};

/// The order in which play is heard, group by group, and the ranks that the events take in them today:
///
///   kStreak         the win streak (+0), which counts a won or lost level first
///   kCompetitions   the bomb bridge (+10), the battle royale (+20), the barista cup (+30) and the race (+40), which
///                   count a win before its level number moves on
///   kProgress       the season pass (+10), the collect token (+20) and the digging (+30), which bank a win
///   kTrays          the coffee missions (+10), the collection event (+20) and the strawberry juice (+30), which count
///                   what a tray collected, the juice after the collection event
namespace HearerRank {
inline constexpr int kStreak = 100;
inline constexpr int kCompetitions = 200;
inline constexpr int kProgress = 300;
inline constexpr int kTrays = 400;
}  // namespace HearerRank

/// The board of play facts. An event listens from its rules, which its templates file lets listen once:
///
///   constexpr Hearer kHearer{HearerRank::kProgress + 40, "tip jar"};
///   PlayFacts::Listen<LevelWon>(kHearer, [](const LevelWon& won) { AddTips(won.cups); });
///
/// and the game reports with `PlayFacts::Report(LevelWon{...})`. A listener changes the record and never saves: one
/// whose change must be kept at once asks for `SaveAfterReport`, and the report saves once when every hearer has
/// heard it, also when a listener reports a fact of its own.
class PlayFacts {
 public:
  template <class Fact>
  using Listener = std::function<void(const Fact&)>;

  /// From now on `hearer` hears each `Fact`; listening again replaces what it listened with. A rank that another
  /// hearer holds is logged as an error, and stays with the one that held it.
  template <class Fact>
  static void Listen(Hearer hearer, Listener<Fact> listener) {
    auto& listeners = Listeners<Fact>();
    const auto held = listeners.find(hearer.rank);
    if (held != listeners.end() && held->second.name != hearer.name) return ReportSharedRank(held->second.name, hearer);
    listeners[hearer.rank] = {hearer.name, std::move(listener)};
  }

  /// Tells every hearer of the fact, in the order of their ranks. One that starts to listen meanwhile hears the next.
  template <class Fact>
  static void Report(const Fact& fact) {
    const auto hearers = Listeners<Fact>();
    BeginReport();
    for (const auto& [rank, hearer] : hearers) Guarded("play fact", [&] { hearer.listener(fact); });
    EndReport();
  }

  /// The names of the hearers of a fact, in the order in which they hear it.
  template <class Fact>
  static std::vector<std::string_view> HearersOf() {
    std::vector<std::string_view> names;
    for (const auto& [rank, hearer] : Listeners<Fact>()) names.push_back(hearer.name);
    return names;
  }

  /// Asked by a listener whose change must be kept at once: the record is saved once the report is over (at once
  /// outside a report).
  static void SaveAfterReport();

 private:
  template <class Fact>
  struct Heard {
    std::string_view name;
    Listener<Fact> listener;
  };

  template <class Fact>
  static std::map<int, Heard<Fact>>& Listeners() {
    static std::map<int, Heard<Fact>> listeners;
    return listeners;
  }

  static void ReportSharedRank(std::string_view holder, Hearer hearer);
  static void BeginReport();
  static void EndReport();
};

}  // namespace velmora
