#pragma once

#include "puzzle/tray/pack_coffee.h"

namespace velmora {

/// The tray of an express delivery, which must be filled with the express cups before the countdown ends.
class ExpressDeliveryPack final : public PackCoffee {
 public:
  static constexpr int kDefaultCountDownTime = 30;

  /// The level's express cups in the queue's order.
  Handles<CupCoffee> Cups;
  /// Set by the popup when it is set up.
  Handle<ExpressDeliveryPopup> m_ExpressDeliveryPopup;

  void Build(Node& root, int places);

  /// In seconds.
  int CountDownTime() const { return m_CountDownTime; }
  /// A time of 0 or less stands for the default.
  void SetCountDownTime(int seconds) { m_CountDownTime = seconds > 0 ? seconds : kDefaultCountDownTime; }

  std::vector<GameElementType> GameElementTypes() override;
  PackType GetPackType() const override;
  void SetColor() override;
  using PackCoffee::SetColorFromEditor;
  void SetColorFromEditor(ElementColor /*color*/) override { SetColor(); }

  void OnStartCoundDown();
  void StopAnimHint();
  /// Its last place is spoken for.
  void OnEDPackFullSlots();
  /// After a revive: fills it with the remaining express cups, wherever it and they are.
  void ClearPack();
  Routine MoveOut(bool isPickPackUp) override;

 private:
  // The moments of its leaving, in seconds.
  static constexpr float kPackedTime = 0.5f;
  static constexpr float kSealedTime = 1.3f;
  static constexpr float kDepartureTime = 1.85f;
  static constexpr float kGoneTime = 2;

  void BuildDoneAnimation() override;
  void AddClearable() override;
  Routine coPlayAnim() override;
  void LeaveBoard();
  Routine CoClear();

  int m_CountDownTime = kDefaultCountDownTime;
};

}  // namespace velmora
