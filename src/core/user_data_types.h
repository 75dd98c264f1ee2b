#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "core/user_data_ranges.h"
#include "engine/base/field_limits.h"
#include "engine/base/json.h"

// What the features keep inside the player record. Saved games hold these names and numbers. Each type declares the
// limits of each number that it stores with FIELD_LIMITS (engine/base/field_limits.h), as a table's row does, and the
// start sets one found outside them right (user_data_ranges.h).

namespace velmora {

template <class T>
using ByName = std::map<std::string, T>;
template <class T>
using ByIndex = std::map<int, T>;

/// A map by name that keeps its entries in the order in which they were added, through saving and loading too.
template <class T>
class ByNameInOrder {
 public:
  using key_type = std::string;
  using mapped_type = T;
  using value_type = std::pair<std::string, T>;

  /// Adds a default entry at the end for a new name.
  T& operator[](const std::string& name) {
    if (T* found = Find(name)) return *found;
    return m_Entries.emplace_back(name, T{}).second;
  }
  T* Find(std::string_view name) {
    const auto found = std::ranges::find(m_Entries, name, &value_type::first);
    return found == m_Entries.end() ? nullptr : &found->second;
  }
  const T* Find(std::string_view name) const { return const_cast<ByNameInOrder*>(this)->Find(name); }
  bool contains(std::string_view name) const { return Find(name) != nullptr; }
  /// The entries that `drop` picks, in place. Answers how many went.
  size_t EraseIf(const std::function<bool(const value_type&)>& drop) { return std::erase_if(m_Entries, drop); }
  void clear() { m_Entries.clear(); }
  size_t size() const { return m_Entries.size(); }
  bool empty() const { return m_Entries.empty(); }
  auto begin() { return m_Entries.begin(); }
  auto end() { return m_Entries.end(); }
  auto begin() const { return m_Entries.begin(); }
  auto end() const { return m_Entries.end(); }

  bool operator==(const ByNameInOrder&) const = default;

 private:
  std::vector<value_type> m_Entries;
};

/// An index, or -1 for none.
inline constexpr Limits kIndexOrNone = Limits::Between(-1, Limits::AnyInt().most);
/// A number that play counts up one by one without saturating: it stays below a billion, so that the next count up
/// never overflows.
inline constexpr Limits kTally = Limits::UpTo(record_ranges::kMost);

enum class DCPassType { None, Free, Adventure, Commander };
enum class RewardStatus { Locked, Unlocked, Claimed };
/// Whether a milestone or chest has been claimed, may be claimed now, or not yet.
enum class RewardState { Opened, Openable, Unopenable };

struct WeeklyProgress {
  int progress = 0;

  bool operator==(const WeeklyProgress&) const = default;

  STORED_FIELDS(progress)
  FIELD_LIMITS({"progress", Limits::Count()})
};

/// One day of the daily challenge's calendar.
struct DailyChallengeProgress {
  int indexLevel = 0;
  bool isComplete = false;
  int missionAttempt = 0;
  bool isFirstTry = true;
  bool hasClaimedReward = false;

  bool operator==(const DailyChallengeProgress&) const = default;

  STORED_FIELDS(indexLevel, isComplete, missionAttempt, isFirstTry, hasClaimedReward)
  FIELD_LIMITS({"indexLevel", Limits::Count()}, {"missionAttempt", kTally})
};

struct CoffeeCinemaSlot {
  int indexReward = 0;
  bool isOpen = false;

  bool operator==(const CoffeeCinemaSlot&) const = default;

  STORED_FIELDS(indexReward, isOpen)
  // -1 while the cup's prize is not drawn.
  FIELD_LIMITS(FieldRule{"indexReward", kIndexOrNone}.OrDefault())
};

struct MissionProgress {
  MissionProgress() = default;
  explicit MissionProgress(int quests) : missionQuestProgress(quests), missionNotify(quests) {}

  int progress = 0;
  std::vector<bool> missionQuestProgress;
  std::vector<bool> missionNotify;

  bool operator==(const MissionProgress&) const = default;

  STORED_FIELDS(progress, missionQuestProgress, missionNotify)
  FIELD_LIMITS({"progress", Limits::Count()})
};

struct CollectionCardProgress {
  int quantity = 0;
  bool isNew = false;

  bool operator==(const CollectionCardProgress&) const = default;

  STORED_FIELDS(quantity, isNew)
  FIELD_LIMITS({"quantity", kTally})
};

/// A rider of the race, and a row of its table. The race's own file takes its riders as the game wrote them; kept in
/// the record, as the bomb bridge's opponent, a rider's numbers have the limits that the opponent declares.
struct LiveOpsRacingUserData {
  static constexpr char kTableName[] = "LiveOpsRacingUserData";

  int rankId = 0;
  std::string userName;
  int score = 0;
  int avatarId = 0;
  int frameId = 0;
  int badgeId = 0;
  int motorId = 0;
  int cdTime = 0;
  int cdTimeMin = 0;
  int cdTimeMax = 0;
  int winRate = 0;

  bool operator==(const LiveOpsRacingUserData&) const = default;

  STORED_FIELDS(rankId, userName, score, avatarId, frameId, badgeId, motorId, cdTime, cdTimeMin, cdTimeMax, winRate)
  static constexpr int64_t kLongestPause = 24 * 3600;
  // A badge below 0 is none, as the rivals' looks draw it; cdTime is the seconds until the rider's next level, below 0
  // once the rider is home, with a pause of a day or less for each of the race's hours, and winRate is in percent.
  FIELD_LIMITS({"rankId", kIndexOrNone}, {"score", kTally}, FieldRule{"avatarId", Limits::Count()}.OrDefault(),
               FieldRule{"frameId", Limits::Count()}.OrDefault(), {"badgeId", Limits::AnyInt()},
               FieldRule{"motorId", Limits::Count()}.OrDefault(),
               {"cdTime", Limits::Between(-record_ranges::kMost, record_ranges::kMost)},
               {"cdTimeMin", Limits::UpTo(kLongestPause)}, {"cdTimeMax", Limits::UpTo(kLongestPause)},
               {"winRate", Limits::Percent()})
};

/// The opponent on the bomb bridge.
struct LiveOpsBombBridgeUserData : LiveOpsRacingUserData {
  /// The part of the score that has already moved the bomb.
  int lastScore = 0;

  bool operator==(const LiveOpsBombBridgeUserData&) const = default;

  STORED_FIELDS_AFTER(LiveOpsRacingUserData, lastScore)
  FIELD_LIMITS_AFTER(LiveOpsRacingUserData, {"lastScore", Limits::Count()})
};

struct DiggingCell {
  int x = 0;
  int y = 0;

  auto operator<=>(const DiggingCell&) const = default;

  void VisitFields(auto& visit) {
    visit("Item1", x);
    visit("Item2", y);
  }
  FIELD_LIMITS({"Item1", Limits::Count()}, {"Item2", Limits::Count()})
};

/// The grid of the digging stage being played.
struct DiggingData {
  int StageIndex = 0;
  std::set<DiggingCell> BlockBrokenSet;
  std::set<int> ItemReceivedSet;
  ByIndex<DiggingCell> ItemPosDict;
  ByIndex<std::set<DiggingCell>> ItemBlockDict;
  std::map<DiggingCell, int> BlockItemDict;

  bool operator==(const DiggingData&) const = default;

  STORED_FIELDS(StageIndex, BlockBrokenSet, ItemReceivedSet, ItemPosDict, ItemBlockDict, BlockItemDict)
  // ItemReceivedSet holds the items' numbers.
  FIELD_LIMITS({"StageIndex", Limits::Count()}, {"ItemReceivedSet", Limits::Count()},
               {"BlockItemDict", Limits::Count()})
};

/// A map of cells is an object whose members are named "(x,y)"; a name that does not parse is dropped.
Json WriteJson(const std::map<DiggingCell, int>& cells);
void ReadJson(const Json& json, std::map<DiggingCell, int>& cells);

}  // namespace velmora
