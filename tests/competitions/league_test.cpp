/*
 * Plays the weekly league through the booted game: the board, the climb after a win, the rivals'
 * gains, the week's end with its rewards, and the files that hold the rivals. Most tests begin
 * with StartAtPlace, which writes a known table of rivals before the boot and gives the player the
 * score of the wanted place. From there a test wins levels, moves the clock and calls
 * UpdateLeagueData, or boots with a past week in the record. Results are read from three sides:
 * the rows on the screen, the player's record and the rivals' table on the disk. Remote rewards,
 * older records and damaged or unwritable files are covered too.
 */
#include "competitions/base/rival_files.h"
#include "competitions/league/league_reward_data.h"
#include "competitions/league/league_rules.h"
#include "competitions/league/player_info.h"
#include "config/registry/so_manager.h"
#include "core/sqlite_service.h"
#include "engine/host/database.h"
#include "home/navigation/home_navigation_bar.h"
#include "support/level_test.h"

namespace velmora {
namespace {

using enum LeagueRank;
using testing::ElementsAre;
using RivalTable = SQLiteService<LeagueUserData>;

constexpr int kHour = 3600;
// The tests' clock starts in week 11.
constexpr int kLastWeek = 10;

class LeagueTest : public LevelTest {
 protected:
  // Boots to the home screen, among rivals with 999, 998... 0 points.
  void StartAtPlace(int place, const Edit& edit = {}) {
    // The rivals' file has to be in place before Start, since the boot draws on it.
    Prepare();
    std::vector<LeagueUserData> rivals;
    for (int id = 1; id <= kLeagueRivals; ++id) rivals.push_back({id, fmt::format("R{}", id), kLeagueRivals - id});
    RivalTable::UpdateFileData(rivals, LeagueFilePath());
    Start([&](UserData& record) {
      record.level = 12;
      record.SetLevelToShow(12);
      record.tutorial_completed = true;
      record.rateus_remain_time = kHour;
      // An hour away is too short for the rivals to gain anything, so the places still hold when
      // the test begins.
      record.last_league_time = Clock::Now().AddHours(-1);
      // The player gets the very score of the rival at that place and wins the tie. For place 300
      // both have 700 points, and R300 moves down to 301.
      record.league_score = kLeagueRivals - place;
      // The test's own edit comes last, so it can replace any value set above.
      if (edit) edit(record);
    });
    UntilScene("Home");
  }

  // The record's week is 10 while the clock stands in week 11, so the boot itself ends the week
  // and brings up the popup.
  void EndWeekAtPlace(int place, LeagueRank league) {
    StartAtPlace(place, [&](UserData& record) {
      record.current_league = int(league);
      record.league_weekly_number = kLastWeek;
    });
    UntilScreen("Promoted");
  }

  void TapWhenThere(std::string_view name) {
    WaitUntil(name, [&] { return CanTap(name); });
    Tap(name);
  }

  // Before the home tab can greet the player.
  void OpenLeague() {
    Scenes::Find<HomeNavigationBar>()->SetView(TopView::LEADERBOARD);
    Wait(1);
  }

  // Stops at the panel without going on, so that a test can look at the climb or tap Next itself.
  void WinALevel() {
    Play(Layers({{Tray(Red, 0)}}));
    TapTray(0);
    WaitUntil("the league's panel", [&] { return CanTap("Next"); });
  }

  // The places that the board lists, from the top.
  static std::vector<std::string> ListedPlaces() {
    std::vector<std::string> places;
    // Starts from any row to find the list around it. A row that has been lifted out of the list
    // for a climb is not counted.
    const auto list = Scenes::Find<PlayerInfo>()->node.FindInParents<ScrollView>();
    for (const auto& row : list->Content().FindAllInChildren<PlayerInfo>()) places.push_back(row->idText().Text());
    return places;
  }

  static std::vector<LeagueUserData> Rivals() { return RivalTable::LoadData(LeagueFilePath()); }
  static const LeagueReward& RewardOf(LeagueRank league) {
    return SOManager::instance->m_LeagueRewardData->RewardOf(league);
  }
};

TEST_F(LeagueTest, TheTutorialLeadsToAFreshBoardOnce) {
  Start([](UserData& record) { record.SetLevelToShow(4); });
  UntilScreen("LeagueTutorial");
  // The button comes only after a moment, which is why the tap below waits for it.
  EXPECT_FALSE(CanTap("Continue"));
  EXPECT_TRUE(Shows("Now open!"));
  TapWhenThere("Continue");
  Wait(2);
  EXPECT_TRUE(User::data->tutorial_completed);
  EXPECT_TRUE(Shows("Bronze League"));
  // The week ends on Monday at midnight, 4 days and 14 hours after the clock's start on Wednesday
  // at ten; the seconds spent so far turn that into 13 hours.
  EXPECT_TRUE(Shows("4d 13h"));
  EXPECT_TRUE(Shows("You")) << "The board scrolls to the player.";

  const auto rivals = Rivals();
  ASSERT_EQ(rivals.size(), kLeagueRivals);
  EXPECT_THAT(rivals.front().score, testing::AnyOf(10, 11, 12));
  EXPECT_TRUE(std::ranges::is_sorted(rivals, std::greater(), &LeagueUserData::score));
  EXPECT_TRUE(std::ranges::all_of(rivals, [](auto& rival) { return rival.countryId > 0 && rival.badgeId < 0; }));
  EXPECT_THAT(Database(LeagueFilePath()).Execute("select * from LeagueUserData").columns,
              ElementsAre("id", "userName", "score", "avatarId", "frameId", "countryId", "badgeId"));

  // Opened by hand, the same screen must not announce the league as new.
  Tap("Info");
  UntilScreen("LeagueTutorial");
  EXPECT_FALSE(Shows("Now open!"));
}

// A thousand rivals share a few hundred names, but the hundred rows that the board lists at once, wherever they start,
// never name one twice.
TEST_F(LeagueTest, NoTwoRivalsOfOneNameStandWithinABoardsRows) {
  Start([](UserData& record) { record.SetLevelToShow(4); });
  UntilScreen("LeagueTutorial");
  TapWhenThere("Continue");
  Wait(2);
  const auto rivals = Rivals();
  ASSERT_EQ(rivals.size(), kLeagueRivals);
  constexpr size_t kListed = 100;
  std::map<std::string, size_t> lastRow;
  for (size_t row = 0; row < rivals.size(); ++row) {
    // The map keeps the row where each name was last seen. When the name returns, the exchange
    // stores the new row and yields the old one, so each gap is measured between neighbouring
    // uses: rows 10 and 115 give 105.
    const auto [seen, isFirst] = lastRow.try_emplace(rivals[row].userName, row);
    if (!isFirst) EXPECT_GE(row - std::exchange(seen->second, row), kListed) << rivals[row].userName << " at " << row;
  }
  // Without repeated names the check in the loop would never have run.
  EXPECT_LT(lastRow.size(), kLeagueRivals) << "names come again further down";
}

TEST_F(LeagueTest, TheBoardListsThePodiumAndThePlacesAroundThePlayer) {
  StartAtPlace(300);
  OpenLeague();
  const auto places = ListedPlaces();
  ASSERT_EQ(places.size(), 100);
  // The podium takes 3 of the 100 rows and the other 97 run from 258 to 354. The player's row has
  // index 45, as 258 + 42 = 300.
  EXPECT_THAT(std::span(places).first(4), ElementsAre("1", "2", "3", "258"));
  EXPECT_EQ(places[45], "300");
  EXPECT_EQ(places[46], "301");
  EXPECT_EQ(User::data->league_rankId, 300) << "The player wins the tie.";

  Tap("CupRUBY");
  Wait(0.5f);
  EXPECT_TRUE(Shows("x3")) << "The top league previews the reward of the one below.";
}

TEST_F(LeagueTest, AWinClimbsTheBoardAndAVideoCutsTheClimbShortCleanly) {
  Set("advertOutcome", R"("reward")");
  StartAtPlace(120);
  WinALevel();
  // The win lifts the score from 880 to 881, which ties with R119 and takes that place.
  EXPECT_EQ(User::data->league_lastId, 120);
  EXPECT_EQ(User::data->league_rankId, 119);
  // While the player's row is in the air the list is one row short; the video is tapped at that
  // moment, in the middle of the climb.
  WaitUntil("the row to lift", [] { return ListedPlaces().size() == 99; });

  Tap("RVx2");
  Wait(2);
  // The video adds one more point: 882 ties with R118.
  EXPECT_EQ(User::data->league_rankId, 118);
  const auto places = ListedPlaces();
  ASSERT_EQ(places.size(), 100);
  // Below the podium the places must run on without a gap or a repeat: row 3 holds 76, row 45 the
  // player's 118 and row 99 holds 172.
  for (int row = 3; row < 100; ++row) EXPECT_EQ(places[row], std::to_string(118 - 45 + row));
  EXPECT_TRUE(Shows("You"));
}

TEST_F(LeagueTest, AClimbToTheTopLandsInItsRowAndAsksForARating) {
  Set("advertOutcome", R"("reward")");
  // One win takes the player from 998 to 999 points, level with R1 and so first. With no time left
  // on the rating's timer, the prompt is due as well.
  StartAtPlace(2, [](UserData& record) { record.rateus_remain_time = 0; });
  WinALevel();
  // The prompt sets the timer again, so a value above zero tells that it has come.
  WaitUntil("the prompt", [] { return User::data->rateus_remain_time > 0; });
  const auto places = ListedPlaces();
  ASSERT_EQ(places.size(), 100);
  EXPECT_THAT(std::span(places).first(3), ElementsAre("1", "2", "3"));
}

struct Route {
  const char* goHomeType;
  int wonLevel, earlierWins, tokens;
  const char* scene;
};

class LeagueRouteTest : public LeagueTest, public testing::WithParamInterface<Route> {};

TEST_P(LeagueRouteTest, NextLeadsHomeOnlyWhenThereIsSomethingToDo) {
  const Route& route = GetParam();
  Set("advertOutcome", R"("reward")");
  SetRemote("go_home_after_complete_lv", route.goHomeType);
  // Sets both the level and the level to show, in place of the 12 that StartAtPlace gives.
  StartAtPlace(2, [&](UserData& record) { record.SetLevelToShow(record.level = route.wonLevel); });
  WinALevel();
  Wait(1);
  // Wins and tokens are set after the win and before Next, because the tap on Next is what chooses
  // the way.
  User::winCount += route.earlierWins;
  User::data->token = route.tokens;
  Tap("Next");
  // The win screen stands over the game's scene, so a wait for "Game" alone could end before Next
  // has done anything.
  WaitUntil("the next scene", [&] { return TopScreen() != "GameWin"; });
  UntilScene(route.scene);
  Wait(1);
  EXPECT_EQ(Look()["scene"].AsString(), route.scene);
}

// Level 6 leads home even without tokens. From level 7 with plenty of tokens, one earlier win goes
// on to the next level and two lead home, while "every_level" needs no earlier win.
INSTANTIATE_TEST_SUITE_P(, LeagueRouteTest,
                         testing::Values(Route{"enough_token", 6, 0, 0, "Home"},
                                         Route{"enough_token", 7, 1, 9999, "Game"},
                                         Route{"enough_token", 7, 2, 9999, "Home"},
                                         Route{"every_level", 7, 0, 9999, "Home"}));

TEST_F(LeagueTest, RivalsGainWhileThePlayerIsAway) {
  StartAtPlace(50);
  const DateTime left = User::data->last_league_time;
  // With the hour from before the start this makes three hours, still too few for a gain. The date
  // must then stay as it was, or the hours would be lost.
  Skip(2 * kHour);
  UpdateLeagueData();
  EXPECT_EQ(User::data->last_league_time, left) << "Three hours are kept for later.";

  User::data->current_league = int(SILVER);
  // This makes 72 hours since the start, which is Saturday morning, so the gains fall within the
  // same week.
  Skip(70 * kHour);
  UpdateLeagueData();
  const auto rivals = Rivals();
  std::set<int> gains;
  for (int place = 1; const LeagueUserData& rival : rivals) {
    // Ids are given out anew by place after the rivals are sorted again.
    EXPECT_EQ(rival.id, place++);
    // Only the name still tells where a rival stood: R5 began with 995 points, and what it has
    // above that is its gain. Those who stood below place 200 gain nothing.
    const int oldPlace = std::stoi(rival.userName.substr(1));
    const int gain = rival.score - (kLeagueRivals - oldPlace);
    if (oldPlace > 200) EXPECT_EQ(gain, 0);
    gains.insert(gain);
  }
  EXPECT_EQ(*gains.rbegin(), 23);
  EXPECT_TRUE(std::ranges::is_sorted(rivals, std::greater(), &LeagueUserData::score));
}

TEST(LeagueRulesTest, TheLeadersScoreGrowsOverTheWeek) {
  // 10 March 2025 is a Monday. The leader has nothing at six that morning, 8 points an hour later,
  // 17 by Tuesday's midnight and 60 when Sunday begins.
  const auto at = [](int day, int hour) { return GetInitScore(GOLD, DateTime(2025, 3, day, hour)); };
  EXPECT_THAT((std::array{at(10, 6), at(10, 7), at(11, 0), at(16, 0)}), ElementsAre(0, 8, 17, 60));
}

TEST_F(LeagueTest, TheFinalPlaceDecidesTheNextLeague) {
  StartAtPlace(50);
  const struct {
    // Each border is tried from both sides: Silver goes up as far as place 30 and Gold goes down
    // from 201. Bronze has no league below it and Ruby none above. Where two sums are added, the
    // first is for the place and the second for the league, so third in Bronze earns 300 + 200 but
    // fourth in Silver just 400.
    LeagueRank league;
    int place;
    LeagueRank next;
    int coins;
  } weeks[] = {{BRONZE, 3, SILVER, 300 + 200}, {SILVER, 4, GOLD, 400},      {SILVER, 30, GOLD, 400},
               {SILVER, 31, SILVER, 0},        {GOLD, 200, GOLD, 0},        {GOLD, 201, SILVER, 0},
               {BRONZE, 900, BRONZE, 0},       {RUBY, 1, RUBY, 4000 + 1200}};
  for (const auto& week : weeks) {
    User::data->current_league = int(week.league);
    const int before = User::data->money;
    SettleLeagueWeek(week.place);
    EXPECT_EQ(CurrentLeague(), week.next) << week.place;
    EXPECT_EQ(User::data->money - before, week.coins) << week.place;
  }
  // Only a first place counts as a league won, and among these weeks that is Ruby's.
  EXPECT_EQ(User::data->leagues_won, 1);
}

TEST_F(LeagueTest, APromotionIsPresentedAndPaidOnce) {
  EndWeekAtPlace(2, SILVER);
  // The coins are in the record before Claim is tapped. Claim and the reward screen only present
  // them, so the sum must be the same at the end.
  const int paid = User::data->money;
  EXPECT_EQ(paid, 900 + 400);
  Tap("Claim");
  UntilScreen("RewardScreen");
  WaitUntil("the rewards", [&] { return Shows("Tap to continue"); });
  Tap("Continue");
  UntilScreen("Promoted");
  Wait(1.5f);
  EXPECT_TRUE(Shows("Gold League"));
  Tap("NextSeason");
  UntilNoScreen();
  EXPECT_TRUE(Shows("Gold League"));
  EXPECT_TRUE(CanTap("Info"));
  EXPECT_EQ(User::data->money, paid);
  // The new season starts the player at 0 points among the new rivals.
  EXPECT_EQ(User::data->league_rankId, PlaceAmong(Rivals(), 0));
}

TEST_F(LeagueTest, QuittingAtThePopupKeepsThePromotion) {
  InEarlierRun([&] {
    EndWeekAtPlace(1, BRONZE);
    // The run ends with the popup still open and nothing claimed; the next run must find the week
    // already settled and show no popup.
    Kill();
  });
  Start();
  UntilScene("Home");
  OpenLeague();
  EXPECT_THAT(Screens(), testing::IsEmpty());
  EXPECT_TRUE(Shows("Silver League"));
  EXPECT_EQ(User::data->money, 1000 + 200);
  EXPECT_EQ(User::data->leagues_won, 1);
  EXPECT_EQ(User::data->league_score, 0);
  // The old leader had 999 points, so a score this low shows that new rivals were drawn.
  EXPECT_LT(Rivals().front().score, 30);
}

TEST_F(LeagueTest, TheCountdownEndsTheWeekAndBackSkipsThePopup) {
  StartAtPlace(500, [](UserData& record) { record.current_league = int(GOLD); });
  OpenLeague();
  // Exactly the time from the clock's start to Monday's midnight. The board is open, so its own
  // countdown has to end the week.
  Skip((4 * 24 + 14) * kHour);
  UntilScreen("Promoted");
  // Place 500 in Gold goes down and earns nothing, so there is nothing to claim.
  EXPECT_FALSE(CanTap("Claim"));
  Back();
  UntilNoScreen();
  EXPECT_TRUE(Shows("Silver League"));
  EXPECT_TRUE(Shows("6d 23h"));
  // A further update in the new week must not end it again.
  UpdateLeagueData();
  EXPECT_FALSE(User::data->league_ended);
}

// 364 days on, the ISO week has the same number in another year: it is another week, and last year's ends.
TEST_F(LeagueTest, TheSameWeekNumberAYearLaterEndsTheWeekOfTheYearBefore) {
  InEarlierRun([&] {
    StartAtPlace(300);
    WinALevel();
    WinALevel();
    EXPECT_EQ(User::data->league_score, kLeagueRivals - 300 + 2);
  });
  // Wednesday of week 11 again, 52 whole weeks later, so the number alone cannot tell the two
  // weeks apart.
  options.now = DateTime::ParseIso("2026-03-11T10:00:00");
  Start();
  UntilScreen("Promoted");
  EXPECT_EQ(User::data->league_weekly_year, 2026);
  EXPECT_EQ(User::data->league_weekly_number, 11);
  EXPECT_EQ(User::data->league_score, 0);
}

// A record kept before the week had its year, of week 11 of 2025: its week is read by the year of the league's last
// date, so that it goes on within the week and ends on the week of that number a year later.
class LeagueOlderRecordTest : public LeagueTest, public testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(LeagueOlderRecordTest, ReadsItsWeekByTheYearOfItsLastDate) {
  const auto [back, ends] = GetParam();
  options.now = DateTime::ParseIso(back);
  StartAtPlace(300, [](UserData& record) {
    record.league_weekly_year = 0;
    record.league_weekly_number = 11;
    // Replaces the date of an hour ago that StartAtPlace gives, which would place the record's
    // week in 2026 in the second case and keep it from ending.
    record.last_league_time = DateTime(2025, 3, 12, 9);
    record.league_score = 5;
  });
  Wait(2);
  // An ended week shows in the flag or, once the popup is up, in the top screen; either will do.
  EXPECT_EQ(User::data->league_ended || TopScreen() == "Promoted", ends);
  EXPECT_EQ(User::data->league_weekly_year, ends ? 2026 : 2025);
  if (!ends) EXPECT_EQ(User::data->league_score, 5);
}

INSTANTIATE_TEST_SUITE_P(, LeagueOlderRecordTest,
                         testing::Values(std::pair("2025-03-14T10:00:00", false),
                                         std::pair("2026-03-11T10:00:00", true)));

TEST_F(LeagueTest, RemoteRewardsGoByOrderAndABadTableChangesNothing) {
  StartAtPlace(50);
  LeagueRewardData& rewards = *SOManager::instance->m_LeagueRewardData;
  // The ids are only labels: the first one met, 7, stands for Bronze and the next, 0, for Silver.
  // So Bronze's second place becomes 5 coins and Silver's promotion 9 of an item. TOP_4 lies past
  // the three paid places and leaves no trace.
  rewards.UpdateFromJson(R"([{"leagueId":7,"requirementType":"TOP_2","coins":5},
                             {"leagueId":0,"requirementType":"PROMOTED","boosterUndo":9},
                             {"leagueId":7,"requirementType":"TOP_4","coins":6}])");
  // A valid first entry that pays Bronze's winner 1 coin, left open. The bad tables are this text
  // unfinished, one with an entry that lacks its league, an empty list and one with five different
  // leagues.
  const std::string good = R"([{"leagueId":0,"requirementType":"TOP_1","coins":1},)";
  for (const std::string& bad : {good, good + R"({"requirementType":"TOP_3"}])", std::string("[]"),
                                 good + R"({"leagueId":1},{"leagueId":2},{"leagueId":3},{"leagueId":4}])"}) {
    EXPECT_THROW(rewards.UpdateFromJson(bad), JsonError) << bad;
  }
  // The winner's 1000 shows that the valid entry at the head of the bad tables was not applied
  // either: a table counts as a whole or not at all.
  EXPECT_THAT(RewardOf(BRONZE).rankCoinReward, ElementsAre(1000, 5, 300));
  EXPECT_THAT(RewardOf(SILVER).itemReward, ElementsAre(testing::Field(&InGameItem::amount, 9)));
}

TEST_F(LeagueTest, TheBootUpgradesOldFiles) {
  Prepare();
  const Files::Path race = Files::DataFolder() / "RacingData.db";
  // A table with nothing but a name; the boot has to add the other columns, and the rider read
  // below has their defaults.
  Database(race).Execute("create table LiveOpsRacingUserData as select 'Old' as userName");
  Database(LeagueFilePath()).Execute("create table LeagueUserData(id, userName, score, avatarId, frameId, countryId)");
  // The rival comes from the older JSON file, which the boot moves into the table and then
  // deletes. Her looks are out of range on purpose.
  Files::Write(Files::DataFolder() / "LeagueData.json",
               R"([{"id":1,"userName":"Ann","score":7,"avatarId":999,"frameId":-4,"countryId":999,"badgeId":99}])");
  Start([](UserData& record) {
    record.SetLevelToShow(12);
    record.inRacingTime = true;
  });
  UntilScene("Home");
  EXPECT_FALSE(Files::Exists(Files::DataFolder() / "LeagueData.json"));
  const LiveOpsRacingUserData rider = SQLiteService<LiveOpsRacingUserData>::LoadData(race).at(0);
  EXPECT_THAT((std::array{rider.rankId, rider.motorId, rider.cdTimeMax, rider.winRate, rider.badgeId}),
              ElementsAre(-1, 1, 300, 50, -1));

  OpenLeague();
  EXPECT_TRUE(Shows("Ann")) << "Whatever her looks, and with the player below everybody.";
  EXPECT_THAT(ListedPlaces(), ElementsAre("1"));
}

TEST_F(LeagueTest, TheFilesHoldTheirTablesForAnyOtherReader) {
  StartAtPlace(50);
  OpenLeague();
  const auto columns = [](const std::string& file, const std::string& table) {
    std::vector<std::string> found;
    // Reads the schema through a connection of its own, as another program would; pk is above zero
    // for a column of the primary key.
    const auto info =
        Database(Files::DataFolder() / file).Execute("SELECT name, type, pk FROM pragma_table_info(?)", {table});
    for (const Database::Row& column : info.rows) {
      // SQLite reads the declared types without regard to case.
      found.push_back(std::get<std::string>(column[0]) + " " + ToLower(std::get<std::string>(column[1])) +
                      (std::get<int64_t>(column[2]) ? " key" : ""));
    }
    return found;
  };
  EXPECT_THAT(columns("LeagueData.db", "LeagueUserData"),
              ElementsAre("id integer", "userName varchar", "score integer", "avatarId integer", "frameId integer",
                          "countryId integer", "badgeId integer"));
  EXPECT_THAT(columns("GlobalData.db", "GlobalUserData"),
              ElementsAre("userId varchar key", "userName varchar", "score bigint", "rank integer", "avatarId integer",
                          "frameId integer", "countryId integer", "badgeId integer"));
  EXPECT_EQ(Rivals().size(), kLeagueRivals);
}

TEST_F(LeagueTest, DamagedFilesStopNeitherTheBootNorTheWeeksEnd) {
  Prepare();
  // Neither file can be read, the table or the older JSON. The expected errors are named before
  // Start, since the boot raises them.
  Files::Write(LeagueFilePath(), std::string(200, 'x'));
  Files::Write(Files::DataFolder() / "LeagueData.json", "[{");
  for (const char* step : {"MigrationLeagueData", "LeagueDataJsonToDb", "the league's table"}) ExpectError(step);
  Start([](UserData& record) {
    record.SetLevelToShow(12);
    record.league_weekly_number = kLastWeek;
  });
  UntilScreen("Promoted");
  // Nothing is thrown away: the JSON stays where it was and the table's file is set aside under
  // another name, while a full set of new rivals takes its place.
  EXPECT_TRUE(Files::Exists(Files::DataFolder() / "LeagueData.json"));
  EXPECT_TRUE(Files::Exists(Files::DataFolder() / "LeagueData.db.damaged"));
  EXPECT_EQ(Rivals().size(), kLeagueRivals);
}

// The rivals' file lies on the disk, where it can be damaged or edited: a number out of its range is set right, to the
// nearest that holds or to the first look, and a row that cannot be read is left out, each told by the file, the row
// and the field; the rivals play on.
TEST_F(LeagueTest, ADamagedRivalIsSetRightOrLeftOutAndTheRivalsPlayOn) {
  const struct {
    std::string damage;
    std::string told;
  } cases[] = {
      {"score = 2147483647", "row 1's score was 2147483647, outside its range, and is now 1000000000"},
      {"frameId = -4", "row 2's frameId was -4, outside its range, and is now 0"},
      {"score = 'many'", "row 3 is left out, as it cannot be read"},
  };
  StartAtPlace(50);
  // The first three rivals are changed behind the game's back, one fault each; the ids still match
  // the row numbers in the messages.
  for (int row = 1; const auto& test : cases)
    Database(LeagueFilePath()).Execute(fmt::format("update LeagueUserData set {} where id = {}", test.damage, row++));
  // The listener shares ownership of the list, so it stays valid even if the listener outlives
  // this test.
  const auto warnings = std::make_shared<std::vector<std::string>>();
  Log::AddListener([warnings](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings->emplace_back(line);
  });
  Skip(70 * kHour);
  UpdateLeagueData();
  for (const auto& test : cases) {
    EXPECT_EQ(std::ranges::count_if(*warnings,
                                    [&](const std::string& line) {
                                      return line.find("LeagueData.db, table LeagueUserData: " + test.told) !=
                                             line.npos;
                                    }),
              1)
        << test.told;
  }
  const auto kept = Rivals();
  ASSERT_EQ(kept.size(), kLeagueRivals - 1);
  EXPECT_EQ(kept.front().userName, "R1");
  // Points added to 2147483647 would overflow an int; brought down to 1000000000 first, the score
  // has room to grow.
  EXPECT_GE(kept.front().score, 1'000'000'000) << "It has played on from the most that holds, with no overflow.";
  OpenLeague();
  const auto places = ListedPlaces();
  EXPECT_THAT(std::span(places).first(3), ElementsAre("1", "2", "3"));
}

// As on a full disk: every write of the rivals fails, and that is logged once until one works again.
TEST_F(LeagueTest, AFullDiskIsLoggedOnceForTheWritesThatItFails) {
  ExpectError("The league's table cannot be saved");
  StartAtPlace(50);
  Database outside(LeagueFilePath());
  // Saving deletes the old rows, so a trigger that refuses every delete makes the save fail while
  // reading still works.
  outside.Execute("CREATE TRIGGER full BEFORE DELETE ON LeagueUserData BEGIN SELECT RAISE(FAIL, 'full'); END");
  const auto failures = [this] {
    return std::ranges::count_if(Errors(),
                                 [](const std::string& line) { return line.find("league's table") != line.npos; });
  };
  for (int write = 0; write < 3; ++write) {
    // Four hours are more than the three that are held back, so each update has gains to write.
    Skip(4 * kHour);
    UpdateLeagueData();
  }
  EXPECT_EQ(failures(), 1);
  // One save that works must arm the log again, so that the next failure is told as a second one.
  outside.Execute("DROP TRIGGER full");
  Skip(4 * kHour);
  UpdateLeagueData();
  outside.Execute("CREATE TRIGGER full BEFORE DELETE ON LeagueUserData BEGIN SELECT RAISE(FAIL, 'full'); END");
  Skip(4 * kHour);
  UpdateLeagueData();
  EXPECT_EQ(failures(), 2);
}

}  // namespace
}  // namespace velmora
