/*
 * Compares the analytics events that the game sends with their exact JSON, including counters
 * gathered earlier in a level and the mission id carried from one event to the next. Sent and
 * Events both use up what they return, whatever name was asked for, so the order of the looks
 * decides what a later check can still see.
 */
#include "services/analytics/vl_analytics.h"
#include "services/publisher/publisher.h"
#include "support/booted_test.h"

namespace velmora {
namespace {

using namespace testing;
using AnalyticsTest = BootedTest;

TEST_F(AnalyticsTest, AttemptsCountStartsInARowEvenAfterADamagedCount) {
  StartAtLevel(12, [](UserData& record) { record.TrackingAttemp = "{oops"; });
  std::vector<int> attempts;
  // The record holds one level and its count, so a change of level starts again at 1. Level 12
  // reaches 3, level 13 gets 1, and the return to 12 gets 1 as well.
  for (const int level : {12, 12, 12, 13, 12}) attempts.push_back(VL_Analytics::GetLevelAttemp(level));
  EXPECT_THAT(attempts, ElementsAre(1, 2, 3, 1, 1));
  EXPECT_EQ(User::data->TrackingAttemp, R"({"level":12,"attempt":1})");
}

TEST_F(AnalyticsTest, AWinReportsItsCountersAndTheMilestoneBeforeIt) {
  StartAtLevel(9);
  Wait(2);
  User::data->heart = 3;
  VL_Analytics::NexaMissionRevive(0);
  VL_Analytics::NexaMissionRevive(1);
  VL_Analytics::OnConsumeBooster(BoosterTypeForAnalytics::undo);
  VL_Analytics::NewTile();
  // This look also takes every other event sent so far, which leaves only those of the win for the
  // exact comparison below.
  EXPECT_THAT(Sent("missionRevive"), ElementsAre(HasSubstr(R"("reviveAttempt":1)"), HasSubstr(R"("reviveAttempt":2)")));

  VL_Analytics::NexaMissionComplete();
  // The calls above show up as two revives, one tile and a 1 in the third place of the boosters
  // list. The milestone for level 10 comes before the completion of level 9.
  EXPECT_EQ(Json::Array(Events()).Dump(),
            R"([{"name":"Level_reached_10_SDK","params":{}},{"name":"missionCompleted","params":{"event":"complete",)"
            R"("missionID":9,"levelName":"","livesBalance":3,"boosters":"0,0,1,0,0,0,0,0","revive":2,)"
            R"("totalTiles_used":1,"matching_space_available":"","seed_id":0,"easing":"","online":true}}])");
}

TEST_F(AnalyticsTest, EventsCarryTheMissionWhileItLasts) {
  StartAtLevel(2);
  PRPGameProgression::MissionEvents::MissionStarted(7, {{"event", "start"}});
  EXPECT_THAT(Sent("missionStarted"),
              ElementsAre(R"({"missionID":7,"event":"start","online":true,"isTutorial":false})"));
  VL_Analytics::NexaColorBlindMode("on");
  PRPGameProgression::MissionEvents::MissionFailed({});
  // Sent after the mission has failed, so it carries no missionID, unlike the same event before
  // it.
  VL_Analytics::NexaColorBlindMode("off");
  EXPECT_THAT(Sent("color_blind_mode"), ElementsAre(R"({"status":"on","missionID":7})", R"({"status":"off"})"));

  PRPAnalytics::LogEvent("ad_impression", {});
  EXPECT_THAT(Events(), IsEmpty());
  EXPECT_THAT(*Files::Read(Files::DataFolder() / "analytics.jsonl"), HasSubstr(R"("params":{"status":"off"})"));
}

TEST_F(AnalyticsTest, OnlyAPauseByThePlayerSendsTheStatistics) {
  StartAtLevel(5, [](UserData& record) {
    record.booster_undo = 3;
    record.booster_add_slot = 2;
    record.booster_sort = 0;
  });
  Pause();
  Resume();
  User::isPauseByAction = true;
  Pause();
  // One look covers both pauses, which differ in isPauseByAction. The single matcher therefore
  // demands that exactly one of them sent the statistics.
  EXPECT_THAT(Sent("game_user_statistics"),
              ElementsAre(HasSubstr(R"("booster_balance":"Undo:3, Slot:2, Sort:0","active_liveops":"Lucky Wheel")")));
}

}  // namespace
}  // namespace velmora
