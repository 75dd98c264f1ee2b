/*
 * Covers the daily reward popup, with its timed gift and its row of videos, from the home button
 * to the saved record. Most tests start at home, open the popup with OpenDailyReward and compare
 * the coins before and after a tap. Time moves in two ways: Skip jumps the clock, while Wait and
 * Step let frames run, so a skip is followed by a short wait where a countdown or a badge must
 * catch up. Adverts are steered by the settings "advertsReady" and "advertOutcome". The last test
 * checks the table's limits without the popup.
 */
#include "config/registry/checked_table.h"
#include "core/localizes.h"
#include "daily/reward/daily_reward_controller.h"
#include "daily/reward/daily_reward_rules.h"
#include "daily/reward/daily_rv_reward_data.h"
#include "home/home_test.h"
#include "home/main_panel.h"
#include "ui/kit/widgets.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// The shipped gifts: 100 coins every four hours, and videos of 150 coins, an undo, 300 coins and an extra slot.
constexpr int kWait = 4 * 3600;

class DailyRewardTest : public HomeTest {
 protected:
  DailyRewardTest() { Reach({InGameEventType::DailyReward}); }

  void OpenDailyReward() {
    // Lets home come to rest first, so that the tap meets the button and no greeting.
    Settle();
    Tap("DailyReward");
    UntilScreen("DailyReward");
  }

  void Close() {
    Back();
    UntilNoScreen();
  }
};

TEST_F(DailyRewardTest, OpensByItselfOnceAtItsLevel) {
  Start([](UserData& record) {
    record.level = LEVEL_UNLOCK_DAILY_REWARD;
    record.SetLevelToShow(LEVEL_UNLOCK_DAILY_REWARD);
    record.tutorial_completed = true;
    record.starterpack_remain_time = HomeController::STARTERPACK_COOLDOWN_TIME;
    // Today's login is already taken, so its popup does not come before this one.
    record.daysReceived[1] = 1;
    record.lastReceiveDay = Clock::Now();
  });
  UntilScreen("DailyReward");
  EXPECT_TRUE(Saved()->daily_reward_first_appear);
  Close();
  ScreenManager::Load("Home");
  UntilScene("Home");
  // Time enough for a second opening to show itself, if the saved flag did not hold it back.
  Wait(3);
  EXPECT_EQ(TopScreen(), "");
}

TEST_F(DailyRewardTest, TheTimedGiftWaitsItsDurationAcrossClosingsAndTheButtonCountsDown) {
  StartAtHome(12);
  OpenDailyReward();
  const int coins = User::data->money;
  Tap("TimedReward");
  const auto saved = Saved();
  EXPECT_EQ(saved->money, coins + 100);
  // Gift and wait stand in one save, so closing the game after the tap cannot bring the gift back
  // early.
  EXPECT_EQ(saved->reward_remain_time, kWait) << "the wait is saved with the gift";
  Wait(2);
  EXPECT_FALSE(CanTap("TimedReward"));
  Close();

  // With no video to watch, only the timed gift counts.
  Set("advertsReady", "false");
  // The hour passes in the background: 4 hours less 1, less the few seconds already played, reads
  // "2h59m".
  Pause();
  Skip(3600);
  Resume();
  Wait(1.5f);
  EXPECT_TRUE(Shows("2h59m")) << "the home button counts down";
  OpenDailyReward();
  EXPECT_TRUE(Shows("2h59m")) << "and the popup reads its wait as every countdown does";
  Close();
  // With the hour above, these three complete the wait of four hours.
  Skip(3 * 3600);
  OpenDailyReward();
  Tap("TimedReward");
  Wait(1);
  // Two timed gifts of 100 coins since the start.
  EXPECT_EQ(Saved()->money, coins + 200);
}

// The popup's own counters, over the shield.
std::string PopupCounter(std::string_view name) {
  // Gives "hidden" for a missing popup, a missing counter and an inactive one alike, so callers
  // need not tell them apart.
  const auto popup = Scenes::Find<DailyRewardController>();
  const auto counter = popup ? popup->node.FindDescendant(name) : Handle<Node>();
  if (!counter || !counter->IsActive()) return "hidden";
  std::string text;
  // A space follows each label's text, so expected values must end in one, as "Full 5 " does.
  for (const auto& label : counter->FindAllInChildren<Label>()) text += label->Text() + " ";
  return text;
}

// A day that passes in the background: the resume shows 5 even with no video, and the next second the real count.
TEST_F(DailyRewardTest, AResumeOnANewDayShowsFiveOnTheButtonUntilTheNextSecond) {
  StartAtHome(12);
  OpenDailyReward();
  Tap("TimedReward");
  Wait(2);
  Close();
  Set("advertsReady", "false");
  // Reads an inactive badge as empty text, so a stale number under a hidden badge does not count.
  const auto badge = [] {
    const auto count = Column("DailyReward").FindDescendant("Count");
    return count->IsActive() ? count->Get<kit::Plate>()->Caption().Text() : "";
  };
  Wait(1.5f);
  EXPECT_EQ(badge(), "") << "the gift is taken and no video is ready";

  Pause();
  Skip(24 * 3600);
  Resume();
  // Two frames and no more: the first second after the resume would already bring the real count.
  Step(2);
  EXPECT_EQ(badge(), "5") << "the home panel's refresh after the resume keeps it";
  Wait(1.5f);
  // A day is longer than the four hours' wait, so the timed gift is ready again; with no video to
  // watch it counts alone.
  EXPECT_EQ(badge(), "1");
}

TEST_F(DailyRewardTest, TheLivesAndCoinsStandOverThePopupAndCountTheGift) {
  StartAtHome(12);
  Settle();
  Tap("DailyReward");
  // Waits for the controller to exist rather than for the screen to be open, to catch the counters
  // before they show.
  WaitUntil("the popup", [] { return Scenes::Find<DailyRewardController>().Get() != nullptr; });
  EXPECT_EQ(PopupCounter("Coins"), "hidden") << "they follow the popup";
  UntilScreen("DailyReward");
  Wait(0.4f);
  const int coins = User::data->money;
  EXPECT_EQ(PopupCounter("Lives"), "Full 5 ");
  EXPECT_EQ(PopupCounter("Coins"), std::to_string(coins) + " ");
  for (const char* counter : {"Lives", "Coins"}) {
    const Node& home = *Scenes::Find<MainPanel>()->node.FindDescendant(counter);
    const Node& popup = *Scenes::Find<DailyRewardController>()->node.FindDescendant(counter);
    // Compares the place on the screen alone and leaves depth out; less than one unit apart counts
    // as the same spot.
    EXPECT_LT(glm::distance(Vec2(home.Position()), Vec2(popup.Position())), 1)
        << counter << ": one set of counters shows, over the home's";
    EXPECT_EQ(home.Size(), popup.Size()) << counter;
  }

  Tap("TimedReward");
  Wait(3);
  EXPECT_EQ(PopupCounter("Coins"), std::to_string(coins + 100) + " ");

  Back();
  // Checked with no frame between, so the counters must hide as the closing begins, not when the
  // popup is gone.
  EXPECT_EQ(PopupCounter("Lives"), "hidden");
  EXPECT_EQ(PopupCounter("Coins"), "hidden");
  UntilNoScreen();
}

TEST_F(DailyRewardTest, TheVideosPayInOrderAndStartAgainAtMidnight) {
  StartAtHome(12);
  Set("advertOutcome", R"("reward")");
  OpenDailyReward();
  const int coins = User::data->money;
  EXPECT_FALSE(CanTap("Video1")) << "the second waits for the first";
  Tap("Video0");
  Wait(2);
  EXPECT_EQ(Saved()->money, coins + 150);
  // The index names the next video to watch: 1 after "Video0", 2 after "Video1".
  EXPECT_EQ(Saved()->last_ads_reward_index, 1);
  const int undos = User::data->GetUsageCountBooster(BoosterType::Undo);
  Tap("Video1");
  Wait(2);
  EXPECT_EQ(Saved()->GetUsageCountBooster(BoosterType::Undo), undos + 1);
  EXPECT_EQ(Saved()->last_ads_reward_index, 2);

  Set("advertOutcome", R"("skip")");
  Tap("Video2");
  Wait(1);
  EXPECT_EQ(Saved()->last_ads_reward_index, 2) << "a skipped video pays nothing";

  // Left open over midnight.
  Skip(14 * 3600);
  // The popup stays open, so its own update has to notice the new date; a second and a half leaves
  // room for that.
  Wait(1.5f);
  EXPECT_EQ(User::data->last_ads_reward_index, 0);
  EXPECT_TRUE(CanTap("Video0"));
  EXPECT_TRUE(Shows(Localizes::Get(LocalizedKey::BUTTON_COLLECT)));
}

// The reward day is a date of the calendar: one opened far to the east stays opened when the player's zone moves west
// into the day before it, at the same instant, instead of offering its gifts again.
TEST_F(DailyRewardTest, ADayOpenedStaysOpenedWhenTheTimeZoneMovesIntoTheDayBefore) {
  const auto inZone = [](const char* zone) {
    setenv("TZ", zone, 1);
    // The C library takes up a changed TZ variable for certain only after tzset.
    tzset();
  };
  inZone("Pacific/Kiritimati");
  options.now = DateTime(2025, 3, 15, 10);
  // What this run saves is what the Start below picks up, as it passes no edit of its own.
  InEarlierRun([&] {
    StartAtHome(12);
    Set("advertOutcome", R"("reward")");
    OpenDailyReward();
    Tap("TimedReward");
    Wait(2);
    Tap("Video0");
    Wait(2);
    EXPECT_EQ(Saved()->last_ads_reward_index, 1);
  });

  inZone("Pacific/Pago_Pago");
  // The same instant as above: 10:00 on the 15th at UTC+14 and 09:00 on the 14th at UTC-11 are
  // both 20:00 UTC on the 14th.
  options.now = DateTime(2025, 3, 14, 9);
  Start();
  CloseGreetings();
  const int coins = User::data->money;
  OpenDailyReward();
  Wait(1);
  EXPECT_FALSE(CanTap("TimedReward")) << "the timed gift waits";
  EXPECT_FALSE(CanTap("Video0")) << "the first video is watched";
  EXPECT_TRUE(CanTap("Video1"));
  EXPECT_EQ(Saved()->last_ads_reward_index, 1);
  // Neither opening the popup nor the change of date has paid anything.
  EXPECT_EQ(User::data->money, coins);
}

TEST_F(DailyRewardTest, ARemoteTableThatBreaksALimitLeavesTheShippedOne) {
  Prepare();
  DailyRVRewardData table;
  ASSERT_EQ(table.dailyRVRewardItems.size(), 5u);
  // In turn: a timed gift that gives nothing, an unknown requirement, a video in the timed gift's
  // place, and a sixth row where the table has five.
  for (const char* bad : {R"([{"index":0,"requirementType":"WAITING_TIME","duration":60}])",
                          R"([{"index":0,"requirementType":"SOON","coins":5}])",
                          R"([{"index":0,"requirementType":"REWARD_VIDEO","coins":5}])",
                          R"([{},{},{},{},{},{"index":5,"requirementType":"REWARD_VIDEO","coins":5}])"}) {
    EXPECT_FALSE(FeedChecked("daily_rv_rewards", table, bad)) << bad;
    // One table goes through all four refusals, so a row written before its refusal would show
    // here.
    EXPECT_EQ(table.dailyRVRewardItems.front().dailyRewardType, DailyRVRewardType::WAITING_TIME);
    EXPECT_EQ(table.dailyRVRewardItems.front().amount, 100);
  }
  // A table of one row is accepted: it changes row 0 and leaves the other four as shipped.
  EXPECT_TRUE(FeedChecked("daily_rv_rewards", table, R"([{"index":0,"requirementType":"WAITING_TIME","coins":7}])"));
  EXPECT_EQ(table.dailyRVRewardItems.front().amount, 7);
  EXPECT_EQ(table.dailyRVRewardItems.size(), 5u) << "the rows write in place";
}

}  // namespace
}  // namespace velmora
