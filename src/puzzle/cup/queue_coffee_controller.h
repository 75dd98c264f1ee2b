#pragma once

#include <deque>

#include "puzzle/cup/conveyor_item.h"
#include "puzzle/forward.h"

namespace velmora {

struct GroupLayer;
struct ItemCollectionData;

/// Holds every cup and collectible of the level in one order: the belt first, then the machine's backlog. It sends the
/// front items into trays while they fit, and afterwards decides whether the level is won or lost.
class QueueCoffeeController final : public Component {
 public:
  /// The belt index at which the first express cup opens the countdown.
  static constexpr int indexStartCountDown = 25;

  /// The colours of a level that fixes its order without groups.
  std::vector<ElementColor> m_Colors;
  /// Replaces the level's seed when it is 1 or more.
  int m_SeedDebug = 0;
  /// Cup matching or an undo is changing the order.
  bool IsProcessing = false;

  void Build(Node& root, QueuePuzzleCoffeeController& puzzle);
  /// Makes the level's cups and collectibles and puts them into the backlog. Gives the number of cups.
  int Setup(Level& level);
  /// The first fill of the belt.
  void UpdateCoffeeCupPositionOnStart();
  /// Refills the belt and moves every item up to its point.
  void UpdateConveyor();

  /// Cups not yet collected.
  int TotalCupCoffee() const { return totalCupCoffee; }
  Handles<CupCoffee> AllCupInQueue() const;
  Handle<CupCoffee> FirstCup() const;
  /// The belt's items, then the backlog's.
  Handles<ConveyorItem> GetListCurrentConveyorItems() const;

  /// Reserves a place for the cup; empty when no tray in the bar has one.
  Handle<ElementSlot> GetTargetForCup(const CupCoffee& cup);
  /// Counts one cup off.
  void CollectCup();
  /// Takes a cup that is forced into a tray off the belt or out of the backlog.
  void RemoveCup(const ConveyorItem& cup);

  /// Starts cup matching, unless it runs. During a booster or a lose warning it waits for `ResumeMatching`.
  void CheckQueueToListPack();
  /// Starts the matching that was refused meanwhile, if any.
  void ResumeMatching();
  /// Drops the pending end-of-move check.
  void CancelCheckLose();
  /// Starts it afresh, unless matching or a booster is at work and will.
  void RestartCheckLose();
  /// The lose test.
  void CheckLose();

  /// Brings the cups that the bar's first tray needs to the front and groups the rest by colour. It ends the sort
  /// booster's play, starts matching, and calls back.
  void SortQueue(Callback callback);
  /// Moves the express cups to the front of the backlog.
  void SortEDToTop();
  /// One cup for each of the colours as far as there are any, those on the belt first.
  Handles<CupCoffee> GetCupsByColors(std::vector<ElementColor> colors);
  /// Jumps those of `items` back to the front that have left it for a tray that can still give them up.
  Routine UndoQueue(Handles<ConveyorItem> items);

 private:
  CupCoffee& MakeCup(ElementColor color);
  ConveyorItem& MakeItem(std::string_view name);
  Handles<ConveyorItem> MakeCups(const Level& level);
  Handles<ConveyorItem> MakeGroup(const GroupLayer& group, bool shuffle, int seed);
  void SetupExpressDelivery(const Level& level, const Handles<ConveyorItem>& order);
  void InsertCollectibles(Handles<ConveyorItem>& order, const ItemCollectionData& data);
  void InsertEventTokens(Handles<ConveyorItem>& order);

  void Refill();
  void PlaceItem(ConveyorItem& item, int index, float time);
  void PlaceAll(float time);
  void ChangeCupCount(int change);

  Routine CoMatchCups();
  Routine CheckWinLose();
  Routine coSortQueue(Callback callback);
  void BringNeededCupsForward();

  Handle<QueuePuzzleCoffeeController> queuePuzzleCoffeeController;
  /// The parent of what is on the belt, and the hidden one of the backlog.
  Handle<Node> queueMain, queueTemp;
  Handles<ConveyorItem> allItemInConveyor;
  std::deque<Handle<ConveyorItem>> allItemInCoffeeMachine;
  int totalCupCoffee = 0;
  RoutineHandle m_EndOfMoveCheck;
  bool m_MatchingRefused = false;
};

}  // namespace velmora
