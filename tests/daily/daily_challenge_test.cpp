/*
 * Plays the daily challenge through the running game, from the calendar to the minigame and back,
 * and checks what reaches the player's record. Most tests seed a record, open the calendar from
 * home and tap by button name. They then compare the live record in User::data with the one read
 * back through Saved(), so a payment counts once it has been stored. The clock decides which day,
 * month and run apply, so several tests set options.now or the stored dates before the game
 * starts. The last test feeds reward tables to the parser without entering the game.
 */
#include "config/registry/checked_table.h"
#include "daily/challenge/daily_challenge_controller.h"
#include "daily/challenge/daily_challenge_reward_controller.h"
#include "daily/challenge/daily_challenge_reward_data.h"
#include "daily/challenge/daily_challenge_rules.h"
#include "drive/board_view.h"
#include "drive/bot.h"
#include "home/home_test.h"
#include "puzzle/controller/game_controller.h"
#include "ui/kit/widgets.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The fixture's clock stands on Wednesday 12 March 2025, day index 11.
constexpr int kToday = 11;
// The tickets fly one by one, and the won day's medal after them.
constexpr float kFlightsTime = 3;

// Days are counted in two ways here: the record's lists start at zero, while the calendar's
// buttons carry the date. 12 March is kToday, index 11, and its button is Day12.
class DailyChallengeTest : public HomeTest {
 protected:
  DailyChallengeTest() { Reach({InGameEventType::DailyChallenge}); }

  // A player who has seen the tutorial and had today's free ticket.
  void StartWithTickets(int tickets, const Edit& edit = {}) {
    StartAtHome(LEVEL_UNLOCK_DAILY_CHALLENGE, [&](UserData& record) {
      record.is_DC_tutorial_completed = true;
      // Dated this morning, so that opening the calendar adds no free ticket and the tests can
      // count down from exactly the number they asked for.
      record.last_time_receive_free_ticket = DateTime(2025, 3, 12, 8);
      record.challenge_ticket = tickets;
      // The test's edit runs last, so it can override any of the values set above.
      if (edit) edit(record);
    });
    OpenCalendar();
  }

  // Ends with the wait for the flights, because a ticket or medal still in the air would leave the
  // counts that the tests read next unsettled.
  void OpenCalendar() {
    Settle();
    Tap("ChallengeTab");
    Wait(kFlightsTime);
  }

  void PlayToday() {
    Tap("Play");
    UntilScene("StackMinigame");
    UntilReady();
  }

  void LoseToday() {
    // The loss goes straight through the controller, so no board has to be played into a dead end.
    // It needs the minigame loaded, hence PlayToday first.
    GameController::instance->LoseWarning(FailureType::OutOfSpace, 0, /*forceGameOver=*/true);
    Step();
  }

  // A panel of the minigame, or a part of the calendar.
  static bool IsShown(std::string_view name) {
    // The minigame's canvas is searched while a game controller exists, and the calendar
    // otherwise. A name that is not found counts as not shown, so a misspelt one would satisfy an
    // EXPECT_FALSE.
    const Node& root = GameController::instance ? GameController::instance->CanvasRoot()
                                                : Scenes::Find<DailyChallengeController>()->node;
    const auto found = root.FindDescendant(name);
    return found && found->IsActive();
  }
  // A player who has played this month's run, with medals from its days.
  static void JoinThisMonth(UserData& record) {
    // Month and start time match the fixture's clock. With another month's record, opening the
    // calendar would begin a new run and clear the medals that a test has set.
    record.daily_challenge_monthly_number = 3;
    record.daily_challenge_started_time = DateTime(2025, 3, 1, 9);
    record.is_first_time_DC_v2 = false;
  }
  static const DailyChallengeProgress& Day(const UserData& record, int index) {
    // The record is const, so at() is needed: a day without an entry throws instead of quietly
    // reading as an unplayed one.
    return record.daily_challenge_complete.at(index);
  }
};

TEST_F(DailyChallengeTest, ADayWonInTheMinigamePaysItsRewardAndMedalOnTheCalendar) {
  StartAtHome(LEVEL_UNLOCK_DAILY_CHALLENGE);
  Settle();
  Tap("ChallengeTab");
  UntilScreen("DCTutorial");
  Back();
  Wait(kFlightsTime);
  EXPECT_EQ(Saved()->challenge_ticket, 4) << "the tutorial pays four tickets, and today's free one with them";
  EXPECT_TRUE(Saved()->is_DC_tutorial_completed);

  PlayToday();
  EXPECT_EQ(User::data->challenge_ticket, 3);
  EXPECT_TRUE(Shows("Mar 12"));
  // The attempt is already stored while the level is still being played, so it doesn't depend on
  // how the level ends.
  EXPECT_EQ(Day(*Saved(), kToday).missionAttempt, 1);
  // Counted before the win, as the sort is paid later, on the calendar. The difference then
  // belongs to the day's reward.
  const int sorts = User::data->GetUsageCountBooster(BoosterType::Sort);
  ASSERT_TRUE(PlayLevel(*this).won);
  Wait(2.5f);
  EXPECT_THAT(Screens(), testing::Not(testing::Contains("GameWin")));
  EXPECT_EQ(User::data->level_to_show, LEVEL_UNLOCK_DAILY_CHALLENGE) << "a day is not a level of the game";
  EXPECT_TRUE(Day(*Saved(), kToday).isComplete);
  EXPECT_FALSE(Day(*Saved(), kToday).hasClaimedReward) << "the calendar pays it";

  Tap("Collect");
  UntilScene("Home");
  Wait(kFlightsTime);
  const auto saved = Saved();
  EXPECT_TRUE(Day(*saved, kToday).hasClaimedReward);
  EXPECT_EQ(saved->challenge_medal, 1);
  EXPECT_EQ(saved->GetUsageCountBooster(BoosterType::Sort), sorts + 1) << "today's reward holds a sort";
  EXPECT_TRUE(CanTap("NextChallenge"));
  EXPECT_FALSE(CanTap("Play"));

  // Read after the day's own reward has been paid, so the 100 coins below come from the pass's
  // first row alone, which the one medal just won has reached.
  const int coins = User::data->money;
  Tap("Pass");
  UntilScreen("DailyChallengeReward");
  Tap("Claim0");
  Wait(1);
  EXPECT_EQ(Saved()->money, coins + 100);
  EXPECT_TRUE(Saved()->daily_challenge_reward.at(0));
}

TEST_F(DailyChallengeTest, ALossOffersARetryWhileTicketsLastAndNeverCostsALife) {
  // Two tickets cover both branches: Play takes the first and Retry the second, 2 to 1 to 0. The
  // first loss can therefore offer a retry, and the second finds no ticket left and shows the
  // other popup.
  StartWithTickets(2);
  const int lives = User::data->heart;
  PlayToday();
  LoseToday();
  EXPECT_TRUE(IsShown("RetryPopup"));
  EXPECT_FALSE(IsShown("LosePopup"));
  Tap("Retry");
  UntilScene("StackMinigame");
  UntilReady();
  EXPECT_EQ(User::data->challenge_ticket, 0);
  EXPECT_EQ(Day(*Saved(), kToday).missionAttempt, 2);

  LoseToday();
  EXPECT_TRUE(IsShown("LosePopup"));
  Tap("Home");
  UntilScene("Home");
  Wait(2);
  EXPECT_EQ(User::data->heart, lives);
  EXPECT_THAT(Screens(), testing::Not(testing::Contains("GameLose")));
  EXPECT_EQ(DayStatus(kToday), DailyChallengeStatus::Incomplete);
  EXPECT_TRUE(CanTap("Play")) << "a lost day can be tried again";

  // Without a ticket the same button opens the store instead of the minigame, and the count stays
  // at zero rather than going below it.
  Tap("Play");
  UntilScreen("MiniTicketStore");
  EXPECT_EQ(User::data->challenge_ticket, 0);
}

TEST_F(DailyChallengeTest, TheSettingsLeadHomeToTheCalendarWithoutALifeAfterAMove) {
  StartWithTickets(1);
  const int lives = User::data->heart;
  PlayToday();
  const BoardView board = BoardView::Read();
  // Any tray that can be tapped will do, since the test needs a started level and not a good move.
  // The tray's own index is passed on, not its position in the list.
  const auto tray = std::ranges::find_if(board.trays, &TrayView::tappable);
  ASSERT_NE(tray, board.trays.end());
  TapTray(tray->index);
  Wait(1);
  ASSERT_FALSE(BoardView::Read().bar.empty()) << "a tray went to the bar";
  Tap("Settings");
  UntilScreen("Settings");
  EXPECT_FALSE(CanTap("Quit"));
  Tap("Home");
  UntilScene("Home");
  Wait(2);
  EXPECT_TRUE(Scenes::Find<DailyChallengeController>()->node.IsActive()) << "the calendar is shown";
  EXPECT_EQ(User::data->heart, lives);
  // The flag sits on User itself and not in the record, so it outlives the scene change and has to
  // be down again once the calendar is shown.
  EXPECT_FALSE(User::isGoChallenge);
}

TEST_F(DailyChallengeTest, ATappedDaySaysWhenItOpensAndShowsItsReward) {
  StartWithTickets(1);
  // Three cases around the 12th: the 13th is tomorrow and shows a countdown, the 20th is further
  // off and shows its date, and the 1st is past and can be played.
  Tap("Day13");
  Wait(0.5f);
  EXPECT_TRUE(CanTap("NextChallenge")) << "tomorrow counts down";
  EXPECT_FALSE(CanTap("Play"));
  Tap("Day20");
  Wait(0.5f);
  EXPECT_TRUE(CanTap("UnlockAt"));
  EXPECT_TRUE(Shows("March 20"));
  Tap("Day1");
  Wait(0.5f);
  EXPECT_TRUE(CanTap("Play")) << "a past day can be caught up";
  EXPECT_TRUE(Shows("x50")) << "its reward's bubble";
}

// March 2025 begins on a Saturday, so its last two days start a sixth row under Sunday and Monday. A window of half
// the canvas's height draws a unit as half a pixel.
TEST_F(DailyChallengeTest, TheCalendarSetsEachDayUnderItsWeekdayAndRingsTodayInASmallWindow) {
  options.size = {450, 800};
  StartWithTickets(1);
  const Json look = Look();
  std::map<std::string, float> columns;
  for (const Json& button : look["buttons"].Items()) columns[button["name"].AsString()] = button["x"].AsFloat();
  // Indexing the map with a missing name would add it with a zero, and two missing days would then
  // compare as equal. This check rules that out for the sixth row.
  ASSERT_TRUE(columns.contains("Day30") && columns.contains("Day31"));
  // Seven days apart means the same weekday, so the 30th must share its x with the 23rd, and the
  // 31st with the 24th.
  EXPECT_FLOAT_EQ(columns["Day30"], columns["Day23"]) << "a Sunday";
  EXPECT_FLOAT_EQ(columns["Day31"], columns["Day24"]) << "a Monday";

  const Node& calendar = Scenes::Find<DailyChallengeController>()->node;
  // Both widths are taken in world units, so the small window's scale cancels out and the ratio
  // speaks for the ring alone.
  const float ring = calendar.FindDescendant("Select")->Children().front()->WorldRect().Size().x;
  const float today = calendar.FindDescendant("Day12")->WorldRect().Size().x;
  EXPECT_LT(ring, today * 1.3f) << "the ring hugs its day";
}

TEST_F(DailyChallengeTest, ADayWonWhenTheGameWasKilledIsPaidOnceAtTheNextStart) {
  InEarlierRun([&] {
    StartWithTickets(1);
    PlayToday();
    ASSERT_TRUE(PlayLevel(*this).won);
    Wait(2.5f);
    // Killed after the win is stored but before Collect is tapped, which leaves the day complete
    // and its reward unclaimed.
    Kill();
  });
  Start();
  UntilScene("Home");
  EXPECT_TRUE(Day(*Saved(), kToday).hasClaimedReward) << "paid as the home scene reads the calendar";
  EXPECT_EQ(Saved()->challenge_medal, 1);
  OpenCalendar();
  // Leaving the page and opening it again gives the calendar a second chance to pay. The medal
  // count must stay at one.
  Tap("HomeTab");
  Wait(1);
  OpenCalendar();
  EXPECT_EQ(Saved()->challenge_medal, 1);
  EXPECT_EQ(DayStatus(kToday), DailyChallengeStatus::Complete);
}

TEST_F(DailyChallengeTest, TicketsStillInFlightArePaidWhenThePageCloses) {
  StartAtHome(LEVEL_UNLOCK_DAILY_CHALLENGE);
  Settle();
  Tap("ChallengeTab");
  UntilScreen("DCTutorial");
  Back();
  UntilNoScreen();
  // Stops well short of kFlightsTime, so that the page is left while tickets are still on their
  // way.
  Step(8);
  // The shield keeps taps off while they fly; the page can still be left by the game itself.
  Home().HomeNavigationBarComponent().SetView(TopView::HOME);
  Wait(1);
  EXPECT_EQ(Saved()->challenge_ticket, 4);
  // Waits out the time the flights would have taken. A ticket that landed after the page had
  // already paid it would raise the count above four.
  Wait(kFlightsTime);
  EXPECT_EQ(Saved()->challenge_ticket, 4);
}

TEST_F(DailyChallengeTest, ANewDateBringsAFreeTicketAndANewMonthPaysWhatTheOldRunLeftUnpaid) {
  StartAtHome(LEVEL_UNLOCK_DAILY_CHALLENGE, [](UserData& record) {
    record.is_DC_tutorial_completed = true;
    record.is_first_time_DC_v2 = false;
    record.last_time_receive_free_ticket = DateTime(2025, 2, 27);
    record.daily_challenge_monthly_number = 2;
    record.daily_challenge_started_time = DateTime(2025, 2, 1);
    record.DC_participation_count = 4;
    record.challenge_medal = 5;
    // February 2025 has 28 days, so the old run fills indices 0 to 27 and its last day is the one
    // at 27.
    for (int day = 0; day < 28; ++day) record.daily_challenge_complete[day].indexLevel = day;
    // Won on the last day of February, and the game closed before the calendar paid it.
    record.daily_challenge_complete[27].isComplete = true;
  });
  OpenCalendar();
  const auto saved = Saved();
  EXPECT_TRUE(saved->daily_challenge_reward.size() > 0);
  EXPECT_EQ(saved->challenge_medal, 0) << "the new run starts without medals";
  // The list now has March's length, which shows that the old run's 28 entries were replaced and
  // not carried on.
  EXPECT_EQ(saved->daily_challenge_complete.size(), 31u);
  // The count rises from 4 to 5 with the new run, and the start event below reports that same
  // number as its id.
  EXPECT_EQ(saved->DC_participation_count, 5);
  EXPECT_EQ(saved->money, 50) << "the 28th's reward is paid before its run ends";
  EXPECT_EQ(saved->challenge_ticket, 2) << "the 28th's ticket, and the day's free one";
  EXPECT_THAT(Sent("LiveOps_Start"), ElementsAre(HasSubstr(R"("eventId":5)")));
}

// March comes again a year later: it is another month's run, whose day 12 is still to play.
TEST_F(DailyChallengeTest, TheSameMonthAYearLaterBeginsANewRun) {
  InEarlierRun([&] {
    StartWithTickets(1);
    PlayToday();
    ASSERT_TRUE(PlayLevel(*this).won);
    Wait(2.5f);
    Tap("Collect");
    UntilScene("Home");
    Wait(kFlightsTime);
    ASSERT_TRUE(Day(*Saved(), kToday).hasClaimedReward);
  });
  // The second run reads the record that the first one saved. The month number is 3 in both years,
  // so it can't tell the runs apart by itself; the year has to be compared too.
  options.now = DateTime::ParseIso("2026-03-12T10:00:00");
  Start();
  UntilScene("Home");
  CloseGreetings();
  OpenCalendar();
  const auto saved = Saved();
  EXPECT_EQ(saved->daily_challenge_monthly_year, 2026);
  EXPECT_EQ(saved->daily_challenge_started_time.Year(), 2026);
  EXPECT_FALSE(Day(*saved, kToday).isComplete);
  EXPECT_FALSE(Day(*saved, kToday).hasClaimedReward);
  EXPECT_EQ(saved->challenge_medal, 0) << "the new run starts without medals";
  EXPECT_TRUE(CanTap("Play"));
}

TEST_F(DailyChallengeTest, AClockSetBackAMonthLocksTheCalendarOfItsLastMonth) {
  // The stored visit is on 2 April while the clock says 12 March, so time seems to have run
  // backwards by a month.
  StartWithTickets(3, [](UserData& record) { record.last_time_open_DC = DateTime(2025, 4, 2, 9); });
  EXPECT_TRUE(IsShown("Locker"));
  EXPECT_TRUE(Shows("Your clock has gone back. The challenge resumes in April 2025."));
  EXPECT_TRUE(Shows("April 2025")) << "it lays out the month in which it ran last";
  EXPECT_FALSE(CanTap("Play"));
  // The later date must survive this visit. Overwriting it with the March clock would lose the
  // month that the locked calendar refers to.
  EXPECT_EQ(User::data->last_time_open_DC, DateTime(2025, 4, 2, 9));
}

TEST_F(DailyChallengeTest, TheHomeButtonCountsDownTheMonthAndOpensTheCalendar) {
  StartAtHome(LEVEL_UNLOCK_DAILY_CHALLENGE, [](UserData& record) {
    record.is_DC_tutorial_completed = true;
    record.last_time_receive_free_ticket = DateTime(2025, 3, 12, 8);
  });
  Settle();
  EXPECT_TRUE(Column("DailyChallenge").FindDescendant("Notify")->IsActiveSelf()) << "today waits to be played";
  // Past the first second, in which the whole 19 days and 14 hours are still left.
  Wait(1.5f);
  EXPECT_TRUE(Shows("19d13h"));
  Tap("DailyChallenge");
  UntilScreen("DailyChallenge");
  EXPECT_TRUE(CanTap("Play"));
  Back();
  UntilNoScreen();
}

// A month's last second shows while any of it is left, and the next tick shows the whole next month: the end starts
// the countdown again from within its own second, at each month's end and at the year's.
TEST_F(DailyChallengeTest, TheHomeButtonCountsThroughEachMonthsLastSecondIntoTheNext) {
  options.now = DateTime::ParseIso("2025-03-31T23:59:00");
  StartAtHome(80, [](UserData& record) { record.is_DC_tutorial_completed = true; });
  CloseGreetings();
  // Looks the button up again on each call, so that the waits below see the current text and not
  // one read earlier.
  const auto caption = [] { return Column("DailyChallenge").FindInChildren<kit::PushButton>()->Caption().Text(); };
  const struct {
    DateTime end;
    const char* nextMonth;
  } ends[] = {{DateTime(2025, 4, 1), "30d"}, {DateTime(2025, 5, 1), "31d"}, {DateTime(2027, 1, 1), "31d"}};
  for (const auto& [end, nextMonth] : ends) {
    const std::string name = end.ToIso();
    // Jumps to five seconds before the end, so a minute left means a skip of 55 seconds. With five
    // or fewer left there is no jump, which keeps the skip from being negative.
    if (const double left = (end - Clock::Now()).TotalSeconds(); left > 5) Skip(left - 5);
    WaitUntil("the month's last second", [&] { return caption() == "1s"; });
    EXPECT_LT(Clock::Now(), end) << name;
    WaitUntil("the next month", [&] { return caption() == nextMonth; });
    // One tick of a second, with a tenth to spare: the new month has to appear on the first tick
    // after the end, not on a later one.
    EXPECT_LT(Clock::Now(), end.AddSeconds(1.1)) << name;
  }
}

// The pass's last row: the claim is reported before the finish that it brings.
TEST_F(DailyChallengeTest, ThePassLastClaimReportsTheFinishAfterTheClaim) {
  StartWithTickets(1, [](UserData& record) {
    JoinThisMonth(record);
    record.challenge_medal = 28;
    // Rows 0 to 7 are already claimed and 28 medals reach row 8, so this single claim completes
    // the pass.
    for (int row = 0; row < 8; ++row) record.daily_challenge_reward[row] = true;
    record.daily_challenge_reward[8] = false;
  });
  Tap("Pass");
  UntilScreen("DailyChallengeReward");
  Wait(1);
  // Empties the list of events gathered so far, so that the loop below sees what the claim itself
  // reports.
  Events();
  ASSERT_TRUE(CanTap("Claim8"));
  Tap("Claim8");
  UntilScreen("RewardScreen");
  UntilRewardSource("Daily Challenge");
  std::vector<std::string> reports;
  for (const Json& event : Events()) {
    const std::string name = event["name"].AsString();
    if (name == "LiveOps_Milestone_CLAIMED" || name == "LiveOps_Finish") reports.push_back(name);
  }
  // ElementsAre checks order as well as content, so a finish sent first, or either event sent
  // twice, fails here.
  EXPECT_THAT(reports, ElementsAre("LiveOps_Milestone_CLAIMED", "LiveOps_Finish"));
  EXPECT_TRUE(Saved()->daily_challenge_is_finished);
}

TEST_F(DailyChallengeTest, APassRowNotYetReachedShowsNoClaimButton) {
  StartWithTickets(1, [](UserData& record) {
    JoinThisMonth(record);
    record.challenge_medal = 1;
  });
  Tap("Pass");
  UntilScreen("DailyChallengeReward");
  Wait(1);
  const Node& pass = Scenes::Find<DailyChallengeRewardController>()->node;
  const auto shown = [&](const char* claim) {
    const auto button = pass.FindDescendant(claim);
    // A button can be active and still be invisible at a scale of zero, so both are checked.
    return button->IsActive() && button->LocalScale().x > 0;
  };
  EXPECT_TRUE(shown("Claim0") && CanTap("Claim0")) << "one medal reaches the first row";
  for (const char* locked : {"Claim1", "Claim5", "Claim8"}) EXPECT_FALSE(shown(locked)) << locked;
}

TEST_F(DailyChallengeTest, ARemoteTableThatBreaksALimitLeavesTheShippedOne) {
  Prepare();
  DailyChallengeRewardData table;
  ASSERT_EQ(table.dayRewardList.size(), 31u);
  const std::vector<int> thresholds = table.Thresholds();
  // Each table breaks one limit: a day at 31, past the last index of 30; the same day 3 given
  // twice; and pass rows whose thresholds fall from 6 to 4.
  for (const char* bad : {R"([{"id": 1, "collectCondition": 31, "coins": 5}])",
                          R"([{"id": 1, "collectCondition": 3, "coins": 5}, {"id": 1, "collectCondition": 3}])",
                          R"([{"id": 0, "collectCondition": 6}, {"id": 0, "collectCondition": 4}])"}) {
    EXPECT_FALSE(FeedChecked("daily_challenge_rewards", table, bad)) << bad;
    // Days and thresholds are both compared after every refusal, as a table applied in part could
    // change one and leave the other.
    EXPECT_EQ(table.dayRewardList.size(), 31u);
    EXPECT_EQ(table.Thresholds(), thresholds);
  }
  // The id "0" is accepted as text as well as a number. Its row replaces the whole pass, leaving
  // one entry named after milestone 3, while the row with id 2 adds neither a pass row nor a day.
  EXPECT_TRUE(FeedChecked("daily_challenge_rewards", table, R"([{"id": "0", "milestonesID": 3, "collectCondition": 2,
                                                                  "coins": 9}, {"id": 2, "coins": 1}])"));
  ASSERT_EQ(table.liveOpsReward.size(), 1u);
  EXPECT_EQ(table.liveOpsReward[0].name, "DailyChallengeReward 3");
  EXPECT_EQ(table.dayRewardList.size(), 31u) << "a table without days keeps them";
}

}  // namespace
}  // namespace velmora
