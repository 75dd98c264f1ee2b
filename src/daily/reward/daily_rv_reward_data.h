#pragma once

// The daily reward: a gift that waits its time after each collection, and a chain of gifts, one for each rewarded
// video, that starts again on every new day.

#include "config/items/in_game_item.h"

namespace velmora {

struct TableDeclaration;

enum class DailyRVRewardType { WAITING_TIME, REWARD_VIDEO };
enum class DailyRVRewardStatus { Collectable, Uncollectable, Claimed };

struct DailyRVRewardItem : InGameItem {
  /// For a video, its place in the chain from 0; for the timed gift, part of its source only.
  int index = 0;
  /// Seconds that the timed gift waits after each collection.
  int duration = 0;
  DailyRVRewardType dailyRewardType = DailyRVRewardType::REWARD_VIDEO;

  DailyRVRewardItem SwitchToCoins(const InGameItem& coins) const;
};

/// A row of the table "daily_rv_rewards".
struct RemoteDailyRVRewardItem : RemoteEconomyData {
  int index = 0;
  std::string requirementType;
  int duration = 0;

  /// None when the row has no item or an unknown type.
  std::optional<DailyRVRewardItem> ToDailyRewardItem() const;

  STORED_FIELDS_AFTER(RemoteEconomyData, index, requirementType, duration)
  FIELD_LIMITS_AFTER(RemoteEconomyData, {"index", Limits::Count()}, {"duration", Limits::Count()})
};

class DailyRVRewardData {
 public:
  /// Loads the shipped table.
  DailyRVRewardData();
  static DailyRVRewardData& Get();

  /// The timed gift, then the videos in their order.
  std::vector<DailyRVRewardItem> dailyRVRewardItems;

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// Row i replaces entry i; the list keeps its length. A row beyond the list, without an item or of an unknown type
  /// throws.
  void UpdateFromJson(std::string_view json);
  /// Throws unless the timed gift comes first and the videos follow with indexes 0, 1, 2, ...
  void Check() const;
  int VideoCount() const { return int(dailyRVRewardItems.size()) - 1; }
};

}  // namespace velmora
