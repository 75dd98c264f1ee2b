#include "daily/login/daily_login_button.h"

#include "config/const.h"
#include "core/user.h"
#include "daily/login/daily_login_reward_data.h"
#include "schedule/event_manager.h"

namespace velmora {

// A notice of the week's waiting day, which takes no tap: the week itself comes back with each visit home while a day
// waits.
void DailyLoginButton::Build(Node& root) {
  BuildButton(root, "daily_login/calendar", "DAILY_LOGIN_BUTTON", {});
  m_Button->SetInteractable(false);
}

void DailyLoginButton::Redraw() {
  const UserData& record = *User::data;
  node.SetActive(record.level_to_show >= LEVEL_UNLOCK_DAILY_LOGIN && EventManager::instance &&
                 EventManager::instance->CheckActiveEvent(InGameEventType::DailyLogin));
  SetNotify(DailyLoginRewardData::Get().GetDailyLoginWeekData(record.currentLoginWeek).HasUnclaimedReward());
}

}  // namespace velmora
