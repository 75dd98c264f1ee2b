/*
 * Runs the daily reward's home button, which shows either a badge with a count or the time left to
 * wait. `timeRemain` is read again from the player record on enabling, on resume and at each tick
 * of the countdown, and the look is then chosen from it. `m_HoldsNewDayBadge` carries the badge
 * set by a resume over a following `OnEnable`, until the next tick clears it.
 */
#include "daily/reward/daily_reward_button.h"

#include "config/const.h"
#include "core/localizes.h"
#include "core/user.h"
#include "daily/reward/daily_reward_controller.h"
#include "daily/reward/daily_reward_rules.h"
#include "home/main_panel.h"
#include "schedule/event_manager.h"
#include "services/publisher/publisher.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void DailyRewardButton::Build(Node& root) {
  BuildButton(root, "icons/gift_red", {}, &DailyRewardButton::DailyRewardButtonTap);
  m_AmountStatus = kit::Box(m_Button->Face()).Named("Count").Hidden().At(Anchor::TopRight, -18, -16).Badge();
}

void DailyRewardButton::Redraw() {
  node.SetActive(User::data->level_to_show >= LEVEL_UNLOCK_DAILY_REWARD && EventManager::instance &&
                 EventManager::instance->CheckActiveEvent(InGameEventType::DailyReward));
}

void DailyRewardButton::OnHomeEntered() {
  const UserData& user = *User::data;
  // Only the exact unlock level brings the offer up by itself; a player already past it has to
  // tap.
  if (!node.IsActiveSelf() || user.level_to_show != LEVEL_UNLOCK_DAILY_REWARD) return;
  if (MarkDailyRewardGreeted()) Offer(true);
}

void DailyRewardButton::Offer(bool byItself) {
  // An offer that comes by itself carries the main panel's gate, while a tap passes an empty
  // condition. Both wait until no screen is open.
  ScreenManager::Add<DailyRewardController>(
      {.addCondition = byItself ? MainPanel::Gate() : std::function<bool()>(), .waitUntilNoScreen = true});
}

void DailyRewardButton::DailyRewardButtonTap() { Offer(false); }

void DailyRewardButton::OnEnable() {
  timeRemain = StoredTimeRemain();
  // The ticks also refresh the badge, so the countdown goes on past its end. It doesn't show at
  // once because `UpdateButtonStatus` sets the first look.
  m_Countdown.Start(*this, kit::SecondsFromNow(timeRemain), Bind(&DailyRewardButton::OnASecondPassedOnForeground),
                    {.goesOnAfterEnd = true, .showsAtOnce = false});
  UpdateButtonStatus();
  // The home panel shows its buttons again after a resume: the resume's count stands until the next second.
  if (m_HoldsNewDayBadge) UpdateAvailableRewardUI(kNewDayBadge);
}

void DailyRewardButton::OnResume() {
  timeRemain = StoredTimeRemain();
  UpdateButtonStatus();
  // The condition stores the flag as well as testing it, so a resume without a new day drops an
  // earlier hold.
  if ((m_HoldsNewDayBadge = IsNewRewardDay())) UpdateAvailableRewardUI(kNewDayBadge);
}

// The wait follows the record's clock, which the popup moves on with each gift.
void DailyRewardButton::OnASecondPassedOnForeground(std::string) {
  timeRemain = StoredTimeRemain();
  m_HoldsNewDayBadge = false;
  // On a new day the badge shows the full new-day count only while a rewarded ad is ready, and 1
  // otherwise.
  if (IsNewRewardDay()) return UpdateAvailableRewardUI(PRPRewardedAds::IsReady() ? kNewDayBadge : 1);
  UpdateButtonStatus();
}

void DailyRewardButton::UpdateButtonStatus() {
  const int count = BadgeCount(timeRemain);
  count > 0 ? UpdateAvailableRewardUI(count) : UpdateNotAvailableRewardUI();
}

void DailyRewardButton::UpdateAvailableRewardUI(int count) {
  m_AmountStatus->SetText(std::to_string(count));
  m_AmountStatus->node.SetActive(true);
  m_Button->SetText(Localizes::Get(LocalizedKey::BUTTON_FREE));
  m_Button->Background().SetPicture("kit/disc_go");
}

// Shows `timeRemain` as it stands, so it must be read from the record before this is called.
void DailyRewardButton::UpdateNotAvailableRewardUI() {
  m_AmountStatus->node.SetActive(false);
  m_Button->SetText(kit::Countdown::Text(timeRemain));
  m_Button->Background().SetPicture("kit/disc_neutral");
}

}  // namespace velmora
