/*
 * Builds the node trees of a card and of its star token, and stores the handles that the setup and
 * animation methods use, so it must run before them. A card's three faces lie under one content
 * node, which scales as a whole, while the tap area, tags and effects hang from the root and keep
 * their own scale. Pictures, names and most tints are placeholders here, replaced when a card is
 * set up. The flat kind draws its shapes as rounded rectangles, the curved kind takes them from
 * pictures.
 */
#include "collection/cards/collection_card_item.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kRadius = 22;
constexpr float kBorder = 10;
constexpr float kStarSize = 34;
constexpr float kCurvedStarSize = 31;
constexpr float kCurvedStarSpacing = 32;
// The middle of the arc, which is its lowest star.
constexpr float kCurvedStarsY = -106;
// Both star rows are built with this length; SetupStars counts on them being equal.
constexpr int kStarCount = 5;
constexpr Color kBackTop = Color::Hex(0xc0573e);
constexpr Color kBackBottom = Color::Hex(0x7a2e22);

// Returns the image so that the caller can keep it for a later tint or give it a gradient.
Image& RoundRect(Node& node, Color color, float radius) {
  auto& image = node.Add<Image>(color);
  image.SetRadius(radius);
  return image;
}

/// A rounded card, or the arched outline of the curved kind, which its pictures draw.
Image& CardShape(Node& node, bool isCurved, Picture curved, Color color, float radius) {
  // The picture brings its own outline, so the radius is not used for the curved kind.
  if (isCurved) return node.Add<Image>(curved, color);
  return RoundRect(node, color, radius);
}

/// Five stars in a row, or on an arc that follows the curved kind's lower edge.
std::vector<Handle<Image>> Stars(Node& parent, Picture picture, bool isCurved) {
  constexpr float kArc = 8;
  std::vector<Handle<Image>> stars;
  for (int i = 0; i < kStarCount; ++i) {
    // Runs from -2 to 2, with 0 for the middle star, so the row is centred on its parent.
    const float offset = float(i) - float(kStarCount - 1) / 2;
    // Grows with the square of the distance: 8, 2, 0, 2 and 8 across the arc.
    const float lift = isCurved ? kArc * offset * offset / 4 : 0;
    const float size = isCurved ? kCurvedStarSize : kStarSize;
    Node& star = parent.Child(fmt::format("Star{}", i))
                     .At(offset * (isCurved ? kCurvedStarSpacing : CollectionCardItem::kStarSpacing), lift)
                     .Sized(size, size);
    // The outer stars turn by 18 degrees and their neighbours by 9, in opposite directions on the
    // two sides, to follow the arc.
    if (isCurved) star.Turned(0, 0, offset * 9);
    stars.emplace_back(star.Add<Image>(picture));
  }
  return stars;
}

}  // namespace

void CollectionCardItem::Build(Node& root, bool isCurved) {
  root.Sized(kSize);
  // Apart from the content, so SetTappable can switch taps off without hiding a face.
  m_TapArea = kit::Box(root).Named("Card").TapArea([this] { OnCardItemTap(); }).node;
  Node& content = root.Child("Content").Stretched();
  // Flips scale a single face on X; growing, shrinking and vanishing scale this node with
  // whichever face is on.
  m_CardTransform = content;

  // The back: a red card with the café's star.
  Node& back = content.Child("Back").Stretched();
  m_CardBack = back;
  // Kept for SetupVisualStyle, which tints the rim gold for a rare card and paper for a normal
  // one.
  m_CardBackFrame = CardShape(back, isCurved, "cards/curved_rim", kit::kPaper, kRadius);
  if (isCurved) {
    back.Child("Face").Stretched().Add<Image>("cards/curved_back");
  } else {
    // Inset by the border of 10, which leaves the tinted rim showing around it; the smaller
    // radius, 16, suits the inset corner.
    RoundRect(back.Child("Face").Stretched(kBorder), kWhite, kRadius - 6).SetGradient(kBackTop, kBackBottom);
    kit::Box(back).Stretched(kBorder).Sprite("kit/pattern", kWhite.WithAlpha(0.08f)).SetTiled({90, 90});
  }
  m_CardBackIcon = kit::Box(back).Icon("icons/star", 110);

  // The slot of a card not owned: its shadow, its name and empty stars.
  Node& slot = content.Child("Slot").Stretched();
  m_CardSlot = slot;
  CardShape(slot, isCurved, "cards/curved_rim", kit::kWell, kRadius);
  // A rim of its own, laid over the plain one. Its node is kept, not its image, because it is
  // switched on for rare cards and never tinted again.
  m_CardSlotFrame = CardShape(slot.Child("Gold").Stretched(), isCurved, "cards/curved_rim", kit::kGold, kRadius).node;
  if (isCurved) {
    slot.Child("Inside").Stretched().Add<Image>("cards/curved_inside", kit::kWell);
  } else {
    // An inset of 5 leaves that much of the rim in view.
    RoundRect(slot.Child("Inside").Stretched(kBorder / 2), kit::kWell, kRadius - 4);
  }
  // Starts without a picture; SetupLooks gives it the card's own, faded to a shadow.
  m_CardSlotIcon = kit::Box(slot).At(0, 30).Icon({}, 120);
  m_CardSlotName = kit::Box(slot).At(0, -76).Sized(196, 44).Label({}, kit::Inked(26, kit::kSoftInk));
  // The name arrives from SetupLooks already translated.
  m_CardSlotName->SetLiteral();
  m_StarsSlot = Stars(slot.Child("Stars").At(0, isCurved ? kCurvedStarsY : -118), "icons/star_empty", isCurved);

  // The front: the picture on the set's colour, the name on a plate, the stars. The curved kind arches its frame,
  // its window and its ribbon.
  Node& front = content.Child("Front").Stretched();
  m_CardFront = front;
  m_CardFrame = CardShape(front, isCurved, "cards/curved_rim", kit::kWood, kRadius);
  if (isCurved) {
    front.Child("Paper").Stretched().Add<Image>("cards/curved_inside", kit::kPaper);
    m_CardPictureWell = front.Child("Well").At(0, 34).Sized(180, 168).Add<Image>("cards/curved_well");
  } else {
    RoundRect(front.Child("Paper").Stretched(kBorder / 2 + 2), kit::kPaper, kRadius - 4);
    // White, so that the set's colour, which SetupLooks lightens and applies as a tint, shows
    // unchanged. The name plate below is white for the same reason.
    m_CardPictureWell = RoundRect(front.Child("Well").At(0, 34).Sized(180, 168), kWhite, 16);
  }
  kit::Box(m_CardPictureWell->node).Sparkles(170, 4);
  m_CardImage = kit::Box(front).At(0, 36).Icon({}, 132);
  if (isCurved) {
    m_CardNameBG = front.Child("NamePlate").At(0, -62).Sized(216, 64).Add<Image>("cards/curved_plate");
    m_CardName = kit::Box(m_CardNameBG->node).Stretched(16, 10, 16, 4).Label({}, kit::Outlined(26));
  } else {
    m_CardNameBG = RoundRect(front.Child("NamePlate").At(0, -78).Sized(204, 50), kWhite, 14);
    m_CardName = kit::Box(m_CardNameBG->node).Stretched(8, 2, 8, 2).Label({}, kit::Outlined(26));
  }
  m_CardName->SetLiteral();
  // SetupStars slides this parent node on X and keeps its Y, so the height chosen here stays while
  // X 0 is only the start.
  m_Stars = Stars(front.Child("Stars").At(0, isCurved ? kCurvedStarsY : -122), "icons/star", isCurved);
  // On for rare cards only, through EnableGoldEffect.
  m_Shimmer = kit::Box(front).Named("Shimmer").Sparkles(230, 6);
  if (isCurved) kit::Box(front).Named("Crown").At(Anchor::Top, 0, 0).Icon("emoji:✨", 44);

  // Effects, each shown when its moment comes.
  m_GlowCardEffect = kit::Box(root).Named("Glow").Hidden().Glow(440, Color::Hex(0xffe27a, 0.8f)).node;
  // Moved ahead of the content among the root's children. The flash is moved after it, so the
  // final order is flash, glow, then the rest.
  m_GlowCardEffect->MoveToFirst();
  m_FlipRareCardEffect = root.Child("RareFlash").Hidden();
  kit::Box(*m_FlipRareCardEffect).Rays(520, Color::Hex(0xffd54a, 0.6f));
  m_FlipRareCardEffect->MoveToFirst();
  m_ClaimCardEffect = root.Child("ClaimGlow").Hidden();
  kit::Box(*m_ClaimCardEffect).Glow(360, Color::Hex(0xfff3b0, 0.9f));
  // Has no picture of its own: it only marks the place where TransformToStar sets off its burst.
  m_TransformToStarEffect = root.Child("StarBurst").Hidden();

  // Both tags hang from the root, so a change of face does not hide them and shrinking the content
  // does not shrink them.
  m_NewTag = kit::Box(root).At(Anchor::TopLeft, 34, -14).Child("New").Turned(0, 0, 12).Hidden();
  kit::Box(*m_NewTag).Sized(96, 44).Ribbon(LocalizedKey::NEW_TEXT, kit::Tone::Alert);
  m_QuantityTag = kit::Box(root).At(Anchor::TopRight, -18, -16).Child("Quantity", {76, 50}).Hidden();
  // Half of the tag's height of 50, which rounds its ends fully.
  m_QuantityBG = RoundRect(*m_QuantityTag, kWhite, 25);
  m_QuantityText = kit::Box(*m_QuantityTag).Stretched(4, 0, 4, 0).Label({}, kit::Outlined(30));
  m_QuantityText->SetLiteral();
}

// The icon and the count are separate nodes because the flight shrinks the count away while the
// icon pops up. The aura stays hidden until the token arrives.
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
