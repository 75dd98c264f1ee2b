/*
 * Sorts the rows of the reward table into the pass's milestones and the calendar's day rewards,
 * and answers lookups on both. The constructor loads the shipped JSON through UpdateFromJson; a
 * later call with other JSON goes the same way and replaces a list only when it brings rows for
 * it. Loading does not run Check, which is a separate step. In both lists collectCondition is the
 * key, as medals in one and as a day index in the other.
 */
#include "daily/challenge/daily_challenge_reward_data.h"
#include "config/registry/checked_table.h"

#include <charconv>
#include <set>

#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"

namespace velmora {

// The whole id has to be a number: "1" names the day group, while "1a", "2" and an empty id name
// none.
std::optional<int> RemoteDailyChallengeReward::Group() const {
  int group = -1;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), group);
  if (error != std::errc() || end != id.data() + id.size()) return std::nullopt;
  if (group != kPassGroup && group != kDayGroup) return std::nullopt;
  return group;
}

LiveOpsReward RemoteDailyChallengeReward::ToDailyChallengeReward() const {
  LiveOpsReward reward;
  reward.collectCondition = collectCondition;
  reward.inGameItemList = ToInGameItemList();
  // A milestonesID of 3 gives "DailyChallengeReward 3", the name that Check puts in its errors and
  // that the claim of a milestone reports.
  reward.name = fmt::format("{} {}", DAILY_CHALLENGE_REWARD_SOURCE, milestonesID);
  return reward;
}

DailyChallengeRewardData::DailyChallengeRewardData() {
  UpdateFromJson(ReadDataText("economy/daily_challenge_rewards.json"));
}

DailyChallengeRewardData& DailyChallengeRewardData::Get() {
  return SOManager::instance->Data<DailyChallengeRewardData>();
}

TableDeclaration DailyChallengeRewardData::Declaration() { return DeclareRows<RemoteDailyChallengeReward>(400); }

void DailyChallengeRewardData::UpdateFromJson(std::string_view json) {
  std::vector<LiveOpsReward> pass, days;
  for (const auto& row : ParseJson<std::vector<RemoteDailyChallengeReward>>(json)) {
    const auto group = row.Group();
    // A row of an unknown group is skipped without an error.
    if (!group) continue;
    (*group == RemoteDailyChallengeReward::kPassGroup ? pass : days).push_back(row.ToDailyChallengeReward());
  }
  if (!pass.empty()) liveOpsReward = std::move(pass);
  if (!days.empty()) dayRewardList = std::move(days);
}

void DailyChallengeRewardData::Check() const {
  std::set<int> seen;
  for (const LiveOpsReward& day : dayRewardList) {
    if (day.collectCondition < 0 || day.collectCondition >= kMaxDays) {
      throw std::runtime_error(
          fmt::format("{} is for day {}, outside 0 to {}", day.name, day.collectCondition, kMaxDays - 1));
    }
    if (!seen.insert(day.collectCondition).second) {
      throw std::runtime_error(fmt::format("{} is a second reward for day {}", day.name, day.collectCondition));
    }
  }
  // Equal thresholds fail too: medals of 5, 10, 10 throw at the third row. Starting at 1 lets an
  // empty list or a single milestone pass.
  for (std::size_t index = 1; index < liveOpsReward.size(); ++index) {
    if (liveOpsReward[index].collectCondition <= liveOpsReward[index - 1].collectCondition) {
      throw std::runtime_error(fmt::format("{} needs {} medals, no more than the milestone before it",
                                           liveOpsReward[index].name, liveOpsReward[index].collectCondition));
    }
  }
}

// The pointer leads into dayRewardList, so it must not be kept across an UpdateFromJson that
// replaces the list.
const LiveOpsReward* DailyChallengeRewardData::DayReward(int dayIndex) const {
  const auto found = std::ranges::find(dayRewardList, dayIndex, &LiveOpsReward::collectCondition);
  return found == dayRewardList.end() ? nullptr : &*found;
}

// Callers use a position in this sorted copy as a milestone's index, which matches the table's
// order as long as the medals rise.
std::vector<int> DailyChallengeRewardData::Thresholds() const {
  std::vector<int> thresholds;
  for (const LiveOpsReward& milestone : liveOpsReward) thresholds.push_back(milestone.collectCondition);
  std::ranges::sort(thresholds);
  return thresholds;
}

}  // namespace velmora
