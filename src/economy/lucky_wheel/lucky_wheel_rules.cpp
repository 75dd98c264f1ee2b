/*
 * Keeps the day's spins, the cooldown and the current wheel in User::data. SpendSpin starts a
 * cooldown, TickSpinCooldown counts it down, and CatchUpSpinCooldown measures the time away from
 * the stamp left in last_spin_time.
 */
#include "economy/lucky_wheel/lucky_wheel_rules.h"

#include "config/registry/so_manager.h"
#include "core/user.h"
#include "economy/lucky_wheel/lucky_wheel_data.h"

namespace velmora {

LuckyWheelData& LuckyWheels() { return *SOManager::instance->m_LuckyWheelData; }

void ResetLuckyWheel() {
  UserData& user = *User::data;
  user.last_spin_time = Clock::Now();
  user.spin_CDTime = 0;
  user.wheel_hideNotify = false;
  user.spinRV_remain = LuckyWheelRules::SPIN_AVAIABLE;
  user.spinFree = 1;
  user.superwheel_purchase = false;
}

void BeginNewWheelDay() {
  ResetLuckyWheel();
  User::Save();
}

void UpdateLuckyWheelAtStart() {
  UserData& user = *User::data;
  if (user.last_spin_time.Date() != Clock::Today()) ResetLuckyWheel();
  // A table that now has fewer wheels can leave the saved place out of range.
  if (user.wheelDataId >= LuckyWheels().LuckyWheelCount() || user.wheelDataId < 0) user.wheelDataId = 0;
  User::Save();
}

void CatchUpSpinCooldown() {
  UserData& user = *User::data;
  // An older record may hold a cooldown below 0, which would never end.
  if (user.spin_CDTime <= 0) {
    user.spin_CDTime = 0;
    return;
  }
  const double elapsed = std::max(0.0, (Clock::Now() - user.last_spin_time).TotalSeconds());
  // With 300 seconds left and 90.7 elapsed, 210 remain; with 400 elapsed, the result stops at 0.
  user.spin_CDTime = int(std::max(0.0, double(user.spin_CDTime) - std::floor(elapsed)));
}

void StampLuckyWheelClosing() {
  // The check comes before the stamp, which overwrites the date it compares.
  if (User::data->last_spin_time.Date() != Clock::Today()) ResetLuckyWheel();
  User::data->last_spin_time = Clock::Now();
  User::Save();
}

void SetUpData(int dataId) { User::data->wheelDataId = dataId < LuckyWheels().LuckyWheelCount() ? dataId : 0; }

void SpendSpin(bool free) {
  UserData& user = *User::data;
  if (free) {
    --user.spinFree;
  } else {
    --user.spinRV_remain;
    // Of three video spins, the first two start a cooldown of 300 seconds; the third leaves none
    // to wait for.
    user.spin_CDTime = user.spinRV_remain > 0 ? LuckyWheelRules::kVideoCooldown : 0;
  }
  user.wheel_hideNotify = false;
  ++user.wheel_id;
  // With 3 lucky wheels, place 2 would become 3, which SetUpData turns into 0.
  SetUpData(user.wheelDataId + 1);
}

bool TickSpinCooldown() {
  int& cooldown = User::data->spin_CDTime;
  // A cooldown already at 0 is left alone and gives false, so its end is reported once.
  return cooldown > 0 && --cooldown == 0;
}

void MarkWheelUnlocked() {
  User::data->wheel_unlocked = true;
  User::Save();
}

void HideWheelNotify() { User::data->wheel_hideNotify = true; }

void MarkSuperWheelBought() { User::data->superwheel_purchase = true; }

bool IsSuperWheelTurn() { return User::data->spinRV_remain <= 0; }

}  // namespace velmora
