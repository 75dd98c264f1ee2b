#include "collection/cards/collection_card_item.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kRadius = 22;
constexpr float kBorder = 10;
constexpr float kStarSize = 34;
constexpr int kStarCount = 5;
constexpr Color kBackTop = Color::Hex(0xc0573e);
constexpr Color kBackBottom = Color::Hex(0x7a2e22);

Image& RoundRect(Node& node, Color color, float radius) {
  auto& image = node.Add<Image>(color);
  image.SetRadius(radius);
  return image;
}

/// Five stars in a row, or on an arc for the curved kind.
std::vector<Handle<Image>> Stars(Node& parent, Picture picture, bool isCurved) {
  constexpr float kArc = 12;
  std::vector<Handle<Image>> stars;
  for (int i = 0; i < kStarCount; ++i) {
    const float offset = float(i) - float(kStarCount - 1) / 2;
    const float lift = isCurved ? kArc * (1 - offset * offset / 4) : 0;
    Node& star = parent.Child(fmt::format("Star{}", i))
                     .At(offset * CollectionCardItem::kStarSpacing, lift)
                     .Sized(kStarSize, kStarSize);
    if (isCurved) star.Turned(0, 0, -offset * 8);
    stars.emplace_back(star.Add<Image>(picture));
  }
  return stars;
}

}  // namespace

void CollectionCardItem::Build(Node& root, bool isCurved) {
  root.Sized(kSize);
  m_TapArea = kit::Box(root).Named("Card").TapArea([this] { OnCardItemTap(); }).node;
  Node& content = root.Child("Content").Stretched();
  m_CardTransform = content;

  // The back: a red card with the café's star.
  Node& back = content.Child("Back").Stretched();
  m_CardBack = back;
  m_CardBackFrame = RoundRect(back, kit::kPaper, kRadius);
  RoundRect(back.Child("Face").Stretched(kBorder), kWhite, kRadius - 6).SetGradient(kBackTop, kBackBottom);
  kit::Box(back).Stretched(kBorder).Sprite("kit/pattern", kWhite.WithAlpha(0.08f)).SetTiled({90, 90});
  m_CardBackIcon = kit::Box(back).Icon("icons/star", 110);

  // The slot of a card not owned: its shadow, its name and empty stars.
  Node& slot = content.Child("Slot").Stretched();
  m_CardSlot = slot;
  RoundRect(slot, kit::kWell, kRadius);
  m_CardSlotFrame = RoundRect(slot.Child("Gold").Stretched(), kit::kGold, kRadius).node;
  RoundRect(slot.Child("Inside").Stretched(kBorder / 2), kit::kWell, kRadius - 4);
  m_CardSlotIcon = kit::Box(slot).At(0, 30).Icon({}, 120);
  m_CardSlotName = kit::Box(slot).At(0, -76).Sized(196, 44).Label({}, kit::Inked(26, kit::kSoftInk));
  m_CardSlotName->SetLiteral();
  m_StarsSlot = Stars(slot.Child("Stars").At(0, -118), "icons/star_empty", isCurved);

  // The front: the picture on the set's colour, the name on a plate, the stars.
  Node& front = content.Child("Front").Stretched();
  m_CardFront = front;
  m_CardFrame = RoundRect(front, kit::kWood, kRadius);
  RoundRect(front.Child("Paper").Stretched(kBorder / 2 + 2), kit::kPaper, kRadius - 4);
  m_CardPictureWell = RoundRect(front.Child("Well").At(0, 34).Sized(180, 168), kWhite, 16);
  kit::Box(m_CardPictureWell->node).Sparkles(170, 4);
  m_CardImage = kit::Box(front).At(0, 36).Icon({}, 132);
  m_CardNameBG = RoundRect(front.Child("NamePlate").At(0, -78).Sized(204, 50), kWhite, 14);
  m_CardName = kit::Box(m_CardNameBG->node).Stretched(8, 2, 8, 2).Label({}, kit::Outlined(26));
  m_CardName->SetLiteral();
  m_Stars = Stars(front.Child("Stars").At(0, -122), "icons/star", isCurved);
  m_Shimmer = kit::Box(front).Named("Shimmer").Sparkles(230, 6);
  if (isCurved) kit::Box(front).Named("Crown").At(Anchor::Top, 0, 0).Icon("emoji:✨", 44);

  // Effects, each shown when its moment comes.
  m_GlowCardEffect = kit::Box(root).Named("Glow").Hidden().Glow(440, Color::Hex(0xffe27a, 0.8f)).node;
  m_GlowCardEffect->MoveToFirst();
  m_FlipRareCardEffect = root.Child("RareFlash").Hidden();
  kit::Box(*m_FlipRareCardEffect).Rays(520, Color::Hex(0xffd54a, 0.6f));
  m_FlipRareCardEffect->MoveToFirst();
  m_ClaimCardEffect = root.Child("ClaimGlow").Hidden();
  kit::Box(*m_ClaimCardEffect).Glow(360, Color::Hex(0xfff3b0, 0.9f));
  m_TransformToStarEffect = root.Child("StarBurst").Hidden();

  m_NewTag = kit::Box(root).At(Anchor::TopLeft, 34, -14).Child("New").Turned(0, 0, 12).Hidden();
  kit::Box(*m_NewTag).Sized(96, 44).Ribbon(LocalizedKey::NEW_TEXT, kit::Tone::Alert);
  m_QuantityTag = kit::Box(root).At(Anchor::TopRight, -18, -16).Child("Quantity", {76, 50}).Hidden();
  m_QuantityBG = RoundRect(*m_QuantityTag, kWhite, 25);
  m_QuantityText = kit::Box(*m_QuantityTag).Stretched(4, 0, 4, 0).Label({}, kit::Outlined(30));
  m_QuantityText->SetLiteral();
}

void CardStarReward::Build(Node& root) {
  root.Sized(120, 120);
  m_EffectAura = root.Child("Aura").Hidden();
  kit::Box(*m_EffectAura).Glow(220, Color::Hex(0xffe27a, 0.9f));
  m_IconTransform = kit::Box(root).Icon("icons/star", 110).node;
  m_TextTransform = root.Child("Count").At(0, -64).Sized(140, 52);
  m_StarText = kit::Box(*m_TextTransform).Label({}, kit::Outlined(40, kit::kGold));
  m_StarText->SetLiteral();
}

}  // namespace velmora
