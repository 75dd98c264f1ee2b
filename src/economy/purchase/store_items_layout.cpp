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

void OutOfLivesPack::Build(Node& root, kit::Tone tone) {
  const kit::Box lives = BuildCard(root, tone).Named("Lives").Stretched(12, 0, 12, 0).Row(0, 14);
  kit::Pulse(lives.Icon("icons/heart_unlimited", 112));
  m_HeartAmountText = lives.Label({}, kit::Outlined(56));
}

void StoreEventBannerItem::Build(Node& root) {
  StorePackItem::Build(root, kit::Tone::Alert);
  m_TimerText = kit::Box(root).Pinned(Anchor::TopRight, -28, 16).Sized(0, 42).TimerTag().Caption();
}

}  // namespace velmora
