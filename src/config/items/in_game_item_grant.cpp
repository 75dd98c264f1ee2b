#include "collection/cards/collection_card_reward.h"
#include "config/items/currencies.h"
#include "config/items/in_game_item.h"
#include "core/user.h"
#include "economy/lives/heart_manager.h"
#include "puzzle/controller/game_controller.h"
#include "ui/rewards/reward_manager.h"
#include "ui/rewards/reward_manager_v2.h"

namespace velmora {
namespace {

constexpr int kCoinsShown = 8;

void Grant(const InGameItem& item, const std::string& source, const std::string& sourceCategory) {
  UserData& user = *User::data;
  if (const auto booster = item.Booster()) {
    return user.IncreaseUsageBoosterCount(*booster, item.amount, source, sourceCategory);
  }
  switch (item.type) {
    case InGameItemType::coins: return user.CoinTransaction(item.amount, source, sourceCategory, false);
    case InGameItemType::infinityLives: return HeartManager::AddUnlimited(item.amount);
    case InGameItemType::challengeTicket: return CreditTickets(item.amount, source);
    case InGameItemType::coffeeToken: return TokenTransaction(item.amount, source, sourceCategory);
    case InGameItemType::challengeMedal:
      user.challenge_medal = SaturatingAdd(user.challenge_medal, item.amount);
      return;
    default: break;
  }
  // Only in the card season do packs get here; one item opens one pack, whatever its amount.
  if (item.IsPackCollectionCardType()) CollectionCardReward::ClaimReward(PackCardTypeOf(item.type));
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

void InGameItem::Credit(const std::string& source, const std::string& sourceCategory) const {
  Grant(IsPackCollectionCardType() && !CheckInCollectionCardTime() ? FromCardPackToCoins() : *this, source,
        sourceCategory);
}

void InGameItem::ReceiveItem(const std::string& source, const std::string& sourceCategory, const NodeRef& origin,
                             bool useAnimation) const {
  const InGameItem item = IsPackCollectionCardType() && !CheckInCollectionCardTime() ? FromCardPackToCoins() : *this;
  Grant(item, source, sourceCategory);
  User::Save();
  if (useAnimation) Fly(item, origin);
  if (GameController::instance) GameController::instance->OnPurchaseComplete();
}

}  // namespace velmora
