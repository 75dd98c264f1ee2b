#include "collection/collect_token/collect_token_data.h"
#include "collection/collect_token/collect_token_rules.h"
#include "collection/collect_token/live_ops_collect_token_offer.h"
#include "collection/collection_event/collection_event_rules.h"
#include "config/const.h"
#include "engine/host/files.h"
#include "home/home_controller.h"
#include "schedule/event_manager.h"
#include "support/level_test.h"
#include "ui/rewards/pack_in_game_item.h"
#include "ui/rewards/reward_popup_controller.h"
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
    LEVEL_UNLOCK_LIVE_OPS_COLLECTION_EVENT = 1000;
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

  // A player in this week's run since Monday, with 20 tokens, on its last day.
  void StartOnTheRunsLastDay() {
    options.now = DateTime::ParseIso("2025-03-13T10:00:00");
    StartAtHome([](UserData& record) {
      record.level = 9;
      record.SetLevelToShow(9);
      record.last_joined_collect_token_startedtime = DateTime(2025, 3, 10);
      record.last_joined_collect_token_endedtime = DateTime(2025, 3, 14);
      record.live_ops_token_join_time = DateTime(2025, 3, 10, 9, 0, 0);
      record.last_joined_collect_token_event_name = "CoffeeSmash";
      record.last_joined_collect_token_event_total_milestones = 3;
      record.live_ops_collect_token_first_appear = true;
      record.inCollectTokenEventTime = true;
      record.live_ops_token = record.live_ops_token_last_open_home = 20;
    });
  }

  // Past the unlock level, so that the run keeps the week's window.
  static Edit PastTheUnlock() {
    return [](UserData& record) {
      record.level = kLevel + 2;
      record.SetLevelToShow(kLevel + 2);
    };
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

  // Comes back on `day`, after the run has ended, with only the event's own popups held back.
  void ComeBackOn(std::string_view day) {
    options.now = DateTime::ParseIso(day);
    Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
    LEVEL_UNLOCK_LIVE_OPS_COLLECTION_EVENT = 1000;
    Start();
    UntilScene("Home");
    WaitUntil("the ended run", [this] { return CanTap("CollectToken") && Shows("Finished"); });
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

TEST_F(CollectTokenTest, TokensAtTheirLargestStayThere) {
  StartAtHome();
  UntilScreen("LiveOpsCollectToken");
  Back();
  UntilNoScreen();
  User::data->live_ops_token = std::numeric_limits<int>::max() - 1;
  EXPECT_GT(WinALevel(), 1);
  EXPECT_EQ(Saved()->live_ops_token, std::numeric_limits<int>::max());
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

// Tokens past two milestones: a visit claims the first, its reward screen takes the grinder's place, and the next
// milestone is claimed on the next visit.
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
  EXPECT_EQ(Saved()->last_index_collect_live_ops_reward, 0) << "the first milestone first";
  EXPECT_EQ(Saved()->money, coins + 100) << "the claim and its coins are saved together";
  EXPECT_THAT(Sent("LiveOps_Milestone_CLAIMED"), ElementsAre(HasSubstr(R"("reachedMilestones":1)")));
  CloseTheRewards();
  Wait(6);
  EXPECT_EQ(TopScreen(), "") << "the grinder went with the claim";
  EXPECT_EQ(Saved()->last_index_collect_live_ops_reward, 0) << "one milestone a visit";

  OpenTheScreen();
  UntilScreen("RewardScreen");
  EXPECT_EQ(Saved()->last_index_collect_live_ops_reward, 1);
  EXPECT_EQ(Saved()->money, coins + 300);
  EXPECT_THAT(Sent("LiveOps_Milestone_CLAIMED"), ElementsAre(HasSubstr(R"("reachedMilestones":2)")));
}

// The part that the beans are collected for stands whole, in grey under the "?", not as a faint frame, and takes its
// colours as its milestone is claimed.
TEST_F(CollectTokenTest, ThePartStillToEarnStandsWholeInGreyAndTakesItsColoursWhenEarned) {
  const auto firstPart = [] {
    const Handle<Node> part = Scenes::FindNode("Part 1");
    return part ? part->Get<Image>() : Handle<Image>();
  };
  StartAtHome();
  UntilScreen("LiveOpsCollectToken");
  Wait(1);
  ASSERT_TRUE(firstPart());
  EXPECT_EQ(firstPart()->Alpha(), 1);
  EXPECT_EQ(firstPart()->OwnPaint().grey, 1);
  Back();
  while (User::data->live_ops_token < CoffeeSmash().liveOpsReward[0].collectCondition) WinALevel();
  GoHome();
  OpenTheScreen();
  WaitUntil("the earned part's colours", [&] { return firstPart() && firstPart()->OwnPaint().grey == 0; });
  EXPECT_EQ(firstPart()->Alpha(), 1);
}

TEST_F(CollectTokenTest, TheOfferPaysItsTokensAlsoWhenItsScreenHasGoneBeforeThePurchaseEnds) {
  StartOnTheRunsLastDay();
  Set("purchaseOutcome", R"("ask")");
  OpenTheScreen();
  WaitUntil("the offer", [this] { return CanTap("TokenOffer"); });
  Tap("TokenOffer");
  UntilScreen("LiveOpsCollectTokenOffer");
  EXPECT_TRUE(User::data->live_ops_token_buy_pack_offer_first_appear);
  const int coins = User::data->money;
  Tap("Buy");
  WaitUntil("the store's question", [this] { return CanTap("Confirm"); });
  ScreenManager::Destroy(Scenes::Find<LiveOpsCollectTokenOfferController>());
  Tap("Confirm");
  Wait(1);
  EXPECT_EQ(Saved()->live_ops_token, 140);
  EXPECT_TRUE(Saved()->live_ops_token_buy_pack_offer);
  EXPECT_EQ(Saved()->money, coins + 30000);
}

TEST_F(CollectTokenTest, TheOfferThanksWithTheBundleAndItsTokens) {
  StartOnTheRunsLastDay();
  Set("purchaseOutcome", R"("completed")");
  OpenTheScreen();
  WaitUntil("the offer", [this] { return CanTap("TokenOffer"); });
  Tap("TokenOffer");
  UntilScreen("LiveOpsCollectTokenOffer");
  Tap("Buy");
  UntilScreen("RewardPopup");
  Wait(0.5f);
  std::vector<std::pair<std::string, std::string>> cells;
  for (const auto& cell : Scenes::Find<RewardPopupController>()->node.FindAllInChildren<PackInGameItem>())
    cells.emplace_back(cell->ItemIcon().GetPicture().Name(), cell->Amount().Text());
  const std::string token = LiveOpsTokenEventData::Get().Find(EventName::CoffeeSmash)->eventAsset.packTokenSprite;
  EXPECT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells.back(), std::pair(token, std::string("x120")));
}

// The calendar lends the weekly run its theme: a spooky one in late October, a Christmas one in December.
TEST_F(CollectTokenTest, HalloweenRunsOnTheSecondScreen) {
  options.now = DateTime::ParseIso("2025-10-22T10:00:00");
  StartAtHome();
  UntilScreen("LiveOpsCollectTokenVer2");
  EXPECT_TRUE(Shows("Spooky Sweets"));
  EXPECT_TRUE(Shows("0 / 180"));
}

TEST_F(CollectTokenTest, DecemberRunsTheChristmasTheme) {
  options.now = DateTime::ParseIso("2025-12-17T10:00:00");
  StartAtHome();
  UntilScreen("LiveOpsCollectToken");
  EXPECT_TRUE(Shows("Collect 30 more cookies to fill the stocking!"));
  // Its help speaks of the theme, not of the event's everyday name.
  Tap("Tutorial");
  UntilScreen("Information");
  WaitUntil("the steps", [this] { return Shows("Win rewards!"); });
  EXPECT_FALSE(Shows("Coffee Smash"));
}

TEST_F(CollectTokenTest, ARemoteTableThatDoesNotFitKeepsTheShippedMilestones) {
  Prepare();
  // Four rows for the three milestones of the first themes.
  Files::Write(Files::DataFolder() / "remote" / "collect_token_rewards", R"([
    {"eventId": 7, "checkPoint": 1, "collectCondition": 5, "coins": 1},
    {"eventId": 7, "checkPoint": 2, "collectCondition": 6, "coins": 1},
    {"eventId": 7, "checkPoint": 3, "collectCondition": 7, "coins": 1},
    {"eventId": 7, "checkPoint": 4, "collectCondition": 8, "coins": 1},
    {"eventId": 8, "checkPoint": 1, "collectCondition": 9, "coins": 1}
  ])");
  SetRemote("fileConfig_economy", R"({"collect_token_rewards":"collect_token_rewards"})");
  StartAtHome();
  EXPECT_EQ(CoffeeSmash().liveOpsReward[0].collectCondition, 30);
  EXPECT_EQ(CoffeeSmash().Count(), 3);
}

// The run ended while the player was away: the button says so on every visit until its screen has been closed.
TEST_F(CollectTokenTest, ARunThatEndedWhileAwayShowsItsFinishedButtonUntilItsScreenIsClosed) {
  InEarlierRun([&] {
    StartAtHome(PastTheUnlock());
    UntilScreen("LiveOpsCollectToken");
    Back();
    UntilNoScreen();
  });
  ComeBackOn("2025-03-14T12:00:00");
  EXPECT_FALSE(User::data->inCollectTokenEventTime);
  Tap("CollectToken");
  UntilScreen("LiveOpsCollectToken");
  EXPECT_TRUE(Shows("This event has ended. See you at the next one!"));
  Back();
  UntilNoScreen();
  EXPECT_FALSE(CanTap("CollectToken"));
  EXPECT_FALSE(EventManager::instance->GetPreEvent(InGameEventType::CollectXToken));
}

// Tokens banked in levels and never taken to the grinder before the run ended: the screen of its end claims one
// milestone a visit as before, and closing it once nothing is left to claim retires the run.
TEST_F(CollectTokenTest, ARunThatEndedWhileAwayClaimsOneReachedMilestoneAVisitOnTheScreenOfItsEnd) {
  InEarlierRun([this] {
    StartAtHome(PastTheUnlock());
    UntilScreen("LiveOpsCollectToken");
    Back();
    UntilNoScreen();
    while (User::data->live_ops_token < CoffeeSmash().liveOpsReward[1].collectCondition) WinALevel();
  });
  ComeBackOn("2025-03-14T12:00:00");
  const int coins = Saved()->money;
  for (const int visit : {1, 2}) {
    Tap("CollectToken");
    UntilScreen("RewardScreen");
    EXPECT_EQ(Saved()->last_index_collect_live_ops_reward, visit - 1);
    EXPECT_EQ(Saved()->money, coins + (visit == 1 ? 100 : 300));
    CloseTheRewards();
    Wait(6);
    EXPECT_EQ(TopScreen(), "");
    EXPECT_TRUE(Shows("Finished")) << "the run waits until its end is closed";
  }
  EXPECT_THAT(Sent("LiveOps_Milestone_CLAIMED"),
              ElementsAre(HasSubstr(R"("reachedMilestones":1)"), HasSubstr(R"("reachedMilestones":2)")));
  Tap("CollectToken");
  UntilScreen("LiveOpsCollectToken");
  EXPECT_TRUE(Shows("This event has ended. See you at the next one!"));
  Wait(4);
  EXPECT_EQ(TopScreen(), "LiveOpsCollectToken");
  Back();
  UntilNoScreen();
  EXPECT_FALSE(CanTap("CollectToken"));
  EXPECT_EQ(Saved()->money, coins + 300) << "paid once";
}

// The same on the second screen: Halloween's run, over on 2 November, pays on the popup that tells of its end.
TEST_F(CollectTokenTest, ASecondScreenRunThatEndedWhileAwayPaysItsReachedMilestonesAtItsEnd) {
  options.now = DateTime::ParseIso("2025-10-29T10:00:00");
  InEarlierRun([this] {
    StartAtHome(PastTheUnlock());
    UntilScreen("LiveOpsCollectTokenVer2");
    Back();
    UntilNoScreen();
    while (User::data->live_ops_token < 90) WinALevel();
  });
  ComeBackOn("2025-11-02T12:00:00");
  const int coins = Saved()->money;
  Tap("CollectToken");
  UntilScreen("RewardScreen");
  EXPECT_TRUE(Shows("This event has ended. See you at the next one!"));
  EXPECT_EQ(Saved()->money, coins + 100 + 250) << "the first three milestones of the spooky sweets";
  EXPECT_EQ(Saved()->last_index_collect_live_ops_reward, 2);
  TakeRewards();
  EXPECT_EQ(Saved()->money, coins + 100 + 250) << "paid once";
  UntilScreen("LiveOpsCollectTokenVer2Finished");
  Back();
  UntilNoScreen();
  EXPECT_FALSE(CanTap("CollectToken"));
  EXPECT_THAT(Saved()->finished_event_list, testing::IsEmpty());
}

// The same run, ended while the game waited in the background: on its return the button says so, and its screen
// tells of the end, instead of the run being dropped unshown.
TEST_F(CollectTokenTest, ARunThatEndedWhileInTheBackgroundShowsItsFinishedButtonOnResume) {
  Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
  LEVEL_UNLOCK_LIVE_OPS_COLLECTION_EVENT = 1000;
  StartAtHome([](UserData& record) {
    record.level = kLevel + 2;
    record.SetLevelToShow(kLevel + 2);
  });
  UntilScreen("LiveOpsCollectToken");
  Back();
  UntilNoScreen();
  Pause();
  Skip((*DateTime::ParseIso("2025-03-14T12:00:00") - Clock::Now()).TotalSeconds());
  Resume();
  WaitUntil("the button", [this] { return CanTap("CollectToken") && Shows("Finished"); });
  EXPECT_TRUE(EventManager::instance->GetPreEvent(InGameEventType::CollectXToken));
  Tap("CollectToken");
  UntilScreen("LiveOpsCollectToken");
  EXPECT_TRUE(Shows("This event has ended. See you at the next one!"));
}

}  // namespace
}  // namespace velmora
