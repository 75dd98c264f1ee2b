/*
 * Records a win in the player's data, where both level numbers stop at their limit instead of
 * overflowing.
 */
#include "levels/level_controller.h"

#include "core/user.h"
#include "home/profile/profile_rules.h"

namespace velmora {

void LevelController::OnLevelComplete() {
  UserData& data = *User::data;
  data.is_lose_first_try = false;
  data.level = SaturatingAdd(data.level, 1);
  data.SetLevelToShow(SaturatingAdd(data.level_to_show, 1));
  MarkLevelCustomizeNew();
}

}  // namespace velmora
