#pragma once

#include "liveops/season_pass/season_pass_data.h"

namespace velmora {

class Chest;
class SeasonPassRewardItem;
namespace kit {
class PushButton;
}

/// One reward of a checkpoint row, free or gold: a single item or a chest, with its claim button, its claimed tick
/// and, for gold before the gold pass, its lock. A tap says what it is.
class SeasonPassSingleItem : public Component {
 public:
  static constexpr Vec2 kSize{250, 214};

  /// The claim button is named "Claim Free 3" or "Claim Gold 3" after its checkpoint, and the cell itself "Free 3".
  void Build(Node& root, int checkPointIndex, bool isGold);

  void Setup(const SeasonPassItemData& seasonPassItemData);
  /// A season's own card behind the reward; none keeps the kit's.
  void SetCardPicture(const std::string& picture);
  /// A gold cell shows Locked while the gold pass is off, whatever is asked.
  void SetItemState(SeasonPassSingleItemState state);
  SeasonPassSingleItemState State() const { return m_SeasonPassSingleItemState; }
  bool IsGold() const { return m_IsGoldItem; }
  /// Copies of the items fly out.
  void ClaimRewardAnim(bool refreshCurrency);
  void OnItemTap();

  kit::PushButton& ClaimButton() const { return *m_ClaimButton; }
  Button& HiddenButton() const { return *m_HiddenButton; }

 private:
  void OpenRewardBalloon();
  void OpenMessageBalloon(const std::string& text);
  Routine CoClaimRewardAnim();
  void OnDisable() override;

  Handle<SeasonPassRewardItem> m_SeasonPassRewardItem;
  Handle<kit::PushButton> m_ClaimButton;
  Handle<Button> m_HiddenButton;
  Handle<Node> m_ClaimedUI;
  Handle<Node> m_LockObject;
  Handle<Node> m_RewardChessParentTransform;
  Handle<Node> m_FlyOutParent;
  Handle<Image> m_Background;
  Handle<ClipPlayer> m_Animation;
  Handle<Chest> m_Chest;
  Handles<Node> m_TmpObjects;

  SeasonPassItemData m_SeasonPassItemData;
  SeasonPassSingleItemState m_SeasonPassSingleItemState = SeasonPassSingleItemState::None;
  bool m_IsGoldItem = false;
};

}  // namespace velmora
