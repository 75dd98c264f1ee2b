#pragma once

#include <map>

#include "collection/cards/collection_card_data.h"
#include "schedule/live_ops_reward.h"
#include "ui/kit/countdown.h"
#include "ui/screens/screen_controller.h"

namespace velmora {
namespace kit {
class MeterBar;
class PushButton;
class Plate;
}  // namespace kit

class BadgeItemReward;
class RewardRow;
class CardSetSlot;
class Chest;
class SetCardReward;

/// The COLLECTION tab: the season's time left, a slot for each set, the album's progress and the run's grand reward.
/// It opens the set view, the star shop and the how-it-works popup.
class LiveOpsCollectionCardController : public Component {
 public:
  void Build(Node& root, float bottomInset);

  void Setup();
  /// After a purchase in the star shop.
  void ReSetupProgress();
  void OpenSetView(int index);

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void SetupTime();
  void SetupCardSetSlot();
  void SetupProgressBar();
  void SetupGrandReward();
  void OnStarShopButtonTap();
  void OnProgressCardButtonTap();
  void OnProgressChestButtonTap();
  void OnTutorialButtonTap();

  Handle<Node> m_Content;
  Handle<Node> m_CompleteText;
  Handle<kit::MeterBar> m_ProgressBar;
  Handle<Node> m_TopTransform;
  Handle<Node> m_CardSpawnPoint;
  Handle<Node> m_ChestSpawnPoint;
  Handles<SetCardReward> m_InGameItemReward;
  Handle<BadgeItemReward> m_BadgeReward;
  Handle<kit::Plate> m_TimeText;
  Handle<kit::Plate> m_StarText;

  kit::Countdown m_Countdown;
  ProfileReward m_GrandReward;
  std::map<std::string, Handle<CardSetSlot>> m_CardSetSlotMap;
};

/// A chest of the star shop, with its price.
class ChestStarButton : public Component {
 public:
  void Build(Node& root, const std::string& chestPicture, int index);
  void Setup(const LiveOpsReward& reward, Callback afterPurchase, int index);

 private:
  void OnChestButtonTap();
  void OnBuyPackButtonTap();
  void OnDisable() override;

  Handle<kit::PushButton> m_Button;
  Handle<RewardRow> m_Items;
  Handle<Node> m_ChestContainer;
  Handle<Chest> m_Chest;
  LiveOpsReward m_RewardData;
  int m_Cost = 0;
  int m_Index = 0;
  Callback m_Action;
};

/// "LiveOpsCollectionCardStarShop": chests for the stars that duplicates gave.
class LiveOpsCollectionCardStarShopController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "LiveOpsCollectionCardStarShop";

  void Build(Node& root);
  void Setup(Callback afterPurchase);
  void AdjustStarStatusLayout();
  void OnKeyBack() override;

 private:
  Handle<Node> m_StarStatus;
  Handle<Label> m_StatusText;
  Handle<Label> m_TotalStarText;
  Handles<ChestStarButton> m_ChestStarButton;
};

}  // namespace velmora
