#include <map>

#include "config/items/currencies.h"
#include "config/items/in_game_item.h"
#include "core/user.h"
#include "puzzle/controller/game_controller.h"
#include "ui/rewards/reward_manager.h"
#include "ui/rewards/reward_manager_v2.h"

namespace velmora {
namespace {

constexpr int kCoinsShown = 8;

std::map<InGameItemType, InGameItem::Grant>& OwnersGrants() {
  static std::map<InGameItemType, InGameItem::Grant> grants;
  return grants;
}

void Give(const InGameItem& item, const std::string& source, const std::string& sourceCategory) {
  UserData& user = *User::data;
  if (const auto booster = item.Booster()) {
    return user.IncreaseUsageBoosterCount(*booster, item.amount, source, sourceCategory);
  }
  if (item.type == InGameItemType::coins) return user.CoinTransaction(item.amount, source, sourceCategory, false);
  if (item.type == InGameItemType::coffeeToken) return TokenTransaction(item.amount, source, sourceCategory);
  if (const auto owner = OwnersGrants().find(item.type); owner != OwnersGrants().end()) {
    owner->second(item, source, sourceCategory);
  }
}

void Fly(const InGameItem& item, const NodeRef& origin) {
  const Vec3 position = origin ? origin->Position() : Vec3(glm::floor(Display::Size() / 2.f), 0);
  const Quat rotation = origin ? origin->Rotation() : kNoRotation;
  if (item.type == InGameItemType::coins) {
    RewardManagerV2::instance->ClaimMultiCoin(TweenOwner::CoinAnimation, position, kCoinsShown, item.amount);
  } else if (item.type == InGameItemType::infinityLives) {
    RewardManager::instance->ClaimLive(position, rotation);
  } else if (const auto booster = item.Booster()) {
    RewardManager::instance->ClaimBooster(position, rotation, origin ? origin->LocalScale() : kOne, *booster);
  }
}

}  // namespace

void InGameItem::SetGrant(InGameItemType type, Grant grant) { OwnersGrants()[type] = std::move(grant); }

void InGameItem::Credit(const std::string& source, const std::string& sourceCategory) const {
  Give(IsPackCollectionCardType() && !CheckInCollectionCardTime() ? FromCardPackToCoins() : *this, source,
       sourceCategory);
}

void InGameItem::ReceiveItem(const std::string& source, const std::string& sourceCategory, const NodeRef& origin,
                             bool useAnimation) const {
  const InGameItem item = IsPackCollectionCardType() && !CheckInCollectionCardTime() ? FromCardPackToCoins() : *this;
  Give(item, source, sourceCategory);
  User::Save();
  if (useAnimation) Fly(item, origin);
  if (GameController::instance) GameController::instance->OnPurchaseComplete();
}

}  // namespace velmora
