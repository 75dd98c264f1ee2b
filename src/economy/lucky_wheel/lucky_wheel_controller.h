#pragma once

#include "ui/kit/countdown.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

class PrizeWheel;
struct WheelData;
struct WheelPiece;
namespace kit {
class PushButton;
}  // namespace kit

/// The daily wheel: a free spin, then spins for videos with a cooldown between them. A spin is paid for, and its prize
/// granted, the moment the wheel starts; from then on the back key waits for the reward screen.
class LuckyWheelController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "LuckyWheel";
  static constexpr std::string_view LUCKYWHEEL_SCENE_NAME = NAME;

  /// Queues the screen with the lucky wheel whose turn it is.
  static void Open(ScreenOptions options);

  void Build(Node& root);
  void Init(const WheelData& data);
  /// The cooldown is over: the video spin is offered.
  void SetSpinNow();

  void OnClickSpinButon();
  void OnRewardedAdsButtonClicked();
  void OnRewardedAdsResult(bool success);
  void OnClickBackButton();
  void OnKeyBack() override;

 private:
  void OnStart() override;
  void OnDisable() override;

  static void SetUpSpinButton(kit::PushButton& button, bool interactable);
  void RefreshRemainTime();
  void ShowSpinsLeft();
  void OnSpinStart(const WheelPiece& piece);
  Routine CoSpinEnd(WheelPiece piece);

  Handle<Label> m_TextAvaiable;
  Handle<Label> m_TextRemainTime;
  kit::Countdown m_Countdown;
  Handle<Label> m_TextTittle;
  Handle<kit::PushButton> m_SpinButton;
  Handle<kit::PushButton> m_SpinFreeButton;
  Handle<kit::PushButton> m_CloseButton;
  Handle<PrizeWheel> m_Wheel;
  Handle<Node> m_SpinEffect;
  Handle<Node> m_SpinDoneEffect;

  bool m_CanSpin = false;
  // From the start of a spin: the screen now only leaves for the reward screen.
  bool m_IsSpinning = false;
};

}  // namespace velmora
