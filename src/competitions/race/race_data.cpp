/*
 * Holds the races' content and answers lookups by race, place and scooter. The constructor reads
 * the shipped races first and then lays the economy table over them, which replaces lengths and
 * prizes but adds no race. Check tests the rules that drawing riders and showing places rely on,
 * and it throws at the first one broken. The lookups clamp their index, so an id outside the list
 * gives its nearest end.
 */
#include "competitions/race/race_data.h"
#include "config/registry/checked_table.h"

#include "competitions/race/race_rules.h"
#include "config/const.h"
#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"
#include "core/localizes.h"
#include "core/user.h"
#include "schedule/event_manager.h"

namespace velmora {
namespace {

constexpr int kMostRaceLevels = 100;
constexpr int kLongestRaceHours = 30 * 24;

struct RemoteLiveOpsRacingReward : RemoteEconomyData {
  int raceId = 0;
  // Optional because only a race's first row has to carry its length.
  std::optional<int> levelRequired;
  std::optional<int> raceTime_hours;
  std::string requirementType;

  STORED_FIELDS_AFTER(RemoteEconomyData, raceId, levelRequired, raceTime_hours, requirementType)
  // The levels of a race lay out its track.
  FIELD_LIMITS_AFTER(RemoteEconomyData, {"raceId", Limits::Count()},
                     {"levelRequired", Limits::Between(1, kMostRaceLevels)},
                     {"raceTime_hours", Limits::Between(1, kLongestRaceHours)})
};

void Fail(const std::string& what) { throw std::runtime_error(what); }

}  // namespace

LiveOpsRacingData::LiveOpsRacingData() {
  // Must come before the table: UpdateFromJson writes into races that already exist and fails when
  // there are too few.
  static_cast<RacingContent&>(*this) = ReadDataFile<RacingContent>("race.json");
  UpdateFromJson(ReadDataText("economy/race_data.json"));
}

TableDeclaration LiveOpsRacingData::Declaration() { return DeclareRows<RemoteLiveOpsRacingReward>(100); }
LiveOpsRacingData& LiveOpsRacingData::Get() { return SOManager::instance->Data<LiveOpsRacingData>(); }

void LiveOpsRacingData::UpdateFromJson(std::string_view json) {
  const auto rows = ParseJson<std::vector<RemoteLiveOpsRacingReward>>(json);
  if (rows.empty()) Fail("it has no row");
  std::vector<int> raceIds;
  for (const auto& row : rows) {
    // Race ids need not be indices: they are numbered by first appearance. Rows with ids 7, 7 and
    // 3 write races 0, 0 and 1.
    auto found = std::ranges::find(raceIds, row.raceId);
    const bool isFirstRow = found == raceIds.end();
    if (isFirstRow) found = raceIds.insert(found, row.raceId);
    const size_t index = found - raceIds.begin();
    if (index >= racingEvent.size()) Fail(fmt::format("it has more than {} races", racingEvent.size()));
    LiveOpsRacingEvent& race = racingEvent[index];
    // Later rows of the same race only add prizes, and a length given in them is ignored.
    if (isFirstRow) {
      if (!row.levelRequired || !row.raceTime_hours) Fail(fmt::format("race {} has no length", row.raceId));
      race.level_pass = *row.levelRequired;
      race.hours_time = *row.raceTime_hours;
    }
    // TOP_1 fills racingReward[0] and so on, up to the prizes the shipped race has. Any other
    // requirement type changes nothing, and a prize without a row keeps its shipped items.
    for (size_t place = 1; place <= race.racingReward.size(); ++place) {
      if (row.requirementType == fmt::format("TOP_{}", place)) {
        race.racingReward[place - 1].inGameItemList = row.ToInGameItemList();
      }
    }
  }
}

void LiveOpsRacingData::Check() const {
  if (racingEvent.empty()) Fail("there is no race");
  // The first scooter is the player's and the riders draw from the second on, so one alone would
  // leave them nothing to draw.
  if (raceMotors.size() < 2) Fail("there are not two scooters");
  if (top3RankImg.size() != kRaceTracks) Fail(fmt::format("there are not {} place pictures", kRaceTracks));
  for (size_t index = 0; index < racingEvent.size(); ++index) {
    const LiveOpsRacingEvent& race = racingEvent[index];
    if (race.racingReward.size() != kRacePrizes) Fail(fmt::format("race {} has not {} prizes", index, kRacePrizes));
    int riders = 0;
    for (const RacingBotGroup& group : race.botDataGroups) {
      // DrawProfiles skips a group without profiles, so its count would be missing from the field.
      // A group that draws nobody may lack them.
      if (std::ranges::count(botDataList, group.groupId, &RacingBotData::groupId) == 0 && group.count > 0) {
        Fail(fmt::format("race {} draws from group {}, which has no profile", index, group.groupId));
      }
      // A negative count draws nobody, so it must not lower the sum either.
      riders += std::max(group.count, 0);
    }
    // More riders than needed are fine, as CreateRiders shuffles them and keeps the first four.
    if (riders < kRaceRiders) Fail(fmt::format("race {} draws fewer than {} riders", index, kRaceRiders));
  }
  for (const RacingBotData& bot : botDataList) {
    // A pause of 0 would send a rider to the finish at once.
    if (bot.cdTimeMin < 1 || bot.cdTimeMax < bot.cdTimeMin)
      Fail(fmt::format("group {} pauses for no time", bot.groupId));
  }
}

void LiveOpsRacingData::UpdateUnlockedLevelFromJson(int level) const {
  // A reference, so the assignment below changes the shared unlock level itself. EventManager
  // decides whether it may change, given the end of the event's last known run.
  int& unlock = LEVEL_UNLOCK_LIVE_OPS_RACE_EVENT;
  if (EventManager::CheckCanUpdateUnlockedLevel(level, unlock, User::data->race_ended_event_time)) unlock = level;
}

// With three races, id -1 gives race 0 and id 7 gives race 2. The list must not be empty, which
// Check ensures.
const LiveOpsRacingEvent& LiveOpsRacingData::Race(int raceId) const {
  return racingEvent.at(std::clamp(raceId, 0, int(racingEvent.size()) - 1));
}

// Takes a place from 0, unlike RacePlaceText, which takes one from 1.
Picture LiveOpsRacingData::RankPicture(int place) const {
  return top3RankImg[std::clamp(place, 0, int(top3RankImg.size()) - 1)];
}

Picture LiveOpsRacingData::Motor(int motorId) const {
  return raceMotors.at(std::clamp(motorId, 0, int(raceMotors.size()) - 1));
}

std::string RacePlaceText(int place) {
  // The first three places have texts of their own, and the others share one with the number
  // filled in.
  if (place >= 1 && place <= 3) return Localizes::GetString(TextId(fmt::format("RACE_PLACE_{}", place)));
  return Localizes::Get("RACE_PLACE_N", place);
}

}  // namespace velmora
