#pragma once

#include "economy/purchase/iap_item_base.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class PrizeWheel;
struct WheelData;
struct WheelPiece;

/// The paid wheel, offered once the day's video spins are spent: its purchase buys one spin. The prize is drawn when
/// the purchase starts and granted with its completion, so that a paid spin pays even if the screen has gone.
class SuperWheelController : public IAPItemBase, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "SuperWheel";
  static constexpr std::string_view SUPERWHEEL_SCENE_NAME = NAME;
  static constexpr char PRODUCT_ID[] = "com.drovik.velmora.super.winner.lucky.wheel";

  /// Queues the screen with the super wheel; nothing when the wheels have none.
  static void Open();

  void Build(Node& root);
  void Init(const WheelData& data);
  void PurchaseItem() override;
  void OnClickBackButton();
  void OnKeyBack() override;

 private:
  bool IsSoldOut() const override;
  Callback GetRecordChange() const override;
  void OnPurchaseSuccess() override;
  void TrackingIAPSucess() override;

  void Spin();
  void OnSpinStart(const WheelPiece& piece);
  Routine CoSpinEnd(WheelPiece piece);

  Handle<kit::PushButton> m_SpinButton;
  Handle<kit::PushButton> m_CloseButton;
  Handle<PrizeWheel> m_Wheel;
  Handle<Node> m_SpinEffect;
  Handle<Node> m_SpinDoneEffect;

  bool m_CanSpin = false;
  bool m_IsSpinning = false;
  // The prize of the purchase under way.
  int m_Pick = -1;
};

}  // namespace velmora
