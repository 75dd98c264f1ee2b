/*
 * Plays the race through the game's own screens, from the intro at home to the claimed chest, and
 * compares what the player sees with the user record, the saved riders and the sent events. The
 * fixture's helpers form a chain: StartAtHome leads to JoinTheRace, that to ReachTheFinish, and
 * Claim takes over from there, so each relies on the state the one before it leaves. One test
 * writes a race that is already over into the record, and the last two call UpdateScore and
 * FeedChecked directly instead of going through the race screen.
 */
#include "competitions/barista_cup/barista_cup_rules.h"
#include "competitions/battle_royale/battle_royale_rules.h"
#include "competitions/bomb_bridge/bomb_bridge_rules.h"
#include "competitions/competition_test.h"
#include "competitions/race/race_data.h"
#include "competitions/race/race_rules.h"
#include "config/registry/checked_table.h"
#include "config/registry/so_manager.h"
#include "core/sqlite_service.h"

namespace velmora {
namespace {

using RiderTable = SQLiteService<LiveOpsRacingUserData>;

// The tests' Wednesday lies in the race event, which ends at Thursday's midnight. The first race is five levels.
constexpr int kLevel = 12;
// Has to match the level count of the first race in the loaded table: from level 12 the finish is
// 12 + 5 = 17.
constexpr int kFirstRace = 5;
constexpr int kHour = 3600;

class RaceTest : public CompetitionTest {
 protected:
  // The tutorial flag is set before the caller's edit runs, so an edit can still change it. The
  // edit is optional and is tested before it is called.
  void StartAtHome(const Edit& edit = {}) {
    CompetitionTest::StartAtHome(kLevel, [&](UserData& record) {
      record.racing_first_show_tutorial = true;
      if (edit) edit(record);
    });
  }

  // From a new record at home to the race screen of a new race.
  void JoinTheRace() {
    StartAtHome();
    UntilScreen("PopupIntro");
    Tap("Start");
    UntilScreen("LiveOpsRoastRush");
  }

  // Joins, leaves the race screen, and wins every level of the race; home then opens the race screen by itself.
  void ReachTheFinish() {
    JoinTheRace();
    Back();
    for (int level = 0; level < kFirstRace; ++level) {
      WinALevel();
      UntilScene("Home");
    }
    UntilScreen("LiveOpsRoastRush");
  }

  // Needs the race screen to be open, or about to open, with a chest won.
  void Claim() {
    WaitUntil("the won chest", [&] { return CanTap("Claim"); }, 10);
    Tap("Claim");
    UntilRewardSource("Roast Rush");
    LeaveTheRewards();
  }

  // Loads the riders from their file on each call, so a test judges what was saved and not what
  // the race holds in memory.
  static std::vector<LiveOpsRacingUserData> Riders() { return RiderTable::LoadData(RacingFilePath()); }
};

TEST_F(RaceTest, TheFirstRaceIsIntroducedByItselfAndJoinedFromItsIntro) {
  JoinTheRace();
  EXPECT_TRUE(User::data->inRacingTime);
  EXPECT_EQ(User::data->racelevel_end, kLevel + kFirstRace);
  EXPECT_EQ(User::data->race_endTime, Clock::Today().AddDays(1)) << "The event ends before a day of racing would.";
  const auto riders = Riders();
  ASSERT_EQ(riders.size(), kRaceRiders);
  for (const auto& rider : riders) {
    // A score is an absolute level, not a count of wins: riders start at the player's 12 and
    // finish at 17.
    EXPECT_EQ(rider.score, kLevel);
    // Places count from 0, so -1 means that the rider has none yet.
    EXPECT_EQ(rider.rankId, -1);
    EXPECT_GE(rider.motorId, 1) << "The player's scooter is the player's alone.";
    EXPECT_LT(rider.badgeId, 0);
    // The first pause is a factor from the profile's bounds times the race's 24 hours.
    EXPECT_EQ(rider.cdTime % 24, 0);
    // A cdTimeMin of 300, for example, gives a first pause of at least 300 x 24 = 7200 seconds.
    EXPECT_GE(rider.cdTime, rider.cdTimeMin * 24);
  }
  EXPECT_THAT(Sent("LiveOps_Start"), testing::ElementsAre(testing::HasSubstr("Roast Rush")));
}

TEST_F(RaceTest, RidersRideWhileThePlayerIsAwayAndNeverPastTheFinish) {
  JoinTheRace();
  Back();
  Skip(13 * kHour);
  WaitUntil("the race button", [&] { return CanTap("Racing"); });
  Tap("Racing");
  UntilScreen("LiveOpsRoastRush");
  const auto riders = Riders();
  ASSERT_EQ(riders.size(), kRaceRiders);
  // Attempts can fail, so the test asks for one rider past the start and not for a fixed number.
  EXPECT_TRUE(std::ranges::any_of(riders, [](const auto& rider) { return rider.score > kLevel; }));
  for (const auto& rider : riders) {
    EXPECT_LE(rider.score, kLevel + kFirstRace);
    // Compares two truths, so it fails as well for a rider that has a place while still short of
    // the finish.
    EXPECT_EQ(rider.rankId >= 0, rider.score == kLevel + kFirstRace) << "A rider at the finish has its place.";
  }
  EXPECT_GT(User::data->last_racing_time, Clock::Now().AddMinutes(-1))
      << "The next look spends only the time after this one.";
}

TEST_F(RaceTest, TheFinishOpensTheRaceByItselfAndPaysItsChestOnce) {
  ReachTheFinish();
  // 0 is the first place; a race without a place for the player leaves -1.
  EXPECT_EQ(User::data->racing_finalRank, 0);
  EXPECT_EQ(User::data->booster_undo, 1) << "The gold chest holds an undo.";
  // The prize is in the saved record before Claim is tapped. The kill test below depends on this
  // order.
  EXPECT_EQ(Saved()->booster_undo, 1);
  EXPECT_EQ(User::data->race_id, 1) << "The next race is the second.";
  EXPECT_THAT(Sent("LiveOps_Milestone_CLAIMED"), testing::SizeIs(1));

  Claim();
  EXPECT_EQ(User::data->races_won, 1);
  EXPECT_FALSE(User::data->inRacingTime);
  EXPECT_EQ(User::data->booster_undo, 1) << "The claim only shows what was paid.";
  UntilScreen("PopupIntro");
  EXPECT_TRUE(Shows("Beat 8 levels before your rivals to win!"));
  // The one event was already read before the claim, so an empty list shows that claiming sends no
  // second one.
  EXPECT_THAT(Sent("LiveOps_Milestone_CLAIMED"), testing::IsEmpty());
}

TEST_F(RaceTest, AKillAtTheFinishKeepsThePrizeAndTheRestartPaysNothingMore) {
  InEarlierRun([&] {
    ReachTheFinish();
    Kill();
  });
  options.now = options.now->AddMinutes(5);
  HoldOffers(kLevel);
  Start();
  // The unclaimed prize brings the race screen back after the restart without a tap on its button.
  UntilScreen("LiveOpsRoastRush");
  EXPECT_EQ(User::data->booster_undo, 1);
  Claim();
  EXPECT_EQ(User::data->booster_undo, 1);
  EXPECT_EQ(User::data->races_won, 1);
  EXPECT_THAT(Sent("LiveOps_Milestone_CLAIMED"), testing::IsEmpty());
}

TEST_F(RaceTest, ARaceOverByTimePlacesNobodyAndEndsWhenLeft) {
  // The record describes a race from level 10 to level 15 with the player at 12, so it can end
  // only by time. Its end lies an hour back while the event runs until tomorrow, which keeps the
  // ended race apart from an ended event.
  StartAtHome([](UserData& record) {
    record.inRacingTime = true;
    record.racelevel_start = kLevel - 2;
    record.racelevel_end = kLevel + 3;
    record.race_endTime = Clock::Now().AddHours(-1);
    record.last_racing_time = Clock::Now().AddHours(-2);
    record.race_started_event_time = Clock::Today().AddDays(-2);
    record.race_ended_event_time = Clock::Today().AddDays(1);
    record.racing_first_show = true;
  });
  WaitUntil("the race button", [&] { return CanTap("Racing"); });
  EXPECT_TRUE(Shows("Finished"));
  Tap("Racing");
  UntilScreen("LiveOpsRoastRush");
  EXPECT_TRUE(Shows("The race is over. See you on the next grid!"));
  EXPECT_EQ(User::data->racing_finalRank, -1);
  EXPECT_FALSE(CanTap("Play"));
  Back();
  Wait(1);
  // The race is closed by leaving its screen, not by the time running out: until then home still
  // shows it as finished.
  EXPECT_FALSE(User::data->inRacingTime);
  EXPECT_THAT(Sent("LiveOps_Finish"), testing::ElementsAre(testing::HasSubstr("\"leaderboardPosition\":-1")));
}

// A race joined in one week and left: when the player comes back in a later week, the race that has begun meanwhile
// is announced once the ended one has been shown, and its button stays at home.
TEST_F(RaceTest, TheRaceThatBeganWhileThePlayerWasAwayStaysAtHomeOnceTheEndedOneIsClosed) {
  // Hides the file's kLevel inside this test, which is why the base class's StartAtHome is called
  // below: the fixture's own would start at level 12.
  constexpr int kLevel = 20;
  // Only the race is on.
  LEVEL_UNLOCK_BARISTA_CUP = LEVEL_UNLOCK_BATTLEROYALE = LEVEL_UNLOCK_BOMBBRIDGE = kLevel + 1000;
  // A Monday; the second run begins eight days later, on the Tuesday of the next week.
  options.now = DateTime::ParseIso("2025-03-10T10:00:00");
  InEarlierRun([&] {
    CompetitionTest::StartAtHome(kLevel, [](UserData& record) { record.racing_first_show_tutorial = true; });
    // The intro may open by itself or wait behind the button; both ways lead to the same screen.
    WaitUntil("the race", [&] { return TopScreen() == "PopupIntro" || CanTap("Racing"); });
    if (TopScreen() != "PopupIntro") Tap("Racing");
    UntilScreen("PopupIntro");
    Tap("Start");
    UntilScreen("LiveOpsRoastRush");
  });
  options.now = DateTime::ParseIso("2025-03-18T10:00:00");
  HoldOffers(kLevel);
  Start();
  UntilScene("Home");
  Wait(3);
  // Closes whatever greets the player, with a pause after each for the next one to open. The limit
  // of 12 turns a screen that will not close into a failed assertion instead of an endless loop.
  for (int greeting = 0; greeting < 12 && !TopScreen().empty(); ++greeting) {
    Back();
    Wait(1.5f);
  }
  ASSERT_EQ(TopScreen(), "");
  // The league's week has ended too, and its results leave its tab open.
  if (!CanTap("Racing")) Tap("HomeTab");
  WaitUntil("the race button", [&] { return CanTap("Racing"); });
  EXPECT_TRUE(Shows("Finished"));
  Tap("Racing");
  UntilScreen("LiveOpsRoastRush");
  Back();
  UntilScreen("PopupIntro");
  // The new race is announced but not joined, so the button checked below cannot owe its place to
  // a race in progress.
  Tap("Close");
  WaitUntil("the intro's close", [&] { return TopScreen().empty(); });
  Wait(1);
  EXPECT_TRUE(CanTap("Racing")) << "The race that the intro announced runs on.";
  EXPECT_FALSE(Shows("Finished"));
}

// The riders' rule, on a record of its own: each case is a rider, the time away and what it may reach.
struct Ride {
  // The bounds are multiplied by the race's hours to give a pause in seconds. At a winRate of 100
  // each attempt is a level, at 0 none is.
  int cdTimeMin, cdTimeMax, winRate;
  int secondsAway;
  int lowestScore, highestScore;
};

TEST_F(RaceTest, ARiderSpendsEveryAttemptThatFitsInTheTimeAway) {
  StartAtHome();
  // Equal bounds and a rate of 0 or 100 leave nothing to chance, so each row has one exact result.
  // Three pauses of 7200 seconds give 3 levels; ten pauses of one second would give 10, but the
  // finish stops the rider at 5.
  const Ride rides[] = {
      // 300 x 24 h: an attempt every 7200 s, each a level.
      {300, 300, 100, 3 * 7200, 3, 3},
      {300, 300, 0, 100 * 7200, 0, 0},
      // A pause of nothing still lasts a second.
      {0, 0, 100, 10, 5, 5},
      {300, 300, 100, 100 * 7200, 5, 5},
  };
  for (const Ride& ride : rides) {
    User::data->racelevel_start = 0;
    User::data->racelevel_end = 5;
    User::data->race_id = 0;
    // Time away is made by moving the last look back, as UpdateScore spends what lies between it
    // and now.
    User::data->last_racing_time = Clock::Now().AddSeconds(-ride.secondsAway);
    std::vector<LiveOpsRacingUserData> riders{
        {.rankId = -1, .cdTime = 0, .cdTimeMin = ride.cdTimeMin, .cdTimeMax = ride.cdTimeMax, .winRate = ride.winRate}};
    // Starts the rider on a full pause, 300 x 24 = 7200 seconds, in place of the 0 given above.
    riders[0].cdTime = ride.cdTimeMin * 24;
    UpdateScore(riders);
    EXPECT_GE(riders[0].score, ride.lowestScore) << ride.secondsAway;
    EXPECT_LE(riders[0].score, ride.highestScore) << ride.secondsAway;
  }
}

TEST_F(RaceTest, ABadRaceTableIsRefusedWholeAndTheShippedRacesStay) {
  StartAtHome();
  LiveOpsRacingData& races = LiveOpsRacingData::Get();
  const int levels = races.racingEvent[0].level_pass;
  // The refused texts are a race of no levels, four rows at once, a reward row that gives no level
  // count, and an object where a list belongs.
  const std::string tables[] = {
      R"([{"raceId": 1, "levelRequired": 0, "raceTime_hours": 24}])",
      R"([{"raceId": 1, "levelRequired": 4, "raceTime_hours": 24}, {"raceId": 2, "levelRequired": 4, "raceTime_hours": 24},
          {"raceId": 3, "levelRequired": 4, "raceTime_hours": 24}, {"raceId": 4, "levelRequired": 4, "raceTime_hours": 24}])",
      R"([{"raceId": 1, "requirementType": "TOP_1", "coins": 5}])",
      R"({"raceId": 1})",
  };
  for (const std::string& table : tables) EXPECT_FALSE(FeedChecked("race_data", races, table)) << table;
  EXPECT_EQ(races.racingEvent[0].level_pass, levels);
  EXPECT_TRUE(FeedChecked("race_data", races, R"([{"raceId": 9, "levelRequired": 3, "raceTime_hours": 12}])"));
  EXPECT_EQ(races.racingEvent[0].level_pass, 3);
  // The accepted row says nothing of rewards, and the first race still has its gold chest.
  EXPECT_EQ(races.racingEvent[0].racingReward[0].name, "Roast Rush Gold Chest");
}

}  // namespace
}  // namespace velmora
