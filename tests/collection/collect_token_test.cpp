#include "collection/collect_token/collect_token_data.h"
#include "collection/collect_token/collect_token_rules.h"
#include "config/const.h"
#include "engine/host/files.h"
#include "home/home_controller.h"
#include "support/level_test.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr int kLevel = 6;

// A player who reaches the event on the Monday that a run begins.
class CollectTokenTest : public LevelTest {
 protected:
  CollectTokenTest() {
    options.now = DateTime::ParseIso("2025-03-10T10:00:00");
    Reach({InGameEventType::CollectXToken});
  }

  void StartAtHome(const Edit& edit = {}) {
    Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
    Start([&](UserData& record) {
      record.level = kLevel;
      record.SetLevelToShow(kLevel);
      record.tutorial_completed = true;
      record.wheel_unlocked = true;
      record.heart = 5;
      record.starterpack_remain_time = HomeController::STARTERPACK_COOLDOWN_TIME;
      if (edit) edit(record);
    });
    UntilScene("Home");
  }

  static int Tokens(const BoardView& board) { return int(std::ranges::count(board.queue, "Token")); }

  // Wins a small level, and waits until every token on its belt has landed. Answers how many rode it.
  int WinALevel() {
    Play(Layers({{Tray(Red, 0), Tray(Blue, 1)}}));
    const int tokens = Tokens(Board());
    Send(0);
    Send(1);
    UntilScreen("GameWin");
    Wait(3);
    return tokens;
  }

  void GoHome() {
    ScreenManager::Load("Home");
    UntilScene("Home");
  }

  void CloseTheRewards() {
    Wait(2);
    Tap("Continue");
    UntilNoScreen();
  }

  void OpenTheScreen() {
    WaitUntil("the button", [this] { return CanTap("CollectToken"); });
    Tap("CollectToken");
    UntilScreen("LiveOpsCollectToken");
  }

  static const LiveOpsTokenEventRewardData& CoffeeSmash() {
    return *LiveOpsTokenEventData::Get().Find(EventName::CoffeeSmash);
  }
};

TEST_F(CollectTokenTest, ARunStartsWithItsScreenAndTokensRideTheBeltOfEveryLevel) {
  StartAtHome();
  UntilScreen("LiveOpsCollectToken");
  EXPECT_TRUE(Shows("Collect 30 more beans to fill the grinder!"));
  EXPECT_THAT(Sent("LiveOps_Start"), ElementsAre(AllOf(HasSubstr(R"("eventId":1)"), HasSubstr(R"("CoffeeSmash")"))));
  EXPECT_TRUE(User::data->inCollectTokenEventTime);
  Back();
  UntilNoScreen();

  for (int level = 0; level < 3; ++level) {
    const int before = User::data->live_ops_token;
    const int tokens = WinALevel();
    EXPECT_TRUE(tokens == 4 || tokens == 5) << tokens << " tokens rode the belt";
    EXPECT_EQ(User::data->live_ops_token, before + tokens);
    EXPECT_EQ(Saved()->live_ops_token, before + tokens) << "each token is banked, also those that land after the win";
  }
  EXPECT_THAT(Sent("LiveOps_currencyTransaction"), SizeIs(testing::Ge(3)));
}

TEST_F(CollectTokenTest, ALostLevelBanksNothing) {
  StartAtHome([](UserData& record) { record.live_ops_collect_token_first_appear = false; });
  UntilScreen("LiveOpsCollectToken");
  Back();
  Play(Layers({{Tray(Red, 0), Tray(Blue, 1)}}));
  Send(0);
  Game().LoseWarning(FailureType::OutOfSpace, 0, /*forceGameOver=*/true);
  UntilScreen("GameLose");
  EXPECT_EQ(User::data->live_ops_token, 0);
}

TEST_F(CollectTokenTest, TheGrinderPaysOneMilestoneAVisit) {
  StartAtHome();
  UntilScreen("LiveOpsCollectToken");
  Back();
  while (User::data->live_ops_token < CoffeeSmash().liveOpsReward[1].collectCondition) WinALevel();
  const int coins = User::data->money;
  GoHome();
  const std::string gain = Format("+{0}", User::data->live_ops_token);
  WaitUntil("the gain", [&] { return Shows(gain); }, 3);
  OpenTheScreen();
  UntilScreen("RewardScreen");
  EXPECT_EQ(User::data->last_index_collect_live_ops_reward, 0) << "one milestone a visit";
  EXPECT_EQ(Saved()->last_index_collect_live_ops_reward, 0);
  EXPECT_EQ(Saved()->money, coins + 100) << "the claim and its coins are saved together";
  EXPECT_THAT(Sent("LiveOps_Milestone_CLAIMED"), ElementsAre(HasSubstr(R"("reachedMilestones":1)")));
  CloseTheRewards();

  OpenTheScreen();
  UntilScreen("RewardScreen");
  EXPECT_EQ(Saved()->last_index_collect_live_ops_reward, 1);
  EXPECT_EQ(Saved()->money, coins + 300);
}

TEST(CollectTokenRules, SegmentProgressRunsThroughTheMilestonesPassed) {
  std::vector<LiveOpsReward> milestones(3);
  for (int i = 0; i < 3; ++i) milestones[i].collectCondition = std::array{30, 80, 150}[i];
  struct Case {
    int shown, now;
    float start, target;
    int bars;
  };
  for (const Case& c : {Case{0, 15, 0, 0.5f, 0}, Case{20, 40, 20 / 30.f, 0.2f, 1}, Case{10, 150, 10 / 30.f, 1, 2},
                        Case{150, 170, 1, 1, 0}, Case{80, 80, 0, 0, 0}}) {
    const SegmentProgress progress = ComputeSegmentProgress(milestones, c.shown, c.now);
    EXPECT_FLOAT_EQ(progress.start, c.start) << c.shown << " to " << c.now;
    EXPECT_FLOAT_EQ(progress.target, c.target) << c.shown << " to " << c.now;
    EXPECT_EQ(progress.completeBars, c.bars) << c.shown << " to " << c.now;
  }
}

}  // namespace
}  // namespace velmora
