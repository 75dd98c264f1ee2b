/*
 * Runs the piggy bank's popup and the breaking of a full pot, by purchase or by watched videos.
 * Both ways first move the player record on to the next piggy and then play the break as a mere
 * show, while the popup still displays the old pot. The break clip's events then refresh the
 * balance, set the popup up for the next pot, and bring the buttons back. While the break is on,
 * the breaking flag blocks closing and tooltips.
 */
#include "economy/piggy_bank/piggy_bank_controller.h"

#include "config/const.h"
#include "core/audio_manager.h"
#include "core/localizes.h"
#include "core/string_extensions.h"
#include "core/time_manager.h"
#include "core/user.h"
#include "economy/piggy_bank/piggy_figure.h"
#include "economy/piggy_bank/piggy_rules.h"
#include "home/main_panel.h"
#include "home/widgets/coin_status.h"
#include "services/ads/ads_manager.h"
#include "services/publisher/publisher.h"
#include "ui/kit/widgets.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kFadeTime = 0.3f;
constexpr float kUnlitAlpha = 0.5f;
constexpr float kTooltipRise = 250;
constexpr int kPunches = 10;
constexpr float kPunchSize = 0.1f;
constexpr float kPunchTime = 0.05f;

bool HasWatchedEnough() {
  // Videos count only once the record allows that way of unlocking. With 3 required, 2 watched is
  // not enough and 3 is.
  return User::data->piggy_require_rv_to_unlock &&
         User::data->piggy_num_of_rv_watched >= CurrentPiggyLevel().requiredAdsToUnlock;
}

void RefreshHomeButton() {
  if (const auto panel = Scenes::Find<MainPanel>()) panel->RefreshPiggy();
}

// All in one save: a player who quits during the show must not find the next piggy unlocked.
void BreakPot() {
  MoveOnToNextPiggy();
  // Comes after the move, so that the home panel is refreshed from the new pot's state.
  RefreshHomeButton();
}

}  // namespace

void PiggyBankController::Setup(std::string_view itemId) {
  IAPItemBase::Setup(itemId);
  const PiggyBankLevel& level = CurrentPiggyLevel();
  m_Background->SetPicture(level.background);
  m_Figure->Refresh();
  // Piggy ids start at zero, so id 0 is shown as level 1.
  m_PiggyLevelText->SetText(Localizes::Get(LocalizedKey::LEVEL_NUMBER_FORMAT, level.piggyId + 1));
  m_Saving->SetFill(PiggyFigure::SavedShare());
  m_Saving->Caption().SetText(StringExtensions::FormatCoin(User::data->piggy_saving_amount) + "/" +
                              StringExtensions::FormatCoin(CurrentPiggyMax()));

  const bool isFull = IsPiggyFull();
  m_PiggyInstructionText->SetText(Localizes::Get(isFull ? TextId(LocalizedKey::PIGGY_FULL) : "PIGGY_INSTRUCTION"));
  m_Animator->SetBool("IsFull", isFull);
  SetButtonsLit(isFull);
  // Remembers the balance before a possible break. OnLatePurchaseSuccess puts it back on display,
  // so the coins are not seen before the clip delivers them.
  currentCoin = User::data->money;
  // Undoes the fade-out of Break when Setup runs again for the next pot.
  FadeCaptions(1);
}

void PiggyBankController::OnEnable() {
  SetupButtons();
  RefreshAdReady();
  // The signal is static and outlives this screen, so OnDisable has to remove the handler. The
  // direct call above spares the player a second of stale state.
  TimeManager::onASecondPassedOnForeground.Add(this, &PiggyBankController::RefreshAdReady);
}

void PiggyBankController::OnDisable() { TimeManager::onASecondPassedOnForeground.Remove(this); }

void PiggyBankController::OnStart() {
  HideFullPiggyNotify();
  SetupButtons();
}

void PiggyBankController::SetupButtons() {
  // The two are opposites: either the ways to earn the break are shown, or the open button in
  // their place.
  m_ButtonsTransform->node.SetActive(!HasWatchedEnough());
  m_OpenButton->node.SetActive(HasWatchedEnough());
  m_WatchRVButton->node.SetActive(User::data->piggy_require_rv_to_unlock);
  m_AdText->SetText(fmt::format("{}/{}", User::data->piggy_num_of_rv_watched, CurrentPiggyLevel().requiredAdsToUnlock));
}

void PiggyBankController::RefreshAdReady() {
  const bool isReady = PRPRewardedAds::IsReady();
  m_AdText->node.SetActive(isReady);
  m_LoadingAdText->node.SetActive(!isReady);
  // Checked each second because an advert can load or expire while the popup is open; the counter
  // and the loading text take turns in the same way.
  m_WatchRVButton->SetAvailable(isReady);
}

void PiggyBankController::SetButtonsLit(bool lit) { m_ButtonsTransform->SetAlpha(lit ? 1 : kUnlitAlpha); }

void PiggyBankController::FadeCaptions(float alpha) {
  Tweens().Fade(m_PiggyLevelPanel, alpha, kFadeTime);
  Tweens().Fade(m_PiggyInstructionText, alpha, kFadeTime);
}

void PiggyBankController::ShowNotFullTooltip() const {
  if (breaking) return;
  // The tooltip rises from whichever button is on screen: the open button when it is active,
  // otherwise the break button.
  const Node& button = m_OpenButton->node.IsActive() ? m_OpenButton->node : m_BreakButton->node;
  ScreenManager::ShowTooltip(Localizes::Get(LocalizedKey::BREAK_PIGGY_BANK_TOOLTIP), button.Position(), kTooltipRise);
}

void PiggyBankController::OnKeyBack() {
  // Closing in mid-break would cut off the clip whose events set up the next pot.
  if (breaking) return;
  RefreshHomeButton();
  ScreenManager::HideTooltip();
  ScreenManager::Close(*this);
}

// ---- For money

void PiggyBankController::PurchaseItem() {
  // A pot that is not full never reaches the store: the tap ends in a tooltip.
  if (!IsPiggyFull()) return ShowNotFullTooltip();
  IAPItemBase::PurchaseItem();
}

// BreakPot is a free function without captures, so the record change does not depend on this popup
// still being there.
Callback PiggyBankController::GetRecordChange() const { return BreakPot; }

void PiggyBankController::OnPurchaseSuccess() {
  // Starts the show before the base class goes on with its own handling, for which the flag is set
  // first.
  Break();
  m_IsOverrideOnPurchaseSuccess = true;
  IAPItemBase::OnPurchaseSuccess();
}

void PiggyBankController::TrackingIAPSucess() {
  ReportSale({.shopId = "PiggyBank", .shopName = "piggy_bank", .sourceButton = "piggy_button"});
}

// The coins are to be seen arriving.
void PiggyBankController::OnLatePurchaseSuccess() { m_CoinStatus->SetBalance(currentCoin); }

// ---- For videos

void PiggyBankController::OnWatchRVButtonClicked() {
  // Both conditions are tested again at the tap, since a dimmed button can still be pressed and
  // has to answer with the tooltip.
  if (!IsPiggyFull() || !User::data->piggy_require_rv_to_unlock) return ShowNotFullTooltip();
  AdsManager::ShowRewardAds("Break Piggy Bank", [self = Handle(this)](bool earned) {
    if (!earned) return;
    // Counted before the handle is tested: a player who has earned the video gets it even if the
    // popup was closed meanwhile. The handle guards only the refresh of the buttons.
    CountPiggyVideo();
    if (self) self->SetupButtons();
  });
}

void PiggyBankController::OnOpenPiggyButtonClicked() {
  if (!IsPiggyFull()) return ShowNotFullTooltip();
  // The record moves on first, so HasWatchedEnough already speaks of the next piggy when
  // SetupButtons runs. m_StoreItemData still holds the broken pot's product, because Setup is not
  // called again until the clip's finish event, so the line below grants the right coins.
  BreakPot();
  Break();
  m_StoreItemData.ConsumeInGameItem(Const::PIGGY_BANK_NAME);
  SetupButtons();
}

// ---- The break

void PiggyBankController::Break() {
  // Set before the clip starts and cleared by OnBreakAnimationFinishGetCoin.
  breaking = true;
  m_Animator->SetBool("IsFull", false);
  m_Animator->Trigger("Break");
  AudioManager::PlaySfx("Piggybank break popup");
  Tweens().Scale(m_PiggyBankCoinInfo, 0, kFadeTime).Eased(Ease::InBack);
  SetButtonsLit(false);
  FadeCaptions(0);
}

void PiggyBankController::OnBreakAnimationStartGetCoin() {
  // Brings the shown balances up to date only now, when the clip's coins start to arrive.
  RefreshableCurrency::RefreshAll();
  for (int i = 1; i <= kPunches; ++i) {
    // Ten punches start at 0.05, 0.10 and so on up to 0.50 seconds. Each lasts 0.05, so one ends
    // as the next begins.
    Tweens().After(float(i) * kPunchTime, [this] { m_CoinStatus->Punch(kPunchSize, kPunchTime); });
  }
}

void PiggyBankController::OnBreakAnimationFinishGetCoin() {
  // The record already points at the next piggy, so this fills the popup with the new pot and
  // takes the new balance as the next starting point. Closing is allowed again only after that.
  Setup(CurrentPiggyProduct());
  breaking = false;
}

void PiggyBankController::OnBreakAnimationEnd() {
  SetupButtons();
  // Reverses the shrinking done by Break, by now with the next pot's figures.
  Tweens().Scale(m_PiggyBankCoinInfo, 1, kFadeTime).Eased(Ease::OutBack);
}

}  // namespace velmora
