/*
 * Books booster charges in the user data and animates their icons. The two grant functions change
 * the counts at once, while `CoFlyIcons` touches no count itself, so the charges must be granted
 * separately.
 */
#include "boosters/booster_supply.h"

#include "config/registry/so_manager.h"
#include "config/remote/remote_manager.h"
#include "core/localizes.h"
#include "core/user.h"
#include "puzzle/controller/game_controller.h"
#include "ui/rewards/reward_manager.h"

namespace velmora::BoosterSupply {
namespace {

constexpr float kIconInterval = 0.05f;
constexpr float kPauseBeforeFlight = 0.25f;
constexpr float kFlightTime = 0.4f;

}  // namespace

const InGameItemMasterData& MasterData(BoosterType type) {
  return *SOManager::instance->m_InGameItemListData->GetBoosterMasterData(type);
}

std::string Title(BoosterType type) { return Localizes::ToCapitals(Localizes::GetString(MasterData(type).name)); }

int GrantFreeAmount(BoosterType type, const std::string& source) {
  const int amount = RemoteManager::GetBoosterFreeAmount(type);
  User::data->IncreaseUsageBoosterCount(type, amount, source, kCategory);
  return amount;
}

void GrantPurchase(BoosterType type, int price, int totalBoosterSold, bool isRV) {
  // A price of 0 books no coin transaction. With a price of 100 and 3 sold, the coins go down by
  // 100 and the charges up by 3.
  if (price != 0) {
    const char* source = GameController::instance->IsInGame() ? "BuyBooster: " : "daily_challenge_buyBooster: ";
    User::data->CoinTransaction(-price, source + EnumName(type), kCategory);
  }
  User::data->IncreaseUsageBoosterCount(type, totalBoosterSold, isRV ? "ByRv" : "BuyInGame", kCategory);
  User::Save();
}

LocalTransformData StartPoint(const Node& icon) { return {icon.Position(), icon.Rotation(), icon.LocalScale()}; }

// `starts` is taken by value because the coroutine still reads it after the call has returned to
// the caller. Three icons take about 0.95 s: 0.15 to appear, 0.25 of pause, 0.15 to set off and
// 0.4 of flight.
Routine CoFlyIcons(BoosterType type, std::vector<LocalTransformData> starts, Handle<Node> target) {
  Handles<Node> icons;
  // The icons lie above the screens, where they would outlive a level that is left before they fly.
  const Finally sweep([&icons] {
    for (const auto& icon : icons) {
      if (icon) icon->Destroy();
    }
  });
  for (const LocalTransformData& start : starts) {
    icons.push_back(
        RewardManager::CreateBoosterReward(start.LocalPosition(), start.LocalRotation(), start.LocalScale(), type));
    co_await Seconds(kIconInterval);
  }
  co_await Seconds(kPauseBeforeFlight);
  for (auto& icon : icons) {
    // Emptying the entry hands the icon over, so `sweep` destroys just those that have not set
    // off.
    RewardManager::instance->ClaimRewardObject(std::exchange(icon, nullptr), target);
    co_await Seconds(kIconInterval);
  }
  if (!icons.empty()) co_await Seconds(kFlightTime);
}

}  // namespace velmora::BoosterSupply
