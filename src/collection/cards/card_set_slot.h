#pragma once

#include "collection/cards/collection_card_data.h"
#include "ui/rewards/pack_in_game_item.h"

namespace velmora {
namespace kit {
class MeterBar;
class Plate;
}  // namespace kit

class LiveOpsCollectionCardController;

/// A reward cell on a green ribbon, or a red one for coins.
class SetCardReward : public PackInGameItem {
 public:
  void Build(Node& root, float size = kSize);
  using PackInGameItem::Setup;
  void Setup(const InGameItem& item) override;
  /// For a cell whose picture the layout chose: only the ribbon and the amount follow the item.
  void SetupForAllBooster(const InGameItem& item);

 private:
  void SetRibbon(bool isCoins);

  Handle<Image> m_Ribbon;
  Handle<Image> m_Bg;
};

/// A badge on its glow.
class BadgeItemReward : public Component {
 public:
  void Build(Node& root, float size);
  void Setup(Picture icon, Color colour);
  void ActiveGlowBackEffect(bool active);
  Node& IconRect() const { return *m_IconRect; }

 private:
  Handle<Image> m_BadgeItem;
  Handle<Node> m_GlowBackEffect;
  Handle<Image> m_GlowParticleSys;
  Handle<Node> m_IconRect;
};

/// One set on the collection page, and the set picture of the set-reward screen: its icon and name on its colour,
/// how many of its cards are owned, a checkmark once all are, the new cards waiting, and its reward.
class CardSetSlot : public Component {
 public:
  static constexpr Vec2 kSize{212, 268};

  void Build(Node& root);
  void Setup(const CardSetData& set, Handle<LiveOpsCollectionCardController> page);
  void ReSetupProgress();
  void SetupTheme();
  void SetupProgress();
  void SetupLabelNew();
  void HideNotifyIcon() { m_NotifyIcon->SetActive(false); }
  /// The entrance on the set-reward screen, with an empty bar.
  void SetupBeforeClaimReward(const CardSetData& set);
  /// Fills the bar and lands the checkmark; answers the seconds that it takes.
  float GainProgress();
  const CardSetData& Data() const { return m_CardSetData; }

 private:
  void OnCardSetSlotTap();

  Handle<Image> m_Tile;
  Handle<Image> m_CardSetIcon;
  Handle<Label> m_CardSetName;
  Handle<Image> m_NameForeground;
  Handle<kit::MeterBar> m_ProgressBar;
  Handle<Node> m_Checkmark;
  Handle<Node> m_CheckmarkEffect;
  Handle<Node> m_NotifyIcon;
  Handle<kit::Plate> m_NotifyQuantity;
  Handle<SetCardReward> m_PackInGameItem;
  Handle<Node> m_NearlyDone;
  CardSetData m_CardSetData;
  Handle<LiveOpsCollectionCardController> m_Controller;
};

}  // namespace velmora
