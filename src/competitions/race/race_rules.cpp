/*
 * Runs the race on the user's record and a file of riders. SetupRace fixes the level range and the
 * end time and empties the file. Each OpenRace then draws the riders or moves them on by the time
 * since the last look, gives places to those at the finish, and pays the player if a place was won
 * just now. Scores are absolute levels throughout, compared with racelevel_end, and a rank of -1
 * means no place yet. Riders live only in the file and the player only in the record, so the two
 * are joined for a standing and split again when saved.
 */
#include "competitions/race/race_rules.h"
#include "competitions/base/prize_report.h"

#include "competitions/base/rival_looks.h"
#include "competitions/race/race_data.h"
#include "config/const.h"
#include "core/collection_extension.h"
#include "core/event_data.h"
#include "core/play_facts.h"
#include "core/sqlite_service.h"
#include "core/user.h"
#include "schedule/claim.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {

// Its place among those who hear play.
constexpr Hearer kHearer{HearerRank::kCompetitions + 40, "race"};

namespace {

using RiderTable = SQLiteService<LiveOpsRacingUserData>;

constexpr int kSecondsPerHour = 3600;
constexpr int kPercent = 100;
constexpr char kCategory[] = "LiveOpsRoastRush";

int RaceSeconds() { return CurrentRace().hours_time * kSecondsPerHour; }

/// Profiles drawn with replacement from each group, in the groups' order, then shuffled.
std::vector<RacingBotData> DrawProfiles(const LiveOpsRacingEvent& race) {
  std::vector<RacingBotData> drawn;
  for (const RacingBotGroup& group : race.botDataGroups) {
    std::vector<RacingBotData> profiles;
    std::ranges::copy_if(LiveOpsRacingData::Get().botDataList, std::back_inserter(profiles),
                         [&](const RacingBotData& bot) { return bot.groupId == group.groupId; });
    // A random pick needs at least one profile.
    if (profiles.empty()) continue;
    // The same profile may be drawn more than once, so a group can supply more riders than it has
    // profiles.
    for (int pick = 0; pick < group.count; ++pick) drawn.push_back(CollectionExtension::Randomvalue(profiles));
  }
  // Shuffled because CreateRiders stops at four: without it, the last groups would be the ones
  // left out.
  return CollectionExtension::RandomList(drawn);
}

void PayPlace(int place) {
  UserData& record = *User::data;
  const LiveOpsRacingEvent& race = CurrentRace();
  // Time and prize are taken before the claim, which may raise race_id. CurrentRace follows that
  // id and would then give the next race.
  const int time = RaceSeconds() - RaceRemainTime();
  // Places count from 0, so with three prizes places 0 to 2 win one. The others still go through
  // ClaimReward, with an empty prize, so that their place is stored and reported.
  const bool isPrize = place < int(race.racingReward.size());
  const InGameItemData prize = isPrize ? race.racingReward[place] : InGameItemData();
  const int lastRace = int(LiveOpsRacingData::Get().racingEvent.size()) - 1;
  ClaimReward(
      [&] {
        record.racing_finalRank = place;
        // Only a prize leads on to the next race, and the last one repeats: with three races,
        // race_id goes 0, 1, 2, 2.
        if (isPrize && record.race_id < lastRace) ++record.race_id;
      },
      prize, kCategory,
      [&] {
        using namespace VL_Analytics;
        const int id = record.roastRush_id;
        if (isPrize) ReportPrizeClaimed(id, RACING_NAME, Const::LEVEL_CURRENCY, prize.name, time);
        // Reported for every place, counted from 1 here.
        LiveOpsFinish(id, RACING_NAME, 1, 1, Const::LEVEL_CURRENCY, time, place + 1, ActionType::requiredClick,
                      ActionType::auto_);
      });
}

}  // namespace

Files::Path RacingFilePath() { return Files::DataFolder() / Const::RACE_FILE; }

const LiveOpsRacingEvent& CurrentRace() { return LiveOpsRacingData::Get().Race(User::data->race_id); }

// Gives 0 when no race runs. The difference is not clamped, so past the end it drops below 0 and
// callers must not test for exactly 0.
int RaceRemainTime() {
  if (!User::data->inRacingTime) return 0;
  return (User::data->race_endTime - Clock::Now()).WholeSeconds();
}

// In a race from 40 to 60, level 45 gives 5 and level 70 gives 20.
int RaceLevelsWon() {
  const UserData& record = *User::data;
  return std::clamp(record.level_to_show, record.racelevel_start, record.racelevel_end) - record.racelevel_start;
}

void TakeRaceEventRun(const EventData& run) {
  UserData& record = *User::data;
  record.race_started_event_time = run.StartedTime();
  record.race_ended_event_time = run.EndedTime();
  record.racing_first_show = false;
  User::Save();
}

void SetupRace(int eventRemainSeconds) {
  UserData& record = *User::data;
  const LiveOpsRacingEvent& race = CurrentRace();
  const DateTime now = Clock::Now();
  // At level 41 with 20 levels to win, the race runs from 41 to 61, and the finish is reached when
  // level_to_show becomes 61.
  record.racing_lastProgress = record.racelevel_start = record.level_to_show;
  record.racelevel_end = record.level_to_show + race.level_pass;
  // A race never outlasts the event: one that would is cut at midnight.
  record.race_endTime =
      eventRemainSeconds < race.hours_time * kSecondsPerHour ? now.Date().AddDays(1) : now.AddHours(race.hours_time);
  // The riders' clock starts here. The first OpenRace only draws them and leaves this time alone,
  // so their first advance counts from the start of the race.
  record.last_racing_time = now;
  // An empty file is what makes OpenRace draw new riders. Left in place, the last race's riders
  // would go on with their old scores and places.
  RiderTable::ClearFileData(RacingFilePath());
  record.inRacingTime = true;
  // OpenRace passes over a row that has a place, so an old one left here would keep the player
  // from finishing the new race.
  record.racing_finalRank = -1;
  record.racing_claimReward = false;
  record.racing_hideNotify = false;
  // Raised before the report, so that the start, the level wins and the finish of one race share
  // an id.
  ++record.roastRush_id;
  VL_Analytics::LiveOpsStart(record.roastRush_id, RACING_NAME, 1, Const::LEVEL_CURRENCY, ActionType::requiredClick);
  User::Save();
}

// The riders' file and racelevel_end stay as they are. With the place gone too, the cleared
// inRacingTime is what stops OpenRace from placing and paying the player a second time.
void EndRacing() {
  UserData& record = *User::data;
  record.racelevel_start = 0;
  record.inRacingTime = false;
  record.racing_claimReward = false;
  record.racing_finalRank = -1;
  record.racing_lastProgress = 0;
  User::Save();
}

void TrySendRaceAnalytic() {
  const UserData& record = *User::data;
  if (!record.inRacingTime) return;
  // The progress counts from 1: at the level the race began on it sends 1, and five levels later
  // 6.
  VL_Analytics::LiveOpsCurrencyTransaction(record.roastRush_id, RACING_NAME, Const::LEVEL_CURRENCY, 1,
                                           Const::SOURCE_INGAME, record.level_to_show - record.racelevel_start + 1,
                                           ActionType::requiredClick);
}

// Hears every level won, and TrySendRaceAnalytic drops those outside a race.
void ListenRaceToPlay() {
  PlayFacts::Listen<LevelWon>(kHearer, [](const LevelWon&) { TrySendRaceAnalytic(); });
}

std::vector<LiveOpsRacingUserData> CreateRiders() {
  const LiveOpsRacingEvent& race = CurrentRace();
  RivalLooks looks;
  const int motors = int(LiveOpsRacingData::Get().raceMotors.size());
  std::vector<LiveOpsRacingUserData> riders;
  for (const RacingBotData& profile : DrawProfiles(race)) {
    // Profiles can outnumber the tracks, and the surplus is dropped.
    if (riders.size() == kRaceRiders) break;
    LiveOpsRacingUserData rider{.rankId = -1};
    rider.userName = looks.Name();
    // Riders start level with the player. A score of 0 would put them the player's whole level
    // history behind.
    rider.score = User::data->racelevel_start;
    rider.avatarId = looks.Avatar();
    rider.frameId = looks.Frame();
    rider.badgeId = looks.Badge();
    // Never the player's scooter.
    rider.motorId = Random::Range(1, motors);
    rider.cdTime = Random::Range(profile.cdTimeMin, profile.cdTimeMax) * race.hours_time;
    // The profile's numbers are stored with the rider, so UpdateScore needs no lookup and a race
    // under way keeps the pace it was drawn with.
    rider.cdTimeMin = profile.cdTimeMin;
    rider.cdTimeMax = profile.cdTimeMax;
    rider.winRate = profile.winRate;
    riders.push_back(std::move(rider));
  }
  return riders;
}

// Replays the attempts that fit into the time away. With a pause factor of 30 in a 24-hour race, a
// pause lasts 720 seconds. A rider with 100 seconds left after 1000 away stands at -900, tries,
// stands at -180, tries again and stops at 540: two attempts, with the rest carried over.
void UpdateScore(std::vector<LiveOpsRacingUserData>& riders) {
  UserData& record = *User::data;
  const DateTime now = Clock::Now();
  const int elapsed = (now - record.last_racing_time).WholeSeconds();
  const int hours = CurrentRace().hours_time;
  for (LiveOpsRacingUserData& rider : riders) {
    // Such a rider could never gain a level, so its pauses need no replay.
    if (rider.winRate == 0) continue;
    rider.cdTime -= elapsed;
    while (rider.cdTime <= 0 && rider.score < record.racelevel_end) {
      // A failed attempt costs a pause as well. At a winRate of 60, draws from 0 to 59 win the
      // level.
      if (Random::Range(0, kPercent) < rider.winRate) ++rider.score;
      // At least a second, so that a table with no pause cannot race a rider home at once.
      rider.cdTime += std::max(1, Random::Range(rider.cdTimeMin, rider.cdTimeMax + 1) * hours);
    }
    rider.score = std::clamp(rider.score, 0, record.racelevel_end);
  }
  // Moved on after all riders are done, so that the same seconds are not counted again at the next
  // look.
  record.last_racing_time = now;
}

LiveOpsRacingUserData RacePlayerRow() {
  const UserData& record = *User::data;
  LiveOpsRacingUserData row{.rankId = record.racing_finalRank, .userName = record.username};
  row.score = std::clamp(record.level_to_show, 0, record.racelevel_end);
  row.avatarId = record.current_avatar_id;
  row.frameId = record.current_coffee_id;
  row.badgeId = record.current_badge_id;
  return row;
}

RaceStanding OpenRace(bool isFinish) {
  UserData& record = *User::data;
  auto riders = RiderTable::LoadData(RacingFilePath());
  // New riders are saved at once and not moved on in the same look.
  if (riders.empty()) {
    riders = CreateRiders();
    RiderTable::SaveData(riders, RacingFilePath());
  } else {
    UpdateScore(riders);
  }

  RaceStanding standing;
  standing.rows.push_back(RacePlayerRow());
  // Past the time, or after the race has been left, the player can take no place any more.
  if (isFinish || !record.inRacingTime) {
    // One level short of the finish keeps the row out of the placing below, however many levels
    // the player has won since.
    standing.rows[0].score = std::min(standing.rows[0].score, record.racelevel_end - 1);
  }
  std::ranges::move(riders, std::back_inserter(standing.rows));
  standing.placedNow.assign(standing.rows.size(), false);
  std::optional<int> playerPlace;
  // Rows are placed in order and the player's comes first, so the player wins a tie within one
  // look. If one rider finished earlier with place 0, and the player and another rider are both at
  // the finish now, the player gets 1 and the rider 2.
  for (size_t index = 0; index < standing.rows.size(); ++index) {
    LiveOpsRacingUserData& row = standing.rows[index];
    if (row.score < record.racelevel_end || row.rankId >= 0) continue;
    // The number of rows already placed is the next free place, because places count from 0 and
    // are never taken back here.
    row.rankId = int(std::ranges::count_if(standing.rows, [](const auto& other) { return other.rankId >= 0; }));
    standing.placedNow[index] = true;
    if (index == 0) playerPlace = row.rankId;
  }
  // Leaves out the player's row, whose place PayPlace keeps in the record.
  RiderTable::UpdateFileData({standing.rows.begin() + 1, standing.rows.end()}, RacingFilePath());
  // Set only when the place was won in this look. Once racing_finalRank is stored, later looks
  // skip the row, so the prize is paid once.
  if (playerPlace) PayPlace(*playerPlace);
  User::Save();
  return standing;
}

void MarkRaceProgressShown() {
  User::data->racing_lastProgress = User::data->level_to_show;
  User::Save();
}

void SetRaceNotifyHidden(bool hidden) {
  // Writes the save only when the value really changes, since exchange returns the old one.
  if (std::exchange(User::data->racing_hideNotify, hidden) != hidden) User::Save();
}

void ClearRaceGreeting() {
  if (std::exchange(User::data->racing_first_show, false)) User::Save();
}

// The next run begins again at the first race. A race under way is not ended here, which is
// EndRacing's part.
void ResetRaceForNextRun() {
  User::data->race_id = 0;
  User::data->racing_first_show = false;
  User::Save();
}

// Pays nothing, as PayPlace has already done so; it marks the prize as seen, which stops the
// player's track from offering it again. Call it once a race and before the place is cleared,
// because it counts a win from racing_finalRank.
void MarkRacePrizeOpened() {
  UserData& record = *User::data;
  if (record.racing_finalRank == 0) ++record.races_won;
  record.racing_claimReward = true;
  User::Save();
}

// Does not save, so the change lasts only if a later save writes it.
void ForgetRacePlace() { User::data->racing_finalRank = -1; }

// Returns true the first time only, so the caller can show the tutorial on that answer.
bool MarkRaceTutorialShown() {
  if (std::exchange(User::data->racing_first_show_tutorial, true)) return false;
  User::Save();
  return true;
}

}  // namespace velmora
