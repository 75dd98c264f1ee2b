#pragma once

#include "ui/screens/screen_controller.h"

namespace velmora {

class BaseBannerManager;
class LivesStatus;
namespace kit {
class Plate;
class PushButton;
}  // namespace kit

/// Shows the lives and the time to the next one, and gets them back: for coins, for a video, or, once, for answering
/// the question about notifications.
class OutOfLivesController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "OutOfLives";
  static constexpr std::string_view REFILL_FORMAT = "{0} <sprite=15> {1}";
  static constexpr int m_CoinAmoutPerLife = 100;

  /// With `goHomeOnOK`, closing it leads home.
  static void Open(bool goHomeOnOK = false);

  void Build(Node& root);
  void Init();
  void OnKeyBack() override;
  void OnClickRefillLifeButton();
  void OnClickFreeLifeButton();
  void NotiRefill();

  bool goHomeOnOK = false;

 private:
  void OnUpdate() override;
  void RefreshBanners();
  void RefreshClock();
  void RefreshButtons();
  void RedrawSlots();
  Routine CoDrawSlots(int lives);
  Routine CoShowRefill();
  void FlyHeartAndClose();

  Handle<Label> m_Title;
  Handles<LivesStatus> m_LivesStatusList;
  Handle<kit::Plate> m_RecoverClockAndTime;
  Handle<Label> m_Message;
  Handle<kit::PushButton> m_RefillButton, m_FreeLifeButton;
  Handle<Label> m_RefillHeartAmountText, m_RefillButtonText;
  Handle<BaseBannerManager> m_OutOfLivesBannerManager;

  int m_RefillCoinAmount = 0;
  /// The count that the slots show or are on their way to.
  int m_UserDataHeartCheck = -1;
  RoutineHandle m_SlotPass;
  /// Lives have been won, and the popup is about to close itself.
  bool m_IsClosing = false;
};

}  // namespace velmora
