/*
 * Builds the store page from top to bottom: the banner carousel, the packs, the advert-free pack
 * and the coin grid, all in one scrolling list. Stock registers each product widget as it is
 * built, so ArrangePacks and BindProducts can work on them later.
 */
#include "economy/purchase/products.h"
#include "economy/store/base_banner_manager.h"
#include "economy/store/store_controller.h"
#include "home/widgets/coin_status.h"

namespace velmora {
namespace {

constexpr float kGap = 14;
// The list starts below the awning.
constexpr float kTopPadding = 76;

StorePackItem& AddPack(const kit::Box& box, kit::Tone tone) {
  return box.Child("Pack", kPackSize).Build<StorePackItem>(tone);
}

}  // namespace

void StoreController::Build(Node& root, float bottomInset) {
  const kit::Page page(root, "TITLE_STORE", &StoreController::CloseButtonTap, {.awning = true});
  m_CloseButton = page.close->node;
  page.title->node.Sized(204, 80);
  page.header.Pinned(Anchor::Left, 14, 0).Child("Coins").Build<CoinStatus>(Bind(&StoreController::MoveToCoinSection));

  page.node.StretchedX();
  const auto list = page.Stretched().List(0, kGap);
  // The inset is added to the bottom padding so that the last row can scroll clear of what covers
  // it: an inset of 100 gives 128.
  list.node.Get<Layout>()->SetPadding(0, kTopPadding, 0, bottomInset + 2 * kGap);
  m_Scroll = list.view;
  // Hidden until RefreshBanners finds at least one page to show.
  m_StoreBannerManager =
      list.Hidden().Child("Offers", BaseBannerManager::kSize).StretchedX().Build<BaseBannerManager>();

  using enum kit::Tone;
  using Products::Id;
  list.Sized(440, 92).Ribbon("TITLE_STORE_PACKS", Purple);
  const kit::Box packs = list.Named("Packs").Column(kGap);
  m_PacksLayout = packs.node.Get<Layout>();
  m_RegularPackObject = Stock(AddPack(packs, Go), Id("pack.regular"));
  m_MediumPackObject = Stock(AddPack(packs, Teal), Id("pack.medium"));
  m_LargePackObject = Stock(AddPack(packs, Video), Id("pack.large"));
  // Once adverts are removed, this widget sells the variant without that benefit.
  m_XLargePackObject = Stock(AddPack(packs, Purple), Id("pack.xlarge.no.ads"), Id("pack.xlarge"));
  // The empty second id hides the pack once adverts are removed. It sits in the list and not in
  // the packs' column, so reversing that column does not move it.
  m_NoAdsPackObject = Stock(AddPack(list, Alert), Id("pack.no.ads"), "");

  list.Space(4);
  list.Sized(440, 92).Ribbon("ITEM_NAME_COINS", Gold);
  // Three columns, so the six coin tiles fill two rows.
  m_CoinSection = list.Named("CoinPacks").Grid(StoreCoinItem::kTileSize, 3, kGap).node;
  m_CoinObjectList = StockCoins(*m_CoinSection, StoreCoinItem::kTileSize);
}

}  // namespace velmora
