#include "daily/reward/daily_reward_rules.h"

#include "collection/cards/collection_card_reward.h"
#include "config/const.h"
#include "core/user.h"
#include "services/publisher/publisher.h"

namespace velmora {
namespace {

void Grant(const DailyRVRewardItem& reward, const NodeRef& origin) {
  reward.ReceiveItem(Format(REWARD_SOURCE, reward.index), DAILY_REWARD_NAME, origin, true);
  if (reward.IsPackCollectionCardType()) CollectionCardReward::AddScreenOpenPack(false);
}

// The reward day is a date of the calendar, kept without a time zone: read in another zone it is still the date on
// which it was opened, so that a move west into the day before it does not make it new again.
DateTime RewardDay() { return Clock::Today().WithKind(DateKind::None); }

// The claim moves the reward day on, so that the chain it belongs to is today's.
void StampClaimTime() {
  UserData& user = *User::data;
  const DateTime now = Clock::Now();
  if (user.last_time_open_daily_reward < now) user.last_time_open_daily_reward = now;
  if (user.farest_time_open_daily_reward.Date() < RewardDay()) user.farest_time_open_daily_reward = RewardDay();
}

}  // namespace

bool IsNewRewardDay() { return User::data->farest_time_open_daily_reward.Date() < RewardDay(); }

void ResetRewardDay() {
  UserData& user = *User::data;
  user.last_ads_reward_index = 0;
  user.last_time_open_daily_reward = Clock::Now();
  user.farest_time_open_daily_reward = RewardDay();
  user.reward_remain_time = 0;
  User::Save();
}

int SecondsSinceLastStored() { return (Clock::Now() - User::data->last_time_open_daily_reward).WholeSeconds(); }

int StoredTimeRemain() { return User::data->reward_remain_time - SecondsSinceLastStored(); }

void StoreTimeRemain(int seconds) {
  User::data->last_time_open_daily_reward = Clock::Now();
  User::data->reward_remain_time = std::max(0, seconds);
  User::Save();
}

DailyRVRewardItem Shown(const DailyRVRewardItem& reward) {
  if (!reward.IsPackCollectionCardType() || InGameItem::CheckInCollectionCardTime()) return reward;
  return reward.SwitchToCoins(reward.FromCardPackToCoins());
}

int BadgeCount(int timeRemain) {
  const int videos =
      PRPRewardedAds::IsReady() ? DailyRVRewardData::Get().VideoCount() - User::data->last_ads_reward_index : 0;
  return videos + (timeRemain <= 0 ? 1 : 0);
}

void CollectTimedReward(const DailyRVRewardItem& reward, const NodeRef& origin) {
  StampClaimTime();
  // The wait is kept with the gift, so that a kill before the popup closes cannot pay it again.
  User::data->reward_remain_time = std::max(0, reward.duration);
  Grant(reward, origin);
}

void CollectVideoReward(const DailyRVRewardItem& reward, const NodeRef& origin) {
  StampClaimTime();
  ++User::data->last_ads_reward_index;
  Grant(reward, origin);
}

bool MarkDailyRewardGreeted() {
  if (std::exchange(User::data->daily_reward_first_appear, true)) return false;
  User::Save();
  return true;
}

}  // namespace velmora
