/*
 * Checks the global leaderboard, from its locked tab to the stored looks of its players, mostly
 * through the booted game. Most tests share one route: the player's level opens the page, a
 * scores.json in the cloud folder supplies the other players, and selecting the tab makes the game
 * read that file. What the game then lists, ranks and writes back is compared with what was
 * published. The last two tests go past the screen and ask the user service and the leaderboard
 * data directly.
 */
#include "competitions/global/global_user_info.h"
#include "competitions/global/leaderboard_service.h"
#include "core/countries.h"
#include "engine/host/database.h"
#include "home/navigation/home_navigation_bar.h"
#include "platform/settings.h"
#include "support/game_test.h"

namespace velmora {
namespace {

class GlobalLeaderboardTest : public GameTest {
 protected:
  void OpenPageAtLevel(int level) {
    Start([&](UserData& record) {
      record.SetLevelToShow(level);
      record.username = "Barista";
    });
    UntilScene("Home");
    Scenes::Find<HomeNavigationBar>()->SetView(TopView::LEADERBOARD);
    Wait(1);
  }

  // Goes by way of the weekly tab, so that the global one is selected afresh and shows scores
  // published since the last visit.
  void SelectGlobal() {
    for (const char* tab : {"TabWeekly", "TabGlobal"}) {
      Tap(tab);
      Wait(0.5f);
    }
  }

  static Files::Path ScoresFile() { return Files::Path(Settings::Get().cloudFolder) / "scores.json"; }

  // Other players, all above level 1000, the best first.
  static void PublishScores(const std::vector<std::string>& names) {
    Json scores = Json::Array();
    // The id is built before value-- takes effect, so namesakes still get ids of their own:
    // Crowd5000 with 5000 points, then Crowd4999 with 4999. Even 1200 names end at 3801.
    for (int value = 5000; const std::string& name : names) {
      scores.Push(Json::Object({{"userId", name + std::to_string(value)}, {"userName", name}, {"value", value--}}));
    }
    Files::Write(ScoresFile(), Json::Object({{"highest_level", scores}}).Dump());
  }

  // With the player's own under the list, when it shows.
  static size_t RowCount() {
    // Climbs from whichever row is found to the group around it, so at least one row must be
    // there.
    return Scenes::Find<GlobalUserInfo>()->node.FindInParents<Group>()->node.FindAllInChildren<GlobalUserInfo>().size();
  }
};

TEST_F(GlobalLeaderboardTest, TheTabIsLockedBelowLevelTwenty) {
  OpenPageAtLevel(19);
  EXPECT_FALSE(CanTap("TabGlobal"));
  Tap("Lock");
  Wait(0.5f);
  EXPECT_TRUE(Shows("Unlocks at level 20"));
}

TEST_F(GlobalLeaderboardTest, ListsTheRealPlayersAndFollowsTheLevel) {
  const std::string hostile = "<b>x'); DROP TABLE GlobalUserData;--";
  OpenPageAtLevel(20);
  // With 1200 others ahead the player is 1201st, outside the 30 listed rows. The first name scores
  // 5000, which keeps it in view at the top.
  std::vector<std::string> names(1200, "Crowd");
  names.front() = hostile;
  PublishScores(names);
  SelectGlobal();
  EXPECT_TRUE(Shows(hostile));
  EXPECT_TRUE(Shows("Barista"));
  EXPECT_TRUE(Shows("999+"));
  EXPECT_EQ(User::data->global_rank, 1201);
  EXPECT_EQ(RowCount(), 30 + 1);

  PublishScores({"Ann"});
  SelectGlobal();
  EXPECT_EQ(RowCount(), 2) << "No row keeps an old entry.";

  // A new level has to reach the scores file by itself, with no tab selected again.
  User::data->SetLevelToShow(7777);
  Wait(0.5f);
  EXPECT_THAT(*Files::Read(ScoresFile()), testing::HasSubstr("7777"));
}

TEST_F(GlobalLeaderboardTest, ThePlayerIsShownOnceWhetherListedOrNotAndAFewPlayersAreToldMoreWillCome) {
  OpenPageAtLevel(20);
  struct Case {
    const char* what;
    std::vector<std::string> others;
    size_t rows;
    bool few;
  };
  // Two others and the player make 3 rows; of 40 others only 30 are listed, and the player's own
  // row makes 31.
  const Case cases[] = {
      {"alone on the board", {}, 1, true},
      {"listed among others", {"Ann", "Bo"}, 3, true},
      {"below every listed row", std::vector<std::string>(40, "Crowd"), 30 + 1, false},
  };
  for (const Case& c : cases) {
    PublishScores(c.others);
    SelectGlobal();
    const Json texts = Look()["texts"];
    EXPECT_EQ(std::ranges::count(texts.Items(), "Barista", &Json::AsString), 1) << c.what;
    EXPECT_EQ(RowCount(), c.rows) << c.what;
    EXPECT_EQ(Shows("More baristas will join the board as they climb the levels."), c.few) << c.what;
  }
}

TEST_F(GlobalLeaderboardTest, AFailedSignInShowsTheErrorUntilALaterOneWorks) {
  const std::string error = "The leaderboard could not be loaded. Check your connection and sign in.";
  Set("signIn", R"("cancelled")");
  OpenPageAtLevel(20);
  SelectGlobal();
  EXPECT_TRUE(Shows(error));
  EXPECT_EQ(User::data->global_rank, 0);

  Set("signIn", R"("success")");
  SelectGlobal();
  EXPECT_FALSE(Shows(error));
  // No scores were published, so the player is alone on the board and first.
  EXPECT_EQ(User::data->global_rank, 1);
}

TEST_F(GlobalLeaderboardTest, LooksLastFromRunToRunAndAnOldTableGainsBadges) {
  OpenPageAtLevel(20);
  const Files::Path file = Files::DataFolder() / "Old.db";
  // This table has no badgeId column, which the service must add while keeping Ann's looks.
  Database(file).Execute(
      "create table GlobalUserData(userId primary key, userName, score, rank, avatarId, frameId, countryId)");
  Database(file).Execute("insert into GlobalUserData values ('a', 'Ann', 1, 1, 3, 2, 77)");
  User::data->is_first_time_add_badge = true;
  User::data->global_rank = 3;
  User::data->country_id = 9;

  // The third entry's rank equals global_rank, so it comes back with the record's name and country
  // instead of "Player".
  const std::vector<RawUserData> raw{{"a", "Anna", 50, 1}, {"b", "Bo", 40, 2}, {"c", "Player", 30, 3}};
  const auto first = GlobalUserService(file).CreateOrUpdateUsers(raw).value();
  EXPECT_FALSE(User::data->is_first_time_add_badge);
  EXPECT_EQ(std::tie(first[0].userName, first[0].avatarId, first[0].countryId), std::tuple("Anna", 3, 77));
  EXPECT_EQ(std::tie(first[2].userName, first[2].countryId), std::tuple("Barista", 9));
  const auto looks = [](const GlobalUserData& user) {
    return std::array{user.avatarId, user.frameId, user.countryId, user.badgeId};
  };
  // A second service on the same file must return the looks that the first one gave to Bo, not
  // draw new ones.
  EXPECT_EQ(looks(GlobalUserService(file).CreateOrUpdateUsers(raw).value()[1]), looks(first[1]));

  std::set<int> flags;
  // Enough draws for every flag to turn up except 0 and the excluded 9, hence the two missing.
  for (int draw = 0; draw < 5000; ++draw) flags.insert(GlobalUserService::RandomCountryId(9));
  EXPECT_EQ(flags.size(), Countries::AllFlags().size() - 2);
  EXPECT_FALSE(flags.contains(0) || flags.contains(9));

  Files::Write(file, std::string(200, 'x'));
  ExpectError("CreateOrUpdateUsers");
  EXPECT_FALSE(GlobalUserService(file).CreateOrUpdateUsers(raw));
}

TEST_F(GlobalLeaderboardTest, ATimeLimitedBoardRunsToTheEndOfItsLastDay) {
  Start();
  LeaderboardData data;
  data.LeaderboardList = {{LeaderboardType::Global, DurationType::TimeLimited, {2025, 3, 1}, {2025, 3, 12}, "spring"}};
  const auto id = [&] { return data.GetLeaderboardId(LeaderboardType::Global, DurationType::TimeLimited); };
  // The clock starts at about ten on 12 March, the board's last day: 13.9 hours on it is just
  // before midnight, and 0.2 hours later just after.
  Skip(13.9 * 3600);
  EXPECT_EQ(id(), "spring");
  Skip(0.2 * 3600);
  EXPECT_EQ(id(), "");
}

}  // namespace
}  // namespace velmora
