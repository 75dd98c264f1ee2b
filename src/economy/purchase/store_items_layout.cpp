/*
 * Builds the nodes of the store's widgets and binds the handles that their Setup methods write to,
 * so Build has to come before Setup. The packs share BuildCard, which returns the box for their
 * goods: a plain pack puts a row of cells there, and a single-item card a picture with a label.
 */
#include "economy/purchase/cards.h"
#include "economy/purchase/store_items.h"
#include "ui/rewards/pack_in_game_item.h"

namespace velmora {

void StoreCoinItem::Build(Node& root) {
  const ProductTile tile(root, kit::Tone::Build);
  m_CoinImage = tile.icon;
  m_CoinAmount = tile.amount;
  BuildBuyButton(tile.button);
}

void StoreLiveItem::Build(Node& root) {
  const ProductTile tile(root, kit::Tone::Pink);
  tile.icon->SetPicture("icons/heart_unlimited");
  m_Duration = tile.amount;
  BuildBuyButton(tile.button);
}

kit::Box StorePackItem::BuildCard(Node& root, kit::Tone tone) {
  const PackCard card(root, tone);
  // These two handles belong to StoreCoinItem, whose Setup fills them on a card just as on a tile.
  m_CoinImage = card.coinImage;
  m_CoinAmount = card.coinAmount;
  m_PackName = card.name;
  m_NoAdsPanel = card.strip.Named("NoAds").Hidden().Icon("icons/no_ads", 72).node;
  m_NoAdsPanel->MoveToFirst();
  BuildBuyButton(card.button);
  m_Sale = kit::Box(root).Hidden().At(Anchor::TopLeft, 34, -28).Sticker({}, 96);
  return card.goods;
}

void StorePackItem::Build(Node& root, kit::Tone tone) {
  m_Items = BuildCard(root, tone).Stretched(12, 0, 12, 4).Rewards(94);
}

Label& StorePackItem::BuildSingleItemCard(Node& root, kit::Tone tone, Picture item) {
  // m_Items stays unbound on this card, so the base RefreshPackItems would show nothing; a class
  // that builds it overrides that method and fills the returned label.
  const kit::Box row = BuildCard(root, tone).Stretched(12, 0, 12, 0).Row(0, 14);
  kit::Pulse(row.Icon(item, 112));
  return row.Label({}, kit::Outlined(56));
}

void OutOfLivesPack::Build(Node& root, kit::Tone tone) {
  m_HeartAmountText = BuildSingleItemCard(root, tone, "icons/heart_unlimited");
}

void StoreEventBannerItem::Build(Node& root) {
  StorePackItem::Build(root, kit::Tone::Alert);
  m_TimerText = kit::Box(root).Pinned(Anchor::TopRight, -28, 16).Sized(0, 42).TimerTag().Caption();
}

}  // namespace velmora
