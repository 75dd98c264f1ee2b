/*
 * Connects the economy features to the shared registries: the templates of their popups, the
 * tables of their configuration, the clock work that ends the doubled rewards, and the rule for
 * granting unlimited lives. The features themselves run later, through what is registered here.
 */
#include "economy/economy_templates.h"

#include "config/items/in_game_item.h"
#include "config/registry/live_events.h"
#include "config/remote/remote_manager.h"
#include "core/time_manager.h"
#include "economy/double_reward/double_reward_rules.h"
#include "economy/double_reward/time_double_reward_controller.h"
#include "economy/hard_level/hard_level_warning_controller.h"
#include "economy/lives/heart_manager.h"
#include "economy/lives/out_of_lives_controller.h"
#include "economy/lives/popup_notification_controller.h"
#include "economy/lose/game_lose_controller.h"
#include "economy/lose/lose_warning_controller.h"
#include "economy/lose/warning_heart_controller.h"
#include "economy/lucky_wheel/lucky_wheel_controller.h"
#include "economy/lucky_wheel/lucky_wheel_data.h"
#include "economy/lucky_wheel/super_wheel_controller.h"
#include "economy/piggy_bank/piggy_bank_controller.h"
#include "economy/piggy_bank/piggy_bank_level_data.h"
#include "economy/reward_chain/joy_bundle_data.h"
#include "economy/store/store_location.h"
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
  // The offsets from kStore, 2 and 3 here and 6 and 7 below, give each of these tables a rank of
  // its own.
  LiveEvents::RegisterTable(GameTable(TableRank::kStore + 2, "piggy_rv_binge", &SOManager::m_PiggyBankLevelData,
                                      RemoteManager::GetPiggyBankRVBinge));
  LiveEvents::RegisterTable(GameTable(TableRank::kStore + 3, "lucky_wheel", &SOManager::m_LuckyWheelData));
  LiveEvents::RegisterTable(GameTable(TableRank::kRewardChain, "joy_bundle_rewards", &SOManager::m_JoyBundleListData));
  // Remote values that the store and the lose popup read as JSON.
  EventTable locations = CheckedTable<StoreLocations>(TableRank::kStore + 6, "store_location");
  // The source of the remote text is set on the table before it is moved into the registry;
  // `locations` must not be used after that move.
  locations.text = RemoteManager::GetStoreLocation;
  LiveEvents::RegisterTable(std::move(locations));
  // This table is described by a declaration instead of a type. The reader and the table take it
  // from the same function, so the two agree on the fields.
  LiveEvents::RegisterTable(
      {TableRank::kStore + 7, "whale_user",
       [](const std::string& text) { ReadDeclared("whale_user", RemoteManager::WhaleUserDeclaration(), text); },
       RemoteManager::GetWhaleUser, RemoteManager::WhaleUserDeclaration()});
  // RewardFactor looks at a flag and not at the clock, so this repeated call is needed to end the
  // doubling on time.
  TimeManager::AddClockWork("DoubleReward", {}, ResetTimeDoubleReward);
  // Uses AddUnlimited and not SetUnlimited, because the claim that grants the item does the
  // saving. The amount is in seconds: 1800 gives half an hour.
  InGameItem::SetGrant(
      InGameItemType::infinityLives,
      [](const InGameItem& item, const std::string&, const std::string&) { HeartManager::AddUnlimited(item.amount); });
}

}  // namespace velmora
