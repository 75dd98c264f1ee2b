#pragma once

#include "daily/login/daily_login_reward_data.h"
#include "ui/kit/widgets.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class PackInGameItem;
class RewardRow;

/// One day of the login week: its coins and items, and whether it is claimed, can be claimed or waits.
class DailyLoginItem : public Component {
 public:
  void Build(Node& root, bool isWide);
  void Setup(const DailyLoginItemData& data);
  void SetObjectDailyLoginItemState();
  /// Claims the day if it can be claimed, and plays its gain.
  void ClaimItem();
  void ClaimReward();
  const DailyLoginItemData& Data() const { return m_DailyLoginItemData; }

 private:
  Routine CoFlyRewards();
  void FlyCopy(const InGameItem& item, Vec3 from);

  DailyLoginItemData m_DailyLoginItemData;
  bool m_IsWide = false;
  Handle<Image> m_BackgroundImage;
  Handle<Label> m_InfoText;
  Handle<Node> m_CoinObject;
  Handle<Image> m_CoinImage;
  Handle<Label> m_CoinText;
  /// The items beside the coins; in a small cell, the coins too.
  Handle<RewardRow> m_ItemsParent;
  Handle<kit::PushButton> m_ClaimButton;
  Handle<Node> m_Card, m_ClaimedShield, m_ClaimCheckmark, m_Glow;
  std::vector<InGameItem> m_ItemsShown;
  // The coins shown apart from the items, as granted: outside the card season a pack's coins count too.
  std::optional<InGameItem> m_CoinsShown;
  Handle<Component> m_Pulse;
};

/// The login week: seven days, of which those that have come can be claimed with one tap.
class DailyLoginController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "DailyLogin";

  void Build(Node& root);
  /// Claims every day that can be claimed, and then closes, once.
  void ClaimItem();
  void OnKeyBack() override;

 private:
  void OnStart() override;
  Routine CoClose();

  Handles<DailyLoginItem> m_DailyLoginItems;
  bool m_IsClosing = false;
};

}  // namespace velmora
