/*
 * Holds the starter pack's wait in the user record as a countdown that stops at zero, and saves
 * that record.
 */
#include "home/home_rules.h"

#include "core/user.h"
#include "home/home_controller.h"

namespace velmora {

void KeepHomeSetUp() { User::Save(); }

void StartStarterPackWait() { User::data->starterpack_remain_time = HomeController::STARTERPACK_COOLDOWN_TIME; }

void TickStarterPackWait() {
  if (int& remaining = User::data->starterpack_remain_time; remaining > 0) --remaining;
}

}  // namespace velmora
