#pragma once

#include <vector>

#include "collection/cards/collection_card_data.h"
#include "core/prelude.h"

namespace velmora {

class CardStarReward;
class LiveOpsCollectionSetViewController;

/// One card of the album, face up, face down, or as the empty slot of a card not owned. The set view shows it and
/// enlarges it on a tap; the pack-opening screen flips it, turns a duplicate into stars and sends a new one home.
/// The curved kind, an arched card with a bowed ribbon and its stars on an arc, is for five-star cards.
class CollectionCardItem : public Component {
 public:
  enum class CardFaceType { Front, Slot, Back };

  static constexpr Vec2 kSize{220, 300};
  static constexpr float kStarSpacing = 34;

  void Build(Node& root, bool isCurved);

  /// For the set view; a tap asks `setView` to enlarge it.
  void Setup(const CardData& card, const CardSetData& set, Handle<LiveOpsCollectionSetViewController> setView);
  /// Face down, for the pack-opening screen.
  void SetupBeforeOpen(const CardData& card, const CardSetData& set);
  void SetupVisualStyle(CardType type);
  void SetupNewTag(bool isNew);
  void SetupQuantityTag(int quantity);
  void SetupStars(int count);
  void ShowCardFace(CardFaceType face);
  void EnableGoldEffect(bool enable);
  void ForceShowSlot() { ShowCardFace(CardFaceType::Slot); }
  /// The face and the NEW mark, as the album says now.
  void ResetCardFace();
  /// Takes no tap: for the enlarged copy.
  void SetTappable(bool tappable);

  void RotateCard();
  void RotateRareCard();
  /// Face up at once, every motion stopped.
  void ScaleAndSkipAnim();
  void TransformToStar(Node& parent);
  void GoToTarget(Vec3 position, Callback onArrival);
  void TransformToClaimed();

  Node& CardTransform() const { return *m_CardTransform; }
  const CardData& GetCardData() const { return m_CardData; }
  const CardSetData& GetCardSetData() const { return m_CardSetData; }
  Handle<CardStarReward> GetStarReward() const { return m_CardStarReward; }
  CardFaceType Face() const { return m_Face; }
  /// Copies of the card in the album now.
  int Quantity() const;

 private:
  void OnCardItemTap();
  void SetupLooks(const CardData& card, const CardSetData& set);
  void Track(Tween tween) { m_CardTweens.push_back(std::move(tween)); }

  Handle<Node> m_CardTransform;
  Handle<Node> m_CardBack;
  Handle<Image> m_CardBackIcon;
  Handle<Image> m_CardBackFrame;
  Handle<Node> m_CardSlot;
  Handle<Node> m_CardSlotFrame;
  Handle<Image> m_CardSlotIcon;
  Handle<Label> m_CardSlotName;
  Handle<Node> m_CardFront;
  Handle<Image> m_CardImage;
  Handle<Image> m_CardNameBG;
  Handle<Image> m_CardPictureWell;
  Handle<Label> m_CardName;
  Handle<Image> m_CardFrame;
  std::vector<Handle<Image>> m_StarsSlot;
  std::vector<Handle<Image>> m_Stars;
  Handle<Node> m_NewTag;
  Handle<Node> m_QuantityTag;
  Handle<Label> m_QuantityText;
  Handle<Image> m_QuantityBG;
  Handle<Node> m_Shimmer;
  Handle<Node> m_FlipRareCardEffect;
  Handle<Node> m_ClaimCardEffect;
  Handle<Node> m_TransformToStarEffect;
  Handle<Node> m_GlowCardEffect;
  Handle<Node> m_TapArea;

  Handle<LiveOpsCollectionSetViewController> m_Controller;
  CardData m_CardData;
  CardSetData m_CardSetData;
  Handle<CardStarReward> m_CardStarReward;
  std::vector<Tween> m_CardTweens;
  CardFaceType m_Face = CardFaceType::Slot;
};

/// The stars that a duplicate turns into; they fly to the screen's star counter.
class CardStarReward : public Component {
 public:
  void Build(Node& root);
  void Setup(int count);
  void GoToTarget(Vec3 position);
  void ActiveEffectAura();

  Callback EndMoveToAction;

 private:
  Handle<Node> m_IconTransform;
  Handle<Node> m_TextTransform;
  Handle<Label> m_StarText;
  Handle<Node> m_EffectAura;
};

}  // namespace velmora
