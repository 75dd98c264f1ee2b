/*
 * Keeps the rules of the piggy over the player's record: which level and product apply, how much a
 * win adds, when the pot is full and what breaking it resets. For a win, WillPiggyFull has to come
 * before AddPiggySaving, because it compares the pot as it was with the pot as it will be.
 */
#include "economy/piggy_bank/piggy_rules.h"

#include "config/items/iap_item_list_data.h"
#include "config/registry/so_manager.h"
#include "core/user.h"
#include "engine/base/random.h"

namespace velmora {
namespace {

constexpr int kLastLevel = Const::MAX_PIGGY_BANK - 1;
constexpr int kSavingSpread = 10;

// The record's level counts from 0, while the product names count from 1.
int LevelInTable() { return std::clamp(User::data->piggy_level, 0, kLastLevel); }

bool Fills(int coins) {
  const int capacity = CurrentPiggyMax();
  return capacity > 0 && coins >= capacity;
}

}  // namespace

const PiggyBankLevel& CurrentPiggyLevel() {
  return SOManager::instance->m_PiggyBankLevelData->piggyLevels.at(LevelInTable());
}

std::string CurrentPiggyProduct() { return Format(Const::PIGGY_BANK_ITEM_FORMAT, LevelInTable() + 1); }

int CurrentPiggyMax() {
  const StoreItemData* product = SOManager::instance->m_IAPItemListData->Find(CurrentPiggyProduct());
  if (product && product->coins()) return product->coins()->amount;
  Log::Error("The catalogue has no coins for {}", CurrentPiggyProduct());
  return 0;
}

bool IsPiggyFull() { return Fills(User::data->piggy_saving_amount); }

int GetPiggyAddedByCurrentLevel() {
  // The spread can take a small reward below zero, and a win must not take coins out, hence the
  // floor.
  return std::max(0, SaturatingAdd(SOManager::instance->m_RewardSettings.rewardPiggy,
                                   Random::Range(-kSavingSpread, kSavingSpread)));
}

bool WillPiggyFull(int coinsAdded) {
  const bool willFull = Fills(SaturatingAdd(User::data->piggy_saving_amount, coinsAdded));
  // Written only on the step from not full to full, so later wins leave the date alone. It is not
  // saved here; the save in AddPiggySaving can carry it.
  if (willFull && !IsPiggyFull()) User::data->piggy_last_full_date = Clock::Now();
  return willFull;
}

void AddPiggySaving(int coins) {
  const int capacity = CurrentPiggyMax();
  // A fault in the catalogue must not empty the pot.
  if (capacity <= 0) return;
  User::data->piggy_saving_amount = std::min(SaturatingAdd(User::data->piggy_saving_amount, coins), capacity);
  User::Save();
}

void PiggyLevelUp() {
  // At the last level the player gets the same piggy again, with an empty pot.
  User::data->piggy_level = std::min(LevelInTable() + 1, kLastLevel);
  User::data->piggy_saving_amount = 0;
  User::Save();
}

void ConfigurePiggyUnlockOption(bool useRV) { User::data->piggy_require_rv_to_unlock = useRV; }

void ResetPiggyUnlockOption() {
  User::data->piggy_num_of_rv_watched = 0;
  User::data->piggy_open_without_purchase = 0;
  ConfigurePiggyUnlockOption(false);
}

void MoveOnToNextPiggy() {
  User::data->piggy_hideNotify = false;
  // Must come before PiggyLevelUp, whose save then includes the cleared counters and flag; the
  // reset does not save by itself.
  if (User::data->piggy_require_rv_to_unlock) ResetPiggyUnlockOption();
  PiggyLevelUp();
}

void HideFullPiggyNotify() {
  if (!IsPiggyFull()) return;
  User::data->piggy_hideNotify = true;
  User::Save();
}

void CountPiggyOpen() {
  ++User::data->piggy_open_without_purchase;
  User::Save();
}

void CountPiggyVideo() {
  ++User::data->piggy_num_of_rv_watched;
  User::Save();
}

}  // namespace velmora
