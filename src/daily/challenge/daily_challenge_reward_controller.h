#pragma once

#include "core/user_data_types.h"
#include "schedule/live_ops_reward.h"
#include "ui/kit/widgets.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class Chest;
class DCProgressBar;

/// One milestone of the pass: its number, its reward as an item or a chest, and the claim.
class DCPassRow : public Component {
 public:
  void Build(Node& root);
  void InitDCPassRow(const LiveOpsReward& reward, int index, const std::vector<int>& collectConditionList,
                     int currentProgress);
  RewardState dailyChallengerRewardState() const;
  void UpdateStateUI();
  void OnButtonClaimTap();
  void CollectReward();

 private:
  void OnChestTap();

  int m_Index = 0;
  LiveOpsReward m_Reward;
  Handle<kit::Plate> m_TextIndex;
  Handle<Node> m_RewardZone, m_Checkmark, m_ProgressPrevious, m_ProgressNext;
  Handle<Image> m_ProgressPreviousLine, m_ProgressNextLine;
  Handle<kit::PushButton> m_ButtonClaim;
  Handle<Chest> m_Chest;
};

/// The month's pass, which reads from the bottom up: a row for each milestone that the medals open.
class DailyChallengeRewardController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "DailyChallengeReward";

  void Build(Node& root);
  void InitDCRewardController(const std::vector<int>& collectConditionList, int currentProgress);
  /// Keeps an open bubble on its chest while the list scrolls, and lets it go once the chest leaves the view.
  void UpdateTooltipPosition(float scrollPosition);
  bool IsVisibleInViewport() const;
  void OnKeyBack() override;

 private:
  void OnWake() override;
  void OnDestroy() override;
  Routine ScrollToCurrent();
  void HideTooltip();

  Handle<Node> m_ReferenceItem, m_Tooltip;
  Vec3 m_OriginalWorldOffset{0};

  Handle<ScrollView> m_ScrollRect;
  Handle<Node> DCPassRowParent;
  Handle<DCProgressBar> m_DCProgressBar;
  Handles<DCPassRow> m_DCPassRowList;
};

}  // namespace velmora
