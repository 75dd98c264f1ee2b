#pragma once

#include "economy/lose/lose_warning_data.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class BaseBannerManager;
class WarningPanels;

/// Offers to play on, for coins or a video, when a level is stuck. Closing it gives the level up.
class LoseWarningController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view LOSEWARNING_SCREEN_NAME = "LoseWarning";
  static constexpr std::string_view NAME = LOSEWARNING_SCREEN_NAME;
  static constexpr std::string_view AMOUNT_TOKEN = "x {0}";

  static void Open(LoseWaringData data);

  void Build(Node& root);
  void Init(LoseWaringData data);
  void OkButtonTap();
  void OnClickContinueByRV();
  void CloseButton();
  void OnKeyBack() override { CloseButton(); }

 private:
  void OnEnable() override;
  void RefreshBanners();
  void OnRewardedAdsResult(bool earned);
  void Revive(int coin);

  Handle<Node> m_ParnelWarning;
  Handle<Label> m_Tittle, m_PlayOnText;
  Handle<Node> m_btnReviveByRv, m_HeartIcon;
  Handle<Node> m_firstAndSecondWarning, m_thirdWarning, m_EDTimeOutWarning;
  Handle<WarningPanels> m_Warnings;
  Handle<BaseBannerManager> m_LoseWarningBannerManager;

  LoseWaringData m_Data;
  int m_ReviveCoin = 0;
  bool m_IsInitialized = false;
  /// The player has chosen, or is watching the video: the level must hear one answer only.
  bool m_IsAnswered = false;
};

}  // namespace velmora
