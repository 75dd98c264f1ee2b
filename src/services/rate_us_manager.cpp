/*
 * Prompts for a rating once level, cool-down and schedule agree, and counts the cool-down down by
 * one each foreground second.
 */
#include "services/rate_us_manager.h"

#include "config/const.h"
#include "core/time_manager.h"
#include "core/user.h"
#include "schedule/event_manager.h"
#include "services/publisher/publisher.h"

namespace velmora {

void RateUsManager::Show() {
  // A level equal to the constant is still too low; the prompt needs at least one more.
  if (User::data->level_to_show <= Const::LEVEL_SHOW_RATE_US || User::data->rateus_remain_time > 0) return;
  if (!EventManager::instance->CheckActiveEvent(InGameEventType::ShowRateUs)) return;
  User::isPauseByAction = true;
  User::data->rateus_remain_time = Const::RATE_US_COOLDOWN_TIME;
  PRPRateUs::Popup();
}

void RateUsManager::OnStart() {
  TimeManager::onASecondPassedOnForeground.Add(this, [] {
    if (User::data->rateus_remain_time > 0) --User::data->rateus_remain_time;
  });
}

void RateUsManager::OnResume() { User::isPauseByAction = false; }

}  // namespace velmora
