/*
 * Runs the thematic offer's screen: Open queues it, binds the product and then applies the theme's
 * art. Stock and time are not kept here but read from the player record, which the home button's
 * countdown and the purchases update. The screen has its own countdown for the text, and uses its
 * ticks to keep the buy button in step with the record.
 */
#include "economy/offers/thematic_offer_controller.h"

#include "config/const.h"
#include "core/localizes.h"
#include "core/user.h"
#include "economy/offers/offer_rules.h"
#include "economy/offers/thematic_offer_button.h"
#include "economy/purchase/cards.h"
#include "platform/billing.h"
#include "ui/rewards/pack_in_game_item.h"

namespace velmora {

void ThematicOfferController::Open(const ThematicOfferData& theme, ScreenOptions options) {
  options.showAnimation = "FadeShow";
  options.hideAnimation = "FadeHide";
  // The theme is captured by value, because a queued screen may be set up after the caller's
  // reference has gone.
  ScreenManager::Add<ThematicOfferController>(std::move(options), [theme](ThematicOfferController& screen) {
    screen.Setup(Const::THEMATIC_OFFER_ITEM);
    screen.SetupUI(theme);
  });
}

void ThematicOfferController::Setup(std::string_view itemId) {
  StoreCoinItem::Setup(itemId);
  // Works on a copy: m_StoreItemData must keep the full amounts, since it describes what is sold.
  InGameItemData half = m_StoreItemData;
  // Ten of an item show as 5 and 5. The division is between integers, so amounts have to be even
  // for the two halves to add up to the bundle.
  for (InGameItem& item : half.inGameItemList) item.amount /= 2;
  m_WorthList->Setup(half.otherItems());
  m_FreeList->Setup(half.otherItems());
  ShowCoins(half, *m_CoinImage, *m_CoinAmount);
  ShowCoins(half, *m_CoinImageFree, *m_CoinAmountFree);
  m_WorthText->SetText(Localizes::Get(LocalizedKey::TEXT_THEMATIC_OFFER_WORTH, Billing::Get().GetPriceText(itemId)));
  ShowRemainTime();
}

void ThematicOfferController::SetupUI(const ThematicOfferData& data) {
  m_TitleImage->SetPicture(data.titleImage);
  m_WorthImage->SetPicture(data.worthImage);
  m_FreeImage->SetPicture(data.freeImage);
  m_BuyButton->Background().SetPicture(data.buyButtonImage);

  Image& ribbon = m_RibbonTitle->Background();
  // The present tint goes in as the fallback for a code that gives no colour; the title's outline
  // and the gradient below work the same way.
  ribbon.SetTint(kit::ParseColor(data.ribbonTitleImageColorCode, ribbon.Tint()));
  Label& title = m_RibbonTitle->Caption();
  title.SetStyle(
      kit::Outlined(title.Style().size, kWhite, kit::ParseColor(data.ribbonTitleOutlineColorCode, kit::kInk)));
  const Paint& sky = m_Gradient->OwnPaint();
  m_Gradient->SetGradient(kit::ParseColor(data.topColorCode, sky.gradientFrom),
                          kit::ParseColor(data.bottomColorCode, sky.gradientTo));
}

void ThematicOfferController::ShowRemainTime() {
  // The home button does the counting; the sale may end each second, by a banner's purchase too.
  const auto show = [this](std::string text) {
    m_TimeText->SetText(std::move(text));
    // Repeated on each tick because thematic_completed, which IsSoldOut reads, can change while
    // the screen is open.
    RefreshBuyButton();
  };
  // The end is worked out from the stored seconds: with 90 in the record, the countdown ends 90
  // seconds from now. It goes on after the end so that the buy button is still refreshed.
  m_Countdown.Start(*this, kit::SecondsFromNow(User::data->thematic_remain_time), Bind(show),
                    {.space = " ", .goesOnAfterEnd = true});
}

bool ThematicOfferController::IsSoldOut() const { return User::data->thematic_completed; }

// Hands over the function without calling it. It holds no pointer to this screen, so it can be run
// whether or not the screen still exists.
Callback ThematicOfferController::GetRecordChange() const { return EndThematicOffer; }

void ThematicOfferController::OnThankYouPopupDisabled() {
  // The button is looked up because the offer can also be open where no such button exists.
  // EndEvent hides it and sets the completed mark again, which changes nothing if it is already
  // set.
  if (const auto button = Scenes::Find<ThematicOfferButton>()) button->EndEvent();
  ScreenManager::Destroy(this);
}

void ThematicOfferController::OnKeyBack() { ScreenManager::Close(*this); }

}  // namespace velmora
