/*
 * Plays the season pass through the running game, from the home button, tutorial or introduction
 * to claims, purchase and the season's end, and checks the checkpoint arithmetic on plain data.
 * Each game test sets the clock, the reward table and the player's record first, then starts the
 * game, then taps controls by name. A won level adds a point to the player's record, the home
 * button plays the gain, and the pass screen turns points into claimable rows. Payouts are read
 * from both the live record and the saved one, since a claim has to reach the save before its
 * reward screen is closed.
 */
#include <regex>

#include "collection/cards/collection_card_rules.h"
#include "config/const.h"
#include "economy/level_end_fixture.h"
#include "engine/host/files.h"
#include "home/home_controller.h"
#include "home/main_panel.h"
#include "liveops/season_pass/season_pass_controller.h"
#include "liveops/season_pass/season_pass_data.h"
#include "liveops/season_pass/season_pass_rules.h"
#include "liveops/season_pass/season_pass_tutorial_controller.h"
#include "liveops/strawberry_juice/strawberry_juice_rules.h"
#include "liveops/win_streak/win_streak_rules.h"
#include "ui/kit/widgets.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class SeasonPassTest : public LevelEndFixture {
 protected:
  SeasonPassTest() { Reach({InGameEventType::SeasonPass}); }

  // A season runs from the 1st to the 25th.
  void SetUp() override {
    options.now = DateTime::ParseIso("2025-03-03T10:00:00");
    LevelEndFixture::SetUp();
  }

  // Delivers the pass's table in place of the shipped one. Before the start.
  void UsePass(std::string_view rows) {
    Prepare();
    // The file's name has to match the value given to the remote config on the next line, because
    // that entry is what points the economy at this table.
    Files::Write(Files::DataFolder() / "remote" / "season_pass_rewards", rows);
    SetRemote("fileConfig_economy", R"({"season_pass_rewards":"season_pass_rewards"})");
  }

  // From the league's panel on the win screen back to the home screen, where the season's points have yet to show,
  // until its gains have played.
  void BackHome() {
    // Now and then the advert between levels brings the no-ads offer.
    WaitUntil("the league's panel", [this] { return CanTap("Next") || TopScreen() == "NoAds"; });
    // The offer covers the league's panel, so it is closed first. The tap on Next then waits for
    // the button, which makes both paths end the same way.
    if (TopScreen() == "NoAds") Back();
    TapWhenShown("Next");
    UntilScene("Home");
    // The panel may not exist yet when the scene has loaded, so a missing panel means keep
    // waiting. Returning before the gain has played would let a test read
    // season_pass_points_to_show too early.
    WaitUntil("the main panel", [] {
      const auto panel = Scenes::Find<MainPanel>(Inactive::Include);
      return panel && panel->IsDoneButtonProgressAnim();
    });
  }

  // At home, with nothing else to greet the player.
  void StartInSeason(int level = LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS, const Edit& edit = {}) {
    // Puts the other offers and events a thousand levels out of the player's reach, so that their
    // popups and buttons do not come between the test and the pass. The values follow the level
    // passed in, so a test that starts higher keeps the same distance.
    Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK =
        LEVEL_UNLOCK_STRAWBERRY_JUICE = level + 1000;
    StartPastTheFirstVisit(level, edit);
  }

  // Returns right after the tap, without waiting for the screen to close. Callers therefore wait
  // next for the screen they expect, or for none.
  void ContinueFromRewards() {
    UntilScreen("RewardScreen");
    Wait(2);
    TapWhenShown("Continue");
  }

  // Reads the live record, not the save, so it shows a payout as soon as the game has made it.
  static int Coins() { return User::data->money; }
};

TEST_F(SeasonPassTest, TheFirstSeasonLeadsFromTheButtonToTheFreeRewardAndTheGoldPass) {
  StartInSeason();
  UntilScreen("SeasonPassTutorial");
  Tap("SeasonPass");
  UntilScreen("SeasonPass");
  UntilScreen("SeasonPassTutorial");
  // Taken before the first claim, so that the sums below are gains over one starting amount.
  const int coins = Coins();
  Tap("FreeCell");
  // Short on purpose: the coins and the saved mark have to be there almost at once, not when an
  // animation or a later screen ends.
  Wait(0.2f);
  EXPECT_EQ(Coins(), coins + 50);
  EXPECT_EQ(Saved()->season_pass_check_points_received.front(), 1) << "the mark is saved with the coins";
  Wait(1);
  TapWhenShown("GoldCell");
  UntilScreen("SeasonPassOffer");
  Wait(1);
  // A known number of hearts before the purchase makes its gift exact: 5 become 8, so the gold
  // pass brings three.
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
  // The free cell's 50 from before, then 300 and 500 more by the time the purchase's rewards are
  // closed: 850 coins over the start.
  EXPECT_EQ(Coins(), coins + 50 + 300 + 500);
}

// Each step leaves a hole in the dark over its control, where the control stands: also when it moves while the step is
// up, as the home button does when the lucky wheel's button comes back above it at midnight for a player who bought the
// super wheel that day.
TEST_F(SeasonPassTest, EachStepOfTheFirstSeasonLightsItsControlWhereItStands) {
  // Half a minute before midnight, so the button column changes while the first step is still up.
  options.now = DateTime::ParseIso("2025-03-03T23:59:30");
  const auto expectLit = [&](const Node& control) {
    // Runs the game on before measuring, so the tutorial can follow a control that has just moved.
    // The hole is looked up by the control's own name, which means the tutorial needs a node named
    // like each control it lights. The centres may differ by one unit, and the hole may be larger
    // than the control but not smaller.
    Step();
    const auto tutorial = Scenes::Find<SeasonPassTutorialController>();
    ASSERT_TRUE(tutorial);
    const Rect hole = tutorial->node.FindDescendant(control.Name())->WorldRect();
    const Rect target = control.WorldRect();
    EXPECT_NEAR(hole.Center().x, target.Center().x, 1) << control.Name();
    EXPECT_NEAR(hole.Center().y, target.Center().y, 1) << control.Name();
    EXPECT_GE(hole.Width(), target.Width()) << control.Name();
    EXPECT_GE(hole.Height(), target.Height()) << control.Name();
  };
  StartInSeason(LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS, [](UserData& record) {
    record.superwheel_purchase = true;
    record.last_spin_time = Clock::Now();
  });
  UntilScreen("SeasonPassTutorial");
  // The name SeasonPass belongs to the outer node. The step lights the push button inside it, so
  // that inner node is the one to measure.
  const Node& button =
      Scenes::FindNode("MainPanel")->FindDescendant("SeasonPass")->FindInChildren<kit::PushButton>()->node;
  expectLit(button);
  const float before = button.WorldRect().Center().y;
  WaitUntil("midnight's spin button", [] { return Scenes::FindNode("MainPanel")->FindDescendant("Spin")->IsActive(); });
  Wait(0.5f);
  // Guards the check that follows: if the column had not moved, the second look at the hole would
  // prove nothing about following the button.
  ASSERT_NE(button.WorldRect().Center().y, before) << "the column made room for the wheel";
  expectLit(button);

  Tap("SeasonPass");
  UntilScreen("SeasonPass");
  UntilScreen("SeasonPassTutorial");
  // Looked up once the pass is open and kept for both cells, as the pass stays under the tutorial
  // from one step to the next.
  const auto pass = Scenes::Find<SeasonPassController>();
  expectLit(*pass->node.FindDescendant("FreeCell"));
  Tap("FreeCell");
  Wait(1);
  UntilScreen("SeasonPassTutorial");
  expectLit(*pass->node.FindDescendant("GoldCell"));
}

TEST_F(SeasonPassTest, AFreeRewardThatHoldsACardPackOpensItInTheCardSeason) {
  // Adds the card event to the season pass that the fixture's constructor has already asked for,
  // as this reward needs both running.
  Reach({InGameEventType::CollectionCard});
  UsePass(R"([
    {"passId": 1, "checkPointId": 0, "requirementType": "NORMAL", "requirement": 0, "coins": 50, "bluePack": 1},
    {"passId": 1, "checkPointId": 0, "requirementType": "GOLD_PASS", "requirement": 0, "coins": 300}
  ])");
  // Lowers the card season's unlock to the level the player starts at, so that both features are
  // open to the same player.
  LEVEL_UNLOCK_COLLECTION_CARD = LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS;
  StartInSeason(LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS, [](UserData& record) {
    // In the season's run, joined already.
    record.in_collection_card_time = true;
    record.collection_card_first_appear = true;
    record.collection_card_join_time = 1;
    record.collection_card_last_ended_time = Clock::Now().AddDays(30);
  });
  UntilScreen("SeasonPassTutorial");
  Tap("SeasonPass");
  UntilScreen("SeasonPass");
  UntilScreen("SeasonPassTutorial");
  const int cards = Player().collection_card_current_card_quantity;
  Tap("FreeCell");
  UntilScreen("CollectionCardRewardScreen");
  // Compares with the count from before the tap, because the pack's size is not the point here,
  // only that its cards reach the record.
  EXPECT_GT(Player().collection_card_current_card_quantity, cards);
}

// Four checkpoints: the first at once, then one point, one more, and two more.
constexpr char kShortPass[] = R"([
  {"passId": 3, "checkPointId": 0, "requirementType": "NORMAL", "requirement": 0, "coins": 10},
  {"passId": 3, "checkPointId": 0, "requirementType": "GOLD_PASS", "requirement": 0, "coins": 100},
  {"passId": 3, "checkPointId": 1, "requirementType": "NORMAL", "requirement": 1, "coins": 20},
  {"passId": 3, "checkPointId": 1, "requirementType": "GOLD_PASS", "requirement": 1, "boosterUndo": 2},
  {"passId": 3, "checkPointId": 2, "requirementType": "NORMAL", "requirement": 1, "coins": 30},
  {"passId": 3, "checkPointId": 2, "requirementType": "GOLD_PASS", "requirement": 1, "coins": 300, "boosterSort": 1},
  {"passId": 3, "checkPointId": 3, "requirementType": "NORMAL", "requirement": 2, "coins": 40},
  {"passId": 3, "checkPointId": 3, "requirementType": "GOLD_PASS", "requirement": 2, "coins": 400},
  {"passId": 4, "checkPointId": 0, "requirementType": "NORMAL", "requirement": 0, "coins": 99999}
])";

// A player who has had the tutorial meets the season's introduction.
void PastTheTutorial(UserData& record) { record.season_pass_first_ever_unlocked = true; }

// Follows points through their whole path. The increments 0, 1, 1 and 2 give running totals of 0,
// 1, 2 and 4, so two wins reach checkpoints 1 and 2 and leave the last one closed.
TEST_F(SeasonPassTest, WinsReachCheckpointsThatTheHomeButtonReportsAndThePassReplaysAndClaimsAtOnce) {
  UsePass(kShortPass);
  StartInSeason(LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS, PastTheTutorial);
  UntilScreen("SeasonPassIntro");
  Back();
  UntilNoScreen();
  // The table's last row belongs to pass 4 and would pay 99999 coins. Counting four checkpoints
  // shows that it was left out.
  EXPECT_EQ(SeasonPassListData::Pass().CheckPointCount(), 4) << "only the first pass id counts";
  Events();

  // Going home after each win lets the button report each checkpoint by itself, which is why one
  // milestone event for 1 and another for 2 are expected instead of a single jump.
  for (int win = 0; win < 2; ++win) {
    WinALevel();
    BackHome();
  }
  EXPECT_EQ(Player().season_pass_points, 2);
  EXPECT_EQ(Player().season_pass_points_to_show, 2) << "the button has shown the gain";
  EXPECT_THAT(Sent("LiveOps_Milestone"),
              ElementsAre(HasSubstr(R"("reachedMilestones":1)"), HasSubstr(R"("reachedMilestones":2)")));

  TapWhenShown("SeasonPass");
  UntilScreen("SeasonPass");
  // Leaves time for the pass to replay the gains before anything is claimed.
  Wait(8);
  const int coins = Coins();
  EXPECT_FALSE(CanTap("ClaimAll")) << "the short list leaves room for the button under its last row";
  TapWhenShown("ClaimAllInList");
  // The free rewards of checkpoints 0, 1 and 2 come to 60 coins. The gold rewards of the same rows
  // stay unpaid, as this player has not bought the gold pass.
  EXPECT_EQ(Coins(), coins + 10 + 20 + 30);
  // One mark for each checkpoint, in order. The fourth stays 0 because it takes 4 points and the
  // player has 2.
  EXPECT_EQ(Saved()->season_pass_check_points_received, std::vector<int>({1, 1, 1, 0}));
  EXPECT_THAT(Sent("LiveOps_Milestone_CLAIMED"), SizeIs(3));
  ContinueFromRewards();
  UntilNoScreen();
  EXPECT_EQ(Coins(), coins + 60) << "the reward screen only shows what was paid";
}

TEST_F(SeasonPassTest, TheListOpensAtThePlayersRowAndTheReplayUnlocksTheNewRowsInView) {
  StartInSeason(LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS, PastTheTutorial);
  UntilScreen("SeasonPassIntro");
  Back();
  UntilNoScreen();
  // Shown up to checkpoint 12; the next win reaches checkpoint 14.
  Player().season_pass_points_to_show = 37;
  // With the win below the points become 45. The stretch from 37 to 45 crosses checkpoints 13 and
  // 14, so the replay has two rows to unlock, one after the other.
  Player().season_pass_points = 44;
  WinALevel();
  BackHome();
  ASSERT_EQ(Player().season_pass_points, 45);
  TapWhenShown("SeasonPass");
  UntilScreen("SeasonPass");
  // A cell is in view when its centre lies inside the scroll view around it. A name that is not
  // found, or has no scroll view above it, counts as out of view.
  const auto isInView = [](std::string_view name) {
    const Handle<Node> cell = Scenes::FindNode(name);
    const auto view = cell ? cell->FindInParents<ScrollView>() : nullptr;
    return view && view->node.WorldRect().Contains(cell->WorldRect().Center());
  };
  // The three waits pick three moments: the list as it opens, the first unlock while the replay
  // runs, and the end of the replay, when the last row reached has to be in view and ready to tap.
  Wait(0.3f);
  EXPECT_TRUE(isInView("Free 12")) << "the player's row";
  EXPECT_FALSE(isInView("Free 2"));
  Wait(1.5f);
  EXPECT_TRUE(isInView("Free 13")) << "the first row to unlock, as it unlocks";
  Wait(8);
  EXPECT_TRUE(isInView("Free 14"));
  EXPECT_TRUE(CanTap("Free 14"));
}

TEST_F(SeasonPassTest, ASeasonsThemeLaysItsInfoPanelAndItsRewardCardsWhenItHasThem) {
  StartInSeason(LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS, PastTheTutorial);
  UntilScreen("SeasonPassIntro");
  Back();
  UntilNoScreen();
  // Inactive images are counted too, so the totals do not depend on what happens to be switched on
  // at that moment.
  const auto count = [](Picture picture) {
    return std::ranges::count_if(Scenes::FindNode("SeasonPass")->FindAllInChildren<Image>(Inactive::Include),
                                 [&](const auto& image) { return image->GetPicture() == picture; });
  };
  // Asks for the panel's own switch, whatever the state of the nodes above it.
  const auto hasPanel = [] { return Scenes::FindNode("SeasonPass")->FindDescendant("InfoBar")->IsActiveSelf(); };
  TapWhenShown("SeasonPass");
  UntilScreen("SeasonPass");
  EXPECT_FALSE(hasPanel()) << "the shipped themes have none";
  Back();
  UntilNoScreen();

  // A reference into the pass that the game itself uses, not a copy, so the new pictures are there
  // when the screen is opened again. The screen was closed first because it lays out its theme on
  // opening.
  SeasonPassEventSkin& skin = SeasonPassListData::Pass().eventSkin;
  skin.infoBarPanel = "kit/paper";
  skin.freePassItemBGSprite = "kit/row_go";
  skin.goldPassItemBGSprite = "kit/row_video";
  TapWhenShown("SeasonPass");
  UntilScreen("SeasonPass");
  EXPECT_TRUE(hasPanel());
  EXPECT_EQ(count("kit/paper"), 1);
  // Each checkpoint has one free card and one gold card, so both pictures have to appear once for
  // each checkpoint.
  const int rows = SeasonPassListData::Pass().CheckPointCount();
  EXPECT_EQ(count("kit/row_go"), rows);
  EXPECT_EQ(count("kit/row_video"), rows);
}

// The gold pass is bought before any win, so the points are earned by a player who can already use
// the bank.
TEST_F(SeasonPassTest, PastTheLastCheckpointTheGoldBankPaysForEveryTwentyPointsOnce) {
  UsePass(kShortPass);
  StartInSeason(LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS, PastTheTutorial);
  UntilScreen("SeasonPassIntro");
  TapWhenShown("Play");
  UntilScreen("SeasonPass");
  TapWhenShown("GoldPass");
  UntilScreen("SeasonPassOffer");
  Tap("Buy seasonal.pass");
  TapWhenShown("Ok");
  ContinueFromRewards();
  UntilScreen("SeasonPass");
  Back();
  UntilNoScreen();

  // The short table is finished after four wins, as 0 + 1 + 1 + 2 = 4. The other twenty bring the
  // points past the last checkpoint that one bank payout takes.
  for (int win = 0; win < 24; ++win) {
    WinALevel();
    BackHome();
  }
  TapWhenShown("SeasonPass");
  UntilScreen("SeasonPass");
  Wait(10);
  // The bank is out of reach where the list opens, so three long drags bring its button under the
  // finger.
  for (int swipe = 0; swipe < 3; ++swipe) Swipe({360, 1300}, {360, 400});
  Wait(1);
  // Read right before the claim, so the 1000 is the bank's alone and unclaimed checkpoints do not
  // enter into it.
  const int coins = Coins();
  TapWhenShown("ClaimBank");
  EXPECT_EQ(Coins(), coins + 1000);
  EXPECT_EQ(Saved()->season_pass_last_claim_bank_bonus_points, 20) << "4 points stay in the bank";
  EXPECT_FALSE(CanTap("ClaimBank"));
  ContinueFromRewards();
  UntilScreen("SeasonPass");
  // The same sum after the reward screen shows that closing it does not pay a second time.
  EXPECT_EQ(Coins(), coins + 1000);
}

TEST_F(SeasonPassTest, TheStoreOffersTheGoldPassUntilItIsBought) {
  StartInSeason(LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS, PastTheTutorial);
  UntilScreen("SeasonPassIntro");
  Back();
  UntilNoScreen();
  TapWhenShown("ShopTab");
  // The store's banner sets its time's two units apart, as no other countdown does.
  const auto showsTime = [this](const char* pattern) {
    const std::regex time(pattern);
    return std::ranges::any_of(Look()["texts"].Items(),
                               [&](const Json& text) { return std::regex_match(text.AsString(), time); });
  };
  EXPECT_TRUE(showsTime(R"(\d+d \d+h)"));
  TapWhenShown("GoldPassBanner");
  UntilScreen("SeasonPassOffer");
  EXPECT_TRUE(showsTime(R"(\d+d\d+h)"));
  Tap("Buy seasonal.pass");
  TapWhenShown("Ok");
  ContinueFromRewards();
  UntilNoScreen();
  EXPECT_TRUE(Player().season_pass_gold_pass_unlocked);
  Wait(1);
  EXPECT_FALSE(CanTap("GoldPassBanner")) << "the store's banners are rebuilt without it";
}

// The rows jump from checkpoint 0 to 2. The table is then refused as a whole: its rows for
// checkpoint 0 are not mixed into the shipped pass, as the thirty checkpoints and the first
// reward's name show.
TEST_F(SeasonPassTest, ATableThatBreaksItsLimitsIsLoggedAndTheShippedPassStays) {
  UsePass(R"([
    {"passId": 1, "checkPointId": 0, "requirementType": "NORMAL", "requirement": 0, "coins": 10},
    {"passId": 1, "checkPointId": 0, "requirementType": "GOLD_PASS", "requirement": 0, "coins": 10},
    {"passId": 1, "checkPointId": 2, "requirementType": "NORMAL", "requirement": 1, "coins": 10},
    {"passId": 1, "checkPointId": 2, "requirementType": "GOLD_PASS", "requirement": 1, "coins": 10}
  ])");
  StartInSeason();
  const auto& checkpoints = SeasonPassListData::Pass().seasonPassCheckPointList;
  EXPECT_THAT(checkpoints, SizeIs(30));
  EXPECT_EQ(checkpoints.front().freeReward.name, "Season Pass NORMAL 0");
}

// Checkpoints that the season's wins reached and the player never claimed on the pass are not granted once it has
// ended: the popup of its end only tells of it.
TEST_F(SeasonPassTest, ASeasonThatEndedWhileAwayGrantsNothingThatItsWinsReachedAndThePlayerNeverClaimed) {
  // The season's last day: it closes at the midnight that begins the 25th, so the wins still count
  // and the next run starts after the end.
  options.now = DateTime::ParseIso("2025-03-24T10:00:00");
  InEarlierRun([this] {
    UsePass(kShortPass);
    StartInSeason(LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS, PastTheTutorial);
    UntilScreen("SeasonPassIntro");
    Back();
    UntilNoScreen();
    // Neither win is followed by BackHome, so the points are saved while the home button has shown
    // none of them.
    WinALevel();
    WinALevel();
    EXPECT_EQ(Saved()->season_pass_points, 2);
  });
  options.now = DateTime::ParseIso("2025-03-27T10:00:00");
  UsePass(kShortPass);
  // Set by hand because this run continues the earlier record through Start and skips
  // StartInSeason. The league is held back as well, so that its week does not greet the player
  // first.
  Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK =
      LEVEL_UNLOCK_STRAWBERRY_JUICE = Const::LEVEL_UNLOCK_LEAGUE = 1000;
  Start();
  UntilScene("Home");
  WaitUntil("the ended season", [this] { return CanTap("SeasonPass") && Shows("Finished"); });
  // Taken from the save before the button is tapped, so a grant made on opening the end's popup
  // would show in the checks below.
  const int coins = Saved()->money;
  Tap("SeasonPass");
  UntilScreen("SeasonPassIntro");
  Wait(3);
  EXPECT_EQ(TopScreen(), "SeasonPassIntro") << "no reward screen over the end";
  EXPECT_TRUE(Shows("This event has ended. See you at the next one!"));
  EXPECT_EQ(Saved()->money, coins);
  // All four marks are still 0, although two points had reached checkpoints 0, 1 and 2.
  EXPECT_EQ(Saved()->season_pass_check_points_received, std::vector<int>({0, 0, 0, 0}));
  EXPECT_THAT(Sent("LiveOps_Milestone_CLAIMED"), testing::IsEmpty());
  Back();
  UntilNoScreen();
  EXPECT_FALSE(CanTap("SeasonPass"));
  EXPECT_EQ(Saved()->money, coins);
}

TEST_F(SeasonPassTest, TheSeasonEndsOnTheButtonAndClosingItsIntroductionRemovesIt) {
  options.now = DateTime::ParseIso("2025-03-24T23:59:00");
  StartInSeason(LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS, PastTheTutorial);
  UntilScreen("SeasonPassIntro");
  Back();
  UntilNoScreen();
  Events();
  // The clock started a minute before midnight, so 65 seconds carry the open home screen over the
  // season's end with no restart.
  Wait(65);
  EXPECT_TRUE(Shows("Finished")) << "the button says so";
  TapWhenShown("SeasonPass");
  UntilScreen("SeasonPassIntro");
  Wait(1.5f);
  EXPECT_TRUE(Shows("This event has ended. See you at the next one!"));
  Back();
  UntilNoScreen();
  EXPECT_FALSE(CanTap("SeasonPass"));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// One row of the table below: points goes in, the other fields are what the pass should answer.
// The required field is the increment from the checkpoint reached to the next one, and 0 at the
// last.
struct CheckPointCase {
  int points;
  int index;
  int progress;
  int required;
  float fraction;
};

// Needs no running game, as the arithmetic works on a pass built in the test.
class SeasonPassArithmeticTest : public testing::TestWithParam<CheckPointCase> {};

// Increments of 0, 3, 5 and 5: running totals 0, 3, 8 and 13.
TEST_P(SeasonPassArithmeticTest, PointsReachTheCheckPointsOfTheirRunningTotals) {
  SeasonPassData pass;
  for (const int required : {0, 3, 5, 5}) {
    // The count is read before the new entry is added, so the indices run 0, 1, 2, 3 in step with
    // the list.
    pass.seasonPassCheckPointList.push_back({.pointsRequired = required, .checkPointIndex = pass.CheckPointCount()});
  }
  const CheckPointCase& test = GetParam();
  EXPECT_EQ(pass.GetCheckPointIndex(test.points), test.index);
  EXPECT_EQ(pass.GetCheckPointProgressPoints(test.points), test.progress);
  EXPECT_EQ(pass.CheckPointRequiredPoints(test.index), test.required);
  EXPECT_FLOAT_EQ(pass.ProgressFraction(test.points), test.fraction);
}

// With 7 points the last total reached is 3, at index 1, so progress is 7 - 3 = 4 of 5, or 0.8.
// Totals hit exactly, such as 3 and 8, belong to the new checkpoint with progress 0. At 13 and
// beyond the index stays 3, progress stays at the last increment of 5, and the fraction is 1
// although nothing more is required.
INSTANTIATE_TEST_SUITE_P(Points, SeasonPassArithmeticTest,
                         testing::Values(CheckPointCase{0, 0, 0, 3, 0}, CheckPointCase{2, 0, 2, 3, 2.f / 3},
                                         CheckPointCase{3, 1, 0, 5, 0}, CheckPointCase{4, 1, 1, 5, 0.2f},
                                         CheckPointCase{7, 1, 4, 5, 0.8f}, CheckPointCase{8, 2, 0, 5, 0},
                                         CheckPointCase{13, 3, 5, 0, 1}, CheckPointCase{40, 3, 5, 0, 1}));

}  // namespace
}  // namespace velmora
