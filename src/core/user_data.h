#pragma once

#include <optional>

#include "config/items/booster_type.h"
#include "core/event_data.h"
#include "core/user_data_types.h"

namespace velmora {

enum class ElementColor;

/// The player's whole saved state; its fields are in user_data_fields.inc. Nothing here saves: call User::Save.
///
/// Only coins, the level and boosters have their rules here. Every other feature writes its rules as free functions in
/// its own folder, so that this header, which the whole game includes, has no reason to change.
class UserData {
 public:
  static constexpr char USERNAME_DEFAULT[] = "You";
  static constexpr size_t kLoginDayMarks = 9;

  UserData();
  UserData(const UserData&) = delete;
  UserData& operator=(const UserData&) = delete;
  ~UserData();

#define FIELD(type, name, initial) type name = initial;
#include "core/user_data_fields.inc"
#undef FIELD

  /// Told each level that SetLevelToShow sets, for the global leaderboard to report it.
  static inline Signal<int> onLevelToShow;

  // These read like fields, but change only through their setters.
  const int& money = m_Money;
  const int& level_to_show = m_LevelToShow;
  const DateTime& last_play_time = m_LastPlayTime;
  const int& achieve_win_streak_count = m_AchieveWinStreakCount;

  /// Tells onLevelToShow too.
  void SetLevelToShow(int value);
  /// Ignored while the stored time lies in the future, so that turning the clock back gains nothing.
  void SetLastPlayTime(DateTime value);
  /// Also raises best_win_streak.
  void SetAchieveWinStreakCount(int value);
  /// In percent.
  float WinRate() const;

  /// Adds a signed amount and redraws the coin counters. The caller checks that the player can afford it.
  void CoinTransaction(int amount);
  /// The same, reported to analytics. Without `refreshAll` the counters keep the old balance, for coins still in
  /// flight.
  void CoinTransaction(int amount, const std::string& source, const std::string& sourceCategory,
                       bool refreshAll = true);

  int GetUsageCountBooster(BoosterType booster) const;
  bool IsBoosterUnlocked(BoosterType booster) const;
  void UnlockBooster(BoosterType booster);
  void IncreaseUsageBoosterCount(BoosterType booster, int number, const std::string& source,
                                 const std::string& sourceCategory);
  /// The caller checks that the player owns one.
  void ConsumeBooster(BoosterType booster, const std::string& sourceCategory);

  /// The record as it is saved.
  std::string ToJsonText() const;
  /// Takes the members that a stored record has, each on its own, and answers the names of those that could not be
  /// read: they keep their defaults, but for `level` and `level_to_show`, of which one that cannot be read takes the
  /// other. Throws JsonShapeError unless the record is an object.
  std::vector<std::string> Read(const Json& json);
  /// Brings the balances, lives and levels that lie below their ranges up to them, and says which: "heart -3 to 0".
  /// Lives above the maximum are the lives' own rule.
  std::vector<std::string> ClampToRanges();

 private:
  void AddCoins(int amount, bool refreshAll);
  int AddBoosters(BoosterType booster, int number);

  int m_Money = 0;
  int m_LevelToShow = 1;
  DateTime m_LastPlayTime = DateTime::Epoch();
  int m_AchieveWinStreakCount = 0;
};

}  // namespace velmora
