#include "competitions/barista_cup/barista_cup_data.h"
#include "competitions/barista_cup/barista_cup_rules.h"
#include "competitions/barista_cup/live_ops_barista_cup_button.h"
#include "competitions/barista_cup/live_ops_barista_cup_controller.h"
#include "competitions/barista_cup/live_ops_barista_cup_user.h"
#include "competitions/barista_cup/reward_bonus_panel.h"
#include "competitions/base/player_row.h"
#include "competitions/competition_test.h"
#include "config/registry/checked_table.h"
#include "config/registry/so_manager.h"
#include "core/sqlite_service.h"
#include "engine/host/database.h"

namespace velmora {
namespace {

using BotTable = SQLiteService<BaristaCupUserData>;

constexpr int kLevel = 14;
constexpr int kHour = 3600;

class BaristaCupTest : public CompetitionTest {
 protected:
  // A Sunday morning, in the cup that runs from Saturday to Tuesday.
  BaristaCupTest() { options.now = DateTime::ParseIso("2025-03-16T10:00:00"); }

  void StartAtHome() {
    CompetitionTest::StartAtHome(kLevel, [](UserData& record) {
      // The race has been shown in an earlier week.
      record.race_ended_event_time = DateTime(2025, 1, 1);
    });
  }

  // From a new record: the intro opens by itself, and its play joins, pays the lives and opens the board.
  void JoinTheCup() {
    StartAtHome();
    UntilScreen("PopupIntro");
    Tap("Start");
    LeaveTheRewards();
    UntilScreen("LiveOpsBaristaCup");
  }

  // The cup ends a few seconds after its board is opened again from home.
  void ReopenAsTheCupEnds() {
    User::data->baristaCup_ended_event_time = Clock::Now().AddSeconds(3);
    Back();
    Wait(0.5f);
    Tap("BaristaCup");
    UntilScreen("LiveOpsBaristaCup");
  }

  static std::vector<BaristaCupUserData> Bots() { return BotTable::LoadData(BaristaCupFilePath()); }
  static int TotalCups() {
    int cups = 0;
    for (const auto& bot : Bots()) cups += bot.score;
    return cups;
  }
};

// Nothing in the cup starts the bonus panel; asked to, it gives its lives at once and shows them on its way.
TEST_F(BaristaCupTest, TheBonusPanelGivesItsLivesAtOnceAndSendsOneToTheCounter) {
  JoinTheCup();
  Back();
  UntilNoScreen();
  const int unlimited = User::data->heart_unlimited_remain_time;
  const auto panel = Scenes::Find<RewardBonusPanel>(Inactive::Include);
  ASSERT_TRUE(panel);
  panel->Init(600);
  EXPECT_EQ(Saved()->heart_unlimited_remain_time, unlimited + 600);
  Wait(0.45f);
  EXPECT_TRUE(Shows("10m"));
  Wait(1.5f);
  EXPECT_FALSE(Shows("10m")) << "it slides back behind the button";
}

TEST_F(BaristaCupTest, JoiningPaysItsLivesOnceAndMeetsFortyNineBaristas) {
  JoinTheCup();
  EXPECT_TRUE(User::data->in_barista_cup);
  EXPECT_NEAR(User::data->heart_unlimited_remain_time, 1800, 10) << "Half an hour of lives for joining.";
  EXPECT_TRUE(Saved()->baristaCup_showStartedReward);
  const auto bots = Bots();
  ASSERT_EQ(bots.size(), kBaristaBots);
  for (const auto& bot : bots) {
    EXPECT_GT(bot.countryId, 0);
    EXPECT_LT(bot.badgeId, 0);
    EXPECT_GE(bot.timeActiveEnd, 15);
    EXPECT_LE(bot.timeActiveEnd, 23);
    EXPECT_GT(bot.cdTime, 0);
  }
  EXPECT_THAT(Sent("LiveOps_Start"), testing::ElementsAre(testing::HasSubstr("Barista Cup")));
}

TEST_F(BaristaCupTest, AWonLevelAddsCupsAndTheBaristasPlayOnlyInTheirHours) {
  JoinTheCup();
  Back();
  WinALevel();
  UntilScene("Home");
  EXPECT_EQ(User::data->barista_score, 1);
  // At 10:00 no barista's window has begun; by 23:00 every one has run, and each has played its day and no more.
  const int before = TotalCups();
  Skip(13 * kHour);
  GetBaristaRank();
  const int atNight = TotalCups();
  EXPECT_GT(atNight, before);
  for (const auto& bot : Bots()) EXPECT_EQ(bot.timeRemain, 0);
  GetBaristaRank();
  EXPECT_EQ(TotalCups(), atNight) << "A second look in the same hour plays nothing again.";
  Skip(11 * kHour);
  GetBaristaRank();
  EXPECT_EQ(TotalCups(), atNight) << "The next morning is before every window.";
  for (const auto& bot : Bots()) EXPECT_EQ(bot.timeRemain, bot.timeActivePerDay * kHour);
}

TEST_F(BaristaCupTest, ARiseFliesThePlayersRowFromItsLastPlaceToItsNewOne) {
  JoinTheCup();
  Back();
  UntilNoScreen();
  // A day of the baristas' play later, the player has cups enough for eighth, and was last shown fortieth.
  Skip(13 * kHour);
  User::data->barista_score = 7;
  ASSERT_EQ(GetBaristaRank(), 8);
  User::data->barista_last_rank = 40;
  WaitUntil("the button", [&] { return CanTap("BaristaCup"); });
  Tap("BaristaCup");
  UntilScreen("LiveOpsBaristaCup");

  // It leaves the board's order at its old place, which the other rows close behind it.
  const Handle<Node> place = Scenes::FindNode("EmptyPos");
  ASSERT_TRUE(place);
  const Node& content = *place->Parent();
  Handle<Node> row;
  for (const auto& child : content.ChildList()) {
    for (const auto& label : child->FindAllInChildren<Label>()) {
      if (label->Text() == "You") row = *child;
    }
  }
  ASSERT_TRUE(row);
  const auto height = [&] { return content.ToLocal(row->ToWorld(Vec3(row->LocalRect().Center(), 0))).y; };
  const float start = height();
  EXPECT_EQ(row->Get<LiveOpsBaristaCupUser>()->idText().Text(), "40");
  float highest = start;
  const auto watch = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame, Step()) highest = std::max(highest, height());
  };
  // The rules opened over the board in mid-flight do not stop it.
  watch(30);
  Tap("Info");
  UntilScreen("PopupIntro");
  watch(120);
  Back();
  UntilScreen("LiveOpsBaristaCup");

  constexpr float kPitch = PlayerRow::kSize.y + 6;
  EXPECT_NEAR(highest - start, 32 * kPitch, kPitch / 2) << "it flew up 32 places";
  EXPECT_NEAR(height(), highest, 1) << "and stays there";
  EXPECT_EQ(row->Parent().Get(), &content);
  EXPECT_EQ(row->SiblingIndex(), 7);
  EXPECT_EQ(row->Get<LiveOpsBaristaCupUser>()->idText().Text(), "8");
  EXPECT_FALSE(Scenes::FindNode("EmptyPos"));
  EXPECT_EQ(User::data->barista_last_rank, 8);
}

// Joined, the button shows the player's place, as home shows it again after a level.
TEST_F(BaristaCupTest, TheButtonShowsThePlayersPlace) {
  JoinTheCup();
  Back();
  WinALevel();
  UntilScene("Home");
  WaitUntil("the button", [&] { return CanTap("BaristaCup"); });
  const auto button = Scenes::Find<LiveOpsBaristaCupButton>();
  ASSERT_TRUE(button);
  const Handle<Node> place = button->node.FindDescendant("Rank");
  ASSERT_TRUE(place);
  EXPECT_TRUE(place->IsActive());
  EXPECT_EQ(place->FindInChildren<Label>()->Text(), std::to_string(GetBaristaRank()));
}

// The first climb of the cup into the top five ends on the first place's prize.
TEST_F(BaristaCupTest, AClimbIntoTheTopFiveShowsTheFirstPrize) {
  JoinTheCup();
  Back();
  UntilNoScreen();
  Skip(13 * kHour);
  User::data->barista_score = 40;
  ASSERT_LE(GetBaristaRank(), 5);
  User::data->barista_last_rank = 30;
  WaitUntil("the button", [&] { return CanTap("BaristaCup"); });
  Tap("BaristaCup");
  UntilScreen("LiveOpsBaristaCup");
  WaitUntil(
      "the first prize",
      [] {
        const Handle<Node> preview = Scenes::FindNode("Preview");
        return preview && preview->IsActive();
      },
      8);
  EXPECT_TRUE(User::data->baristaCup_showTop1Reward);
  // At the first place's gift, on its row, once the board is at rest.
  Wait(0.5f);
  const Handle<Node> preview = Scenes::FindNode("Preview");
  ASSERT_TRUE(preview);
  int rows = 0;
  for (const auto& row : Scenes::FindAll<LiveOpsBaristaCupUser>()) {
    if (row->m_Id != 0) continue;
    ++rows;
    const Rect place = row->node.WorldRect();
    EXPECT_TRUE(place.Contains(Vec2(preview->Position()))) << place.min.y << " " << preview->Position().y;
    EXPECT_GT(preview->Position().x, place.Center().x) << "by the gift, on the right";
  }
  EXPECT_EQ(rows, 1);
}

TEST_F(BaristaCupTest, TheCupsEndPaysThePlaceOnceAndAFinishedBoardPaysNothingMore) {
  JoinTheCup();
  EXPECT_EQ(User::data->booster_add_slot, 0);
  User::data->barista_score = 100;
  ReopenAsTheCupEnds();
  WaitUntil("the cup's end", [&] { return CanTap("Claim"); }, 10);
  EXPECT_EQ(User::data->booster_add_slot, 1) << "The first place's gift holds a slot.";
  EXPECT_EQ(Saved()->booster_add_slot, 1);
  EXPECT_FALSE(User::data->in_barista_cup);
  EXPECT_THAT(Sent("LiveOps_Finish"), testing::ElementsAre(testing::HasSubstr("\"leaderboardPosition\":1")));
  Tap("Claim");
  UntilScreen("RewardScreen");
  UntilRewardSource("Barista Cup");
  EXPECT_EQ(User::data->booster_add_slot, 1);
  EXPECT_EQ(FinishBaristaCup(), std::nullopt) << "Once paid, the cup is no longer joined.";
}

TEST_F(BaristaCupTest, ACupEndedOutOfThePrizesShowsTheTrophyAndLeadsOn) {
  JoinTheCup();
  ReopenAsTheCupEnds();
  WaitUntil("the cup's end", [&] { return CanTap("Continue"); }, 10);
  EXPECT_TRUE(Shows("This event has ended. See you at the next one!"));
  const auto trophy = Scenes::Find<LiveOpsBaristaCupController>()->node.FindDescendant("Trophy");
  EXPECT_TRUE(trophy && trophy->IsActive()) << "the rays shine on the cup, not on nothing";
  Tap("Continue");
  UntilNoScreen();
}

// A cup joined in one week and left: when the player comes back in the next one, the ended cup's board shows its end,
// and the cup that has begun meanwhile stays at home after it.
TEST_F(BaristaCupTest, TheCupThatBeganWhileThePlayerWasAwayStaysAtHomeOnceTheEndedOneIsClosed) {
  InEarlierRun([&] { JoinTheCup(); });
  options.now = options.now->AddDays(7);
  HoldOffers(kLevel);
  Start();
  UntilScene("Home");
  // The league's week has ended too: its results come first, and the board of the ended cup opens by itself after.
  for (int greeting = 0; greeting < 12 && TopScreen() != "LiveOpsBaristaCup"; ++greeting) {
    if (!TopScreen().empty()) Back();
    Wait(1.5f);
  }
  if (TopScreen() != "LiveOpsBaristaCup") {
    if (!CanTap("BaristaCup")) Tap("HomeTab");
    UntilScreen("LiveOpsBaristaCup");
  }
  WaitUntil("the ended cup", [&] { return CanTap("Continue") || CanTap("Claim"); }, 10);
  if (CanTap("Claim")) {
    Tap("Claim");
    LeaveTheRewards();
  } else {
    Tap("Continue");
  }
  WaitUntil("home", [&] { return TopScreen().empty(); });
  Wait(1);
  EXPECT_TRUE(CanTap("BaristaCup")) << "The cup that began meanwhile runs on.";
  EXPECT_FALSE(Shows("Finished"));
}

TEST_F(BaristaCupTest, ABadTableIsRefusedWhole) {
  StartAtHome();
  LiveOpsBaristaCupData& cup = LiveOpsBaristaCupData::Get();
  const size_t profiles = cup.botDataList.size();
  const std::string tables[] = {
      R"([{"baristaCupId": 1, "botGroupId": 1, "botGroupCount": 49}, {"baristaCupId": 1, "botGroupId": 1, "botGroupCount": 1}])",
      R"([{"baristaCupId": 1, "botGroupId": 7}])",
      R"([{"baristaCupId": 1, "botId": 1, "groupId": 1, "cdTimeMin": 5}])",
      R"([{"baristaCupId": 1, "botGroupId": 1, "botGroupCount": 49, "botId": 1, "groupId": 1, "cdTimeMin": 0,
           "cdTimeMax": 0, "winRate": 50, "startCupMin": 0, "startCupMax": 0, "TimeActivePerDay": 2}])",
      R"([{"baristaCupId": 1, "botGroupId": 1, "botGroupCount": 10}])",
  };
  for (const std::string& table : tables) EXPECT_FALSE(FeedChecked("barista_cup_rewards", cup, table)) << table;
  EXPECT_EQ(cup.botDataList.size(), profiles);
}

// A barista's pauses and day as the file keeps them size the loop of its attempts: numbers edited past their range are
// set right, each told by the file, the row and the field, and the baristas play their day and no more.
TEST_F(BaristaCupTest, ADamagedBaristaIsSetRightAndPlaysItsDay) {
  JoinTheCup();
  Back();
  const struct {
    std::string damage;
    std::string told;
  } cases[] = {
      {"cdTimeMin = 2147483647, cdTimeMax = 2147483647", "row 1's cdTimeMax was 2147483647"},
      {"timeActivePerDay = 2147483647", "row 2's timeActivePerDay was 2147483647"},
      {"cdTime = -2147483648", "row 3's cdTime was -2147483648"},
  };
  for (int row = 1; const auto& test : cases) {
    Database(BaristaCupFilePath())
        .Execute(fmt::format("update BaristaCupUserData set {} where rowid = {}", test.damage, row++));
  }
  const auto warnings = std::make_shared<std::vector<std::string>>();
  Log::AddListener([warnings](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings->emplace_back(line);
  });
  Skip(13 * kHour);
  GetBaristaRank();
  for (const auto& test : cases) {
    EXPECT_EQ(std::ranges::count_if(*warnings,
                                    [&](const std::string& line) {
                                      return line.find("BaristaCupData.db, table BaristaCupUserData: " + test.told) !=
                                             line.npos;
                                    }),
              1)
        << test.told;
  }
  const auto bots = Bots();
  ASSERT_EQ(bots.size(), kBaristaBots);
  for (const auto& bot : bots) EXPECT_LE(bot.timeRemain, 24 * kHour);
}

}  // namespace
}  // namespace velmora
