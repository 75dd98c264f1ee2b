/*
 * Loads, merges and checks the content of the barista cup: its prizes, bot groups and bot
 * profiles. The constructor takes the shipped content first and then lays the reward table over it
 * through UpdateFromJson, which can also be applied again with other rows. Check tests the merged
 * result, since a table may replace only some parts and leave the rest as they were. Bad content
 * is reported by throwing. The cup's rules then draw their bots from the groups and profiles and
 * look up prizes by place.
 */
#include "competitions/barista_cup/barista_cup_data.h"
#include "config/registry/checked_table.h"

#include "competitions/barista_cup/barista_cup_rules.h"
#include "config/const.h"
#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"
#include "core/user.h"
#include "schedule/event_manager.h"

namespace velmora {
namespace {

// A bot's window ends by midnight: it ends at 15:00 at the earliest.
constexpr int kLongestDay = 15;
constexpr int kMostBaristasInAGroup = 200;
constexpr int kMostStartCups = 100;
constexpr int kSecondsPerDay = 24 * 3600;

// One row type serves three purposes: a prize, a bot group and a bot profile. The optional fields
// tell them apart, as a row declares a group only if it has botGroupId and a profile only if it
// has botId. A row may do several of these at once.
struct RemoteBaristaCupReward : RemoteEconomyData {
  int baristaCupId = 0;
  std::string requirementType;
  std::optional<int> botGroupId, botGroupCount, botId;
  std::optional<int> groupId, cdTimeMin, cdTimeMax, winRate, startCupMin, startCupMax, TimeActivePerDay;

  STORED_FIELDS_AFTER(RemoteEconomyData, baristaCupId, requirementType, botGroupId, botGroupCount, botId, groupId,
                      cdTimeMin, cdTimeMax, winRate, startCupMin, startCupMax, TimeActivePerDay)
  // A group's count makes that many baristas; a pause of 0 would never end the attempts.
  FIELD_LIMITS_AFTER(RemoteEconomyData, {"baristaCupId", Limits::Count()}, {"botGroupId", Limits::Count()},
                     {"botGroupCount", Limits::UpTo(kMostBaristasInAGroup)}, {"botId", Limits::Count()},
                     {"groupId", Limits::Count()}, {"cdTimeMin", Limits::Between(1, kSecondsPerDay)},
                     {"cdTimeMax", Limits::Between(1, kSecondsPerDay)}, {"winRate", Limits::Percent()},
                     {"startCupMin", Limits::UpTo(kMostStartCups)}, {"startCupMax", Limits::UpTo(kMostStartCups)},
                     {"TimeActivePerDay", Limits::UpTo(kLongestDay)})
};

// The order is that of baristaReward: the index of a name here is the index of its prize there.
constexpr std::string_view kPrizeRows[] = {"TOP_1", "TOP_2", "TOP_3", "TOP_4-10"};

void Fail(const std::string& what) { throw std::runtime_error(what); }

// Fail throws, so the dereference is reached only with a value. The bot's id serves only the
// message.
int Required(const std::optional<int>& value, std::string_view name, int botId) {
  if (!value) Fail(fmt::format("bot {} has no {}", botId, name));
  return *value;
}

}  // namespace

LiveOpsBaristaCupData::LiveOpsBaristaCupData() {
  // The shipped content must be in place before the table is applied, because UpdateFromJson fills
  // existing prize slots and never adds any. On an empty prize list the table's prizes would be
  // dropped.
  static_cast<BaristaCupContent&>(*this) = ReadDataFile<BaristaCupContent>("barista_cup.json");
  UpdateFromJson(ReadDataText("economy/barista_cup_rewards.json"));
}

TableDeclaration LiveOpsBaristaCupData::Declaration() { return DeclareRows<RemoteBaristaCupReward>(100); }
LiveOpsBaristaCupData& LiveOpsBaristaCupData::Get() { return SOManager::instance->Data<LiveOpsBaristaCupData>(); }

void LiveOpsBaristaCupData::UpdateFromJson(std::string_view json) {
  auto rows = ParseJson<std::vector<RemoteBaristaCupReward>>(json);
  if (rows.empty()) Fail("it has no row");
  // The cups' rows go in the order in which their ids first occur.
  std::vector<int> cupIds;
  for (const auto& row : rows) {
    if (std::ranges::find(cupIds, row.baristaCupId) == cupIds.end()) cupIds.push_back(row.baristaCupId);
  }
  // The sort is stable, so rows of one cup keep their order. With the ids 7, 3, 7 the rows become
  // 7, 7, 3.
  std::ranges::stable_sort(
      rows, {}, [&](const auto& row) { return std::ranges::find(cupIds, row.baristaCupId) - cupIds.begin(); });

  std::vector<RacingBotGroup> groups;
  std::vector<BaristaCupBotData> bots;
  for (const auto& row : rows) {
    // A prize row overwrites its slot at once, so when two rows carry the same requirementType the
    // later one in the sorted order stays. Other types match no slot and are passed over.
    for (size_t prize = 0; prize < std::size(kPrizeRows) && prize < baristaReward.size(); ++prize) {
      if (row.requirementType == kPrizeRows[prize]) baristaReward[prize].inGameItemList = row.ToInGameItemList();
    }
    if (row.botGroupId) {
      // Group ids must be unique across the whole table, not just within one cup, since profiles
      // refer to a group by this id alone.
      if (std::ranges::count(groups, *row.botGroupId, &RacingBotGroup::groupId) > 0) {
        Fail(fmt::format("group {} is declared twice", *row.botGroupId));
      }
      if (!row.botGroupCount) Fail(fmt::format("group {} has no count", *row.botGroupId));
      groups.push_back({*row.botGroupId, *row.botGroupCount});
    }
    if (row.botId) {
      const int id = *row.botId;
      // A profile must be complete: a missing field throws instead of falling back to the struct's
      // default. The bot's id is not kept in the profile.
      bots.push_back({.groupId = Required(row.groupId, "groupId", id),
                      .cdTimeMin = Required(row.cdTimeMin, "cdTimeMin", id),
                      .cdTimeMax = Required(row.cdTimeMax, "cdTimeMax", id),
                      .winRate = Required(row.winRate, "winRate", id),
                      .startCupMin = Required(row.startCupMin, "startCupMin", id),
                      .startCupMax = Required(row.startCupMax, "startCupMax", id),
                      .TimeActivePerDay = Required(row.TimeActivePerDay, "TimeActivePerDay", id)});
    }
  }
  // Groups and profiles are replaced as whole lists, and only if the table has some. A table with
  // prizes alone leaves both lists untouched.
  if (!groups.empty()) botDataGroups = std::move(groups);
  if (!bots.empty()) botDataList = std::move(bots);
}

void LiveOpsBaristaCupData::Check() const {
  if (baristaReward.size() != kBaristaPrizes) Fail(fmt::format("there are not {} prizes", kBaristaPrizes));
  if (giftBoxes.size() < 3) Fail("there are not three gift boxes");
  int bots = 0;
  for (const RacingBotGroup& group : botDataGroups) {
    // CreateBaristaBots passes over a group without profiles, so such a group would leave the
    // board short although its count is added below.
    if (group.count > 0 && std::ranges::count(botDataList, group.groupId, &BaristaCupBotData::groupId) == 0) {
      Fail(fmt::format("group {} has no profile", group.groupId));
    }
    bots += std::max(group.count, 0);
  }
  // More than 49 is fine, as CreateBaristaBots stops there. Groups of 30 and 15 give 45 and fail;
  // 30 and 25 give 55 and pass.
  if (bots < kBaristaBots) Fail(fmt::format("the groups give fewer than {} baristas", kBaristaBots));
  for (const BaristaCupBotData& bot : botDataList) {
    // Equal bounds are allowed here and for the first cups: the draw then has a single possible
    // value.
    if (bot.cdTimeMax < bot.cdTimeMin) Fail(fmt::format("group {} pauses for no time", bot.groupId));
    if (bot.startCupMax < bot.startCupMin) Fail(fmt::format("group {} has no first cups", bot.groupId));
  }
}

// Can be const because it changes the global unlock level through a reference, not the table. The
// end of the player's last cup helps decide whether the level may move.
void LiveOpsBaristaCupData::UpdateUnlockedLevelFromJson(int level) const {
  int& unlock = LEVEL_UNLOCK_BARISTA_CUP;
  if (EventManager::CheckCanUpdateUnlockedLevel(level, unlock, User::data->baristaCup_ended_event_time)) {
    unlock = level;
  }
}

const InGameItemData* LiveOpsBaristaCupData::PrizeOf(int place) const {
  if (place < 1 || place > kLastPrizedPlace) return nullptr;
  // Places past the third share the last row: place 1 gives row 0, and place 7 gives min(6, 3) =
  // 3. Place 0, which GetBaristaRank returns when there is no board, was already answered with
  // null, as was 11. The pointer leads into baristaReward, so a later table update can change what
  // it shows.
  const size_t row = std::min<size_t>(place - 1, kBaristaPrizes - 1);
  return row < baristaReward.size() ? &baristaReward[row] : nullptr;
}

}  // namespace velmora
