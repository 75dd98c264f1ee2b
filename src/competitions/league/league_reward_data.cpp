/*
 * Turns the rows of a reward table into one reward per league and hands those rewards out. The
 * constructor loads the table from a data file, and a later UpdateFromJson goes the same way: it
 * parses, fills a copy through Apply and replaces the rewards only when each row has been
 * accepted. ClaimReward then credits the items that RewardOf finds.
 */
#include "competitions/league/league_reward_data.h"
#include "config/registry/checked_table.h"

#include "config/const.h"
#include "config/registry/data_files.h"

namespace velmora {
namespace {

struct RemoteLeagueRewardData : RemoteEconomyData {
  int leagueId = 0;
  std::string requirementType;

  STORED_FIELDS_AFTER(RemoteEconomyData, leagueId, requirementType)
  FIELD_LIMITS_AFTER(RemoteEconomyData, {"leagueId", Limits::Count()})
};

// Row types other than these are passed over. "TOP_2" sets the second coin slot, at index 1.
void Apply(const RemoteLeagueRewardData& row, LeagueReward& reward) {
  if (row.requirementType == "PROMOTED") reward.itemReward = row.ToInGameItemList();
  for (int place = 1; place <= kPodiumPlaces; ++place) {
    if (row.requirementType != fmt::format("TOP_{}", place)) continue;
    if (!row.coins)
      throw JsonShapeError(fmt::format("{} of league {} has no coins", row.requirementType, row.leagueId));
    reward.rankCoinReward[place - 1] = *row.coins;
  }
}

}  // namespace

LeagueRewardData::LeagueRewardData() {
  // In LeagueRank order, because the pictures are looked up by that number.
  for (const std::string_view league : {"bronze", "silver", "gold", "emerald", "ruby"}) {
    allCups.emplace_back(fmt::format("league/cup_{}", league));
    allCupsThumb.emplace_back(fmt::format("league/shield_{}", league));
  }
  UpdateFromJson(ReadDataText("economy/league_rewards.json"));
}

TableDeclaration LeagueRewardData::Declaration() { return DeclareRows<RemoteLeagueRewardData>(200); }

void LeagueRewardData::UpdateFromJson(std::string_view json) {
  const auto rows = ParseJson<std::vector<RemoteLeagueRewardData>>(json);
  if (rows.empty()) throw JsonShapeError("it has no row");
  // Starts from the present rewards, so a league or place that the table leaves out keeps its
  // values.
  auto rewards = promotedReward;
  // The leagues go by the order in which their ids first occur, not by the ids themselves.
  std::map<int, size_t> leagueOfId;
  for (const auto& row : rows) {
    // A known id keeps its number, as emplace does not overwrite: ids 7, 7, 3 give leagues 0, 0,
    // 1.
    const size_t league = leagueOfId.emplace(row.leagueId, leagueOfId.size()).first->second;
    if (league >= rewards.size()) throw JsonShapeError(fmt::format("it has more than {} leagues", rewards.size()));
    Apply(row, rewards[league]);
  }
  promotedReward = std::move(rewards);
}

const LeagueReward& LeagueRewardData::RewardOf(LeagueRank league) const {
  return promotedReward[std::clamp(int(league), 0, int(promotedReward.size()) - 1)];
}

void LeagueRewardData::ClaimReward(LeagueRank league) const {
  for (const InGameItem& item : RewardOf(league).itemReward) {
    item.Credit("Promoted League", Const::LEAGUE_SOURCE_CATEGORY);
  }
}

}  // namespace velmora
