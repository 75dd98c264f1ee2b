/*
 * Checks the weekly quests across days, weeks and years by running the game several times on one
 * saved record with a different date each time. The manager draws a week's quests into the
 * player's record and counts their progress there, completed quests give stars, and stars open
 * chests. A week is known by its number together with its year, and a new one replaces quests,
 * progress and chest marks. Tests have to set the date before a start and wait for the manager
 * after it, and those that depend on a certain draw rely on the fixture's seed.
 */
#include "config/const.h"
#include "economy/level_end_fixture.h"
#include "engine/base/random.h"
#include "home/home_controller.h"
#include "home/main_panel.h"
#include "liveops/weekly_quests/weekly_quest_controller.h"
#include "liveops/weekly_quests/weekly_quest_data.h"
#include "liveops/weekly_quests/weekly_quest_manager.h"
#include "support/game_test.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// Fixes the seed, so the quests drawn are the same from run to run. Some tests need a login quest
// or a quest of minutes in the draw and assert that it is there, so a change of seed or catalogue
// shows up in those assertions.
class WeeklyQuestsTest : public LevelEndFixture {
 protected:
  WeeklyQuestsTest() {
    Reach({InGameEventType::WeeklyQuest});
    // With these numbers the week of 12 March draws a quest of every tier, the three days' login among them.
    options.seed = 4;
    Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE = 1000;
  }

  void StartAtHome() {
    StartPastTheFirstVisit(12);
    UntilHomeButtons();
  }

  // The instance appears some time after the start, so every direct use of it comes after a wait
  // such as this one.
  void UntilManager() {
    WaitUntil("the weekly quests", [] { return bool(WeeklyQuestManager::instance); });
  }

  // Past the greetings of a new day, such as the league's new week.
  void UntilHomeButtons() {
    UntilScene("Home");
    WaitUntil("the home buttons", [] {
      const auto panel = Scenes::Find<MainPanel>(Inactive::Include);
      return panel && panel->IsDoneButtonProgressAnim();
    });
    // Gives the greetings time to open, as an empty screen stack right after the animation could
    // still be followed by one.
    Wait(2);
    // Closes what is open, one screen at a time, and fails if a sixth turns up, so a greeting that
    // keeps coming back cannot hold the test in an endless loop.
    for (int greetings = 0; !TopScreen().empty(); ++greetings) {
      ASSERT_LT(greetings, 5) << TopScreen();
      Back();
      Wait(1);
    }
  }

  // Nothing in the game opens the list: the quests count in the background.
  void OpenQuests() {
    WeeklyQuestController::Open();
    UntilScreen("WeeklyQuest");
  }
};

// A Wednesday, a Thursday and a Friday of one quest week, which runs from Tuesday.
TEST_F(WeeklyQuestsTest, LoginsOnDaysInARowCountOnceADayAndCompleteTheirQuests) {
  // Each pass is a run of its own on the same record. Starting the game is all it does, since that
  // alone counts as the day's login.
  for (const char* day : {"2025-03-12T09:00:00", "2025-03-13T09:00:00"}) {
    options.now = DateTime::ParseIso(day);
    InEarlierRun([this] {
      GameTest::Start();
      UntilManager();
    });
  }
  options.now = DateTime::ParseIso("2025-03-14T09:00:00");
  GameTest::Start();
  UntilManager();
  const WeeklyQuestManager& quests = *WeeklyQuestManager::instance;
  const UserData& user = *User::data;
  EXPECT_THAT(user.weekly_progress, testing::SizeIs(WeeklyQuestManager::kTiers.size()));
  std::set<std::string> actions;
  int completed = 0;
  for (const auto& [key, progress] : user.weekly_progress) {
    const WeeklyQuestData& quest = quests.Catalogue().at(key);
    // The insertion fails when an action is already in the set, which catches two quests of the
    // same kind in one week.
    EXPECT_TRUE(actions.insert(quest.action).second) << "one quest of each action";
    if (quest.action != "LOGIN") continue;
    // Progress stops at the quest's amount: after three days a quest of 2 stands at 2, one of 3 at
    // 3, and one of 5 at 3, still open.
    EXPECT_EQ(progress.progress, std::min(3, quest.amount)) << key;
    completed += int(quest.amount <= 3);
  }
  // Without a login quest of at most three days in the draw, the comparisons below would hold with
  // nothing completed.
  ASSERT_GT(completed, 0) << "this week's draw has a login quest of three days";
  EXPECT_EQ(user.quest_completed, completed);
  EXPECT_EQ(quests.Stars() > 0, completed > 0);
}

// The three days' login is worth the first chest's ten stars.
TEST_F(WeeklyQuestsTest, ThreeDaysOfLoginsOpenTheFirstChestWhichPaysOnce) {
  options.now = DateTime::ParseIso("2025-03-12T09:00:00");
  InEarlierRun([this] {
    StartAtHome();
    OpenQuests();
    EXPECT_TRUE(Shows("1/3"));
    Tap("Chest 1");
    Wait(0.5f);
    EXPECT_EQ(TopScreen(), "WeeklyQuest") << "a chest without its stars only shows what it holds";
    // Chests are keyed from 0 in the record and named from 1 on screen, so "Chest 1" is entry "0".
    EXPECT_FALSE(Player().weekly_chests.at("0"));
  });
  options.now = DateTime::ParseIso("2025-03-13T09:00:00");
  // The second day only logs in. Skipping it would break the row of days that the quest needs.
  InEarlierRun([this] {
    GameTest::Start();
    UntilHomeButtons();
  });
  options.now = DateTime::ParseIso("2025-03-14T09:00:00");
  GameTest::Start();
  UntilHomeButtons();
  EXPECT_EQ(WeeklyQuestManager::instance->Stars(), 10);
  // Both amounts are read after the third login but before the chest is tapped, so the differences
  // below are the chest's alone.
  const int coins = Player().money;
  const int undos = Player().GetUsageCountBooster(BoosterType::Undo);
  OpenQuests();
  EXPECT_TRUE(Shows("3/3"));
  EXPECT_TRUE(Shows("10/30"));
  Tap("Chest 1");
  UntilScreen("RewardScreen");
  // The reward screen says where its reward comes from.
  WaitUntil("the reward's source", [this] { return Shows("Weekly Quests"); });
  EXPECT_EQ(Player().money, coins + 100);
  EXPECT_EQ(Player().GetUsageCountBooster(BoosterType::Undo), undos + 1);
  // Read while the reward screen is still open, so leaving the game there neither loses the reward
  // nor lets it be claimed again.
  EXPECT_TRUE(Saved()->weekly_chests.at("0")) << "the mark lands with the coins";
  Wait(2);
  TapWhenShown("Continue");
  UntilNoScreen();

  OpenQuests();
  Tap("Chest 1");
  Wait(2);
  EXPECT_EQ(TopScreen(), "WeeklyQuest");
  EXPECT_EQ(Player().money, coins + 100) << "a claimed chest pays once";
}

TEST_F(WeeklyQuestsTest, TheWeeksQuestsAreKeptInTheOrderDrawnTierByTier) {
  StartAtHome();
  UntilManager();
  const auto saved = Saved();
  std::vector<int> tiers;
  for (const auto& [key, progress] : saved->weekly_progress) {
    // A quest's tier is its star reward, looked up in the catalogue by the key under which its
    // progress is kept.
    tiers.push_back(WeeklyQuestManager::instance->Catalogue().at(key).reward);
  }
  ASSERT_THAT(tiers, testing::SizeIs(WeeklyQuestManager::kTiers.size()));
  // Compares position by position, so the record has to keep the order of insertion. A container
  // sorted by key would lose it.
  EXPECT_TRUE(std::ranges::equal(tiers, WeeklyQuestManager::kTiers)) << "the record keeps the draw's order";
}

// The draw takes the game's random numbers, so a seeded run repeats it and players of one week differ.
TEST_F(WeeklyQuestsTest, AWeeksDrawFollowsTheGamesRandomNumbers) {
  StartAtHome();
  UntilManager();
  // Setting the week's number to 0 makes the refresh take the current week for a new one. Without
  // that it would keep the quests already drawn, and every seed would give the same keys.
  const auto drawFor = [](uint64_t seed) {
    Random::Seed(seed);
    User::data->weekly_number = 0;
    WeeklyQuestManager::instance->RefreshWeeklyQuest();
    std::vector<std::string> keys;
    for (const auto& [key, progress] : User::data->weekly_progress) keys.push_back(key);
    return keys;
  };
  std::set<std::vector<std::string>> draws;
  for (const uint64_t seed : {1, 2, 3, 4, 5, 6}) draws.insert(drawFor(seed));
  // Two different draws among six seeds are enough. Seeds may agree with one another, so six
  // distinct draws are not asked for.
  EXPECT_GT(draws.size(), 1) << "the same week draws anew with other numbers";
  // The second call starts from the record the first one left, so equal keys also show that the
  // previous quests do not influence a draw.
  EXPECT_EQ(drawFor(3), drawFor(3));
}

// The week of 12 March ends on Monday the 17th at midnight.
TEST_F(WeeklyQuestsTest, TheQuestsAndChestsLastUntilMondayAndTuesdayDrawsAFreshWeek) {
  options.now = DateTime::ParseIso("2025-03-12T09:00:00");
  InEarlierRun([this] {
    StartAtHome();
    OpenQuests();
    EXPECT_FALSE(Player().weekly_notify) << "the quests have been seen";
  });
  // An hour before the week's end on a Monday. Five days have passed since the first run, yet the
  // number stays 11 and the notice already seen stays off.
  options.now = DateTime::ParseIso("2025-03-17T23:00:00");
  InEarlierRun([this] {
    GameTest::Start();
    UntilHomeButtons();
    EXPECT_EQ(Player().weekly_number, 11);
    EXPECT_FALSE(Player().weekly_notify) << "Monday is the same week";
    OpenQuests();
    EXPECT_TRUE(Shows("59m")) << "the week's last hour";
  });
  options.now = DateTime::ParseIso("2025-03-18T09:00:00");
  GameTest::Start();
  UntilHomeButtons();
  EXPECT_EQ(Player().weekly_number, 12);
  EXPECT_TRUE(Player().weekly_notify) << "a new week's quests wait to be seen";
  for (const auto& [key, claimed] : Player().weekly_chests) EXPECT_FALSE(claimed) << key;
  OpenQuests();
  // From Tuesday 09:00 to the following Monday's midnight is 6 days and 15 hours, and the moments
  // already played bring the display down to 14.
  EXPECT_TRUE(Shows("6d14h"));
}

// 364 days on, the quest week has the same number in another year: it is another week, with a draw of its own.
TEST_F(WeeklyQuestsTest, TheSameWeekNumberAYearLaterDrawsAFreshWeek) {
  options.now = DateTime::ParseIso("2025-03-12T09:00:00");
  InEarlierRun([this] {
    StartAtHome();
    OpenQuests();
    // One second over two minutes, so the second full minute has surely been counted.
    Wait(2 * 60 + 1);
    int minutes = 0;
    for (const auto& [key, progress] : Player().weekly_progress) {
      if (WeeklyQuestManager::instance->Catalogue().at(key).action == "PLAY_A_MINUTE") minutes = progress.progress;
    }
    ASSERT_EQ(minutes, 2) << "this week's draw has a quest of minutes played";
  });
  // 364 days are exactly 52 weeks, so this is a Wednesday again and the number is 11 again. Only
  // the year tells the two weeks apart.
  options.now = DateTime::ParseIso("2026-03-11T09:00:00");
  GameTest::Start();
  UntilHomeButtons();
  EXPECT_EQ(Player().weekly_year, 2026);
  EXPECT_EQ(Player().weekly_number, 11);
  EXPECT_TRUE(Player().weekly_notify) << "a new week's quests wait to be seen";
  for (const auto& [key, progress] : Player().weekly_progress) {
    // Login quests are left out because today's start has already counted as a login in the new
    // week.
    if (WeeklyQuestManager::instance->Catalogue().at(key).action != "LOGIN") EXPECT_EQ(progress.progress, 0) << key;
  }
}

TEST_F(WeeklyQuestsTest, RemoteChestRowsReplaceTheChestsOfTheirFirstWeekInOrder) {
  GameTest::Start();
  UntilManager();
  // A separate object, so the rows applied below change this list and not the one the game holds.
  WeeklyQuestListData chests = WeeklyQuestListData::Get();
  ASSERT_THAT(chests.weeklyQuestRewardDatas, testing::SizeIs(3));
  const int thirdStars = chests.weeklyQuestRewardDatas[2].requiredStars;
  // The first row's week, 7, decides which rows count. The row of week 8 takes up no place, so the
  // third row goes to the second chest and the third chest has none.
  chests.UpdateFromJson(R"([
    {"weekId": 7, "progressRequired": 5, "coins": 40},
    {"weekId": 8, "progressRequired": 99, "coins": 1},
    {"weekId": 7, "progressRequired": 12, "boosterSort": 2}
  ])");
  EXPECT_EQ(chests.weeklyQuestRewardDatas[0].requiredStars, 5);
  // The row's 40 coins are the whole content now: a row replaces what its chest held and does not
  // add to it.
  EXPECT_THAT(chests.weeklyQuestRewardDatas[0].inGameItemList,
              testing::ElementsAre(InGameItem{InGameItemType::coins, 40}));
  EXPECT_EQ(chests.weeklyQuestRewardDatas[1].requiredStars, 12) << "another week's row is skipped";
  EXPECT_EQ(chests.weeklyQuestRewardDatas[2].requiredStars, thirdStars) << "a chest beyond the rows stays";
  chests.UpdateFromJson(R"([
    {"weekId": 1, "progressRequired": 1}, {"weekId": 1, "progressRequired": 2},
    {"weekId": 1, "progressRequired": 3}, {"weekId": 1, "progressRequired": 4}
  ])");
  EXPECT_THAT(chests.weeklyQuestRewardDatas, testing::SizeIs(3)) << "rows beyond the chests are ignored";
}

}  // namespace
}  // namespace velmora
