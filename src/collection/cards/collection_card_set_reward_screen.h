#pragma once

#include "collection/cards/collection_card_data.h"
#include "core/localized_key.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class CardSetSlot;
class SetCardReward;

/// Celebrates one completed set: its slot fills, the checkmark lands and its reward, paid when the pack was opened,
/// is shown. Closing it on a complete album opens the grand reward.
class CollectionCardSetRewardScreen : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "CollectionCardSetRewardScreen";

  void Build(Node& root);
  void Setup(const CardSetData& set, const ProfileReward* grandReward);
  void OnKeyBack() override;

 private:
  Routine CoProgress();

  Handle<CardSetSlot> m_CardSetSlot;
  Handle<SetCardReward> m_PackInGameItem;
  Handle<Node> m_HiddenButton;
  Handle<Node> m_TapToClaimText;
  Handle<Node> m_YourRewardText;
  Handle<Node> m_CompleteTitle;
  Handle<ClipPlayer> m_CompleteTextAnim;
  bool m_IsClosed = false;
};

/// Pays the run's grand reward on its first frame, opens a chest to show the items and flies the badge to the
/// player's avatar.
class CollectionCardGrandRewardScreen : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "CollectionCardGrandRewardScreen";

  void Build(Node& root);
  void Init(const ProfileReward& reward);
  void OnKeyBack() override;

  /// Requests the screen for the run, unless one is already waiting or open.
  static void Request(bool behindHomeGate);
  /// Pays the reward once: only in a run whose grand reward is unpaid.
  static bool PayGrandReward(const ProfileReward& reward);

 private:
  void OnHiddenButtonTap();
  void InitChest();
  Routine CoOpenChest();
  Routine PlayAudioFirework();
  void OnClaimBadgeHiddenButtonTap();
  void ScaleTapText(float scale, Ease ease, const TextId& text = {});
  void Close();

  Handle<Node> m_ChestParent;
  Handle<Node> m_CenterPosition;
  Handle<Node> m_ItemParent;
  Handle<Label> m_TapText;
  Handle<Node> m_HiddenButton;
  Handle<Node> m_ContinueButton;
  Handle<Node> m_Confetti;
  Handle<Node> m_Title;
  Handle<class Chest> m_Chest;
  Handles<SetCardReward> m_InGameItems;
  Handle<class BadgeItemReward> m_BadgeItem;
  ProfileReward m_Reward;
  bool activeClaimChestButton = false;
  bool activeClaimBadgeButton = false;
  bool m_IsClosed = false;
  float m_badgeScale = 0.4f;

  static inline bool s_IsRequested = false;
};

}  // namespace velmora
