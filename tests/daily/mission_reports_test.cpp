/*
 * Plays a small level and checks that the cups of trays sent off full reach the coffee missions'
 * progress, both for a mission that takes any colour and for one that takes red.
 */
#include "daily/missions/coffee_mission_manager.h"
#include "support/level_test.h"

namespace velmora {
namespace {

// A player in the test's Wednesday window, with two missions that count cups: all of them, and the red ones.
class MissionReportsTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Start([](UserData& record) {
      record.level = 20;
      record.SetLevelToShow(20);
      record.tutorial_completed = true;
      record.last_coffee_mission_started_event_time = *DateTime::ParseIso("2025-03-11T00:00:00");
      record.last_coffee_mission_ended_event_time = *DateTime::ParseIso("2025-03-14T00:00:00");
      record.coffee_mission_first_appear = record.in_coffee_mission_time = true;
      record.coffee_mission_progress["MISSION_COLLECT_CUPS"] = MissionProgress(3);
      record.coffee_mission_progress["MISSION_COLLECT_RED_CUPS"] = MissionProgress(3);
    });
  }
  // The key must be one that SetUp seeds, as the result of Find is used unchecked.
  static int Progress(const std::string& key) { return User::data->coffee_mission_progress.Find(key)->progress; }
};

TEST_F(MissionReportsTest, AFullTrayCountsItsCupsAndThoseOfTheMissionsColour) {
  Play(Layers({{Tray(Red, 0), Tray(Blue, 1, 6), Tray(Green, 2)}}));
  Send(0);
  Send(1);
  Wait(1);
  // The red tray's 4 cups and the blue one's 6 make 10; the green tray stays on the board.
  EXPECT_EQ(Progress("MISSION_COLLECT_CUPS"), 10);
  EXPECT_EQ(Progress("MISSION_COLLECT_RED_CUPS"), 4) << "the blue cups are not red";
}

}  // namespace
}  // namespace velmora
