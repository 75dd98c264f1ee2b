#pragma once

// What play reports, for the live events to hear: the puzzle, the boosters and the economy state a fact, and each
// event listens from its own folder, so that the game beneath the events names none of them.

#include <functional>
#include <map>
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

/// Who hears play. Every fact is heard in this order, whoever listened first: a win reaches the streak, the
/// competitions, the pass, the tokens, the pickaxes and the juice in turn, and a tray the missions, the collection
/// event and the juice. A new event takes its place here.
enum class Hearer {
  WinStreak,
  BombBridge,
  BattleRoyale,
  BaristaCup,
  Race,
  SeasonPass,
  CollectToken,
  Digging,
  CoffeeMissions,
  CollectionEvent,
  StrawberryJuice,
};

/// The board of play facts. An event listens from its rules, which its templates file lets listen once:
///
///   PlayFacts::Listen<LevelWon>(Hearer::TipJar, [](const LevelWon& won) { AddTips(won.cups); });
///
/// and the game reports with `PlayFacts::Report(LevelWon{...})`. A listener changes the record and never saves: one
/// whose change must be kept at once asks for `SaveAfterReport`, and the report saves once when every hearer has
/// heard it, also when a listener reports a fact of its own.
class PlayFacts {
 public:
  template <class Fact>
  using Listener = std::function<void(const Fact&)>;

  /// From now on `hearer` hears each `Fact`; listening again replaces what it listened with.
  template <class Fact>
  static void Listen(Hearer hearer, Listener<Fact> listener) {
    Listeners<Fact>()[hearer] = std::move(listener);
  }

  /// Tells every hearer of the fact, in the order of `Hearer`. One that starts to listen meanwhile hears the next.
  template <class Fact>
  static void Report(const Fact& fact) {
    const auto hearers = Listeners<Fact>();
    BeginReport();
    for (const auto& [hearer, listener] : hearers) Guarded("play fact", [&] { listener(fact); });
    EndReport();
  }

  /// Asked by a listener whose change must be kept at once: the record is saved once the report is over (at once
  /// outside a report).
  static void SaveAfterReport();

 private:
  template <class Fact>
  static std::map<Hearer, Listener<Fact>>& Listeners() {
    static std::map<Hearer, Listener<Fact>> listeners;
    return listeners;
  }

  static void BeginReport();
  static void EndReport();
};

}  // namespace velmora
