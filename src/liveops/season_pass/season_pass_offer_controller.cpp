/*
 * Sells the gold pass on a screen that shows what the purchase adds at once: the gold rewards of
 * the checkpoints already reached. OnWake gathers them into one reward, the strip displays it, and
 * OnThankYouPopupDisabled hands the same reward to the reward screen after the purchase. A
 * countdown closes the offer once the season is over, but only while nothing covers it and the
 * screens take input. The unlock itself is a separate callback that holds no reference to the
 * offer.
 */
#include "liveops/season_pass/season_pass_offer_controller.h"

#include "config/const.h"
#include "config/remote/remote_manager.h"
#include "core/localizes.h"
#include "core/user.h"
#include "economy/store/store_controller.h"
#include "liveops/season_pass/season_pass_controller.h"
#include "liveops/season_pass/season_pass_data.h"
#include "liveops/season_pass/season_pass_rules.h"
#include "schedule/event_manager.h"
#include "ui/kit/kit.h"
#include "ui/rewards/pack_in_game_item.h"
#include "ui/rewards/reward_manager_v2.h"

namespace velmora {
namespace {

constexpr float kDraggedSpeed = 0.01f;
constexpr float kCellSize = 150;
constexpr float kCellSpacing = 12;
constexpr float kStripPadding = 8;

}  // namespace

void SeasonPassOfferController::Open(ScreenOptions options, OnSeasonPassOfferClose onClose) {
  options.showAnimation = "FadeShow";
  options.hideAnimation = "FadeHide";
  // The screen below is either destroyed or hidden, so the two options are never both set.
  options.hideTopScreen = !options.destroyTopScreen;
  ScreenManager::Add<SeasonPassOfferController>(
      std::move(options), [onClose](SeasonPassOfferController& offer) { offer.onSeasonPassOfferClose = onClose; });
}

void SeasonPassOfferController::OnWake() {
  Setup(Const::SEASONPASS_OFFER_ITEM);
  SetupBaseOnConfig(RemoteManager::GoldPassExtraSlot());
  const std::string& title = SeasonPassListData::Pass().eventSkin.titleSprite;
  if (!title.empty()) m_TitleImage->SetPicture(title);
  SetupClaimableGoldRewards();
}

void SeasonPassOfferController::SetupBaseOnConfig(bool isGoldPassExtraSlotAvailable) {
  m_ExtraSlotObject->SetActive(isGoldPassExtraSlotAvailable);
}

// The checkpoint reached counts too: with index 2 reached, the rewards of 0, 1 and 2 are added.
// With none reached the index is -1, the loop does not run, and DisplayRewards shows the empty
// text.
void SeasonPassOfferController::SetupClaimableGoldRewards() {
  m_GoldPassClaimableReward = {};
  const SeasonPassData& pass = SeasonPassListData::Pass();
  const int reached = pass.GetCheckPointIndex(User::data->season_pass_points);
  for (int i = 0; i <= reached && i < pass.CheckPointCount(); ++i) {
    m_GoldPassClaimableReward.AddItem(pass.seasonPassCheckPointList[i].goldReward.inGameItemList);
  }
  DisplayRewards();
}

void SeasonPassOfferController::DisplayRewards() {
  m_ItemsParent->DestroyChildren();
  const auto items = m_GoldPassClaimableReward.InGameItemListFillterPackCard();
  for (size_t i = 0; i < items.size(); ++i) {
    kit::Box(*m_ItemsParent).Named(fmt::format("Reward {}", i)).RewardCell(kCellSize).Setup(items[i]);
  }
  // Centres a short strip and gives a long one the least padding. Three cells use 3 * 162 - 12 =
  // 474, so a strip 700 wide gets (700 - 474) / 2 = 113 on each side; once the cells outgrow the
  // strip, the padding is 8.
  const float used = float(items.size()) * (kCellSize + kCellSpacing) - kCellSpacing;
  const float side = std::max(kStripPadding, (m_StripWidth - used) / 2);
  m_ItemsParent->Get<RowLayout>()->SetPadding(side, 0, side, 0);
  m_EmptyText->node.SetActive(items.empty());
}

void SeasonPassOfferController::OnEnable() {
  m_RemainTime = EventManager::instance->GetRemainTime(InGameEventType::SeasonPass);
  // It must go on after the end: a close put off because another screen lies on top is tried again
  // at a later tick.
  m_Countdown.Start(*this, kit::SecondsFromNow(m_RemainTime),
                    Bind([this](std::string) { OnASecondPassedOnForeground(); }),
                    {.goesOnAfterEnd = true, .showsAtOnce = false});
  UpdateUI();
}

void SeasonPassOfferController::UpdateUI() { m_TimerText->SetText(kit::Countdown::Text(m_RemainTime)); }

void SeasonPassOfferController::OnASecondPassedOnForeground() {
  m_RemainTime = m_Countdown.Seconds();
  UpdateUI();
  const bool isOver = m_RemainTime <= 0 || !User::data->inSeasonPassEventTime;
  // Never under a purchase or its thanks: a paid gold pass must reach its reward screen.
  const auto& screens = ScreenManager::Screens();
  const bool isFree = !screens.empty() && screens.back() == Handle<Component>(*this) && ScreenManager::TakesInput();
  if (isOver && isFree) ScreenManager::Close(*this);
}

// Moves the strip by itself once it has been still for scrollDelay. A drag or leftover speed
// resets the wait, and so does the first still frame after it, so the full delay counts from when
// the strip comes to rest.
void SeasonPassOfferController::OnUpdate() {
  if (!m_ScrollRect) return;
  ScrollView& strip = *m_ScrollRect;
  if (std::abs(strip.Velocity()) > kDraggedSpeed || strip.IsDragging()) {
    isDragging = true;
    idleTimer = 0;
    return;
  }
  if (std::exchange(isDragging, false)) {
    idleTimer = 0;
    return;
  }
  idleTimer += float(Time::Delta());
  if (idleTimer >= scrollDelay) AutoScrollRewards();
}

// Positions run from 0 to 1 over the whole range, so the speed is a share of the range per second:
// at 0.1 a crossing takes 10 seconds however many rewards there are. Nothing moves when all of
// them fit.
void SeasonPassOfferController::AutoScrollRewards() {
  ScrollView& strip = *m_ScrollRect;
  if (strip.Range() <= 0) return;
  float x = strip.ScrollPosition();
  const float step = autoScrollSpeed * float(Time::Delta());
  if (scrollingRight) {
    x += step;
    // Stops exactly at the end and turns round, so a long frame cannot carry the strip past its
    // range.
    if (x >= 1) std::tie(x, scrollingRight) = std::pair(1.f, false);
  } else {
    x -= step;
    if (x <= 0) std::tie(x, scrollingRight) = std::pair(0.f, true);
  }
  strip.SetScrollPosition(x);
}

bool SeasonPassOfferController::IsSoldOut() const {
  return User::data->season_pass_gold_pass_unlocked || !SeasonPassData::eventData();
}

Callback SeasonPassOfferController::GetRecordChange() const {
  // Lands with the purchase, whatever has become of the offer by then.
  return [eventId = User::data->season_pass_event_id] {
    if (User::data->season_pass_event_id != eventId) {
      return Log::Warning("Season pass: the gold pass of season {} was bought after it ended", eventId);
    }
    UnlockGoldPass();
  };
}

void SeasonPassOfferController::OnPurchaseSuccess() {
  IAPItemBase::OnPurchaseSuccess();
  // Open hides the screen below unless it destroys it, so the pass screen may be inactive now and
  // must be looked for all the same, or it would come back with its gold cells still locked.
  if (const auto pass = Scenes::Find<SeasonPassController>(Inactive::Include)) {
    pass->SetupItemListState();
    pass->UpdateUI();
  }
}

void SeasonPassOfferController::TrackingIAPSucess() {
  ReportSale({.shopId = "BeanJourney",
              .shopName = "bean_journey",
              .sourceButton = "beanjoyurney_offer",
              .buttonName = "active_gold_pass"});
}

void SeasonPassOfferController::OnThankYouPopupDisabled() {
  if (const auto store = Scenes::Find<StoreController>(); store && store->IsRunning()) store->Refresh();
  if (onSeasonPassOfferClose) onSeasonPassOfferClose();
  // Copied before the close, so that the reward screen does not depend on the offer's members. The
  // close callback has already run by then, and an empty reward, with no checkpoint reached, opens
  // no reward screen.
  const LiveOpsReward paid = m_GoldPassClaimableReward;
  ScreenManager::Close(*this);
  if (paid.inGameItemList.empty()) return;
  RewardManagerV2::instance->ClaimMultiReward(paid,
                                              {.useAnim = false,
                                               .destroyTopScreen = false,
                                               .hideTopScreen = false,
                                               .useFakeShield = true,
                                               .sourceTitle = Localizes::GetString("TITLE_SEASON_PASS_GOLD_PASS")});
}

void SeasonPassOfferController::OnKeyBack() { ScreenManager::Close(*this); }

}  // namespace velmora
