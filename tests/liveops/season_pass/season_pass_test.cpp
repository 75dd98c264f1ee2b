#include "config/const.h"
#include "economy/level_end_fixture.h"
#include "engine/host/files.h"
#include "home/home_controller.h"
#include "home/main_panel.h"
#include "liveops/season_pass/season_pass_data.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class SeasonPassTest : public LevelEndFixture {
 protected:
  // A season runs from the 1st to the 25th.
  void SetUp() override {
    options.now = DateTime::ParseIso("2025-03-03T10:00:00");
    LevelEndFixture::SetUp();
  }

  // Delivers the pass's table in place of the shipped one. Before the start.
  void UsePass(std::string_view rows) {
    Prepare();
    Files::Write(Files::DataFolder() / "remote" / "season_pass_rewards", rows);
    SetRemote("fileConfig_economy", R"({"season_pass_rewards":"season_pass_rewards"})");
  }


  // From the win screen back to the home screen, until its gains have played.
  void BackHome() {
    TapWhenShown("Continue");
    UntilScene("Home");
    WaitUntil("the main panel", [] {
      const auto panel = Scenes::Find<MainPanel>(Inactive::Include);
      return panel && panel->IsDoneButtonProgressAnim();
    });
  }

  // At home, with nothing else to greet the player.
  void StartInSeason(int level = Const::LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS, const Edit& edit = {}) {
    Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = level + 1000;
    StartAt(level, [&](UserData& record) {
      record.tutorial_completed = true;
      record.wheel_unlocked = true;
      record.starterpack_remain_time = HomeController::STARTERPACK_COOLDOWN_TIME;
      if (edit) edit(record);
    });
  }

  static int Coins() { return User::data->money; }
};

TEST_F(SeasonPassTest, TheFirstSeasonLeadsFromTheButtonToTheFreeRewardAndTheGoldPass) {
  StartInSeason();
  UntilScreen("SeasonPassTutorial");
  Tap("SeasonPass");
  UntilScreen("SeasonPass");
  UntilScreen("SeasonPassTutorial");
  const int coins = Coins();
  Tap("FreeCell");
  Wait(0.2f);
  EXPECT_EQ(Coins(), coins + 50);
  EXPECT_EQ(Saved()->season_pass_check_points_received.front(), 1) << "the mark is saved with the coins";
  Wait(1);
  TapWhenShown("GoldCell");
  UntilScreen("SeasonPassOffer");
  Wait(1);
  Player().heart = 5;
  Tap("Buy seasonal.pass");
  UntilScreen("RewardPopup");
  EXPECT_TRUE(Player().season_pass_gold_pass_unlocked);
  EXPECT_EQ(Player().heart, 8);
  Tap("Ok");
  UntilScreen("RewardScreen");
  Wait(2);
  TapWhenShown("Continue");
  UntilScreen("SeasonPass");
  EXPECT_EQ(Coins(), coins + 50 + 300 + 500);
}

}  // namespace
}  // namespace velmora
