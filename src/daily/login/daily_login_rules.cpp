/*
 * Moves the login calendar forward and records claims. The day advances by one step per call, and
 * only after the date of the last claim on a current day has passed and nothing waits; missed
 * dates therefore cost no day.
 */
#include "daily/login/daily_login_rules.h"

#include "core/user.h"
#include "daily/login/daily_login_reward_data.h"
#include "schedule/claim.h"

namespace velmora {
namespace {

const DateTime kSecondsOrigin(2024, 1, 1, 0, 0, 0, DateKind::Utc);

void PastCurrentWeek() {
  UserData& user = *User::data;
  std::ranges::fill(user.daysReceived, 0);
  user.currentLoginDay = 1;
  ++user.currentLoginWeek;
}

void PastCurrentDay() {
  // Day 7 becomes 8, which exceeds the week: the marks are cleared and the next week starts at day
  // 1.
  if (++User::data->currentLoginDay > DailyLoginRewardData::kDaysInWeek) PastCurrentWeek();
}

}  // namespace

void SetupDailyLogin() {
  const UserData& user = *User::data;
  if (Clock::Today() <= user.lastReceiveDay.Date()) return;
  if (DailyLoginRewardData::Get().GetDailyLoginWeekData(user.currentLoginWeek).HasUnclaimedReward()) return;
  PastCurrentDay();
  User::Save();
}

void ClaimDailyLoginDay(const DailyLoginItemData& item, const std::string& sourceCategory) {
  if (!item.claimable() || item.day >= std::ssize(User::data->daysReceived)) return;
  ClaimReward(
      [day = item.day] {
        UserData& user = *User::data;
        user.daysReceived[day] = 1;
        // Claiming an earlier day leaves the date alone, so that claim does not postpone the next
        // day.
        if (day == user.currentLoginDay) {
          user.lastReceiveDailyLoginTime = (Clock::UtcNow() - kSecondsOrigin).WholeSeconds();
          user.lastReceiveDay = Clock::Now();
        }
      },
      item, sourceCategory);
}

}  // namespace velmora
