/*
 * Fills, flips and animates one card of the album, and flies the star token that a duplicate turns
 * into. The set view calls Setup, which picks the face from the saved progress; the pack-opening
 * screen calls SetupBeforeOpen, which folds the front flat so that RotateCard or RotateRareCard
 * can open it. Both go through SetupLooks, which stores the card and its set for the later
 * progress lookups. The card's own tweens go through Track, so that ScaleAndSkipAnim can stop them
 * together. TransformToStar builds the token that GoToTarget later sends off, so the two must run
 * in that order.
 */
#include "collection/cards/collection_card_item.h"

#include "collection/cards/live_ops_collection_set_view_controller.h"
#include "core/audio_manager.h"
#include "core/localizes.h"
#include "core/user.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

// Seconds. A normal flip folds the back from 0.1 to 0.175 and opens the front from 0.175 to 0.25.
constexpr float kFlipDelay = 0.1f;
constexpr float kFlipHalf = 0.075f;
constexpr float kRareFlipHalf = 0.1f;
constexpr float kRareGrowth = 1.1f;
constexpr float kSkipScale = 0.5f;
constexpr float kSkipGrowTime = 0.15f;
constexpr float kToStarTime = 0.3f;
constexpr float kClaimGrowTime = 0.2f;
constexpr float kClaimShrinkTime = 0.4f;
constexpr float kTokenTextTime = 0.15f;
constexpr float kTokenFlightTime = 0.3f;

struct FrameLook {
  Color frame, backIcon, slotIcon;
};
constexpr FrameLook kRareLook{Color::Hex(0xffc930), Color::Hex(0xffc430), Color::Hex(0xffd483)};
constexpr FrameLook kNormalLook{Color::Hex(0xb47542), Color::Hex(0xd0cad5), Color::Hex(0xe0d9cd)};

}  // namespace

// Read from the save at each call, so it follows cards credited after the item was set up. A set
// or card without an entry counts as 0.
int CollectionCardItem::Quantity() const {
  const auto* set = User::data->collection_card_progress.Find(m_CardSetData.cardSetId);
  const auto* card = set ? set->Find(m_CardData.cardId) : nullptr;
  return card ? card->quantity : 0;
}

// The stored ids are what Quantity() and ResetCardFace() search by, so this runs before either of
// them.
void CollectionCardItem::SetupLooks(const CardData& card, const CardSetData& set) {
  m_CardData = card;
  m_CardSetData = set;
  const std::string name = Localizes::GetString(TextId(card.cardKey));
  m_CardName->SetText(name);
  m_CardSlotName->SetText(name);
  m_CardImage->SetPicture(card.cardImage);
  m_CardSlotIcon->SetPicture(card.cardImage);
  m_CardSlotIcon->SetTint(kWhite.WithAlpha(0.22f));
  m_CardNameBG->SetTint(set.cardSetColor);
  m_QuantityBG->SetTint(set.cardSetColor.Shaded(0.8f));
  m_CardPictureWell->SetTint(Lerp(set.cardSetColor, kWhite, 0.55f));
}

// A card without saved progress is shown from a default entry. SetupQuantityTag also chooses the
// face here, so no separate ShowCardFace call is needed.
void CollectionCardItem::Setup(const CardData& card, const CardSetData& set,
                               Handle<LiveOpsCollectionSetViewController> setView) {
  m_Controller = setView;
  SetupLooks(card, set);
  const auto* entries = User::data->collection_card_progress.Find(set.cardSetId);
  const CollectionCardProgress* progress = entries ? entries->Find(card.cardId) : nullptr;
  const CollectionCardProgress entry = progress ? *progress : CollectionCardProgress{};
  SetupVisualStyle(card.cardType);
  SetupNewTag(entry.isNew);
  SetupQuantityTag(entry.quantity);
  SetupStars(card.cardStar);
}

void CollectionCardItem::SetupBeforeOpen(const CardData& card, const CardSetData& set) {
  SetupLooks(card, set);
  m_QuantityTag->SetActive(false);
  SetupVisualStyle(card.cardType);
  // The pack's cards are credited before its screen is added, so a count of 1 means that this is
  // the first copy.
  SetupNewTag(Quantity() == 1);
  SetupStars(card.cardStar);
  SetTappable(false);
  ShowCardFace(CardFaceType::Back);
  // Every face stays on, the front folded flat behind the back, so that a flip can open it.
  m_CardFront->SetActive(true);
  // Only X is folded, because the flips animate X alone. This follows ShowCardFace(Back), which
  // would switch the front off again.
  const Vec3 scale = m_CardFront->LocalScale();
  m_CardFront->SetLocalScale({0, scale.y, scale.z});
}

void CollectionCardItem::SetupVisualStyle(CardType type) {
  const bool isRare = type == CardType::Rare;
  const FrameLook& look = isRare ? kRareLook : kNormalLook;
  m_CardFrame->SetTint(look.frame);
  m_CardBackFrame->SetTint(isRare ? look.frame : kit::kPaper);
  m_CardSlotFrame->SetActive(isRare);
  m_CardBackIcon->SetTint(look.backIcon);
  EnableGoldEffect(isRare);
}

void CollectionCardItem::EnableGoldEffect(bool enable) { m_Shimmer->SetActive(enable); }

void CollectionCardItem::SetupNewTag(bool isNew) { m_NewTag->SetActive(isNew); }

// The tag counts the copies beyond the first: 3 copies show "+2", 1 copy hides the tag, and 0 also
// turns the card to its empty slot.
void CollectionCardItem::SetupQuantityTag(int quantity) {
  ShowCardFace(quantity <= 0 ? CardFaceType::Slot : CardFaceType::Front);
  m_QuantityTag->SetActive(quantity > 1);
  m_QuantityText->SetText(fmt::format("+{}", quantity - 1));
}

// Both rows must have been built with the same number of stars, as one index serves both.
void CollectionCardItem::SetupStars(int count) {
  for (int i = 0; i < int(m_Stars.size()); ++i) {
    for (const auto& star : {m_Stars[i], m_StarsSlot[i]}) star->node.SetActive(i < count);
  }
  // The row slides so that the stars shown stand in the middle.
  const float shift = float(int(m_Stars.size()) - count) * kStarSpacing / 2;
  // With 3 of 5 stars the shift is 2 * 34 / 2 = 34: the stars at -68, -34 and 0 move to -34, 0 and
  // 34. X is set, not added to, so repeated calls do not drift. Five stars give 0, which leaves
  // the curved kind's arc centred although its spacing differs.
  for (const auto& row : {m_Stars.front()->node.Parent(), m_StarsSlot.front()->node.Parent()}) {
    row->SetAnchoredPosition({shift, row->AnchoredPosition().y});
  }
}

void CollectionCardItem::ShowCardFace(CardFaceType face) {
  m_Face = face;
  m_CardFront->SetActive(face == CardFaceType::Front);
  m_CardSlot->SetActive(face == CardFaceType::Slot);
  m_CardBack->SetActive(face == CardFaceType::Back);
  // A flip leaves the back at X 0 and SetupBeforeOpen leaves the front there, so a face shown
  // directly needs its full scale again.
  if (face == CardFaceType::Front) m_CardFront->SetLocalScale(1);
  if (face == CardFaceType::Back) m_CardBack->SetLocalScale(1);
}

// Undoes ForceShowSlot once the real face is due. The quantity tag is left as it was.
void CollectionCardItem::ResetCardFace() {
  const int quantity = Quantity();
  const auto* set = User::data->collection_card_progress.Find(m_CardSetData.cardSetId);
  const auto* card = set ? set->Find(m_CardData.cardId) : nullptr;
  SetupNewTag(card && card->isNew);
  ShowCardFace(quantity <= 0 ? CardFaceType::Slot : CardFaceType::Front);
}

void CollectionCardItem::SetTappable(bool tappable) { m_TapArea->SetActive(tappable); }

void CollectionCardItem::OnCardItemTap() {
  // A card prepared by SetupBeforeOpen is given no controller, so a tap on it does nothing.
  if (m_Controller) m_Controller->ShowCardPopup(*this);
}

void CollectionCardItem::RotateCard() {
  AudioManager::PlaySfx("CardFlip");
  // Set directly, not through ShowCardFace, which would switch the back off before it has folded.
  // Face() therefore answers Front while the flip still runs.
  m_Face = CardFaceType::Front;
  Track(Tweens().Scale(m_CardBack, Axis::X, 0, kFlipHalf).Delayed(kFlipDelay));
  Track(Tweens().Scale(m_CardFront, Axis::X, 1, kFlipHalf).Delayed(kFlipDelay + kFlipHalf));
}

// Starts without the normal flip's delay: the card grows to 1.1 while the back folds for 0.1 s,
// then settles to 1 while the front opens for another 0.1 s. The rays, glow and burst wait for the
// front to be fully open.
void CollectionCardItem::RotateRareCard() {
  AudioManager::PlaySfx("SpinDone");
  m_Face = CardFaceType::Front;
  Track(Tweens().Scale(m_CardTransform, kRareGrowth, kRareFlipHalf));
  Track(Tweens().Scale(m_CardBack, Axis::X, 0, kRareFlipHalf));
  Track(Tweens().Scale(m_CardTransform, 1, kRareFlipHalf).Delayed(kRareFlipHalf));
  Track(Tweens().Scale(m_CardFront, Axis::X, 1, kRareFlipHalf).Delayed(kRareFlipHalf).OnComplete(Bind([this] {
    m_FlipRareCardEffect->SetActive(true);
    m_GlowCardEffect->SetActive(true);
    kit::Spin(m_FlipRareCardEffect);
    kit::Burst(node, 300);
  })));
}

void CollectionCardItem::ScaleAndSkipAnim() {
  AudioManager::StopSfx();
  // Stopped before the scales below are written, or a running flip would overwrite them. The
  // exchange also empties the list for the tween that follows.
  for (const Tween& tween : std::exchange(m_CardTweens, {})) tween.Kill();
  // The whole item goes to half size while its content grows from 0 to 1 inside it, so the card
  // ends at half size.
  node.SetLocalScale(kSkipScale);
  m_CardBack->SetLocalScale(1);
  m_CardFront->SetLocalScale(1);
  m_CardTransform->SetLocalScale(0);
  ShowCardFace(CardFaceType::Front);
  Track(Tweens().Scale(m_CardTransform, 1, kSkipGrowTime));
}

// The token exists only once the 0.3 s shrink has ended, so GetStarReward() is not filled by this
// call before then.
void CollectionCardItem::TransformToStar(Node& parent) {
  Track(Tweens().Scale(m_CardTransform, 0, kToStarTime).OnComplete(Bind([this, parent = NodeRef(parent)] {
    m_TransformToStarEffect->SetActive(true);
    kit::Burst(*m_TransformToStarEffect, 260);
    // The parent may have gone during the shrink; then no token is made.
    if (!parent) return;
    Node& token = parent->Child("Stars");
    // The token hangs under the parent, not the card, and starts at the card's place.
    token.SetPosition(node.Position());
    m_CardStarReward = token.Build<CardStarReward>();
    m_CardStarReward->Setup(m_CardData.DuplicateStars());
  })));
}

// Without a token this returns and onArrival is not called, so a caller must not wait for it
// before the token is there.
void CollectionCardItem::GoToTarget(Vec3 position, Callback onArrival) {
  if (!m_CardStarReward) return;
  m_CardStarReward->EndMoveToAction = std::move(onArrival);
  m_CardStarReward->GoToTarget(position);
}

void CollectionCardItem::TransformToClaimed() {
  m_ClaimCardEffect->SetActive(true);
  Track(Tweens().Scale(m_CardTransform, kRareGrowth, kClaimGrowTime));
  // Delayed by the growth, so that the two tweens do not drive the same scale at once; the whole
  // takes 0.6 s.
  Track(Tweens().Scale(m_CardTransform, 0, kClaimShrinkTime).Delayed(kClaimGrowTime));
}

void CardStarReward::Setup(int count) { m_StarText->SetText(fmt::format("+{}", count)); }

// The count shrinks away while the icon pops up from nothing for 0.15 s, then the token flies for
// 0.3 s and arrives after 0.45 s. These tweens are not in the card's list, so ScaleAndSkipAnim
// does not stop them.
void CardStarReward::GoToTarget(Vec3 position) {
  Tweens().Scale(m_TextTransform, 0, kTokenTextTime);
  m_IconTransform->SetLocalScale(0);
  Tweens().Scale(m_IconTransform, 1, kTokenTextTime);
  Tweens().Move(node, position, kTokenFlightTime).Delayed(kTokenTextTime).OnComplete(Bind([this] {
    AudioManager::PlaySfx("sfx_sharp_pop");
    m_IconTransform->SetLocalScale(0);
    ActiveEffectAura();
    // Taken out before it is called, so it runs once and may itself set a new one.
    if (auto action = std::exchange(EndMoveToAction, {})) action();
  }));
}

void CardStarReward::ActiveEffectAura() { m_EffectAura->SetActive(true); }

}  // namespace velmora
