/*
 * Applies the record's rules for coins, level, play time, win streak and boosters. Coin changes
 * all pass through AddCoins, and booster calls find their counter and unlock flag through
 * FieldsOf. Balances change first and are then reported to analytics, so the reports carry the new
 * amounts.
 */
#include "core/user_data.h"

#include "core/audio_manager.h"
#include "core/element_color.h"
#include "core/refreshable_currency.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {
namespace {

struct BoosterFields {
  int UserData::* count;
  bool UserData::* unlocked;
};

// A type without a case gives nullopt, which the callers turn into a count of 0, unlocked, and no
// change.
std::optional<BoosterFields> FieldsOf(BoosterType booster) {
  switch (booster) {
    case BoosterType::AddSlots: return {{&UserData::booster_add_slot, &UserData::isAddSlotUnlocked}};
    case BoosterType::Sort: return {{&UserData::booster_sort, &UserData::isSortUnlocked}};
    case BoosterType::Undo: return {{&UserData::booster_undo, &UserData::isUndoUnlocked}};
    case BoosterType::MagicWand: return {{&UserData::booster_magic_wand, &UserData::isMagicWandUnlocked}};
  }
  return std::nullopt;
}

}  // namespace

UserData::UserData() = default;
UserData::~UserData() = default;

void UserData::SetLevelToShow(int value) {
  m_LevelToShow = value;
  // Sent after the store, so a listener that reads level_to_show finds the new level.
  onLevelToShow(value);
}

void UserData::SetLastPlayTime(DateTime value) {
  // The stored time is tested, not the new one: with 18:00 stored and the clock at 15:00, updates
  // are dropped until 18:00.
  if (m_LastPlayTime <= Clock::Now()) m_LastPlayTime = value;
}

void UserData::SetAchieveWinStreakCount(int value) {
  m_AchieveWinStreakCount = value;
  best_win_streak = std::max(best_win_streak, value);
}

float UserData::WinRate() const {
  const float played = static_cast<float>(win_count) + static_cast<float>(lose_count);
  // 3 wins and 1 loss give 75; no games give 0 instead of a division by zero.
  return played == 0 ? 0 : static_cast<float>(win_count) / played * 100;
}

void UserData::CoinTransaction(int amount) { AddCoins(amount, true); }

void UserData::CoinTransaction(int amount, const std::string& source, const std::string& sourceCategory,
                               bool refreshAll) {
  AddCoins(amount, refreshAll);
  // `money` refers to m_Money, so this is already the balance after the change.
  VL_Analytics::NexaCurrencyTransaction(amount, money, source, "Coin", sourceCategory);
}

int UserData::GetUsageCountBooster(BoosterType booster) const {
  const auto fields = FieldsOf(booster);
  return fields ? this->*fields->count : 0;
}

bool UserData::IsBoosterUnlocked(BoosterType booster) const {
  const auto fields = FieldsOf(booster);
  return !fields || this->*fields->unlocked;
}

void UserData::UnlockBooster(BoosterType booster) {
  if (const auto fields = FieldsOf(booster)) this->*fields->unlocked = true;
}

void UserData::IncreaseUsageBoosterCount(BoosterType booster, int number, const std::string& source,
                                         const std::string& sourceCategory) {
  const int balance = AddBoosters(booster, number);
  VL_Analytics::NexaBoosterTransaction(Action_Booster::gain, number, balance, source, booster, sourceCategory);
}

void UserData::ConsumeBooster(BoosterType booster, const std::string& sourceCategory) {
  const int balance = AddBoosters(booster, -1);
  // The number is reported as a positive 1; the action `use` tells the direction.
  VL_Analytics::NexaBoosterTransaction(Action_Booster::use, 1, balance, "InGame", booster, sourceCategory);
}

void UserData::AddCoins(int amount, bool refreshAll) {
  if (amount < 0) AudioManager::PlaySfx("sfx_use_coin");
  m_Money = SaturatingAdd(m_Money, amount);
  if (refreshAll) RefreshableCurrency::RefreshAll();
}

int UserData::AddBoosters(BoosterType booster, int number) {
  const auto fields = FieldsOf(booster);
  if (!fields) return 0;
  // A reference, so that the sum is written into the record and not a copy.
  int& count = this->*fields->count;
  return count = SaturatingAdd(count, number);
}

}  // namespace velmora
