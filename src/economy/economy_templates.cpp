#include "economy/economy_templates.h"

#include "config/items/in_game_item.h"
#include "economy/double_reward/time_double_reward_controller.h"
#include "economy/hard_level/hard_level_warning_controller.h"
#include "economy/lives/heart_manager.h"
#include "economy/lives/out_of_lives_controller.h"
#include "economy/lives/popup_notification_controller.h"
#include "economy/lose/game_lose_controller.h"
#include "economy/lose/lose_warning_controller.h"
#include "economy/lose/warning_heart_controller.h"
#include "economy/lucky_wheel/lucky_wheel_controller.h"
#include "economy/lucky_wheel/super_wheel_controller.h"
#include "economy/piggy_bank/piggy_bank_controller.h"
#include "economy/win/game_win_controller.h"

namespace velmora {

void RegisterEconomyTemplates() {
  Templates::Register<TimeDoubleRewardController>();
  Templates::Register<HardLevelWarningController>();
  Templates::Register<OutOfLivesController>();
  Templates::Register<PopupNotificationController>();
  Templates::Register<GameLoseController>();
  Templates::Register<LoseWarningController>();
  Templates::Register<WarningHeartController>();
  Templates::Register<GameWinController>();
  Templates::Register<PiggyBankController>();
  Templates::Register<LuckyWheelController>();
  Templates::Register<SuperWheelController>();
  InGameItem::SetGrant(
      InGameItemType::infinityLives,
      [](const InGameItem& item, const std::string&, const std::string&) { HeartManager::AddUnlimited(item.amount); });
}

}  // namespace velmora
