#pragma once

#include <functional>

#include "core/prelude.h"

namespace velmora {

/// The places of the live events' buttons in the main panel's columns. Each event's folder fills its own place from
/// its templates file, so that adding an event touches no other folder:
///
///   void RegisterTipJarTemplates() {
///     HomeSlots::Fill(HomeSlot::TipJar, [](Node& button) { button.Build<TipJarButton>(); });
///   }
///
/// The panel builds the filled places top-down, the left column first. Buttons refresh, and so queue their popups,
/// in that order too, which is the order below.
enum class HomeSlot {
  // Left column, under the lucky wheel and the deals.
  DailyReward,
  DailyLogin,
  DailyChallenge,
  SeasonPass,
  CollectToken,
  CollectionEvent,
  WinStreak,
  CoffeeMission,
  StrawberryJuice,
  DiggingEvent,
  // Right column, under the piggy bank, the reward chain and the thematic offer; the no-ads button stays last.
  CoffeeCinema,
  Racing,
  BombBridge,
  BattleRoyale,
  BaristaCup,
  // The weekly quests, which run all the time.
  WeeklyQuest,
};

class HomeSlots {
 public:
  /// Builds the button into the node that the panel gives it, which is named after the slot.
  using Builder = std::function<void(Node& button)>;

  static void Fill(HomeSlot slot, Builder build);
  static bool IsLeft(HomeSlot slot) { return slot < HomeSlot::CoffeeCinema; }
  /// Builds, in order, the filled places of one column.
  static void BuildColumn(Node& column, bool isLeft);
  /// The node name of a slot's button, which the driver taps by.
  static std::string Name(HomeSlot slot);
};

}  // namespace velmora
