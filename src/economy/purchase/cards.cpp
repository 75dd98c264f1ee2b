/*
 * Builds the two card shapes of the shop: a frame in the tone's colour, paper on it, and the slots
 * for picture, amount, name and button. The constructors leave pictures and texts empty for the
 * caller to fill, for which ShowCoins and AmountText serve. Sizes are computed once from the root,
 * so it must have its final size beforehand.
 */
#include "economy/purchase/cards.h"

#include "core/string_extensions.h"
#include "ui/kit/skin.h"

namespace velmora {
namespace {

constexpr float kInset = 12;
constexpr float kStripHeight = 100;
constexpr float kCoinsWidth = 200;
constexpr Color kRayColor = Color::Hex(0xffd76a);

Picture FrameOf(kit::Tone tone) {
  using enum kit::Tone;
  // There is no default, so a compiler can warn when a new tone is not listed. The last three
  // share the orange card.
  switch (tone) {
    case Go: return "store/card_green";
    case Video: return "store/card_blue";
    case Alert: return "store/card_red";
    case Purple: return "store/card_purple";
    case Pink: return "store/card_pink";
    case Teal: return "store/card_teal";
    case Build:
    case Gold:
    case Neutral: break;
  }
  return "store/card_orange";
}

// The coloured frame, and on it the paper that the goods lie on.
kit::Box BuildPaper(Node& root, kit::Tone tone) {
  const kit::Box card = root;
  card.Named("Frame").Stretched().Sprite(FrameOf(tone));
  return card.Named("Paper").Stretched(kInset, kInset, kInset, kStripHeight).Sprite("store/paper").node;
}

}  // namespace

ProductTile::ProductTile(Node& root, kit::Tone tone)
    : button(kit::Box(root).Pinned(Anchor::Bottom, 0, 15).Sized(root.Size().x - 2 * kInset, 80)) {
  const kit::Box paper = BuildPaper(root, tone);
  const float size = paper.node.Size().y * 0.76f;
  paper.At(0, 14).Glow(size * 1.25f, kRayColor);
  icon = paper.At(0, 14).Icon({}, size);
  amount = paper.Named("Amount").At(Anchor::Bottom, 0, 26).Sized(paper.node.Size().x - 12).Label({}, kit::Outlined(34));
}

PackCard::PackCard(Node& root, kit::Tone tone)
    : goods(BuildPaper(root, tone).Stretched(kCoinsWidth, 14, 14, 14).Well().node),
      strip(kit::Box(root).Pinned(Anchor::Bottom, 4, 15).Sized(root.Size().x - 40).Row(80, 12)),
      button(strip.Sized(212, 80)) {
  // The parent of the well is the paper. The well starts 200 from its left edge, and the coins are
  // centred at 100 in the room that is left free.
  const kit::Box coins = kit::Box(*goods.node.Parent()).At(Anchor::Left, kCoinsWidth / 2).Child("Coins", Vec2(150));
  coins.Rays(170, kRayColor);
  coinImage = coins.At(0, 14).Icon({}, 136);
  coinAmount = coins.Named("Amount").At(0, -52).Sized(kCoinsWidth - 16).Label({}, kit::Outlined(36));
  // BuildPaper has made this node by now, as goods is initialised before the body runs.
  frame = root.FindChild("Frame")->Get<Image>();
  const TextStyle lettering = kit::Outlined(36, kWhite, kit::Skin::Of(tone).outline);
  name = strip.Named("Name").Flexible().Sized(0, 64).Label({}, kit::Aligned(lettering, TextAlign::Left));
}

std::string AmountText(int amount) { return "x" + StringExtensions::FormatCoin(amount); }

void ShowCoins(const InGameItemData& bundle, Image& image, Label& amount) {
  const auto coins = bundle.coins();
  // Set both ways, so a card that is filled again with another bundle shows its coins once more.
  // Without coins, the old picture and text stay in the hidden nodes.
  image.node.SetActive(coins.has_value());
  amount.node.SetActive(coins.has_value());
  if (!coins) return;
  image.SetPicture(coins->icon());
  amount.SetText(AmountText(coins->amount));
}

}  // namespace velmora
