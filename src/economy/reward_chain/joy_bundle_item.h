#pragma once

#include "core/localized_key.h"
#include "economy/purchase/iap_item_base.h"
#include "economy/reward_chain/joy_bundle_data.h"
#include "ui/rewards/pack_in_game_item.h"

namespace velmora {

class Chest;

/// An item cell of the chain, which greys out once claimed.
class JoyBundleRewardItem : public PackInGameItem {
 public:
  void ChangeState(bool active);
  /// Rises from the step, fades and removes itself.
  void PlayClaimed(float shift);
  void OnBlurAnimationEnds();
};

/// One step of the chain on its screen: what it gives, and the button that claims it for free, for a video or for its
/// price. Only the next step can be claimed; the others wait behind a lock.
class JoyBundleItem : public IAPItemBase {
 public:
  /// A video's icon before the text.
  static constexpr std::string_view TEXT_WITH_ADS_FORMAT = "<size=35><sprite=12></size> {0}";
  static constexpr Vec2 kSize{292, 318};

  /// `place` counts from 1 along the path, and names the claim button.
  void Build(Node& root, int place);

  /// `chain` is the screen's own, which lends its chests and its length.
  void SetupItem(const JoyBundleItemData& step, std::shared_ptr<const JoyBundleData> chain);
  void SetItemType(JoyBundleItemType type);
  void SetItemState(JoyBundleItemState state);
  void TryClaimItem();
  void OnItemTap();

  const JoyBundleItemData& Step() const { return m_JoyBundleItemData; }

  /// After a claim has played, on this widget.
  Callback OnJoyBundleFinishClaim;

 private:
  void OnAdsClickButton();
  void ClaimReward();
  void ClaimRewardAnim();
  Routine CoClaim();
  void SetupDisplay();
  void SetActiveLook(bool active);
  void ShowCost(LocalizedKey key);
  void PlayLockOpen();

  bool IsSoldOut() const override;
  Callback GetRecordChange() const override;
  void OnPurchaseSuccess() override;
  void TrackingIAPSucess() override;

  Handle<JoyBundleRewardItem> m_JoyBundleRewardItem;
  Handle<Node> m_RewardParent;
  Handle<Node> m_RewardChessParentTransform;
  /// Inactive, active.
  std::array<Handle<Node>, 2> m_BackgroundObjArray;
  Handle<kit::PushButton> m_ClaimButton;
  Handle<Node> m_LockObject, m_LockOnObject, m_LockOffObject;
  Handle<Node> m_ClaimedShield, m_ClaimCheckmark;
  Handle<Node> m_ClaimParticle;
  Handle<Node> m_Look;
  Handle<Chest> m_Chest;
  Handle<Component> m_PingPongScale;

  JoyBundleItemType m_JoyBundleItemType = JoyBundleItemType::Free;
  JoyBundleItemState m_JoyBundleItemState = JoyBundleItemState::NotClaimable;
  JoyBundleItemData m_JoyBundleItemData;
  std::shared_ptr<const JoyBundleData> m_Chain;
};

}  // namespace velmora
