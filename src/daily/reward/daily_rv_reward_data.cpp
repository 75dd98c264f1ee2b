/*
 * Turns the JSON table of daily rewards into the gift list that the popup and its rules read. The
 * constructor fixes the list's length from the shipped table, and later updates replace entries in
 * place. Check holds the order that the popup relies on: the timed gift first, then the videos by
 * index.
 */
#include "daily/reward/daily_rv_reward_data.h"
#include "config/registry/checked_table.h"

#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"
#include "engine/base/enum_names.h"

namespace velmora {

// Only the type and amount change. Index, duration and reward type stay, so the gift keeps its
// place in the chain or its wait.
DailyRVRewardItem DailyRVRewardItem::SwitchToCoins(const InGameItem& coins) const {
  DailyRVRewardItem reward = *this;
  reward.type = coins.type;
  reward.amount = coins.amount;
  return reward;
}

std::optional<DailyRVRewardItem> RemoteDailyRVRewardItem::ToDailyRewardItem() const {
  const std::vector<InGameItem> items = ToInGameItemList();
  const auto kind = ParseEnum<DailyRVRewardType>(requirementType);
  // A number would parse too, and only the names are meant.
  if (items.empty() || !kind || EnumName(*kind) != requirementType) return std::nullopt;
  DailyRVRewardItem reward;
  // Copies only the item part, from the row's first item; further items are ignored. The daily
  // fields are set below.
  static_cast<InGameItem&>(reward) = items.front();
  reward.index = index;
  reward.duration = duration;
  reward.dailyRewardType = *kind;
  return reward;
}

DailyRVRewardData::DailyRVRewardData() {
  // The list needs its length before the update, which refuses more rows than there are entries.
  dailyRVRewardItems.resize(ParseJson<std::vector<Json>>(ReadDataText("economy/daily_rv_rewards.json")).size());
  UpdateFromJson(ReadDataText("economy/daily_rv_rewards.json"));
}

DailyRVRewardData& DailyRVRewardData::Get() { return SOManager::instance->Data<DailyRVRewardData>(); }

TableDeclaration DailyRVRewardData::Declaration() { return DeclareRows<RemoteDailyRVRewardItem>(50); }

// Fewer rows are accepted: 4 rows for 5 entries replace entries 0 to 3 and leave entry 4 as it
// was.
void DailyRVRewardData::UpdateFromJson(std::string_view json) {
  const auto rows = ParseJson<std::vector<RemoteDailyRVRewardItem>>(json);
  if (rows.size() > dailyRVRewardItems.size()) {
    throw std::runtime_error(fmt::format("{} rows for {} rewards", rows.size(), dailyRVRewardItems.size()));
  }
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const auto reward = rows[row].ToDailyRewardItem();
    if (!reward) {
      throw std::runtime_error(
          fmt::format("row {} has no item or the type \"{}\"", row, EscapedForLog(rows[row].requirementType)));
    }
    dailyRVRewardItems[row] = *reward;
  }
}

void DailyRVRewardData::Check() const {
  if (dailyRVRewardItems.empty() || dailyRVRewardItems.front().dailyRewardType != DailyRVRewardType::WAITING_TIME) {
    throw std::runtime_error("the first reward is not the timed one");
  }
  for (int video = 0; video < VideoCount(); ++video) {
    // Video n stands at entry n + 1, after the timed gift, and must carry index n, because claims
    // are judged by comparing that index with the claimed count.
    const DailyRVRewardItem& reward = dailyRVRewardItems[video + 1];
    if (reward.dailyRewardType != DailyRVRewardType::REWARD_VIDEO || reward.index != video) {
      throw std::runtime_error(fmt::format("reward {} is not video {}", video + 1, video));
    }
  }
}

}  // namespace velmora
