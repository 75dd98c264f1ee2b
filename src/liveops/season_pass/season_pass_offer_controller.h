#pragma once

#include "economy/purchase/iap_item_base.h"
#include "schedule/live_ops_reward.h"
#include "ui/kit/countdown.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

namespace kit {
class Plate;
}

/// Sells the gold pass for the running season: the gold rewards that it would pay at once, scrolling by themselves,
/// and the perk of an extra slot when that is on. The purchase unlocks it, adds three lives and pays the gold rewards
/// reached; after the thanks they show on the reward screen.
class SeasonPassOfferController : public IAPItemBase, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "SeasonPassOffer";
  using OnSeasonPassOfferClose = Callback;

  /// Queues the offer; `options` decides what becomes of the screen below. Its animations are the offer's own.
  static void Open(ScreenOptions options, OnSeasonPassOfferClose onClose = {});

  void Build(Node& root);

  void OnKeyBack() override;
  void SetupBaseOnConfig(bool isGoldPassExtraSlotAvailable);

  OnSeasonPassOfferClose onSeasonPassOfferClose;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnASecondPassedOnForeground();
  void SetupClaimableGoldRewards();
  void DisplayRewards();
  void AutoScrollRewards();
  void UpdateUI();

  bool IsSoldOut() const override;
  Callback GetRecordChange() const override;
  void OnPurchaseSuccess() override;
  void TrackingIAPSucess() override;
  void OnThankYouPopupDisabled() override;

  Handle<kit::Plate> m_TimerText;
  Handle<Node> m_ExtraSlotObject;
  Handle<Image> m_TitleImage;
  Handle<Node> m_ItemsParent;
  Handle<ScrollView> m_ScrollRect;
  Handle<Label> m_EmptyText;
  // The strip's inner width, across which a few rewards stand centred.
  float m_StripWidth = 0;

  float autoScrollSpeed = 0.3f;
  float scrollDelay = 0.5f;
  bool scrollingRight = true;
  bool isDragging = false;
  float idleTimer = 0;
  LiveOpsReward m_GoldPassClaimableReward;
  int m_RemainTime = 0;
  kit::Countdown m_Countdown;
};

}  // namespace velmora
