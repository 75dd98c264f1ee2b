#include "competitions/battle_royale/battle_royale_data.h"
#include "competitions/battle_royale/battle_royale_rules.h"
#include "competitions/battle_royale/live_ops_battle_royale_user.h"
#include "competitions/competition_test.h"
#include "config/registry/checked_table.h"
#include "config/registry/so_manager.h"
#include "core/string_extensions.h"
#include "engine/host/files.h"
#include "schedule/event_manager.h"
#include "soak/soak.h"

namespace velmora {
namespace {

constexpr int kLevel = 30;
// The shipped battle: seven levels, a pot of 10,000 coins.
constexpr int kStones = 7;
constexpr int kPot = 10000;

class BattleRoyaleTest : public CompetitionTest {
 protected:
  // A Thursday morning, in the battle's days from Thursday to Saturday.
  BattleRoyaleTest() { options.now = DateTime::ParseIso("2025-03-13T10:00:00"); }

  void StartAtHome() {
    CompetitionTest::StartAtHome(kLevel, [](UserData& record) {
      record.battle_first_showTutorial = true;
      record.race_ended_event_time = DateTime(2025, 1, 1);
    });
  }

  // From a new record: the join intro opens by itself, and the matchmaking leads to the stones.
  void OpenTheStones() {
    StartAtHome();
    UntilScreen("PopupIntro");
    Tap("Start");
    UntilScreen("LiveopsGoldRushFinding");
    WaitUntil("the count", [&] { return Shows("100/100"); }, 10);
    Tap("Continue");
    UntilScreen("LiveOpsGoldRush");
  }

  void JoinTheBattle() {
    OpenTheStones();
    Back();
    UntilScene("Home");
  }

  // Wins every level of a joined battle, and leaves the stones screen in its last step, before the battle has ended.
  void WinAndLeaveTheLastStep() {
    JoinTheBattle();
    for (int level = 0; level < kStones; ++level) {
      WinALevel();
      UntilScene("Home");
      UntilScreen("LiveOpsGoldRush");
      Back();
      UntilNoScreen();
    }
    ASSERT_TRUE(User::data->in_battle_royale);
    ASSERT_EQ(BattleLevelsWon(), kStones);
  }

  // Comes back at `now` to a battle won and left in its last step: home opens its win panel by itself, and the share
  // is saved with it.
  void ReturnToTheWin(DateTime now) {
    options.now = now;
    HoldOffers(kLevel);
    Start();
    UntilScene("Home");
    const int coins = User::data->money;
    UntilScreen("LiveOpsGoldRush");
    WaitUntil("the win panel", [&] { return CanTap("Continue"); }, 10);
    EXPECT_EQ(Saved()->money, coins + Share());
  }

  static int Share() { return kPot / User::data->winnerNumber; }
};

// The group on the first stone, which lies to the side, spreads wider than the stone and must still be seen whole.
TEST_F(BattleRoyaleTest, TheGroupOnTheFirstStoneStandsInsideTheBoard) {
  OpenTheStones();
  Wait(1);
  const auto board = Scenes::FindNode("Stones");
  const auto group = Scenes::FindNode("Group");
  ASSERT_TRUE(board && group);
  const Rect inside = board->WorldRect();
  int seen = 0;
  for (const auto& avatar : group->Children()) {
    if (!avatar->IsActive()) continue;
    ++seen;
    EXPECT_GE(avatar->WorldRect().min.x, inside.min.x) << avatar->Name();
    EXPECT_LE(avatar->WorldRect().max.x, inside.max.x) << avatar->Name();
  }
  EXPECT_EQ(seen, 6);
}

TEST_F(BattleRoyaleTest, AJoinedBattleDropsPlayersAtEachWinAndShowsTheStepOnce) {
  JoinTheBattle();
  EXPECT_TRUE(User::data->in_battle_royale);
  EXPECT_EQ(User::data->battleRoyale_remainOp, 100);
  EXPECT_GE(User::data->winnerNumber, 5);
  EXPECT_LE(User::data->winnerNumber, 12);
  EXPECT_EQ(User::data->battle_timeFinished.Date(), Clock::Today().AddDays(1)) << "A day to win the battle in.";

  WinALevel();
  UntilScene("Home");
  const int left = User::data->battleRoyale_remainOp;
  const int above = 100 - User::data->winnerNumber;
  EXPECT_GE(100 - left, int(0.2f * float(above)));
  EXPECT_LE(100 - left, int(0.6f * float(above)));
  UntilScreen("LiveOpsGoldRush");
  EXPECT_TRUE(Shows(fmt::format("{}/100", left)));
  EXPECT_EQ(User::data->battle_lastProgress, 1);
  EXPECT_THAT(Sent("LiveOps_Milestone_CLAIMED"), testing::SizeIs(1));
}

TEST_F(BattleRoyaleTest, TheIntroShowsThePotAndItsRulesOverIt) {
  StartAtHome();
  UntilScreen("PopupIntro");
  EXPECT_TRUE(Shows("x10,000"));
  EXPECT_TRUE(Shows("Win 7 levels in a row and race the others for the gold!")) << "not a level to reach";
  Tap("Info");
  UntilScreen("Information");
  EXPECT_EQ(Screens(), (std::vector<std::string>{"PopupIntro", "Information"}));
  Back();
  UntilScreen("PopupIntro");
  WaitUntil("the intro", [&] { return CanTap("Start"); });
}

// Joining gives the battle a day of its own, so that the run the game knew at the close ends at another time than
// the one that runs at the next start: that is still the same battle, not a finished one.
TEST_F(BattleRoyaleTest, ABattleJoinedBeforeTheGameClosedRunsOnAtTheNextStart) {
  InEarlierRun([&] { JoinTheBattle(); });
  options.now = options.now->AddHours(2);
  HoldOffers(kLevel);
  Start();
  UntilScene("Home");
  WaitUntil("the button", [&] { return CanTap("BattleRoyale"); });
  EXPECT_FALSE(EventManager::instance->GetPreEvent(InGameEventType::BattleRoyale)) << "the battle runs";
  EXPECT_FALSE(Shows("Finished"));
  WinALevel();
  UntilScene("Home");
  EXPECT_TRUE(User::data->in_battle_royale);
  EXPECT_EQ(BattleLevelsWon(), 1) << "the win counts in the battle";
}

TEST_F(BattleRoyaleTest, TheGoalPaysTheShareOnceAndAKillOnTheWayPaysItOnce) {
  InEarlierRun([&] {
    JoinTheBattle();
    for (int level = 0; level < kStones; ++level) {
      WinALevel();
      UntilScene("Home");
      UntilScreen("LiveOpsGoldRush");
      if (level + 1 < kStones) Back();
    }
    EXPECT_EQ(User::data->battleRoyale_remainOp, User::data->winnerNumber);
    // Killed as the last step plays, before the battle has ended.
    Kill();
  });
  options.now = options.now->AddMinutes(10);
  HoldOffers(kLevel);
  Start();
  UntilScene("Home");
  const int coins = User::data->money;
  const int share = kPot / User::data->winnerNumber;
  WaitUntil("the button", [&] { return CanTap("BattleRoyale"); });
  Tap("BattleRoyale");
  UntilScreen("LiveOpsGoldRush");
  WaitUntil("the win panel", [&] { return CanTap("Continue"); }, 10);
  EXPECT_EQ(User::data->money, coins + share);
  EXPECT_EQ(Saved()->money, coins + share);
  EXPECT_TRUE(User::data->battle_done);
  EXPECT_FALSE(User::data->in_battle_royale);
  EXPECT_EQ(EndBattle(), std::nullopt) << "A battle ends once.";
  EXPECT_EQ(User::data->money, coins + share);
}

// Home opens the stones again by itself for a battle that was won and never ended, and the share is paid once.
TEST_F(BattleRoyaleTest, AWonBattleLeftInItsLastStepOpensAgainAtHomeAndPaysOnce) {
  InEarlierRun([&] { WinAndLeaveTheLastStep(); });
  ReturnToTheWin(options.now->AddMinutes(10));
  EXPECT_TRUE(User::data->battle_done);
  EXPECT_FALSE(User::data->in_battle_royale);

  // Nothing is left to play today: the board's button closes it.
  Tap("Continue");
  WaitUntil("the board", [&] { return CanTap("Play"); });
  EXPECT_FALSE(Shows("Play"));
  EXPECT_TRUE(Shows("Close"));
  Tap("Play");
  UntilNoScreen();
  EXPECT_EQ(Scenes::Current(), "Home");
}

// A battle won and left in its last step is paid on a return a week later, and that is the battle of its own day:
// once its end has been shown, today's battle, of the new week, can be joined.
TEST_F(BattleRoyaleTest, AWinPaidOnAReturnAWeekLaterLeavesTodaysBattleOpen) {
  InEarlierRun([&] {
    WinAndLeaveTheLastStep();
    // Only the battle's week ends while away, not the league's.
    User::data->league_weekly_number = Clock::Now().AddDays(7).IsoWeek();
    User::Save();
  });
  ReturnToTheWin(options.now->AddDays(7));
  EXPECT_FALSE(Saved()->battle_done);

  Tap("Continue");
  WaitUntil("the board", [&] { return CanTap("Play"); });
  Tap("Play");
  UntilScreen("PopupIntro");
  EXPECT_TRUE(Shows("Ended")) << "Last week's battle ends first.";
  Tap("Start");
  UntilNoScreen();
  WinALevel();
  UntilScene("Home");
  WaitUntil("today's battle", [&] { return CanTap("BattleRoyale"); }, 5);
  Tap("BattleRoyale");
  UntilScreen("PopupIntro");
  EXPECT_FALSE(Shows("Ended"));
  Tap("Start");
  UntilScreen("LiveopsGoldRushFinding");
}

// Past its deadline, the battle is reset as home is left; a won one is paid first.
TEST_F(BattleRoyaleTest, TheDeadlinePaysAWonBattleBeforeItResetsIt) {
  WinAndLeaveTheLastStep();
  const int coins = User::data->money;
  const int share = Share();
  Skip(25 * 3600);
  Wait(2);
  Play(Layers({{Tray(Red, 0)}}));
  EXPECT_FALSE(User::data->in_battle_royale);
  EXPECT_EQ(User::data->money, coins + share);
  EXPECT_EQ(Saved()->money, coins + share);
  EXPECT_THAT(Sent("LiveOps_Finish"), testing::Contains(testing::HasSubstr("Gold Rush")));
}

// A battle won to its goal while its screen stayed shut, whose day then ran out: its button's "Finished" opens the
// stones on the win alone, and the board under the win panel never tells the winner that he fell in.
TEST_F(BattleRoyaleTest, AWinnerWhoseTimeRanOutIsShownHisWinOnly) {
  InEarlierRun([&] {
    JoinTheBattle();
    for (int level = 0; level < kStones; ++level) {
      WinALevel();
      UntilScene("Home");
    }
    ASSERT_TRUE(IsBattleComplete());
  });
  options.now = options.now->AddHours(24);
  HoldOffers(kLevel);
  Start();
  UntilScene("Home");
  const int coins = User::data->money;
  WaitUntil("the finished battle", [&] { return CanTap("BattleRoyale") && Shows("Finished"); }, 10);
  Tap("BattleRoyale");
  UntilScreen("LiveOpsGoldRush");
  const std::string fell = "You fell in! Win the next battle.";
  WaitUntil("the win panel", [&] { return CanTap("Continue"); }, 10);
  EXPECT_FALSE(Shows(fell));
  EXPECT_TRUE(Shows(Format("x{0}", StringExtensions::FormatCoin(Share()))));
  EXPECT_EQ(Saved()->money, coins + Share());
  Tap("Continue");
  Wait(2);
  EXPECT_EQ(TopScreen(), "LiveOpsGoldRush");
  EXPECT_FALSE(Shows(fell));
  EXPECT_TRUE(Shows("7/7"));
}

// A level given up after the battle's last one was won leaves the win as it is.
TEST_F(BattleRoyaleTest, QuittingALevelAfterTheGoalKeepsTheWin) {
  JoinTheBattle();
  for (int level = 0; level < kStones; ++level) {
    WinALevel();
    UntilScene("Home");
  }
  Play(Layers({{Tray(Red, 0), Tray(Blue, 1)}}));
  Send(0);
  WaitUntil("the settings button", [&] { return CanTap("Settings"); });
  Tap("Settings");
  UntilScreen("Settings");
  for (const char* button : {"Quit", "Leave"}) {
    WaitUntil(button, [&] { return CanTap(button); });
    Tap(button);
  }
  UntilScene("Home");
  EXPECT_FALSE(User::data->battle_failed);
  const int coins = User::data->money;
  const int share = Share();
  UntilScreen("LiveOpsGoldRush");
  WaitUntil("the win panel", [&] { return CanTap("Continue"); }, 10);
  EXPECT_EQ(Saved()->money, coins + share);
  EXPECT_TRUE(User::data->battle_done);
}

TEST_F(BattleRoyaleTest, GivingUpWarnsOfTheBattleAndALostLevelFailsIt) {
  JoinTheBattle();
  WinALevel();
  UntilScene("Home");
  Back();
  Play(Layers({{Tray(Red, 0)}}));
  Game().LoseWarning(FailureType::OutOfSpace, 0, false);
  UntilScreen("LoseWarning");
  WaitUntil("the battle's progress at stake", [&] { return Shows("1/7"); }, 3);
  Game().Lose(true);
  EXPECT_TRUE(User::data->battle_failed);
  EXPECT_TRUE(Saved()->battle_failed);
}

TEST_F(BattleRoyaleTest, ALossFailsTheBattleButNotOneAfterTheGoal) {
  StartAtHome();
  User::data->in_battle_royale = true;
  User::data->battleRoyale_level_start = kLevel - kStones;
  FinishBattleRoyale();
  EXPECT_FALSE(User::data->battle_failed) << "Every level had been won.";
  User::data->battleRoyale_level_start = kLevel - 1;
  FinishBattleRoyale();
  EXPECT_TRUE(User::data->battle_failed);
}

// A saved battle with fewer than no players left showed "-5/100" and then sized the board's crowd from it.
TEST_F(BattleRoyaleTest, PlayersLeftBelowNoneInTheSavedRecordAreSetRightAndTheStonesStillShow) {
  InEarlierRun([&] { JoinTheBattle(); });
  Prepare();
  Prefs::SetString("USER_DATA", WithNumberAt(Json::Parse(Prefs::GetString("USER_DATA")),
                                             std::vector<std::string>{"battleRoyale_remainOp"}, -5)
                                    .Dump());
  HoldOffers(kLevel);
  Start();
  UntilScene("Home");
  UntilScreen("Popup");
  EXPECT_TRUE(
      Shows("Some numbers in your saved game were out of range and have been set right. Everything else has "
            "been kept."));
  Tap("Ok");
  UntilNoScreen();
  WaitUntil("the button", [&] { return CanTap("BattleRoyale"); });
  Tap("BattleRoyale");
  UntilScreen("LiveOpsGoldRush");
  Wait(2);
  EXPECT_TRUE(Shows("0/100"));
  EXPECT_EQ(Saved()->battleRoyale_remainOp, 0);
  WinALevel();
  UntilScene("Home");
  EXPECT_EQ(BattleLevelsWon(), 1) << "the battle runs on";
}

// A battle of one level, with `winners` winners: its texts speak of one level, and the win panel counts every winner
// it names, each by an avatar until its places run out, and then the rest on the last place.
struct WonPot {
  int winners;
  int avatars;
  std::string more;
};

class BattleRoyalePotTest : public BattleRoyaleTest, public testing::WithParamInterface<WonPot> {};

TEST_P(BattleRoyalePotTest, SpeaksOfItsOneLevelAndCountsEveryWinnerOnItsPanel) {
  const WonPot pot = GetParam();
  Prepare();
  Files::Write(Files::DataFolder() / "remote" / "battle_royale_data",
               fmt::format(R"([{{"battleRoyale_id": 1, "timeWaiting": 600, "levelRequired": 1, "minWinners": {0},
                               "maxWinners": {0}, "coins": 10000}}])",
                           pot.winners));
  SetRemote("fileConfig_economy", R"({"battle_royale_data":"battle_royale_data"})");
  StartAtHome();
  UntilScreen("PopupIntro");
  EXPECT_TRUE(Shows("Win 1 level and race the others for the gold!"));
  Tap("Start");
  UntilScreen("LiveopsGoldRushFinding");
  WaitUntil("the count", [&] { return Shows("100/100"); }, 10);
  Tap("Continue");
  UntilScreen("LiveOpsGoldRush");
  EXPECT_TRUE(Shows("Beat 1 level to win!"));
  Tap("Info");
  UntilScreen("Information");
  EXPECT_TRUE(Shows("There is 1 level to win: lose it and you are out."));
  Back();
  UntilScreen("LiveOpsGoldRush");
  Back();
  UntilScene("Home");
  WinALevel();
  UntilScene("Home");
  UntilScreen("LiveOpsGoldRush");
  WaitUntil("the win panel", [&] { return CanTap("Continue"); }, 10);
  EXPECT_TRUE(Shows(fmt::format("You share the prize with {} other winners!", pot.winners - 1)));
  const Node& panel = *Scenes::FindNode("Won");
  int avatars = 0;
  for (const auto& avatar : panel.FindAllInChildren<LiveOpsBattleRoyaleUser>()) avatars += avatar->node.IsActive();
  EXPECT_EQ(avatars, pot.avatars);
  EXPECT_EQ(pot.more.empty(), !panel.FindDescendant("MoreWinners")->IsActive());
  if (!pot.more.empty()) EXPECT_TRUE(Shows(pot.more));
}

INSTANTIATE_TEST_SUITE_P(Pots, BattleRoyalePotTest,
                         testing::Values(WonPot{10, 10, ""}, WonPot{12, 12, ""}, WonPot{30, 11, "+19"}),
                         [](const auto& pot) { return fmt::format("{}Winners", pot.param.winners); });

TEST_F(BattleRoyaleTest, ABattleTableOutsideItsLimitsIsRefused) {
  StartAtHome();
  LiveOpsBattleRoyaleData& battle = LiveOpsBattleRoyaleData::Get();
  const std::string tables[] = {
      R"([{"battleRoyale_id": 1, "timeWaiting": 60, "levelRequired": 0, "minWinners": 1, "maxWinners": 5, "coins": 9}])",
      R"([{"battleRoyale_id": 1, "timeWaiting": 60, "levelRequired": 3, "minWinners": 0, "maxWinners": 5, "coins": 9}])",
      R"([{"battleRoyale_id": 1, "timeWaiting": 60, "levelRequired": 3, "minWinners": 6, "maxWinners": 101, "coins": 9}])",
      R"([{"battleRoyale_id": 1, "timeWaiting": 60, "levelRequired": 3}])",
      R"([])",
  };
  for (const std::string& table : tables) EXPECT_FALSE(FeedChecked("battle_royale_data", battle, table)) << table;
  EXPECT_EQ(battle.levelRequired, kStones);
}

}  // namespace
}  // namespace velmora
