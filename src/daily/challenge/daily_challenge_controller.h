#pragma once

#include <map>

#include "daily/challenge/daily_challenge_rules.h"
#include "schedule/live_ops_reward.h"
#include "ui/kit/countdown.h"
#include "ui/kit/widgets.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class DayItem;
class DCProgressBar;

/// The month of the daily challenge at a glance: a cell for each day, the tickets to play them with, the medals of the
/// month's pass, and the way into the day's level. It is the page of the CHALLENGE tab, and the same as a screen. It
/// gives the day's free ticket, and pays a won day when the player comes back from its level.
class DailyChallengeController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "DailyChallenge";
  static constexpr int kColumns = 7;
  static constexpr int kRows = 6;

  /// A page lies above the tab bar and has no close button.
  void Build(Node& root, bool isPage = false);

  /// Reads the tables afresh, and pays won days that the last run of the game left unpaid.
  void InitData();
  /// Lays out the calendar's month and selects its "today".
  void Setup();

  // ---- After a level of the challenge
  void ChangeDailyItemToCompleteState(bool isPreFirstTry);
  void ChangeDailyItemToFailState();

  void OnDayItemTap(DayItem& cell);
  /// Moves the selection ring onto the cell and makes its day the one that Play plays.
  void SetSelectState(DayItem& cell);
  /// A bubble over the cell with what its day pays.
  void UpdateDayReward(DayItem& cell, bool isClaimed);
  void SetPlayButtonState(DailyChallengeStatus status);
  void UpdateChallengeTicketText(bool isTurnOnNotEnough);
  void InitProgressBar();
  void UpdateProgressBar();
  void CheckAnyRewardCanClaim();
  void CheckNoti(bool hasNewReward);
  void CheckDCUnlocked();
  void TurnOnShield(bool isOn);
  /// The tutorial's first closing pays its tickets.
  void ReceiveTutorialTicket();
  void TutorialButtonTap();

  void OnPlayButtonTap();
  void OnRewardButtonTap();
  void OnShopTicketButtonTap();
  void OnKeyBack() override;

  int SelectedDay() const { return m_Index; }
  DCProgressBar& ProgressBar() const { return *m_DCProgressBar; }
  const std::vector<int>& CollectConditions() const { return m_CollectConditionList; }

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnQuit() override;

  void LayOutMonth(DateTime month);
  void ShowNextChallenge();
  /// Pays at once every ticket whose flight has not ended.
  void CreditOwedTickets();
  Routine CoReceiveTicket(int amount, std::string source);
  Routine CoReceiveFreeTicket();
  Routine CoClaimReward(int dayIndex);
  void FlyMedal(int dayIndex, LiveOpsReward reward);
  void FlyRewards(int dayIndex, const LiveOpsReward& reward);

  bool m_HasData = false;
  std::vector<int> m_CollectConditionList;
  std::map<std::string, std::string> m_LevelDataDic;
  Handles<DayItem> m_Cells;
  /// The cells that show a day of the month, in date order.
  Handles<DayItem> m_DayItemList;
  int m_Index = 0;
  kit::Countdown m_Countdown;
  int m_OwedTickets = 0;
  std::string m_OwedSource;
  std::vector<Tween> m_TweenList;

  Handle<Label> m_TimeText;
  Handle<Node> m_CalendarPanel, m_SelectImage, m_Shield;
  Handle<kit::PushButton> m_PlayButton, m_NextChallengeButton, m_UnlockAtButton;
  Handle<Label> m_NextChallengeText, m_NextChallengeTimeRemain, m_UnlockAtText;
  Handle<kit::Plate> m_ChallengeTicketTextPlayBtn, m_TicketStatus, m_RewardNotifyCount, m_NotEnoughTicket;
  Handle<Node> m_DCLocker;
  Handle<Label> m_DCLockerText;
  Handle<DCProgressBar> m_DCProgressBar;
};

}  // namespace velmora
