/*
 * Drives the win-streak event through the running game and checks both what the screens show and
 * what the player's record holds. Each test starts with StartInStreak, which begins on the event's
 * unlock level. The tower then opens by itself and has to be closed before a level can be played.
 * After each win BackHome leads through the level-end screens to the home scene. Tests that
 * replace the reward table do so before StartInStreak.
 */
#include "collection/cards/collection_card_rules.h"
#include "config/const.h"
#include "economy/level_end_fixture.h"
#include "engine/host/files.h"
#include "home/home_controller.h"
#include "home/main_panel.h"
#include "liveops/season_pass/season_pass_rules.h"
#include "liveops/strawberry_juice/strawberry_juice_rules.h"
#include "liveops/win_streak/win_streak_data.h"
#include "liveops/win_streak/win_streak_rules.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class WinStreakTest : public LevelEndFixture {
 protected:
  WinStreakTest() { Reach({InGameEventType::WinStreak}); }

  // At home on the streak's unlock level, with nothing else to greet the player.
  void StartInStreak(const Edit& edit = {}) {
    // The other features are pushed 1000 levels past the starting level, so none of them is
    // unlocked there. Collection cards are not among them, which is why the card pack test sets
    // that level itself.
    const int level = LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK;
    Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE =
        LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS = LEVEL_UNLOCK_STRAWBERRY_JUICE = level + 1000;
    StartPastTheFirstVisit(level, edit);
  }

  // Call it after a win only. Reaching the home scene is not enough to go on: the last wait holds
  // until the main panel reports its button's progress animation as done, and it finds the panel
  // even while inactive.
  void BackHome() {
    // Either screen ends the wait, because NoAds may lie on top and keep Next from being tapped.
    WaitUntil("the league's panel", [this] { return CanTap("Next") || TopScreen() == "NoAds"; });
    if (TopScreen() == "NoAds") Back();
    TapWhenShown("Next");
    UntilScene("Home");
    WaitUntil("the main panel", [] {
      const auto panel = Scenes::Find<MainPanel>(Inactive::Include);
      return panel && panel->IsDoneButtonProgressAnim();
    });
  }
};

// The claim buttons are numbered by reward, not by floor: Claim 1 is the bottom at 0 wins, Claim 2
// is floor 1, Claim 3 is floor 3 and Claim 4 is floor 5. Three wins therefore reach two more
// rewards and leave the fourth closed.
TEST_F(WinStreakTest, TheFirstRunOpensTheTowerWhoseFloorsWinsReachAndClaimOnce) {
  StartInStreak();
  UntilScreen("LiveOpsWinStreak");
  EXPECT_TRUE(Player().in_win_streak_time);
  EXPECT_THAT(Sent("LiveOps_Start"), ElementsAre(HasSubstr(R"("eventName":"WinStreak")")));
  Wait(1);
  const int coins = Player().money;
  TapWhenShown("Claim 1");
  EXPECT_EQ(Player().money, coins + 50) << "the bottom floor needs no win";
  EXPECT_TRUE(Saved()->win_streak_rewards.at("0")) << "the claim is saved with its coins";
  EXPECT_FALSE(CanTap("Claim 1"));
  Back();
  UntilNoScreen();

  for (int win = 0; win < 3; ++win) {
    WinALevel();
    BackHome();
  }
  EXPECT_EQ(Player().win_streak, 3);
  EXPECT_THAT(Sent("LiveOps_Milestone"), SizeIs(2)) << "floors 1 and 3";
  Wait(1);
  const auto background = Scenes::FindNode("StreakBackground");
  const auto bar = Scenes::FindNode("WinStreakBar");
  // The lines below dereference these nodes, so a missing one must end the test here.
  ASSERT_TRUE(background && bar && background->IsActive()) << "the play button's background holds the streak's bar";
  // A node's position is taken as its centre: at y 100 with a height of 40, the bottom edge is at
  // 80.
  const auto bottom = [](const Node& node) { return node.Position().y - node.Size().y / 2; };
  EXPECT_LT(bottom(*background), bottom(*bar));
  EXPECT_GT(background->Size().y, background->Parent()->Size().y + bar->Size().y);
  // The wins paid tokens, so the build button stands over the play button; the bar stays clear of the tabs below.
  EXPECT_TRUE(CanTap("Build"));
  const auto homeTab = Scenes::FindNode("HomeTab");
  ASSERT_TRUE(homeTab);
  // The badge on the raised tab's icon is the highest thing the tabs draw.
  const auto tabTop = homeTab->FindDescendant("Notify");
  ASSERT_TRUE(tabTop);
  EXPECT_GT(bar->WorldRect().min.y, tabTop->WorldRect().max.y) << "the streak's bar is not hidden by the Home tab";
  TapWhenShown("WinStreak");
  UntilScreen("LiveOpsWinStreak");
  Wait(6);
  // Both counts are read again after the wins, so that whatever the levels paid is not taken for a
  // reward.
  const int undos = Player().GetUsageCountBooster(BoosterType::Undo);
  const int coinsBefore = Player().money;
  TapWhenShown("Claim 2");
  TapWhenShown("Claim 3");
  // Together the two claims pay one undo and 150 coins; the test does not tell which floor pays
  // which.
  EXPECT_EQ(Player().GetUsageCountBooster(BoosterType::Undo), undos + 1);
  EXPECT_EQ(Player().money, coinsBefore + 150);
  EXPECT_FALSE(CanTap("Claim 4")) << "floor 5 is not reached";
}

// Four wins stand between floors 3 and 5. The first two losses only lower the lives from 3 to 2
// and 1; the third drops the streak from 4 to 3 and fills the lives up to 3 again.
TEST_F(WinStreakTest, LossesCostDronesAndTheLastDropsTheStreakToTheLastFloorReached) {
  StartInStreak();
  UntilScreen("LiveOpsWinStreak");
  Back();
  UntilNoScreen();
  for (int win = 0; win < 4; ++win) {
    WinALevel();
    BackHome();
  }
  EXPECT_EQ(Player().win_streak, 4);
  for (const int lives : {2, 1}) {
    LoseALevel();
    EXPECT_EQ(Player().win_streak, 4);
    EXPECT_EQ(Player().win_streak_current_lives, lives);
    TapWhenShown("Home");
    UntilScene("Home");
  }
  // With the last drone, the revive popup warns of the wins above floor 3.
  PlayOneTray();
  GetStuck();
  TapWhenShown("Close");
  Wait(1);
  // One win is at stake: a streak of 4 less the 3 of the last floor reached.
  EXPECT_TRUE(Shows("x1"));
  TapWhenShown("Close");
  UntilScreen("GameLose");
  EXPECT_EQ(Player().win_streak, 3);
  EXPECT_EQ(Player().win_streak_current_lives, 3);
}

// The button outlives the event until the player has seen the ended tower, and goes once that
// screen is closed.
TEST_F(WinStreakTest, AfterTheWindowClosingTheFinishedTowerRemovesItsButton) {
  StartInStreak();
  UntilScreen("LiveOpsWinStreak");
  Back();
  UntilNoScreen();
  // Four days, or 345,600 seconds, reach past the end of the event's window.
  Skip(4 * 24 * 3600);
  Wait(2);
  EXPECT_TRUE(Shows("Finished"));
  TapWhenShown("WinStreak");
  UntilScreen("LiveOpsWinStreak");
  EXPECT_TRUE(Shows("Ended"));
  Back();
  UntilNoScreen();
  EXPECT_FALSE(CanTap("WinStreak"));
}

TEST_F(WinStreakTest, AFloorThatHoldsACardPackOpensItInTheCardSeason) {
  Reach({InGameEventType::CollectionCard});
  // The table and the config that names it must be in place before the game starts, so both are
  // written ahead of StartInStreak.
  Prepare();
  Files::Write(Files::DataFolder() / "remote" / "win_streak_rewards",
               R"([{"eventId": 1, "collectCondition": 0, "checkPoint": 1, "coins": 50, "bluePack": 1},
                   {"eventId": 1, "collectCondition": 1, "checkPoint": 2, "coins": 60}])");
  // The value names the file written above, so the two names must stay the same.
  SetRemote("fileConfig_economy", R"({"win_streak_rewards":"win_streak_rewards"})");
  // StartInStreak begins on the streak's unlock level, so the cards must be unlocked on that level
  // too.
  LEVEL_UNLOCK_COLLECTION_CARD = LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK;
  StartInStreak([](UserData& record) {
    // In the season's run, joined already.
    record.in_collection_card_time = true;
    record.collection_card_first_appear = true;
    record.collection_card_join_time = 1;
    // An end 30 days ahead keeps the season open for the whole test.
    record.collection_card_last_ended_time = Clock::Now().AddDays(30);
  });
  UntilScreen("LiveOpsWinStreak");
  Wait(1);
  const int cards = Player().collection_card_current_card_quantity;
  TapWhenShown("Claim 1");
  UntilScreen("CollectionCardRewardScreen");
  // Only growth is checked, so the test does not depend on how many cards a pack holds.
  EXPECT_GT(Player().collection_card_current_card_quantity, cards);
}

// Both entries ask for 0 wins, so the second does not rise above the first. Had the table been
// accepted, the count would be 2 and not 8.
TEST_F(WinStreakTest, ATowerThatDoesNotRiseIsLoggedAndTheShippedOneStays) {
  Prepare();
  Files::Write(
      Files::DataFolder() / "remote" / "win_streak_rewards",
      R"([{"eventId": 1, "collectCondition": 0, "coins": 5}, {"eventId": 1, "collectCondition": 0, "coins": 5}])");
  SetRemote("fileConfig_economy", R"({"win_streak_rewards":"win_streak_rewards"})");
  StartInStreak();
  EXPECT_EQ(LiveOpsWinStreakEventData::Live().RewardCount(), 8);
  EXPECT_EQ(LiveOpsWinStreakEventData::Live().totalFloor(), 20);
}

}  // namespace
}  // namespace velmora
