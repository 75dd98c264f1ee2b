/*
 * Plays the daily login through the home scene: a seeded record starts the game, taps and skipped
 * days move it on, and results are read from the live record and from the saved one. StartAtLogin
 * puts the player at home, ClaimToday takes the day in force, and ComeBackTomorrow moves the clock
 * and loads home again, because the popup is offered on arrival there. Tests of a remote row call
 * DeliverFirstDay before StartAtLogin, so that the table waits when the game starts. The last test
 * needs no scene and feeds rows straight to a table object.
 */
#include "collection/cards/collection_card_rules.h"
#include "config/registry/checked_table.h"
#include "daily/login/daily_login_reward_data.h"
#include "engine/host/files.h"
#include "home/home_test.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

class DailyLoginTest : public HomeTest {
 protected:
  DailyLoginTest() { Reach({InGameEventType::DailyLogin}); }

  // A player of the login's unlock level whose login is as the edit leaves it.
  void StartAtLogin(const Edit& edit) {
    Start([&](UserData& record) {
      record.level = LEVEL_UNLOCK_DAILY_LOGIN;
      record.SetLevelToShow(LEVEL_UNLOCK_DAILY_LOGIN);
      record.tutorial_completed = true;
      record.starterpack_remain_time = HomeController::STARTERPACK_COOLDOWN_TIME;
      // Counts the daily reward popup's own first opening as done, so that it does not open by
      // itself beside the login.
      record.daily_reward_first_appear = true;
      // Runs last, so that a test's edit wins over the values above; an empty edit, as
      // StartAtLogin({}) passes, is skipped.
      if (edit) edit(record);
    });
    UntilScene("Home");
  }

  // Adds a whole day of 86400 seconds, which changes the date at whatever hour the test stands.
  void ComeBackTomorrow() {
    Skip(86400);
    ScreenManager::Load("Home");
    UntilScene("Home");
  }

  // Reads the day after the popup is up, so the tap goes to the day then in force: day 3 taps
  // "ClaimDay3". The popup must close by itself after the claim, or the last wait fails.
  void ClaimToday() {
    UntilScreen("DailyLogin");
    Tap(fmt::format("ClaimDay{}", User::data->currentLoginDay));
    UntilNoScreen();
  }

  // Delivers the shipped table as the remote one, with the first day of week 0 as given.
  void DeliverFirstDay(const std::string& row) {
    Prepare();
    std::string table = *Files::ReadAsset("data/economy/daily_login_rewards.json");
    const std::string shipped = R"({"weekId": 0, "day": 1, "name": "Week0Day1", "coins": 50})";
    // The row is matched by its exact text, spaces included, so an edit of that shipped row must
    // be repeated here; replace would throw on npos.
    ASSERT_NE(table.find(shipped), std::string::npos);
    table.replace(table.find(shipped), shipped.size(), row);
    Files::Write(Files::DataFolder() / "remote" / "daily_login_rewards", table);
    // The remote value ties table and file by name, so it must agree with the file name written
    // above.
    SetRemote("fileConfig_economy", R"({"daily_login_rewards": "daily_login_rewards"})");
  }
};

TEST_F(DailyLoginTest, TheHomeButtonShowsADayWaitingWhichTheNextVisitHomeOffersAgain) {
  StartAtLogin({});
  UntilScreen("DailyLogin");
  Back();
  UntilNoScreen();
  // Looks the button up on each call, because home is loaded again between the checks.
  const auto notice = [&] { return Scenes::FindNode("DailyLogin")->FindDescendant("Notify")->IsActive(); };
  EXPECT_TRUE(notice()) << "the first day waits";
  EXPECT_FALSE(CanTap("DailyLogin")) << "the button is a notice, with no tap of its own";

  ScreenManager::Load("Home");
  UntilScene("Home");
  ClaimToday();
  EXPECT_EQ(Saved()->daysReceived[1], 1);
  EXPECT_FALSE(notice());
  ScreenManager::Load("Home");
  UntilScene("Home");
  // Gives a popup time to come before its absence is checked.
  Wait(3);
  EXPECT_EQ(TopScreen(), "") << "nothing waits";

  ComeBackTomorrow();
  UntilScreen("DailyLogin");
  Back();
  UntilNoScreen();
  EXPECT_TRUE(notice()) << "the second day waits";
}

TEST_F(DailyLoginTest, EachNewDateOpensTheNextDayAndAWeekEndsAfterTheSeventh) {
  StartAtLogin({});
  const int coins = User::data->money;
  ClaimToday();
  const auto saved = Saved();
  // The shipped row of week 0, day 1 pays 50 coins.
  EXPECT_EQ(saved->money, coins + 50);
  EXPECT_EQ(saved->daysReceived[1], 1) << "marked in the same save as the coins";
  EXPECT_EQ(saved->lastReceiveDay.Date(), Clock::Today());

  ScreenManager::Load("Home");
  UntilScene("Home");
  Wait(3);
  EXPECT_THAT(Screens(), testing::Not(testing::Contains("DailyLogin"))) << "once a date";

  // With day 1 claimed above, six more dates complete the week.
  for (int day = 2; day <= 7; ++day) {
    ComeBackTomorrow();
    EXPECT_EQ(User::data->currentLoginDay, day);
    ClaimToday();
  }
  // The seventh claim leaves the week as it is; the next date moves it on and clears the marks of
  // the days.
  EXPECT_EQ(Saved()->currentLoginWeek, 0);
  ComeBackTomorrow();
  EXPECT_EQ(User::data->currentLoginWeek, 1);
  EXPECT_EQ(User::data->currentLoginDay, 1);
  EXPECT_EQ(std::ranges::count(User::data->daysReceived, 1), 0);
  EXPECT_TRUE(Shows("x60")) << "the second week's first day";
}

TEST_F(DailyLoginTest, ADayOfACardPackOpensItInTheCardSeason) {
  Reach({InGameEventType::CollectionCard});
  // Opens the card season at the login's level, so that one player has both.
  LEVEL_UNLOCK_COLLECTION_CARD = LEVEL_UNLOCK_DAILY_LOGIN;
  StartAtLogin([](UserData& record) {
    for (int day = 1; day <= 4; ++day) record.daysReceived[day] = 1;
    record.currentLoginDay = 4;
    // Day 4 was taken yesterday, so today offers day 5.
    record.lastReceiveDay = Clock::Now().AddDays(-1);
    // In the season's run, joined already.
    record.in_collection_card_time = true;
    record.collection_card_first_appear = true;
    record.collection_card_join_time = 1;
    record.collection_card_last_ended_time = Clock::Now().AddDays(30);
  });
  UntilScreen("DailyLogin");
  const int cards = User::data->collection_card_current_card_quantity;
  // The fifth day's coins come with a brown pack.
  Tap("ClaimDay5");
  UntilScreen("CollectionCardRewardScreen");
  EXPECT_GT(User::data->collection_card_current_card_quantity, cards);
}

TEST_F(DailyLoginTest, MissedDatesSkipNoDayAndTheBackKeyClaimsNothing) {
  StartAtLogin([](UserData& record) {
    record.daysReceived[1] = record.daysReceived[2] = 1;
    record.currentLoginDay = 2;
    // Four dates have passed since day 2, yet day 3 comes next, not day 6.
    record.lastReceiveDay = Clock::Now().AddDays(-4);
  });
  UntilScreen("DailyLogin");
  EXPECT_EQ(User::data->currentLoginDay, 3);
  EXPECT_TRUE(CanTap("ClaimDay3"));
  EXPECT_FALSE(CanTap("ClaimDay4"));
  Back();
  UntilNoScreen();
  EXPECT_EQ(Saved()->daysReceived[3], 0);
}

TEST_F(DailyLoginTest, ARemoteDayThatWouldTakeCoinsLeavesTheShippedWeekToPay) {
  // Shared with the listener's copy, so the count lives as long as the listener does.
  auto refusals = std::make_shared<int>(0);
  Log::AddListener([refusals](LogLevel, std::string_view line) {
    *refusals += line.find("\"daily_login_rewards\"") != line.npos && line.find("below its least, 0") != line.npos;
  });
  DeliverFirstDay(R"({"weekId": 0, "day": 1, "name": "Week0Day1", "coins": -150})");
  StartAtLogin([](UserData& record) { record.CoinTransaction(500); });
  ClaimToday();
  // 500 seeded coins and the shipped 50 make 550; the remote row would have left 350.
  EXPECT_EQ(Saved()->money, 550);
  EXPECT_EQ(*refusals, 1);
}

TEST_F(DailyLoginTest, TheLargestRemoteCountWithAPackOutsideTheCardSeasonHoldsAtTheLargestBalance) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  DeliverFirstDay(R"({"weekId": 0, "day": 1, "name": "Week0Day1", "coins": 2147483647, "brownPack": 1})");
  StartAtLogin({});
  UntilScreen("DailyLogin");
  EXPECT_TRUE(Shows("2,147,483,647"));
  // A count that wrapped past the largest int would begin like this, as in -2,147,483,648.
  EXPECT_FALSE(Shows("-2,"));
  ClaimToday();
  EXPECT_EQ(Saved()->money, kLargest);
}

TEST_F(DailyLoginTest, ARemoteTableWithoutWholeWeeksLeavesTheShippedOne) {
  Prepare();
  DailyLoginRewardData table;
  ASSERT_EQ(table.weekRewardDictionary.size(), 4u);
  std::string sixDays = "[";
  for (int day = 1; day <= 6; ++day) sixDays += fmt::format(R"({{"weekId":0,"day":{},"coins":5}},)", day);
  // Turns the comma after the sixth row into the closing bracket.
  sixDays.back() = ']';
  // The first table's week stops at six days; the second holds a single day and no week 0.
  for (const std::string& bad : {sixDays, std::string(R"([{"weekId":1,"day":1,"coins":5}])")}) {
    EXPECT_FALSE(FeedChecked("daily_login_rewards", table, bad)) << bad;
    EXPECT_EQ(table.weekRewardDictionary.size(), 4u);
  }
  EXPECT_EQ(table.GetDailyLoginWeekData(9).weekLoginItemDatas.front().name, "DailyLogin RewardWeek0Day1")
      << "a week that the table lacks is week 0";
}

}  // namespace
}  // namespace velmora
