#include "daily/missions/coffee_mission_manager.h"
#include "daily/missions/coffee_mission_notify.h"
#include "daily/missions/coffee_mission_rules.h"
#include "drive/bot.h"
#include "home/home_test.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class CoffeeMissionTest : public HomeTest {
 protected:
  CoffeeMissionTest() { Reach({InGameEventType::CoffeeMission}); }

  // A player who has just reached the missions, on the window's second day. The reward chain's window is open then
  // too, and would greet first.
  void StartInWindow(const Edit& edit = {}) {
    Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
    Set("advertOutcome", R"("reward")");
    StartAtHome(Const::LEVEL_UNLOCK_COFFEE_MISSION, [&](UserData& record) {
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
  void TapWhenShown(std::string_view name) {
    WaitUntil(name, [&] { return CanTap(name); });
    Tap(name);
  }
  // From home, or from the last win, through as many levels as the bot wins.
  // Uses `boosters` slots on the way, one at the start of each level.
  void WinLevels(int count, int boosters = 0) {
    for (int won = 0; won < count; ++won) {
      WaitUntil("a level or home", [] { return Scenes::Current() == "Home" || Scenes::Current() == "Game"; });
      if (Scenes::Current() == "Home") {
        Settle();
        m_Toasts += int(Panel().node.FindAllInChildren<CoffeeMissionNotify>().size());
        Tap("PlayButton");
      }
      UntilScene("Game");
      UntilReady();
      if (boosters-- > 0) {
        ClosePopups(*this);
        TapWhenShown("AddSlots");
        Wait(1);
      }
      ASSERT_TRUE(PlayLevel(*this).won);
      UntilScreen("GameWin");
      // With the league's panel the win screen goes on with "Next".
      WaitUntil("the win screen's way on", [&] {
        // Offers may come up over it.
        if (TopScreen() != "GameWin" && !Screens().empty()) Back();
        return CanTap("Next") || CanTap("Continue");
      });
      Tap(CanTap("Next") ? "Next" : "Continue");
      Wait(1);
    }
  }
  void ComeHome() {
    ScreenManager::Load("Home");
    UntilScene("Home");
  }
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
  EXPECT_GE(m_Toasts, 1) << "home has told of the first stage's task of winning levels";
}

TEST_F(CoffeeMissionTest, TheLastStampOfAStageOpensItsChestWhichPaysOnce) {
  StartInWindow([](UserData& record) {
    record.UnlockBooster(BoosterType::AddSlots);
    record.booster_add_slot = 2;
  });
  UntilMissions();
  Back();
  // Enough for every task of the first stage.
  WinLevels(7, 2);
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
  Shot("/tmp/t15/claimed.png");

  // A later visit neither pays again nor takes the stamps back.
  Back();
  TapWhenShown("CoffeeMission");
  UntilScreen("CoffeeMission");
  Wait(3);
  EXPECT_EQ(User::data->money, coins + 100);
  EXPECT_EQ(GetClaimedCoffeeMissionTask(), 4);
}

}  // namespace
}  // namespace velmora
