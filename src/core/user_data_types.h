#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "core/user_data_ranges.h"
#include "engine/base/json.h"

// What the features keep inside the player record. Saved games hold these names and numbers. Each type gives the range
// of each number that it stores in VisitRanges, which the start holds the record to (user_data_ranges.h).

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

enum class DCPassType { None, Free, Adventure, Commander };
enum class RewardStatus { Locked, Unlocked, Claimed };
/// Whether a milestone or chest has been claimed, may be claimed now, or not yet.
enum class RewardState { Opened, Openable, Unopenable };

struct WeeklyProgress {
  int progress = 0;

  bool operator==(const WeeklyProgress&) const = default;

  STORED_FIELDS(progress)
  void VisitRanges(auto& visit) { visit("progress", progress, record_ranges::Count()); }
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
  void VisitRanges(auto& visit) {
    visit("indexLevel", indexLevel, record_ranges::Count());
    visit("missionAttempt", missionAttempt, record_ranges::Tally());
  }
};

struct CoffeeCinemaSlot {
  int indexReward = 0;
  bool isOpen = false;

  bool operator==(const CoffeeCinemaSlot&) const = default;

  STORED_FIELDS(indexReward, isOpen)
  // -1 while the cup's prize is not drawn.
  void VisitRanges(auto& visit) { visit("indexReward", indexReward, record_ranges::IndexOrNone().OrDefault()); }
};

struct MissionProgress {
  MissionProgress() = default;
  explicit MissionProgress(int quests) : missionQuestProgress(quests), missionNotify(quests) {}

  int progress = 0;
  std::vector<bool> missionQuestProgress;
  std::vector<bool> missionNotify;

  bool operator==(const MissionProgress&) const = default;

  STORED_FIELDS(progress, missionQuestProgress, missionNotify)
  void VisitRanges(auto& visit) { visit("progress", progress, record_ranges::Count()); }
};

struct CollectionCardProgress {
  int quantity = 0;
  bool isNew = false;

  bool operator==(const CollectionCardProgress&) const = default;

  STORED_FIELDS(quantity, isNew)
  void VisitRanges(auto& visit) { visit("quantity", quantity, record_ranges::Tally()); }
};

/// A rider of the race, and a row of its table.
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
  void VisitRanges(auto& visit) {
    using namespace record_ranges;
    visit("rankId", rankId, IndexOrNone());
    visit("score", score, Tally());
    visit("avatarId", avatarId, Count().OrDefault());
    visit("frameId", frameId, Count().OrDefault());
    visit("badgeId", badgeId, AnyInt());  // Below 0 for none, as the rivals' looks draw it.
    visit("motorId", motorId, Count().OrDefault());
    visit("cdTime", cdTime, Count());  // Seconds until the rider's next level.
    visit("cdTimeMin", cdTimeMin, Count());
    visit("cdTimeMax", cdTimeMax, Count());
    visit("winRate", winRate, UpTo(100));  // In percent.
  }
};

/// The opponent on the bomb bridge.
struct LiveOpsBombBridgeUserData : LiveOpsRacingUserData {
  /// The part of the score that has already moved the bomb.
  int lastScore = 0;

  bool operator==(const LiveOpsBombBridgeUserData&) const = default;

  STORED_FIELDS_AFTER(LiveOpsRacingUserData, lastScore)
  void VisitRanges(auto& visit) {
    LiveOpsRacingUserData::VisitRanges(visit);
    visit("lastScore", lastScore, record_ranges::Count());
  }
};

struct DiggingCell {
  int x = 0;
  int y = 0;

  auto operator<=>(const DiggingCell&) const = default;

  void VisitFields(auto& visit) {
    visit("Item1", x);
    visit("Item2", y);
  }
  void VisitRanges(auto& visit) {
    visit("Item1", x, record_ranges::Count());
    visit("Item2", y, record_ranges::Count());
  }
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
  void VisitRanges(auto& visit) {
    visit("StageIndex", StageIndex, record_ranges::Count());
    visit("ItemReceivedSet", ItemReceivedSet, record_ranges::Count());  // The items' numbers.
    visit("BlockItemDict", BlockItemDict, record_ranges::Count());
  }
};

/// A map of cells is an object whose members are named "(x,y)"; a name that does not parse is dropped.
Json WriteJson(const std::map<DiggingCell, int>& cells);
void ReadJson(const Json& json, std::map<DiggingCell, int>& cells);

}  // namespace velmora
