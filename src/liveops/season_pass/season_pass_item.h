#pragma once

#include "liveops/season_pass/season_pass_data.h"

namespace velmora {

class SeasonPassSingleItem;

/// One checkpoint of the pass screen: its number, its free reward on the left and its gold reward on the right. It is
/// greyed until the checkpoint is reached, and unlocks with a flash.
class SeasonPassItem : public Component {
 public:
  static constexpr float kHeight = 232;

  void Build(Node& root, int checkPointIndex);

  void Setup(const SeasonPassCheckPoint& seasonPassCheckPoint);
  /// None for a cell takes the reward's own state.
  void SetItemState(SeasonPassItemState rowState, SeasonPassSingleItemState cellState);
  /// The same, with None for the row taking the checkpoint's own state.
  void SetupState(SeasonPassItemState rowState, SeasonPassSingleItemState cellState);
  void ReceiveFreeReward(bool refreshCurrency);
  void ReceiveGoldReward(bool refreshCurrency);
  /// The row's unlock, or its lock.
  void PlayItemAnimation(bool unlock);

  SeasonPassSingleItem& FreePassItem() const { return *m_SeasonPassSingleItemList[0]; }
  SeasonPassSingleItem& GoldPassItem() const { return *m_SeasonPassSingleItemList[1]; }
  ClipPlayer& ItemAnimation() const { return *m_Animation; }
  Node& LockTransform() const { return *m_LockTransform; }
  const SeasonPassCheckPoint& CheckPoint() const { return m_SeasonpassCheckPoint; }

  /// Set by the screen: after a claim, and after a claim that held a card pack.
  Callback OnSeasonPassItemFinishClaim;
  Callback BlockRaycastIfNeeded;

 private:
  void UpdateTheme(const SeasonPassEventSkin& skin);
  void AfterClaim(const SeasonPassItemData& reward);
  Routine CoPlayItemAnimation(bool unlock);

  std::array<Handle<SeasonPassSingleItem>, 2> m_SeasonPassSingleItemList;
  Handle<ClipPlayer> m_Animation;
  Handle<Node> m_Effect;
  Handle<Image> m_NotClaimableUI;
  Handle<Node> m_StarIcon;
  Handle<Label> m_CheckPointIndexText;
  Handle<Node> m_LockTransform;
  Handle<Image> m_FreePassBG;
  Handle<Image> m_GoldPassBG;

  SeasonPassCheckPoint m_SeasonpassCheckPoint;
  SeasonPassItemState m_SeasonPassItemState = SeasonPassItemState::NotClaimable;
};

}  // namespace velmora
