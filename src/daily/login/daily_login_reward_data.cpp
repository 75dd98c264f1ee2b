/*
 * Turns the rows of the login table into weeks of days and answers whether a day is claimed,
 * claimable or still to come. The table holds no progress: the answers are computed from the
 * player's record on each call, so a copied day stays up to date. Check demands a week 0, on which
 * the lookup of unknown weeks relies.
 */
#include "daily/login/daily_login_reward_data.h"
#include "config/registry/checked_table.h"

#include "config/const.h"
#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"
#include "core/user.h"
#include "daily/login/daily_login_rules.h"

namespace velmora {

bool DailyLoginItemData::received() const {
  const auto& marks = User::data->daysReceived;
  // The marks are indexed by the day itself, so day 7 needs a list of at least eight; a day
  // outside the list counts as not received.
  return day >= 0 && day < std::ssize(marks) && marks[day] == 1;
}

// Earlier days stay open: with the current day at 3 and day 2 unmarked, day 2 is claimable as
// well.
bool DailyLoginItemData::claimable() const { return User::data->currentLoginDay >= day && !received(); }

DailyLoginItemState DailyLoginItemData::State() const {
  if (received()) return DailyLoginItemState::Claimed;
  return claimable() ? DailyLoginItemState::Claimable : DailyLoginItemState::NotClaimable;
}

void DailyLoginItemData::ConsumeInGameItem(const std::string& sourceCategory) const {
  ClaimDailyLoginDay(*this, sourceCategory);
}

bool DailyLoginWeekData::HasUnclaimedReward() const {
  return std::ranges::any_of(weekLoginItemDatas, &DailyLoginItemData::claimable);
}

DailyLoginItemData RemoteDailyLoginItemData::ToDailyLoginItemData() const {
  DailyLoginItemData item;
  item.day = day;
  item.name = DAILY_LOGIN_REWARD_SOURCE + name;
  item.inGameItemList = ToInGameItemList();
  return item;
}

DailyLoginRewardData::DailyLoginRewardData() { UpdateFromJson(ReadDataText("economy/daily_login_rewards.json")); }

DailyLoginRewardData& DailyLoginRewardData::Get() { return SOManager::instance->Data<DailyLoginRewardData>(); }

// The reference points into the map, so it holds until UpdateFromJson clears the weeks.
const DailyLoginWeekData& DailyLoginRewardData::GetDailyLoginWeekData(int week) const {
  const auto found = weekRewardDictionary.find(week);
  return found != weekRewardDictionary.end() ? found->second : weekRewardDictionary.at(0);
}

TableDeclaration DailyLoginRewardData::Declaration() { return DeclareRows<RemoteDailyLoginItemData>(200); }

void DailyLoginRewardData::UpdateFromJson(std::string_view json) {
  weekRewardDictionary.clear();
  for (const auto& row : ParseJson<std::vector<RemoteDailyLoginItemData>>(json)) {
    weekRewardDictionary[row.weekId].weekLoginItemDatas.push_back(row.ToDailyLoginItemData());
  }
}

void DailyLoginRewardData::Check() const {
  if (!weekRewardDictionary.contains(0)) throw std::runtime_error("there is no week 0");
  for (const auto& [week, data] : weekRewardDictionary) {
    const auto& days = data.weekLoginItemDatas;
    if (std::ssize(days) != kDaysInWeek) {
      throw std::runtime_error(fmt::format("week {} has {} days, not {}", week, days.size(), kDaysInWeek));
    }
    for (int index = 0; index < kDaysInWeek; ++index) {
      // The popup pairs its cells with the days by position, and UpdateFromJson keeps the row
      // order without sorting, so the rows themselves must run from day 1 to 7.
      if (days[index].day != index + 1) {
        throw std::runtime_error(fmt::format("week {} has day {} in place {}", week, days[index].day, index + 1));
      }
    }
  }
}

}  // namespace velmora
