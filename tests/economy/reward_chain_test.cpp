/*
 * Plays the reward chain, a row of steps that are claimed from the front and paid for by nothing,
 * by a video or by a purchase. A test can deliver its own table with UseChain before the start;
 * otherwise the shipped one is used. Progress is kept in the record as the index of the last
 * claimed step, beside the start and end of the window in which the chain runs. The tests move the
 * clock past that end, restart the game or destroy the screen, and check that a step pays once and
 * that paid steps are not lost.
 */
#include "economy/purchase/products.h"
#include "economy/reward_chain/joy_bundles_controller.h"
#include "engine/host/files.h"
#include "engine/host/prefs.h"
#include "home/home_test.h"
#include "ui/kit/widgets.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The claim plays, and the steps slide along the path.
constexpr float kClaimTime = 3;

// A chain of four: one of each kind, and a last free step.
constexpr char kChainOfFour[] = R"([
  {"bundleId": 0, "milestoneId": 0, "type": "Free", "coins": 100},
  {"bundleId": 0, "milestoneId": 1, "type": "Ads", "boosterUndo": 2},
  {"bundleId": 0, "milestoneId": 2, "type": "IAP", "iapId": "com.drovik.velmora.reward.chain.1"},
  {"bundleId": 0, "milestoneId": 3, "type": "Free", "coins": 50}
])";

class RewardChainTest : public HomeTest {
 protected:
  // Delivers the chain's table in place of the shipped one. Before the start.
  void UseChain(std::string_view rows) {
    Prepare();
    // The name of this file is the value that fileConfig_economy gives for the table. The two must
    // change together, or the table is not found.
    Files::Write(Files::DataFolder() / "remote" / "joy_bundle_rewards", rows);
    SetRemote("fileConfig_economy", R"({"joy_bundle_rewards":"joy_bundle_rewards"})");
  }

  // On the day that the player reaches the chain, which greets by itself.
  void StartInTheChain(const Edit& edit = {}) {
    StartAtHome(Const::LEVEL_UNLOCK_JOY_BUNDLE, edit);
    UntilChain();
  }

  void UntilChain() {
    UntilScreen("JoyBundles");
    Wait(0.5f);
  }

  // The buttons are numbered from the front of the steps that are left, not by milestoneId.
  // Calling this again and again without an argument therefore walks along the chain.
  void Claim(std::string_view button = "Claim 1") {
    Tap(button);
    Wait(kClaimTime);
  }

  static bool HasDot() { return Column("JoyBundle").FindDescendant("Notify")->IsActiveSelf(); }
  // Is -1 while nothing has been claimed, and then the index of the last claimed step, counted
  // from 0.
  static int Claimed() { return User::data->joy_bundle_last_claimed_milestone; }
  static int Undos() { return User::data->GetUsageCountBooster(BoosterType::Undo); }
};

TEST_F(RewardChainTest, StepsAreClaimedInOrderAndEachPaysOnce) {
  UseChain(kChainOfFour);
  StartInTheChain();
  Set("advertOutcome", R"("reward")");
  Set("purchaseOutcome", R"("completed")");
  Events();

  // The second step is on show but locked. The tap must neither pay nor move the progress.
  Claim("Claim 2");
  EXPECT_EQ(Claimed(), -1) << "only the first widget can be claimed";
  EXPECT_EQ(User::data->money, 0);

  Claim();
  EXPECT_EQ(User::data->money, 100);
  EXPECT_EQ(Saved()->joy_bundle_last_claimed_milestone, 0) << "the claim is saved with its coins";
  EXPECT_THAT(Sent("currencyTransaction"), ElementsAre(AllOf(HasSubstr(R"("source":"Reward Chain 0")"),
                                                             HasSubstr(R"("source_category":"Reward Chain")"))));
  Claim();
  EXPECT_EQ(Undos(), 2);
  // The row of the purchase step names no amounts. The 1,500 coins and the sort booster come from
  // the product, which takes the balance from 100 to 1,600.
  Claim();
  EXPECT_EQ(User::data->money, 1600);
  EXPECT_THAT(Sent("IAPTransaction"),
              ElementsAre(AllOf(HasSubstr(R"("shopId":"RewardChain")"), HasSubstr("{coins:1500,boosterSort:1}"),
                                HasSubstr(Products::Id("reward.chain.1")))));
  EXPECT_TRUE(Shows("1,600")) << "the counter shows what the purchase brought";
  Claim();
  EXPECT_EQ(User::data->money, 1650);
  EXPECT_EQ(Claimed(), 3);
  // passedMilestones carries the index of the last step, so a chain of four finishes with 3.
  EXPECT_THAT(Sent("LiveOps_Finish"),
              ElementsAre(AllOf(HasSubstr(R"("eventId":6)"), HasSubstr(R"("passedMilestones":3)"))));

  EXPECT_FALSE(CanTap("Claim 1"));
  EXPECT_TRUE(Shows("Thank you! You have claimed every reward. A new chain comes soon."));
  Back();
  UntilNoScreen();
  EXPECT_FALSE(HasDot());
  // The balance and the boosters are read again after closing, so a reward that was paid a second
  // time on the way out would show.
  EXPECT_EQ(User::data->money, 1650);
  EXPECT_EQ(Undos(), 2);
}

TEST_F(RewardChainTest, AStepThatIsNotPaidForStaysToBeClaimed) {
  ExpectError("Purchased failed. Error - PaymentDeclined");
  UseChain(R"([
    {"bundleId": 0, "milestoneId": 0, "type": "Ads", "coins": 300},
    {"bundleId": 0, "milestoneId": 1, "type": "IAP", "iapId": "com.drovik.velmora.reward.chain.1"}
  ])");
  StartInTheChain();
  Set("advertOutcome", R"("skip")");
  // The video is skipped, so the step stays in front and the same button works again as soon as a
  // video is watched to its end.
  Claim();
  EXPECT_EQ(Claimed(), -1);
  Set("advertOutcome", R"("reward")");
  Claim();
  EXPECT_EQ(User::data->money, 300);

  // Declined by the store, then by the back key on its question.
  for (const char* outcome : {R"("failed")", R"("ask")"}) {
    Set("purchaseOutcome", outcome);
    Tap("Claim 1");
    Wait(1);
    if (CanTap("Confirm")) Back();
    UntilScreen("JoyBundles");
    // Waits as long as a claim would take. A reward granted by mistake would have arrived by then.
    Wait(kClaimTime);
    EXPECT_EQ(Claimed(), 0);
    EXPECT_EQ(User::data->money, 300);
  }
  // The outcome is still "ask" from the last round, and this time the sheet is confirmed: 300 +
  // 1,500 makes 1,800 coins.
  Tap("Claim 1");
  Wait(1);
  Tap("Confirm");
  Wait(kClaimTime);
  EXPECT_EQ(Claimed(), 1);
  EXPECT_EQ(User::data->money, 1800);
  EXPECT_EQ(User::data->GetUsageCountBooster(BoosterType::Sort), 1);
}

TEST_F(RewardChainTest, APaidStepIsGrantedWhenItsScreenAndItsWindowHaveGone) {
  UseChain(kChainOfFour);
  // In the window that a player who reaches the chain today is given.
  StartAtHome(Const::LEVEL_UNLOCK_JOY_BUNDLE, [](UserData& record) {
    record.last_joined_joy_bundle_event_startedtime = {2025, 3, 12};
    record.last_joined_joy_bundle_event_endedtime = {2025, 3, 16};
    record.joy_bundle_event_id = 1;
    // Steps 0 and 1 count as claimed, so the purchase, step 2, is the one behind "Claim 1".
    record.joy_bundle_last_claimed_milestone = 1;
  });
  Settle();
  // The record has already joined this window, so the test goes in by the home button and does not
  // wait for the chain to greet.
  Tap("JoyBundle");
  UntilChain();
  Set("purchaseOutcome", R"("ask")");
  Tap("Claim 1");
  Wait(1);
  // The purchase is left waiting while its screen is destroyed and the clock moves a minute past
  // the end of the window. Confirming after that must still grant step 2 and save it.
  ScreenManager::DestroyAll();
  Skip((User::data->last_joined_joy_bundle_event_endedtime - Clock::Now()).TotalSeconds() + 60);
  Tap("Confirm");
  UntilScreen("RewardPopup");
  EXPECT_EQ(Claimed(), 2);
  EXPECT_EQ(User::data->money, 1500);
  EXPECT_EQ(Saved()->joy_bundle_last_claimed_milestone, 2);
  EXPECT_EQ(Sent("IAPTransaction").size(), 1u);
}

class RewardChainWindowTest : public RewardChainTest,
                              public testing::WithParamInterface<std::tuple<int, const char*, const char*>> {};

// In the first days the chain runs from the day of its unlock; then from Tuesday to Saturday.
TEST_P(RewardChainWindowTest, TheButtonShowsOnlyInTheChainsWindow) {
  const auto [level, now, countdown] = GetParam();
  options.now = DateTime::ParseIso(now);
  StartAtHome(level);
  // An empty countdown in the parameters stands for a moment at which the chain must not run.
  const bool runs = *countdown != '\0';
  if (runs) {
    // A chain that runs opens its screen by itself. It has to be closed before the home button can
    // be checked.
    UntilChain();
    Back();
  }
  Settle();
  EXPECT_EQ(CanTap("JoyBundle"), runs);
  if (!runs) {
    EXPECT_THAT(Sent("LiveOps_Start"), IsEmpty());
    return;
  }

  EXPECT_TRUE(Shows(countdown));
  // Goes one second past the end, then waits long enough for the home screen to notice and take
  // the button away.
  Skip((User::data->last_joined_joy_bundle_event_endedtime - Clock::Now()).TotalSeconds() + 1);
  Wait(1.5f);
  EXPECT_FALSE(CanTap("JoyBundle"));
}

// 12 March 2025 is a Wednesday. At level 13 just under 3 days 14 hours are left at ten o'clock, up
// to the midnight before Sunday. At level 14 it is a day less, up to the midnight before Saturday.
// The 16th is a Sunday, outside the window, and level 12 is too low on a day that would otherwise
// do.
INSTANTIATE_TEST_SUITE_P(Days, RewardChainWindowTest,
                         testing::Values(std::tuple(13, "2025-03-12T10:00:00", "3d13h"),
                                         std::tuple(14, "2025-03-12T10:00:00", "2d13h"),
                                         std::tuple(14, "2025-03-16T10:00:00", ""),
                                         std::tuple(12, "2025-03-12T10:00:00", "")));

TEST_F(RewardChainTest, ARestartKeepsTheClaimedSteps) {
  InEarlierRun([this] {
    StartInTheChain();
    Claim();
    Set("advertOutcome", R"("reward")");
    Claim();
  });
  // Later, or the clock would seem to have been put back.
  options.now = options.now->AddHours(1);
  // Level 1000 is far out of reach, which keeps these two offers locked and out of the way of the
  // chain's button.
  Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = 1000;
  Start();
  Settle();
  EXPECT_EQ(Claimed(), 1);
  // The dot marks a step that can be had without paying. The free step and the video are gone, so
  // it must be off.
  EXPECT_FALSE(HasDot()) << "a purchase is next";
  Tap("JoyBundle");
  UntilChain();
  EXPECT_TRUE(Shows("$0.99")) << "the purchase step comes first now";
  EXPECT_EQ(User::data->money, 100);
  // This test runs on the shipped table, whose video step gives one undo, where kChainOfFour gives
  // two.
  EXPECT_EQ(Undos(), 1);
}

TEST_F(RewardChainTest, BadRowsAreLoggedAndTheRestOfTheChainHoldsTogether) {
  ExpectError(R"(has the type "Video")");
  ExpectError("names chain 1");
  UseChain(R"([
    {"bundleId": 0, "milestoneId": 0, "type": "Free", "coins": 100},
    {"bundleId": 0, "milestoneId": 1, "type": "Video", "coins": 5000},
    {"bundleId": 1, "milestoneId": 0, "type": "Free", "coins": 5000},
    {"bundleId": 0, "milestoneId": 2, "type": "IAP", "iapId": "com.drovik.velmora.no.such.pack"},
    {"bundleId": 0, "milestoneId": 3, "type": "Free", "coins": 70}
  ])");
  StartInTheChain();
  Set("advertOutcome", R"("reward")");
  // Five rows leave three steps, because the one of an unknown type and the one of chain 1 are
  // dropped. The rest close ranks, so milestones 0, 2 and 3 are claimed as 0, 1 and 2.
  EXPECT_FALSE(CanTap("Claim 4"));
  Claim();
  // A product that the store lacks is paid for by a video.
  EXPECT_TRUE(Shows(" Claim"));
  Claim();
  Claim();
  // 100 and 70 are the coins of the free rows. The 2,000 between them is what the step with the
  // unknown product pays, although its row names no amount.
  EXPECT_EQ(User::data->money, 100 + 2000 + 70);
  EXPECT_EQ(Claimed(), 2);
  EXPECT_EQ(User::data->joy_bundle_total_milestones, 3);
}

TEST_F(RewardChainTest, TheScreensTimerStopsAtNothing) {
  StartInTheChain();
  // The screen stays open 30 seconds beyond the end. The caption must hold at zero and not count
  // on into negative time.
  Skip((User::data->last_joined_joy_bundle_event_endedtime - Clock::Now()).TotalSeconds() + 30);
  Wait(1.5f);
  const auto timer = ScreenManager::Screens().back()->node.FindDescendant("Timer")->Get<kit::Plate>();
  EXPECT_EQ(timer->Caption().Text(), "0s");
}

TEST_F(RewardChainTest, AScreenThatFindsNoChainClosesItself) {
  // A Sunday, with a level past the unlock, so no window is open. The home screen offers no button
  // then, which is why the screen is opened directly.
  options.now = DateTime::ParseIso("2025-03-16T10:00:00");
  StartAtHome(Const::LEVEL_UNLOCK_JOY_BUNDLE + 1);
  Settle();
  JoyBundlesController::Open();
  Wait(2);
  EXPECT_EQ(TopScreen(), "");
  // The play button can be tapped only if the closed screen has left nothing lying over the home
  // screen.
  EXPECT_TRUE(CanTap("PlayButton"));
}

}  // namespace
}  // namespace velmora
