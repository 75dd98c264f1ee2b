#pragma once

#include "ui/rewards/pack_in_game_item.h"
#include "ui/rewards/reward_manager_v2.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

// A cell of the reward screen, which remembers its item.
class RewardScreenItem : public PackInGameItem {
 public:
  using PackInGameItem::Setup;
  void Setup(const InGameItem& data) override;
  const InGameItem& Data() const { return m_Data; }

 private:
  InGameItem m_Data;
};

// Where a chest rests, and each of its items.
struct RewardScreenPosData {
  Vec2 ChestPos;
  std::vector<Vec2> ItemTargetList;
};

// Presents a bundle that has been granted: the items pop up, or burst out of a chest, and a tap sends them off. It is
// opened by RewardManagerV2::ClaimMultiReward, and dims the view itself.
class RewardScreenController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "RewardScreen";

  void Build(Node& root);
  void InitRewardScreen(const InGameItemData& inGameItemData, RewardScreenOptions options);
  // Only a tap claims the reward.
  void OnKeyBack() override {}

 private:
  static constexpr int kLargestChestBundle = 13;

  // reward_screen_layout.cpp
  static std::vector<Vec2> GridPlaces(int count, int columns, Vec2 spacing);
  static RewardScreenPosData ChestLayout(int count);
  RewardScreenItem& AddItem(const InGameItem& data);

  void OnWake() override;
  void OnHiddenButtonTap() { m_IsReady = false; }
  void TurnOnSourceTitle();
  void ScaleTapText(float scale, Ease ease);
  Vec2 SourceTitleDrop() const;
  float ItemInterval() const;

  Routine CoPresent();
  Routine CoShowGrid();
  Routine CoShowChest();
  Routine CoAwaitTap(std::string hint);
  Routine CoClaim();
  Routine CoClaimItem(Handle<RewardScreenItem> item);
  Routine CoFlyToWidget(Handle<Node> item, Handle<Node> widget);
  void CloseScreen();

  Handle<Group> m_BG;
  Handle<Node> m_Light;
  Handle<Node> m_ItemParent;
  Handle<Node> m_ChestParent;
  Handle<Node> m_Title;
  Handle<Label> m_TapText;
  Handle<Label> m_SourceTitleText;
  Handle<Node> m_Confetti;
  Handle<ClipPlayer> m_Animation;

  RewardScreenOptions m_Options;
  std::vector<InGameItem> m_InGameItemListFiltered;
  Handles<RewardScreenItem> m_ItemList;
  // A tap is awaited.
  bool m_IsReady = false;
};

}  // namespace velmora
