#include "daily/login/daily_login_button.h"

#include "config/const.h"
#include "core/user.h"
#include "daily/login/daily_login_controller.h"
#include "daily/login/daily_login_reward_data.h"
#include "liveops/event_manager.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void DailyLoginButton::Build(Node& root) {
  BuildButton(root, "daily_login/calendar", "DAILY_LOGIN_BUTTON", &DailyLoginButton::OnTap);
}

void DailyLoginButton::Redraw() {
  const UserData& record = *User::data;
  node.SetActive(record.level_to_show >= Const::LEVEL_UNLOCK_DAILY_LOGIN && EventManager::instance &&
                 EventManager::instance->CheckActiveEvent(InGameEventType::DailyLogin));
  SetNotify(DailyLoginRewardData::Get().GetDailyLoginWeekData(record.currentLoginWeek).HasUnclaimedReward());
}

void DailyLoginButton::OnTap() { ScreenManager::Add<DailyLoginController>({.waitUntilNoScreen = true}); }

}  // namespace velmora
