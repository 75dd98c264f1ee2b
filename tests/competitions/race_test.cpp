#include "competitions/race/race_data.h"
#include "competitions/race/race_rules.h"
#include "config/registry/so_manager.h"
#include "core/sqlite_service.h"
#include "home/home_controller.h"
#include "support/level_test.h"

namespace velmora {
namespace {

using RiderTable = SQLiteService<LiveOpsRacingUserData>;

// The tests' Wednesday lies in the race event, which ends at Thursday's midnight.
constexpr int kLevel = 12;

class RaceTest : public LevelTest {
 protected:
  void StartAtHome(const Edit& edit = {}) {
    Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = kLevel + 1000;
    Start([&](UserData& record) {
      record.starterpack_remain_time = HomeController::STARTERPACK_COOLDOWN_TIME;
      record.level = kLevel;
      record.SetLevelToShow(kLevel);
      record.tutorial_completed = true;
      record.wheel_unlocked = true;
      record.racing_first_show_tutorial = true;
      if (edit) edit(record);
    });
    UntilScene("Home");
  }

  void WinALevel() {
    Play(Layers({{Tray(Red, 0)}}));
    TapTray(0);
    WaitUntil("the win screen", [&] { return CanTap("Next"); });
    Tap("Next");
  }

  static std::vector<LiveOpsRacingUserData> Riders() { return RiderTable::LoadData(RacingFilePath()); }
};

TEST_F(RaceTest, TheFirstRaceIsIntroducedAndJoinedFromItsIntro) {
  StartAtHome();
  UntilScreen("PopupIntro");
  EXPECT_TRUE(Shows("Beat 5 levels before your rivals to win!"));
  Tap("Start");
  UntilScreen("LiveOpsRoastRush");
  EXPECT_TRUE(User::data->inRacingTime);
  EXPECT_EQ(User::data->racelevel_end, kLevel + 5);
  EXPECT_EQ(User::data->race_endTime, Clock::Today().AddDays(1)) << "The event ends before a day of racing.";
  const auto riders = Riders();
  ASSERT_EQ(riders.size(), 4);
  for (const auto& rider : riders) {
    EXPECT_EQ(rider.score, kLevel);
    EXPECT_GE(rider.motorId, 1);
    EXPECT_LT(rider.badgeId, 0);
    EXPECT_GT(rider.cdTime, 0);
  }
  EXPECT_TRUE(Shows("0/5"));
}

}  // namespace
}  // namespace velmora
