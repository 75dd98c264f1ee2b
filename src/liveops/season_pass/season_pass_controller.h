#pragma once

#include "schedule/live_ops_reward.h"
#include "ui/kit/countdown.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

class SeasonPassBankBonus;
class SeasonPassItem;
class SeasonPassProgressBar;
namespace kit {
class Plate;
class PushButton;
}  // namespace kit

/// The season pass's screen: the season's countdown and the bar to the next checkpoint over the list of checkpoints,
/// each with its free and gold reward, and the bank under the last. It replays what was gained since the home screen
/// showed it last: the bar fills, the list scrolls, and the rows reached unlock one after another.
class SeasonPassController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "SeasonPass";
  static constexpr float kRowSpacing = 8;

  /// Queues the screen. Negative points are the record's.
  static void Open(bool isFirstEverUnlocked, int toShowPoints, int points, bool destroyTopScreen);

  void Build(Node& root);

  void Init(bool isFirstEverUnlocked, int toShowPoints, int points);
  void OnKeyBack() override;
  /// Every row and the bank in their own states.
  void SetupItemListState();
  void UpdateUI();
  void ClaimAllCheckpointsAvailable();
  void OnActivateGoldPassButtonTap();
  void OpenSeasonPassTutorial();

  const Handles<SeasonPassItem>& seasonPassItems() const { return m_SeasonPassItemList; }

 private:
  void OnEnable() override;
  void OnASecondPassedOnForeground();
  void ToggleClaimAllButtons();
  /// The claim-all button rides in the list, under the last row, while that place lies above its fixed one.
  void OnVerticalScrollValueChanged();
  bool IsMoreThan2RewardAvailable() const;
  void BlockRaycastIfNeeded();
  void SetPositionToCurrentItem(int index);
  Routine CoScrollToRow(int index);
  void PlayUITrail(const Node& target);
  void UpdateTheme();
  Routine CoReveal();
  Routine CoFirstVisit();
  Routine CoBlockRaycast();
  Routine CoPlaceClaimAll();

  Handle<Node> m_BlockRaycastShield;
  Handle<kit::Plate> m_TimerText;
  Handle<kit::PushButton> m_ActivateGoldPassButton;
  Handle<SeasonPassProgressBar> m_SeasonPassProgressBar;
  Handle<Node> m_UITrail;
  Handle<Group> m_GoldColumnGroup;
  Handle<ScrollView> m_ScrollRect;
  Handle<Node> m_ItemsParentTransform;
  Handle<SeasonPassBankBonus> m_BankBonus;
  Handle<kit::PushButton> m_ClaimAllButtonFixed;
  Handle<Node> m_ClaimAllButtonDynamicContainer;
  Handle<kit::PushButton> m_ClaimAllButtonDynamic;
  Handle<Image> m_TitleImage;
  Handle<Node> m_HeaderImageTransform;
  Handle<kit::Plate> m_FreePassTitle, m_GoldPassTitle;
  Handle<Image> m_LeftRewardTop, m_RightRewardTop;
  Handle<Image> m_BackgroundBottom;
  Handle<Image> m_InfoBarPanel;

  int m_RemainTime = 0;
  kit::Countdown m_Countdown;
  Handles<SeasonPassItem> m_SeasonPassItemList;
  LiveOpsReward m_AllReward;
  int m_ToShowIndex = -1;
  int m_CurrentIndex = -1;
  bool m_IsInitialized = false;
};

}  // namespace velmora
