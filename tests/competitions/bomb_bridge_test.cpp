#include "competitions/bomb_bridge/bomb_bridge_data.h"
#include "competitions/bomb_bridge/bomb_bridge_rules.h"
#include "competitions/competition_test.h"
#include "config/registry/checked_table.h"
#include "config/registry/so_manager.h"

namespace velmora {
namespace {

constexpr int kLevel = 24;
// Too short for the rival's first three-minute step.
constexpr char kShortDuels[] =
    R"([{"bomb_id": 1, "timeWaiting": 60, "battleTime": 150, "coins": 150, "boosterUndo": 1}])";

class BombBridgeTest : public CompetitionTest {
 protected:
  // A Sunday morning, in the duels' days from Sunday to Tuesday.
  BombBridgeTest() { options.now = DateTime::ParseIso("2025-03-16T10:00:00"); }

  void StartAtHome() {
    CompetitionTest::StartAtHome(kLevel, [](UserData& record) {
      record.race_ended_event_time = record.baristaCup_ended_event_time = DateTime(2025, 1, 1);
    });
    ASSERT_TRUE(FeedChecked("bomb_bridge_data", LiveOpsBombBridgeData::Get(), kShortDuels));
  }

  // Joins from the intro, wins a level of four cups, and lets the duel's time run out: the next win's "Next" opens the
  // bridge.
  void PlayADuelToItsBridge() {
    UntilScreen("LiveOpsBombBridgeEventIntro");
    Tap("Join");
    UntilScene("LiveOpsBombBridge");
    WaitUntil("the rival", [] { return User::data->in_bomb_time; }, 5);
    EXPECT_THAT(Sent("LiveOps_Start"), testing::ElementsAre(testing::HasSubstr("Bomb Bridge")));
    Tap("Close");
    UntilScene("Home");
    WinALevel();
    EXPECT_EQ(User::data->bomb_score, 4) << "The level's four cups.";
    UntilScene("Home");
    Skip(200);
    WinALevel();
    EXPECT_EQ(User::data->bomb_score, 4) << "Nothing counts after the end.";
    UntilScene("LiveOpsBombBridge");
  }
};

TEST_F(BombBridgeTest, AWonDuelIsPlayedOutOnItsBridgeAndPaysOnce) {
  StartAtHome();
  PlayADuelToItsBridge();
  WaitUntil("the chest", [&] { return CanTap("Claim"); }, 10);
  EXPECT_FALSE(User::data->in_bomb_time);
  EXPECT_EQ(User::data->booster_undo, 1);
  EXPECT_EQ(Saved()->booster_undo, 1) << "The win is paid with the duel's end, in one save.";
  EXPECT_THAT(Sent("LiveOps_Milestone_CLAIMED"), testing::SizeIs(1));
  Tap("Claim");
  LeaveTheRewards();
  UntilScene("Home");
  EXPECT_EQ(User::data->booster_undo, 1);
}

// The duel's Play lies clear of the chest's tap area, on the first visit and on a return while the duel runs.
TEST_F(BombBridgeTest, TheDuelsPlayIsInReachAndLeadsToALevel) {
  StartAtHome();
  UntilScreen("LiveOpsBombBridgeEventIntro");
  Tap("Join");
  UntilScene("LiveOpsBombBridge");
  WaitUntil("the duel's play", [&] { return CanTap("Play"); }, 8);
  Tap("Close");
  UntilScene("Home");
  WaitUntil("the duel's button", [&] { return CanTap("BombBridge"); });
  Tap("BombBridge");
  UntilScene("LiveOpsBombBridge");
  WaitUntil("the duel's play", [&] { return CanTap("Play") && CanTap("Close"); }, 8);
  Tap("Play");
  UntilScene("Game");
}

TEST_F(BombBridgeTest, AKillDuringTheBurstKeepsTheWinAndPaysNothingMore) {
  InEarlierRun([&] {
    StartAtHome();
    PlayADuelToItsBridge();
    WaitUntil("the result", [] { return !User::data->in_bomb_time; }, 5);
    Kill();
  });
  options.now = options.now->AddMinutes(10);
  HoldOffers(kLevel);
  Start();
  UntilScene("Home");
  EXPECT_EQ(User::data->booster_undo, 1);
  EXPECT_FALSE(User::data->in_bomb_time);
  Wait(2);
  EXPECT_EQ(User::data->booster_undo, 1);
  EXPECT_THAT(Sent("LiveOps_Milestone_CLAIMED"), testing::IsEmpty());
}

// The ended bridge's popup has no close button, and the back key closes it as its own button does: home goes on to
// what runs now, the battle of a Thursday, instead of holding it back behind an end that was seen but never retired.
TEST_F(BombBridgeTest, TheBackKeyOnAnEndedBridgeRetiresItAndHomeShowsWhatRunsNow) {
  options.now = DateTime::ParseIso("2025-03-20T10:00:00");
  CompetitionTest::StartAtHome(kLevel, [](UserData& record) {
    record.race_ended_event_time = record.baristaCup_ended_event_time = DateTime(2025, 1, 1);
    record.battle_ended_event_time = DateTime(2025, 3, 15);
    record.bomb_started_event_time = DateTime(2025, 3, 16);
    record.bomb_ended_event_time = DateTime(2025, 3, 19);
    record.bomb_first_show = true;
    record.finished_event_list = {{.inGameEventType = InGameEventType::BombBridge}};
  });
  WaitUntil("the ended bridge", [&] { return CanTap("BombBridge"); });
  EXPECT_FALSE(CanTap("BattleRoyale")) << "What has ended comes first.";
  Tap("BombBridge");
  UntilScreen("LiveOpsBombBridgeEventIntro");
  Back();
  UntilNoScreen();
  WaitUntil("the battle that runs", [&] { return CanTap("BattleRoyale"); }, 5);
  EXPECT_FALSE(CanTap("BombBridge"));
  EXPECT_THAT(Saved()->finished_event_list, testing::IsEmpty()) << "The bridge is retired in the record too.";
}

TEST_F(BombBridgeTest, TheRivalGainsInStepsOfThreeMinutesUpToTheDuelsEnd) {
  StartAtHome();
  UserData& record = *User::data;
  record.in_bomb_time = true;
  record.bomb_op_data.emplace();
  record.bome_endTime = Clock::Now().AddHours(-1);
  record.last_bombTime = record.bome_endTime.AddMinutes(-8);
  UpdateBombOpScore();
  EXPECT_GE(record.bomb_op_data->score, 2 * 40);
  EXPECT_LE(record.bomb_op_data->score, 2 * 68);
  EXPECT_EQ(record.last_bombTime, record.bome_endTime.AddMinutes(-2)) << "The two minutes left count next time.";
}

TEST_F(BombBridgeTest, TheEndTestLetsTheLargerGainMoveFirst) {
  StartAtHome();
  UserData& record = *User::data;
  record.in_bomb_time = true;
  record.bome_endTime = Clock::Now().AddHours(1);
  record.bomb_op_data.emplace();
  const auto decided = [&](int offset, int player, int rival) {
    record.bomb_offset = offset;
    record.last_bomb_score = 0;
    record.bomb_score = player;
    record.bomb_op_data->lastScore = 0;
    record.bomb_op_data->score = rival;
    return CheckEndBomb();
  };
  EXPECT_TRUE(decided(950, 60, 40));
  EXPECT_FALSE(decided(950, 40, 60));
  EXPECT_TRUE(decided(-980, 30, 30)) << "The rival moves first on a tie.";
}

}  // namespace
}  // namespace velmora
