#pragma once

#include <optional>

#include "config/items/booster_type.h"
#include "core/event_data.h"
#include "core/user_data_ranges.h"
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

#define FIELD(type, name, initial, ...) type name = initial;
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
  /// What a stored record's text gives beside its members.
  struct ReadFrom {
    /// Members that the text held with bytes that are not UTF-8, lost before it could be parsed.
    std::vector<std::string> lost;
    /// An earlier copy of the record as an object, whose members stand in for those that cannot be read.
    const Json* earlier = nullptr;
  };
  /// The members of a stored record that could not be read, lost or null ones included, and of those the ones taken
  /// from the earlier copy, which held them readable.
  struct Unread {
    std::vector<std::string> names;
    std::vector<std::string> taken;
  };
  /// Takes the members that a stored record has, each on its own, and answers those that could not be read: they take
  /// the earlier copy's, else keep their defaults, but for `level` and `level_to_show`, of which one that cannot be
  /// read from the record takes the other. A null is unreadable for a member that is not optional. Throws
  /// JsonShapeError unless the record is an object.
  Unread Read(const Json& json, const ReadFrom& from);
  /// The names of the stored members, fields and properties, in stored order.
  static std::vector<std::string_view> MemberNames();
  /// Whether a stored member may hold null: an optional one, which holds nothing until it is given a value. For tools
  /// that try each.
  static bool MayBeNull(std::string_view member);
  /// A number that lay outside its range, and what it was set to.
  struct Mend {
    std::string place;  // "battleRoyale_remainOp", "bomb_op_data.score", "daysReceived[3]"
    int64_t was = 0;
    int64_t now = 0;
    Limits range;
  };
  /// Sets every number that lies outside its range right, as its declaration says, and answers which. Of the level and
  /// its number, one that lies outside takes the other, as when it cannot be read.
  std::vector<Mend> MendRanges();

  /// A number of the record, where it stands in the stored text (member names, and "[0]" for a list's first item), and
  /// its range.
  struct RangedNumber {
    std::vector<std::string> path;
    std::string place;  // As a Mend names it.
    Limits range;
  };
  /// Every number of the record, in stored order, as a record holds them whose lists, maps and optional members hold
  /// one entry each; `specimen` is given that record's text, in which each path stands, without the property that
  /// mirrors challenge_medal and would be read over it. For tools that try each.
  static std::vector<RangedNumber> RangedNumbers(std::string* specimen = nullptr);
  static constexpr char kChallengeMedalMirror[] = "daily_challenge_progress";

 private:
  void AddCoins(int amount, bool refreshAll);
  int AddBoosters(BoosterType booster, int number);
  /// Calls `walk.Field(name, member)` for each field, and `walk.Field(name, member, default, range)` for each number.
  template <class Walk>
  void WalkFields(Walk& walk);

  int m_Money = 0;
  static constexpr RecordRange kMoneyRange = record_ranges::Count();
  int m_LevelToShow = 1;
  static constexpr RecordRange kLevelToShowRange = record_ranges::Level();
  DateTime m_LastPlayTime = DateTime::Epoch();
  int m_AchieveWinStreakCount = 0;
  static constexpr RecordRange kAchieveWinStreakCountRange = record_ranges::Tally();
};

}  // namespace velmora
