/*
 * Runs the token offer: a button that opens it, and a popup that sells the bundle for as long as
 * the run lasts. The button passes its copy of the event entry to Open, and the popup's Setup
 * loads the product, fills in the theme and starts a countdown that swaps the buy button for the
 * ended one. A sale credits the tokens through the callback from GetRecordChange, while
 * OnPurchaseSuccess only refreshes what is displayed and closes the popup.
 */
#include "collection/collect_token/live_ops_collect_token_offer.h"

#include "collection/collect_token/collect_token_rules.h"

#include "collection/collect_token/live_ops_collect_token_button.h"
#include "config/const.h"
#include "core/localizes.h"
#include "core/refreshable_currency.h"
#include "core/user.h"
#include "ui/kit/kit.h"
#include "ui/rewards/pack_in_game_item.h"

namespace velmora {
namespace {

// At the bubble's scale of 0.8, as large as its other cells.
constexpr float kThankYouTokenSize = 122;

// Inactive buttons are found too, so a valid handle does not mean that the button is showing. A
// caller that needs it on screen also has to test IsActive.
Handle<LiveOpsCollectTokenButton> HomeButtonOfTokens() {
  return Scenes::Find<LiveOpsCollectTokenButton>(Inactive::Include);
}

}  // namespace

void LiveOpsCollectTokenOfferButton::Build(Node& root) {
  root.Sized(Vec2(150));
  m_Button = kit::Box(root)
                 .Named("TokenOffer")
                 .IconButton({}, &LiveOpsCollectTokenOfferButton::OnTokenOfferButtonTap, kit::Tone::Build, 130);
  m_NotifyIcon = kit::Box(m_Button->Face()).At(Anchor::TopRight, -10, -10).Hidden().Badge().node;
  kit::Pulse(m_Button->node, 0.05f);
}

// The badge shows while the stored flag is false. The flag is read only at this moment, so a later
// change needs another Setup.
void LiveOpsCollectTokenOfferButton::Setup(const LiveOpsTokenEventRewardData& entry) {
  m_EventRewardData = entry;
  m_Button->Icon().SetPicture(entry.eventAsset.packTokenSprite);
  m_NotifyIcon->SetActive(!User::data->live_ops_token_buy_pack_offer_first_appear);
}

void LiveOpsCollectTokenOfferButton::OnTokenOfferButtonTap() {
  LiveOpsCollectTokenOfferController::Open(m_EventRewardData, {.destroyTopScreen = true});
}

void LiveOpsCollectTokenOfferButton::ActiveButton(bool active) { m_Button->SetInteractable(active); }

// The two animation names replace whatever the caller put in the options. The entry is captured by
// value, so the queued screen does not depend on the button that asked for it.
void LiveOpsCollectTokenOfferController::Open(const LiveOpsTokenEventRewardData& entry, ScreenOptions options) {
  options.showAnimation = "ScaleShow";
  options.hideAnimation = "ScaleHide";
  ScreenManager::Add<LiveOpsCollectTokenOfferController>(
      std::move(options),
      [entry](LiveOpsCollectTokenOfferController& screen) { screen.Setup(entry, Const::TOKEN_PACK_ITEM); });
}

// The base's Setup comes first, because the reward cell is then filled from m_StoreItemData. The
// cell shows only the first item of the bundle; with an empty list it stays as it was built.
void LiveOpsCollectTokenOfferController::Setup(const LiveOpsTokenEventRewardData& entry, std::string_view productId) {
  IAPItemBase::Setup(productId);
  MarkTokenOfferSeen();
  m_EventRewardData = entry;
  if (!m_StoreItemData.inGameItemList.empty()) m_RewardCell->Setup(m_StoreItemData.inGameItemList.front());
  m_TokenValueText->SetText(Format("x{0}", tokenPackValue));
  m_TokenIcon->SetPicture(entry.eventAsset.packTokenSprite);
  ShowRemainTime();
}

// Either limit ends the offer: no seconds left, or the stored end time reached. Exactly 0 seconds
// counts as over here, unlike on the version-2 screen.
bool LiveOpsCollectTokenOfferController::IsOver() const {
  return User::data->live_ops_token_time_remain <= 0 || Clock::Now() >= User::data->last_joined_collect_token_endedtime;
}

// Counts down to the earlier of the two limits. With 3600 seconds remaining but a stored end time
// 600 seconds away, it shows 600.
void LiveOpsCollectTokenOfferController::ShowRemainTime() {
  const UserData& user = *User::data;
  const DateTime end =
      std::min(kit::SecondsFromNow(user.live_ops_token_time_remain), user.last_joined_collect_token_endedtime);
  const auto show = [this](std::string text) {
    // The stored limits are read again on each call, so the offer also ends if they change while
    // the popup is open. One flag drives the text and both buttons, so exactly one button is
    // active.
    const bool isOver = IsOver() || m_Countdown.Seconds() <= 0;
    m_TimeRemain->SetText(isOver ? Localizes::Get(LocalizedKey::ENDED) : std::move(text));
    m_EndedButton->SetActive(isOver);
    m_BuyButtonNode->SetActive(!isOver);
  };
  m_Countdown.Start(*this, end, Bind(show), {.goesOnAfterEnd = true});
}

// With the bundle's own grant, so that the tokens come once even when the screen has closed before the store answers.
Callback LiveOpsCollectTokenOfferController::GetRecordChange() const {
  // Captures nothing and uses only a constant, so it can run without this screen.
  return [] { CreditTokenPack(tokenPackValue); };
}

// Adds no tokens itself. The home button is touched only when it is active: Init comes first, and
// then GainProgress.
void LiveOpsCollectTokenOfferController::OnPurchaseSuccess() {
  RefreshableCurrency::RefreshAll();
  IAPItemBase::OnPurchaseSuccess();
  ScreenManager::Close(*this);
  if (const auto button = HomeButtonOfTokens(); button && button->node.IsActive()) {
    button->Init();
    button->GainProgress();
  }
}

// The button name is fixed text, so a change to tokenPackValue or to the bundle does not reach it.
void LiveOpsCollectTokenOfferController::TrackingIAPSucess() {
  ReportSale({.shopId = "LiveOpsCollectToken",
              .shopName = "liveops_collect_token",
              .sourceButton = "Collect_token_offer",
              .buttonName = "coin: 30000, event_token: 120"});
}

// The bundle's items, and then the tokens that came with them.
void LiveOpsCollectTokenOfferController::ShowThankYouPopup() {
  // The picture is copied into the callback, which therefore does not need this screen to be alive
  // when it builds the cell.
  IAPItemBase::ShowThankYouPopup([token = m_EventRewardData.eventAsset.packTokenSprite](Node& root) {
    root.Build<PackInGameItem>(kThankYouTokenSize).Setup(token, tokenPackValue);
  });
}

// Serves the popup's close button and the ended button alike. The home button checks for a reward
// even if it is inactive.
void LiveOpsCollectTokenOfferController::OnKeyBack() {
  if (const auto button = HomeButtonOfTokens()) button->CheckAvailableReward();
  ScreenManager::Close(*this);
}

void LiveOpsCollectTokenOfferController::Build(Node& root) {
  const kit::Popup popup(root, "TITLE_COLLECT_TOKEN_OFFER", &LiveOpsCollectTokenOfferController::OnKeyBack,
                         {.ribbon = kit::Tone::Build});
  const kit::Box well = popup.Well(360);
  m_TokenIcon = well.At(-120, 10).Hero({}, 220);
  m_TokenValueText = well.At(-120, -130).Sized(200, 60).Label({}, kit::Outlined(48, kit::kGold));
  well.At(20, 0).Icon("icons/plus", 64);
  m_RewardCell = well.At(150, 0).RewardCell(170);
  m_TimeRemain = well.At(Anchor::Top).TimerTag().Caption();
  popup.Label("MESSAGE_COLLECT_TOKEN_OFFER", kit::kBody);
  m_BuyButtonNode = BuildBuyButton(popup).node;
  // Hidden until ShowRemainTime finds that the offer is over; a tap then just closes the popup.
  m_EndedButton =
      popup.Named("Ended")
          .Hidden()
          .MainButton(LocalizedKey::ENDED, &LiveOpsCollectTokenOfferController::OnKeyBack, kit::Tone::Neutral)
          .node;
}

}  // namespace velmora
