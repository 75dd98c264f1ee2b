#pragma once

#include "daily/reward/daily_rv_reward_data.h"
#include "ui/kit/countdown.h"
#include "ui/kit/widgets.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class CoinStatus;
class DailyRewardButton;
class DailyRewardController;
class Heart;
class PackInGameItem;

/// One gift of the popup: the timed one, or a video of the chain.
class DailyRewardItemHandler : public Component {
 public:
  void Build(Node& root, bool isTimed);

  void Setup(const DailyRVRewardItem& item);
  const DailyRVRewardItem& ItemReward() const { return m_ItemReward; }
  int RemainTimeToCollect() const { return m_RemainTimeToCollect; }
  /// A negative time counts as 0. From then on the wait follows the clock.
  void SetNextCollectTime(int time) {
    m_RemainTimeToCollect = std::max(0, time);
    m_CollectableAt = kit::SecondsFromNow(m_RemainTimeToCollect);
  }
  bool IsTimed() const { return m_ItemReward.dailyRewardType == DailyRVRewardType::WAITING_TIME; }

  DailyRVRewardStatus dailyRewardStatus() const;
  void SwitchState(DailyRVRewardStatus status);
  void UpdateTimeUI();
  void OnASecondPassedOnForeground();

  void OnTimeRewardButtonTap();
  void OnAdsButtontap();

 private:
  void OnDisable() override;
  void UpdateCollectableStateUI();
  void UpdateUncollectableStateUI();
  void UpdateClaimedStateUI();
  Routine CoClaimVideo();

  DailyRVRewardItem m_ItemReward;
  bool m_IsSetUp = false;
  int m_RemainTimeToCollect = 0;
  DateTime m_CollectableAt;
  Handle<PackInGameItem> packInGameItem;
  Handle<kit::PushButton> m_StatusButton;
  Handle<Node> m_Label, m_Checkmark, m_ButtonShine;
  Tween m_Punch;
};

/// The day's gifts: one that waits its time after each collection, and a chain of gifts for videos that fills a bar
/// and starts again the next day.
class DailyRewardController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "DailyReward";
  /// Seconds of the bar's move to the next gift.
  static constexpr float ProcessingDuration = 0.4f;

  void Build(Node& root);

  void InitData();
  void InitRewardButtonList();
  /// The bar and the toggles as the claims stand.
  void UpdateProcessingUI();
  /// Moves the bar to the video just claimed.
  void UpdateProcessingUI(int index);
  /// The home button, when the popup lies over the home scene.
  Handle<DailyRewardButton> HomeButton() const { return m_dailyRewardButton; }
  void OnKeyBack() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPause() override;
  void OnResume() override;
  void OnQuit() override;
  void OnASecondPassedOnForeground();
  void CheckRemainTimeOnBackground();
  void InitDailyRewardDataWhenNewDayCome();
  void StoreAndTellButton();
  /// Shows the lives and coins a moment after the popup.
  Routine ActiveStatus();
  DailyRewardItemHandler& Timed() const { return *m_DailyRewardList.front(); }

  Handles<DailyRewardItemHandler> m_DailyRewardList;
  Handles<Toggle> CollectedToggle;
  Handle<kit::MeterBar> CollectProcessing;
  Handle<Heart> m_HeartStatus;
  Handle<CoinStatus> m_CoinsStatus;
  Handle<DailyRewardButton> m_dailyRewardButton;
  Tween m_Processing;
  kit::Countdown m_Countdown;
};

}  // namespace velmora
