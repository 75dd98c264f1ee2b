#pragma once

#include "puzzle/cup/conveyor_item.h"
#include "puzzle/forward.h"

namespace velmora {

/// A cup. It waits in the machine, rides the belt and jumps from the front into a tray's place of its colour.
class CupCoffee final : public ConveyorItem {
 public:
  static constexpr std::string_view NAME = "Cup";

  /// The wand took it, so undo leaves it where it is.
  bool IsClearByBooster = false;
  Signal<> OnJump, OnBackJump;

  void Build(Node& root);
  void Setup(QueueCoffeeController& queue, ElementColor cupColor);
  /// Swaps the model as the colour-blind setting says.
  void OnChangeColorBlindSetup();

  /// It sits in a tray that is full, together with its rope partner.
  bool IsCupDone() const;

  bool ItemCanCollect() override;
  Routine CollectItem(bool isFirstItem) override;
  void SetScale(Vec3 value, float time, Ease ease = Ease::OutQuad) override;
  /// Gives its place back, and jumps to the world point `target` as a child of `queue`.
  void JumpBack(Node& queue, Vec3 target, float time);
  /// Flies straight into the place, from wherever it is on the belt or in the machine.
  void ForceCollectItem(ElementSlot& place);

  /// The glow of a cup that the bar can take.
  void AnimHint();
  void StopAnim();

 private:
  Routine Jump(Handle<ElementSlot> place, float time, bool isFirstCup);
  Routine CoForcedFlight(Handle<ElementSlot> place);
  void LeaveQueue();
  Node& BoardCarrier(const ElementSlot& place);
  void Land(ElementSlot& place, bool isPickPackUp);
  Node& MakeModel();
  void Resize(float modelScale, float time);
  void CountSlide(int change) override;
  void OnSlideStart() override;

  Handle<QueueCoffeeController> queueCoffeeController;
  /// Holds the model, which is larger on the belt than in a tray.
  Handle<Node> content;
  Handle<Node> m_ModelCup, m_TempCup;
  /// The place that `ItemCanCollect` reserved.
  Handle<ElementSlot> Target;
  Tween tweenJump, m_Resize;
};

/// The cups in a list of conveyor items, in their order.
template <class Items>
Handles<CupCoffee> CupsAmong(const Items& items) {
  Handles<CupCoffee> cups;
  for (const Handle<ConveyorItem>& item : items) {
    if (auto cup = item.As<CupCoffee>()) cups.push_back(std::move(cup));
  }
  return cups;
}

}  // namespace velmora
