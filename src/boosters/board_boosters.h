#pragma once

#include "boosters/booster.h"

// The three boosters that act as soon as they are clicked.
namespace velmora {

/// Adds a slot to the bar.
class AddSlotsBooster final : public Booster {
 public:
  AddSlotsBooster() : Booster(BoosterType::AddSlots) {}
  bool ConditionAvailable() const override;

 private:
  void OnClickBooster(Callback callbackCanComplete, Callback callback) override;
};

/// Brings the cups that the bar needs to the front of the queue.
class SortBooster final : public Booster {
 public:
  SortBooster() : Booster(BoosterType::Sort) {}

 private:
  void OnClickBooster(Callback callbackCanComplete, Callback callback) override;
};

/// Takes the last move back.
class UndoBooster final : public Booster {
 public:
  UndoBooster() : Booster(BoosterType::Undo) {}
  bool ConditionAvailable() const override;

 private:
  void OnClickBooster(Callback callbackCanComplete, Callback callback) override;
};

}  // namespace velmora
