#include "collection/cards/collection_card_rules.h"
#include "config/registry/checked_table.h"
#include "config/registry/so_manager.h"
#include "core/localizes.h"
#include "daily/missions/coffee_mission_controller.h"
#include "daily/missions/coffee_mission_data.h"
#include "daily/missions/coffee_mission_manager.h"
#include "daily/missions/coffee_mission_notify.h"
#include "daily/missions/coffee_mission_rules.h"
#include "daily/play_through.h"
#include "engine/host/files.h"
#include "ui/kit/widgets.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class CoffeeMissionTest : public PlayThroughTest {
 protected:
  CoffeeMissionTest() {
    Reach({InGameEventType::CoffeeMission});
    // With these numbers the first window draws winning levels, cups, tokens and boosters, the tasks that play moves.
    options.seed = 134;
  }

  // A player who has just reached the missions, on the window's second day. The reward chain's window is open then
  // too, and would greet first.
  void StartInWindow(const Edit& edit = {}) {
    Reach({InGameEventType::CoffeeMission});
    Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
    Set("advertOutcome", R"("reward")");
    StartAtHome(LEVEL_UNLOCK_COFFEE_MISSION, [&](UserData& record) {
      record.heart = 5;
      record.offline_time = Clock::Now();
      record.rateus_remain_time = 9999;
      if (edit) edit(record);
    });
  }
  // Past the help, which opens by itself the first time.
  void UntilMissions() {
    UntilScreen("Information");
    Wait(1);
    Tap("Continue");
    UntilScreen("CoffeeMission");
    Wait(0.5f);
  }
  void OnHome() override { m_Toasts += int(Panel().node.FindAllInChildren<CoffeeMissionNotify>().size()); }

  int m_Toasts = 0;

  static int Progress(std::string_view action) {
    for (const auto& [key, progress] : User::data->coffee_mission_progress) {
      if (CoffeeMissionManager::instance->Find(key)->action == action) return progress.progress;
    }
    return -1;
  }
  static std::vector<std::string> Drawn() {
    std::vector<std::string> keys;
    for (const auto& [key, progress] : User::data->coffee_mission_progress) keys.push_back(key);
    return keys;
  }
};

TEST_F(CoffeeMissionTest, AFirstWindowOpensTheScreenWithItsHelp) {
  StartInWindow();
  UntilScreen("Information");
  EXPECT_THAT(Screens(), ElementsAre("CoffeeMission", "Information"));
  EXPECT_TRUE(User::data->in_coffee_mission_time);
  EXPECT_THAT(Drawn(), ElementsAre("MISSION_WIN_LEVELS", "MISSION_COLLECT_CUPS", "MISSION_COLLECT_TOKENS",
                                   "MISSION_USE_BOOSTERS"));
  EXPECT_THAT(Sent("LiveOps_Start"), ElementsAre(testing::HasSubstr(R"("eventName":"CoffeeMission")")));

  // Each stage shows its own task of the same counters.
  Wait(1);
  Tap("Continue");
  UntilScreen("CoffeeMission");
  Wait(0.5f);
  EXPECT_TRUE(Shows("Win 5 levels"));
  Tap("Stage 2");
  Wait(1);
  EXPECT_TRUE(Shows("Win 15 levels"));
  EXPECT_TRUE(Shows("0/15"));
}

// The booster's mission calls it by the name that its button, its popups and the weekly quests give it, in the row and
// in the bubble of its locked task.
TEST_F(CoffeeMissionTest, TheSortBoostersMissionCallsItSort) {
  // These numbers draw the Sort booster's mission, the last of the four.
  options.seed = 1;
  StartInWindow();
  UntilMissions();
  ASSERT_THAT(Drawn(), testing::Contains("MISSION_USE_SORT"));
  EXPECT_TRUE(Shows("Use Sort 1 time"));
  Tap("Mission 4");
  Wait(0.5f);
  EXPECT_TRUE(Shows("Only the Sort booster counts. Use it 1 time."));

  Localizes::SetLanguage(SupportedLanguage::Arabic);
  Back();
  TapWhenShown("CoffeeMission");
  UntilScreen("CoffeeMission");
  Wait(0.5f);
  EXPECT_TRUE(Shows("استخدم الترتيب \u200e1 مرة"));
}

// A mission's amount is written as the game writes every amount, its thousands grouped: in its row, on its bar and in
// the bubble of its locked task.
TEST_F(CoffeeMissionTest, AMissionsAmountHasItsThousandsGrouped) {
  // These numbers draw the coins' mission, the third of the four.
  options.seed = 1;
  StartInWindow();
  UntilMissions();
  ASSERT_THAT(Drawn(), testing::Contains("MISSION_COLLECT_COINS"));
  Tap("Stage 2");
  Wait(1);
  EXPECT_TRUE(Shows("Earn 1,200 coins in levels"));
  EXPECT_TRUE(Shows("0/1,200"));
  Tap("Mission 3");
  Wait(0.5f);
  EXPECT_TRUE(Shows("Coins from trays and wins count, not purchases. Earn 1,200."));
  Tap("Stage 3");
  Wait(1);
  EXPECT_TRUE(Shows("Earn 2,000 coins in levels"));
}

TEST_F(CoffeeMissionTest, WonLevelsMoveTheRowsAndHomeTellsOfEachReachedTask) {
  StartInWindow();
  UntilMissions();
  Back();
  WinLevels(5);
  EXPECT_EQ(Progress("COMPLETE_LEVEL"), 5);
  // Each win pays 40 to 60 build tokens.
  EXPECT_GE(Progress("COLLECT_TOKEN_BUILD"), 5 * 40);
  EXPECT_GT(Progress("COLLECT_CUP"), 100);
  // The last win's way on may lead home by itself.
  if (Scenes::Current() != "Home") ComeHome();
  WaitUntil("home's toasts", [&] {
    OnHome();
    return m_Toasts > 0;
  });
  EXPECT_TRUE(Shows("Win 5 levels")) << "home tells of the first stage's task of winning levels";
}

TEST_F(CoffeeMissionTest, TheLastStampOfAStageOpensItsChestWhichPaysOnce) {
  StartInWindow([](UserData& record) {
    record.UnlockBooster(BoosterType::AddSlots);
    record.booster_add_slot = 2;
  });
  UntilMissions();
  Back();
  // Enough for every task of the first stage.
  WinLevels(8, 2);
  for (const auto& [key, progress] : User::data->coffee_mission_progress) {
    EXPECT_EQ(QuestState(key, 0), RewardState::Openable) << key << " at " << progress.progress;
  }
  ComeHome();
  Settle();
  Tap("CoffeeMission");
  UntilScreen("CoffeeMission");
  Wait(0.5f);
  const int coins = User::data->money;
  const int undos = User::data->GetUsageCountBooster(BoosterType::Undo);
  Events();
  for (const char* claim : {"Claim 1", "Claim 2", "Claim 3"}) {
    Tap(claim);
    Wait(1.5f);
  }
  EXPECT_EQ(StageRewardState(0), RewardState::Unopenable) << "the chest waits for every stamp";
  EXPECT_EQ(User::data->money, coins);
  Tap("Claim 4");
  Wait(2);
  EXPECT_EQ(User::data->money, coins + 100);
  EXPECT_EQ(User::data->GetUsageCountBooster(BoosterType::Undo), undos + 1);
  EXPECT_TRUE(Saved()->coffee_mission_rewards.at("0")) << "the chest is saved with what it paid";
  EXPECT_EQ(Saved()->money, coins + 100);
  EXPECT_THAT(Sent("LiveOps_Milestone_CLAIMED"), ElementsAre(testing::HasSubstr("CoffeeMission Reward 1")));
  Wait(4);

  // A later visit neither pays again nor takes the stamps back.
  Back();
  TapWhenShown("CoffeeMission");
  UntilScreen("CoffeeMission");
  Wait(3);
  EXPECT_EQ(User::data->money, coins + 100);
  EXPECT_EQ(GetClaimedCoffeeMissionTask(), 4);
}

TEST_F(CoffeeMissionTest, AStageChestThatHoldsAPackOpensItInTheCardSeason) {
  Reach({InGameEventType::CollectionCard});
  Prepare();
  Files::Write(Files::DataFolder() / "remote" / "coffee_mission_rewards",
               R"([{"eventId": 2, "checkPoint": 1, "bluePack": 1}])");
  SetRemote("fileConfig_economy", R"({"coffee_mission_rewards":"coffee_mission_rewards"})");
  LEVEL_UNLOCK_COLLECTION_CARD = LEVEL_UNLOCK_COFFEE_MISSION;
  StartInWindow([](UserData& record) {
    record.UnlockBooster(BoosterType::AddSlots);
    record.booster_add_slot = 2;
    record.in_collection_card_time = true;
    record.collection_card_first_appear = true;
    record.collection_card_join_time = 1;
    // Joined already: the season's run ends after the test.
    record.collection_card_last_ended_time = Clock::Now() + TimeSpan::FromDays(30);
  });
  UntilMissions();
  Back();
  WinLevels(8, 2);
  ComeHome();
  Settle();
  Tap("CoffeeMission");
  UntilScreen("CoffeeMission");
  Wait(0.5f);
  for (const char* claim : {"Claim 1", "Claim 2", "Claim 3"}) {
    Tap(claim);
    Wait(1.5f);
  }
  const int cards = User::data->collection_card_current_card_quantity;
  Tap("Claim 4");
  UntilScreen("CollectionCardRewardScreen");
  EXPECT_GT(User::data->collection_card_current_card_quantity, cards);
}

// The window that runs on the test's Wednesday: from Tuesday to Friday.
constexpr char kWindowStart[] = "2025-03-11T00:00:00";
constexpr char kWindowEnd[] = "2025-03-14T00:00:00";

TEST_F(CoffeeMissionTest, AStoredMissionThatTheListNoLongerHasIsDroppedAndAShortListReachesNoMore) {
  StartInWindow([](UserData& record) {
    record.last_coffee_mission_started_event_time = *DateTime::ParseIso(kWindowStart);
    record.last_coffee_mission_ended_event_time = *DateTime::ParseIso(kWindowEnd);
    record.coffee_mission_first_appear = record.in_coffee_mission_time = true;
    record.coffee_mission_progress["MISSION_GONE"] = MissionProgress(3);
    // Saved by an older version with one task.
    record.coffee_mission_progress["MISSION_WIN_LEVELS"] = MissionProgress(1);
    for (const char* chest : {"0", "1", "2", "3"}) record.coffee_mission_rewards[chest] = false;
  });
  Settle();
  EXPECT_FALSE(User::data->coffee_mission_progress.contains("MISSION_GONE"));
  EXPECT_TRUE(CoffeeMissionManager::instance->CurrentQuestsValidation());
  CoffeeMissionManager::IncreaseProgress(MissionAction::COMPLETE_LEVEL, std::nullopt, 20);
  EXPECT_EQ(GetReachedCoffeeMissionTask(), 1) << "only the task that the saved list has";
  EXPECT_EQ(QuestState("MISSION_WIN_LEVELS", 1), RewardState::Unopenable);
  Tap("CoffeeMission");
  UntilScreen("CoffeeMission");
  Wait(0.5f);
  EXPECT_TRUE(CanTap("Claim 1"));
  EXPECT_FALSE(CanTap("Mission 2")) << "one row for the one mission left";
}

// Ten wins a day, a booster in three of them, over the shipped window's three days from its first morning.
TEST_F(CoffeeMissionTest, ADaysPlayOpensAStageChestAndTheLastDayTheGrandChestWhichEndsTheWindowOnce) {
  options.now = DateTime::ParseIso("2025-03-11T09:00:00");
  StartInWindow([](UserData& record) {
    record.UnlockBooster(BoosterType::AddSlots);
    record.booster_add_slot = 9;
  });
  UntilMissions();
  Back();
  struct Day {
    int coins;
    int undos;
  };
  // What each stage's chest pays.
  const Day days[] = {{100, 1}, {200, 0}, {300, 1}};
  for (int day = 0; day < 3; ++day) {
    WinLevels(10, 3);
    ComeHome();
    Settle();
    Tap("CoffeeMission");
    UntilScreen("CoffeeMission");
    Wait(0.5f);
    EXPECT_EQ(Scenes::Find<CoffeeMissionController>()->CurrentStage(), day) << "the button opens the day's stage";
    const int coins = User::data->money;
    const int undos = User::data->GetUsageCountBooster(BoosterType::Undo);
    for (const char* claim : {"Claim 1", "Claim 2", "Claim 3", "Claim 4"}) {
      Tap(claim);
      Wait(1.5f);
    }
    Wait(4);
    EXPECT_EQ(StageRewardState(day), RewardState::Opened) << "day " << day + 1;
    EXPECT_EQ(User::data->money, coins + days[day].coins) << "day " << day + 1;
    EXPECT_EQ(User::data->GetUsageCountBooster(BoosterType::Undo), undos + days[day].undos) << "day " << day + 1;
    if (day < 2) {
      Back();
      Skip(24 * 3600);
      ComeHome();
    }
  }
  // The last stage's chest leaves the grand chest to claim.
  WaitUntil("the grand chest's claim", [&] { return CanTap("Claim Grand"); });

  // A player who leaves it for later finds it behind the button, on the last stage.
  ComeHome();
  Settle();
  EXPECT_TRUE(Column("CoffeeMission").FindDescendant("Notify")->IsActiveSelf()) << "only the grand chest is left";
  Tap("CoffeeMission");
  UntilScreen("CoffeeMission");
  Wait(1);
  EXPECT_EQ(Scenes::Find<CoffeeMissionController>()->CurrentStage(), 2) << "the last stage, not one past it";
  ASSERT_TRUE(CanTap("Claim Grand"));
  const int coins = User::data->money;
  Events();
  Tap("Claim Grand");
  UntilScreen("RewardScreen");
  EXPECT_EQ(User::data->money, coins + 1000);
  EXPECT_TRUE(Saved()->coffee_mission_rewards.at("3"));
  EXPECT_THAT(Sent("LiveOps_Finish"), ElementsAre(testing::HasSubstr(R"("passedMilestones":4)")));

  // Back at home, where the button says so at once, and keeps saying it.
  for (int step = 0; step < 8 && !TopScreen().empty(); ++step) {
    CanTap("Continue") ? Tap("Continue") : Back();
    Wait(1.5f);
  }
  ASSERT_EQ(TopScreen(), "");
  Wait(3);
  EXPECT_EQ(Column("CoffeeMission").FindInChildren<kit::PushButton>()->Caption().Text(),
            Localizes::Get(LocalizedKey::FINISH_TEXT));

  // The window's end reports nothing more.
  Skip((*DateTime::ParseIso(kWindowEnd) - Clock::Now()).TotalSeconds() + 60);
  ComeHome();
  Settle();
  EXPECT_FALSE(User::data->in_coffee_mission_time);
  EXPECT_THAT(Sent("LiveOps_Finish"), testing::IsEmpty());
}

TEST_F(CoffeeMissionTest, ARemoteTableWithMoreRowsThanChestsIsRefusedWhole) {
  StartInWindow();
  CoffeeMissionData& chests = CoffeeMissionData::Get();
  const auto shipped = chests.rewardData;
  EXPECT_FALSE(FeedChecked("coffee_mission_rewards", chests, R"([
    {"eventId": 2, "checkPoint": 1, "coins": 5}, {"eventId": 2, "checkPoint": 2, "coins": 6},
    {"eventId": 2, "checkPoint": 3, "coins": 7}, {"eventId": 2, "checkPoint": 4, "coins": 8},
    {"eventId": 2, "checkPoint": 5, "coins": 9}])"));
  EXPECT_EQ(chests.rewardData.size(), shipped.size());
  EXPECT_EQ(chests.rewardData.front().inGameItemList, shipped.front().inGameItemList) << "nothing half applied";
  EXPECT_TRUE(FeedChecked("coffee_mission_rewards", chests, R"([{"eventId": 2, "checkPoint": 1, "coins": 5}])"));
  EXPECT_EQ(chests.rewardData.front().name, "CoffeeMission Reward 1");
  EXPECT_EQ(chests.rewardData.front().inGameItemList, (std::vector<InGameItem>{{InGameItemType::coins, 5}}));
  EXPECT_EQ(chests.rewardData[1].inGameItemList, shipped[1].inGameItemList) << "rows that the table lacks stay";
}

// A new record at level 14 in a window from Tuesday to Friday, where the league's task, which only moves when a
// league's week ends, would never move. These numbers draw a play-on and a spin of the wheel: five wins a day, a spin
// and a level played on once its bar has filled open the first chest.
TEST_F(CoffeeMissionTest, FiveWinsADayOpenTheFirstChestOfAWindowWhoseTasksAllMoveWithinIt) {
  options.now = DateTime::ParseIso("2025-03-11T10:00:00");
  options.seed = 4;
  StartInWindow();
  UntilMissions();
  Back();
  for (const auto& [key, progress] : User::data->coffee_mission_progress) {
    EXPECT_NE(CoffeeMissionManager::instance->Find(key)->action, MissionAction::PROMOTED_LEAGUE) << key;
  }
  Settle();
  TapWhenShown("Spin");
  UntilScreen("LuckyWheel");
  TapWhenShown("FreeSpin");
  Wait(8);
  ComeHome();
  Settle();
  Tap("PlayButton");
  UntilScene("Game");
  UntilReady();
  ASSERT_TRUE(RunOutOfSpace(*this));
  Tap("Video");
  Wait(2);
  PlayLevel(*this);
  ComeHome();
  // Each day's levels, and a few minutes at home between them.
  for (int day = 0; day < 3; ++day) {
    WinLevels(5);
    ComeHome();
    Settle();
    Wait(3 * 60);
    if (day < 2) Skip(24 * 3600);
  }
  Tap("CoffeeMission");
  UntilScreen("CoffeeMission");
  Wait(0.5f);
  for (const char* claim : {"Claim 1", "Claim 2", "Claim 3", "Claim 4"}) {
    TapWhenShown(claim);
    Wait(1.5f);
  }
  Wait(4);
  EXPECT_EQ(StageRewardState(0), RewardState::Opened);
}

}  // namespace
}  // namespace velmora
