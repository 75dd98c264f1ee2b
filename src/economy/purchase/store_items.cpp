/*
 * Fills the store's widgets from a product's data and says what a purchase changes in the record
 * beyond its bundle. Setup goes down the class chain, base first, and each level then reads
 * m_StoreItemData for its own labels and pictures. GetRecordChange hands over the extra change,
 * such as the starter pack's flag or the end of the thematic offer.
 */
#include "economy/purchase/store_items.h"

#include "config/const.h"
#include "core/localizes.h"
#include "core/time_utils.h"
#include "core/user.h"
#include "economy/offers/offer_rules.h"
#include "economy/purchase/cards.h"
#include "platform/billing.h"
#include "ui/rewards/pack_in_game_item.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// A lives product's first item after the coins is its seconds of unlimited lives.
std::string UnlimitedTimeText(const InGameItemData& bundle) {
  // A product of coins alone gives an empty text, which OutOfLivesPack::RefreshPackItems takes as
  // the sign to hide the time.
  const auto items = bundle.otherItems();
  return items.empty() ? "" : TimeUtils::FormatTime(items.front().amount);
}

}  // namespace

void StoreCoinItem::Setup(std::string_view itemId) {
  IAPItemBase::Setup(itemId);
  ShowCoins(m_StoreItemData, *m_CoinImage, *m_CoinAmount);
}

void StoreLiveItem::Setup(std::string_view itemId) {
  IAPItemBase::Setup(itemId);
  m_Duration->SetText(UnlimitedTimeText(m_StoreItemData));
}

void StoreLiveItem::OnThankYouPopupDisabled() { ScreenManager::Close(); }

void StorePackItem::Setup(std::string_view itemId) {
  StoreCoinItem::Setup(itemId);
  if (m_PackName && IsBound()) m_PackName->SetText(Localizes::Get(TextId(m_StoreItemData.name)));
  // A virtual step: OutOfLivesPack shows one time here in place of the row of cells.
  RefreshPackItems();
  if (m_NoAdsPanel) m_NoAdsPanel->SetActive(Billing::Get().RemovesAds(itemId));
  if (m_Sale) {
    m_Sale->node.SetActive(!m_StoreItemData.salePercent.empty());
    m_Sale->SetText(m_StoreItemData.salePercent);
  }
}

void StorePackItem::RefreshPackItems() {
  if (m_Items) m_Items->Setup(m_StoreItemData.otherItems());
}

bool StorePackItem::IsStarterPack() const { return m_ItemId == Const::STARTER_PACK_ITEM; }

bool StorePackItem::IsSoldOut() const {
  // The record's flag closes the starter pack even while the base would still sell it.
  return StoreCoinItem::IsSoldOut() || (IsStarterPack() && User::data->has_bought_starter_pack);
}

Callback StorePackItem::GetRecordChange() const {
  if (!IsStarterPack()) return {};
  return MarkStarterPackBought;
}

void StorePackItem::OnPurchaseSuccess() {
  if (onPurchaseSuccessCustomDelegate) onPurchaseSuccessCustomDelegate();
  StoreCoinItem::OnPurchaseSuccess();
}

void StorePackItem::OnThankYouPopupDisabled() {
  if (onStorePackThankYouPopupDisabled) onStorePackThankYouPopupDisabled();
}

void OutOfLivesPack::RefreshPackItems() {
  m_HeartAmountText->SetText(UnlimitedTimeText(m_StoreItemData));
  m_HeartAmountText->node.Parent()->SetActive(!m_HeartAmountText->Text().empty());
}

void StoreEventBannerItem::Setup(std::string_view itemId) {
  StorePackItem::Setup(itemId);
  // StorePackItem::Setup has just written the product's own name here, so the offer's title must
  // come after it.
  m_PackName->SetText(Localizes::Get(LocalizedKey::TITLE_THEMATIC_CHRISTMAS_OFFER));
  // The record holds the time left, not a moment, so the end is worked out from now at each Setup.
  m_Countdown.Start(*this, kit::SecondsFromNow(User::data->thematic_remain_time), *m_TimerText, {.space = " "});
}

Callback StoreEventBannerItem::GetRecordChange() const { return EndThematicOffer; }

}  // namespace velmora
