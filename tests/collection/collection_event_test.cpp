#include "collection/collect_token/collect_token_rules.h"
#include "collection/collection_event/collection_event_data.h"
#include "config/const.h"
#include "home/home_controller.h"
#include "support/level_test.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kLevel = 7;

// A player who reaches the event in March, when the clover theme counts green cups.
class CollectionEventTest : public LevelTest {
 protected:
  CollectionEventTest() {
    Reach({InGameEventType::CollectionEvent});
    Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
    LEVEL_UNLOCK_LIVE_OPS_COLLECT_TOKEN_EVENT = 1000;
    // No week of the league ends to greet a player who comes back.
    Const::LEVEL_UNLOCK_LEAGUE = 1000;
  }

  void StartAtHome(int level = kLevel) {
    Start([level](UserData& record) {
      record.level = level;
      record.SetLevelToShow(level);
      record.tutorial_completed = true;
      record.wheel_unlocked = true;
      record.heart = 5;
      record.starterpack_remain_time = HomeController::STARTERPACK_COOLDOWN_TIME;
    });
    UntilScene("Home");
  }

  // Wins a level of green and red trays of six cups each.
  void WinALevel(int greenTrays) {
    Trays trays;
    for (int i = 0; i < greenTrays; ++i) trays.push_back(Tray(Green, i, 6));
    trays.push_back(Tray(Red, greenTrays, 6));
    Play(Layers({trays}));
    for (int i = 0; i <= greenTrays; ++i) Send(i);
    UntilScreen("GameWin");
  }

  static int Progress() { return User::data->live_ops_collection_event_progress; }

  // From the run's intro, through levels of ten green trays, past the third milestone, and back home.
  void ReachTheThirdMilestone() {
    UntilScreen("LiveOpsCollectionEventIntro");
    Back();
    UntilNoScreen();
    while (Progress() < 300) WinALevel(10);
    ScreenManager::Load("Home");
    UntilScene("Home");
    WaitUntil("the button", [this] { return CanTap("CollectionEvent"); });
  }
};

// December's collect-token run is the "Christmas Café"; this event's run of the same weeks has a name of its own.
TEST_F(CollectionEventTest, DecembersRunIsNamedApartFromTheCollectTokensChristmasRun) {
  options.now = DateTime::ParseIso("2025-12-17T10:00:00");
  StartAtHome();
  UntilScreen("LiveOpsCollectionEventIntro");
  EXPECT_TRUE(Shows("Evergreen Trays"));
  EXPECT_FALSE(Shows("Christmas Café"));
}

TEST_F(CollectionEventTest, ARunOpensWithItsIntroAndCountsItsColour) {
  StartAtHome();
  UntilScreen("LiveOpsCollectionEventIntro");
  EXPECT_TRUE(Shows("Lucky Clover Café"));
  EXPECT_THAT(Sent("LiveOps_Start"), ElementsAre(AllOf(HasSubstr(R"("PatrickDay")"), HasSubstr(R"("Cup")"))));
  EXPECT_TRUE(User::data->inCollectionEventTime);
  Tap("Play");
  UntilScreen("LiveOpsCollectionEvent");
  EXPECT_TRUE(Shows("0 / 800"));
  Back();

  WinALevel(1);
  EXPECT_EQ(Progress(), 6) << "the green cups count, the red ones do not";
}

// One opening of the screen claims every milestone that the count has reached, each on its own reward screen.
TEST_F(CollectionEventTest, OneOpeningPaysEveryMilestoneReached) {
  options.now = DateTime::ParseIso("2025-03-28T10:00:00");
  StartAtHome(20);
  ReachTheThirdMilestone();
  const int coins = Saved()->money;
  Tap("CollectionEvent");
  UntilScreen("RewardScreen");
  EXPECT_EQ(Saved()->last_index_collect_live_ops_collection_reward, 0) << "the first milestone first";
  TakeRewards();
  EXPECT_EQ(Saved()->last_index_collect_live_ops_collection_reward, 2) << "and the two after it from the same opening";
  EXPECT_EQ(Saved()->money, coins + 100 + 150 + 250);
  EXPECT_THAT(Sent("LiveOps_Milestone"),
              ElementsAre(HasSubstr(R"("reachedMilestones":1)"), HasSubstr(R"("reachedMilestones":2)"),
                          HasSubstr(R"("reachedMilestones":3)")));
  EXPECT_EQ(TopScreen(), "LiveOpsCollectionEvent");
}

// A run that ended while the player was away pays what its count reached on the popup that tells of its end.
TEST_F(CollectionEventTest, ARunThatEndedWhileAwayPaysItsReachedMilestonesAtItsEnd) {
  options.now = DateTime::ParseIso("2025-03-28T10:00:00");
  InEarlierRun([this] {
    StartAtHome(20);
    ReachTheThirdMilestone();
  });
  options.now = DateTime::ParseIso("2025-04-02T10:00:00");
  Start();
  UntilScene("Home");
  WaitUntil("the ended run", [this] { return CanTap("CollectionEvent"); });
  const int coins = Saved()->money;
  Tap("CollectionEvent");
  UntilScreen("RewardScreen");
  EXPECT_TRUE(Shows("This event has ended"));
  EXPECT_EQ(Saved()->money, coins + 100 + 150 + 250);
  EXPECT_EQ(Saved()->last_index_collect_live_ops_collection_reward, 2);
  TakeRewards();
  EXPECT_EQ(Saved()->money, coins + 100 + 150 + 250) << "paid once";
  UntilScreen("LiveOpsCollectionEventIntro");
  Back();
  Wait(2);
  EXPECT_THAT(Saved()->finished_event_list, testing::IsEmpty());
  EXPECT_EQ(Saved()->last_index_collect_live_ops_collection_reward, -1) << "April's run, begun since, opens";
}

TEST_F(CollectionEventTest, AValentineRunCountsWholePinkTrays) {
  options.now = DateTime::ParseIso("2025-02-12T10:00:00");
  StartAtHome();
  UntilScreen("LiveOpsCollectionEventIntro");
  Back();
  UntilNoScreen();
  Play(Layers({{Tray(Pink, 0), Tray(Pink, 1), Tray(Blue, 2)}}));
  for (int i = 0; i < 3; ++i) Send(i);
  UntilScreen("GameWin");
  EXPECT_EQ(Progress(), 2);
}

}  // namespace
}  // namespace velmora
