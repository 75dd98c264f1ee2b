#include "config/const.h"
#include "economy/level_end_fixture.h"
#include "engine/host/files.h"
#include "home/home_controller.h"
#include "home/main_panel.h"
#include "levels/game_element_data.h"
#include "liveops/season_pass/season_pass_rules.h"
#include "liveops/strawberry_juice/strawberry_juice_data.h"
#include "liveops/strawberry_juice/strawberry_juice_rules.h"
#include "liveops/win_streak/win_streak_rules.h"
#include "obstacles/element_unlocks.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

// Two milestones of two red cups, then one of three.
constexpr char kShortJuice[] = R"([
  {"sbjId": 2, "milestoneId": 0, "collectCodition": 2, "coins": 30},
  {"sbjId": 2, "milestoneId": 1, "collectCodition": 2, "boosterUndo": 1},
  {"sbjId": 2, "milestoneId": 2, "collectCodition": 3, "coins": 70}
])";

class StrawberryJuiceTest : public LevelEndFixture {
 protected:
  StrawberryJuiceTest() { Reach({InGameEventType::StrawberryJuice}); }

  void UseJuice(std::string_view rows) {
    Prepare();
    Files::Write(Files::DataFolder() / "remote" / "strawberry_juice_rewards", rows);
    SetRemote("fileConfig_economy", R"({"strawberry_juice_rewards":"strawberry_juice_rewards"})");
  }

  // No offer, no other event and no end of the league's week greets the player.
  static void HoldBackTheOthers() {
    Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = Const::LEVEL_UNLOCK_JOY_BUNDLE =
        LEVEL_UNLOCK_LIVE_OPS_SEASON_PASS = LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK = LEVEL_UNLOCK_STRAWBERRY_JUICE + 1000;
  }

  void StartInJuice() {
    const int level = LEVEL_UNLOCK_STRAWBERRY_JUICE;
    HoldBackTheOthers();
    StartPastTheFirstVisit(level, [](UserData& record) {
      for (const GameElementData& element : kGameElements) UnlockGameElement(record, element.gameElementType);
    });
  }

  // A level of one red tray of four cups, won.
  void WinRedCups() {
    Play(Layers({{Tray(Red, 0)}}));
    Send(0);
    UntilScreen("GameWin");
  }

  // The juice sends no one home, so the next level is left for the home screen, as the settings' home button would.
  void BackHome() {
    WaitUntil("the league's panel", [this] { return CanTap("Next") || TopScreen() == "NoAds"; });
    if (TopScreen() == "NoAds") Back();
    ScreenManager::Load("Home");
    UntilScene("Home");
  }
};

TEST_F(StrawberryJuiceTest, RedCupsOfWonLevelsFlyHomeAndPayTheirMilestones) {
  UseJuice(kShortJuice);
  StartInJuice();
  UntilScreen("PopupIntro");
  EXPECT_TRUE(Player().in_strawberry_juice_time);
  Back();
  UntilNoScreen();
  Events();
  const int coins = Player().money;
  WinRedCups();
  EXPECT_EQ(Player().current_strawberry_juice_collected_item, 4);
  BackHome();
  Wait(1);
  UntilScreen("RewardScreen");
  EXPECT_EQ(Player().current_strawberry_juice_milestone, 1) << "four cups pay the two first milestones";
  EXPECT_EQ(Saved()->current_strawberry_juice_collected_item, 0);
  EXPECT_THAT(Sent("LiveOps_Milestone_CLAIMED"), SizeIs(2));
  Wait(2);
  TapWhenShown("Continue");
  UntilNoScreen();
  EXPECT_EQ(Player().GetUsageCountBooster(BoosterType::Undo), 1 + 0 * coins);
  TapWhenShown("StrawberryJuice");
  UntilScreen("StrawberryJuice");
  Wait(1);
}

// The home button's bar stands on its countdown's tag, so that both read whole, on a narrow screen and on a wide one.
class StrawberryJuiceButtonTest : public StrawberryJuiceTest, public testing::WithParamInterface<Vec2> {};

TEST_P(StrawberryJuiceButtonTest, ItsBarLeavesItsCountdownWhole) {
  options.size = GetParam();
  StartInJuice();
  UntilScreen("PopupIntro");
  Back();
  UntilNoScreen();
  WinRedCups();
  BackHome();
  WaitUntil("the gain", [] { return Scenes::Find<MainPanel>()->IsDoneButtonProgressAnim(); });
  const Node& button = *Scenes::FindNode("StrawberryJuice");
  const Rect bar = button.FindDescendant("Meter")->WorldRect();
  const Rect tag = button.FindDescendant("Tag")->WorldRect();
  EXPECT_GE(bar.min.y, tag.max.y);
  EXPECT_TRUE(Shows("4/10"));
  EXPECT_TRUE(Shows("3d13h"));
}

INSTANTIATE_TEST_SUITE_P(Screens, StrawberryJuiceButtonTest, testing::Values(Vec2(720, 1600), Vec2(720, 1280)));

// Among every other event's button, in a column drawn smaller, the bar's count still reads at the type floor, and the
// bar still stands clear of the countdown.
TEST_F(StrawberryJuiceTest, InACrowdedColumnItsBarReadsAtTheTypeFloor) {
  ReachEveryEvent();
  StartPastTheFirstVisit(80, [](UserData& record) {
    for (const GameElementData& element : kGameElements) UnlockGameElement(record, element.gameElementType);
  });
  CloseGreetings();
  const Node& button = *Scenes::FindNode("StrawberryJuice");
  ASSERT_TRUE(button.IsActive());
  ASSERT_LT(button.Parent()->LocalScale().x, 0.9f) << "a crowded column";
  const Node& meter = *button.FindDescendant("Meter");
  const Label& count = *meter.FindInChildren<Label>();
  const float scale = count.node.WorldRect().Width() / count.node.Size().x / (Display::Size().y / 1600);
  EXPECT_GE(count.Style().size * scale, 23.9f) << count.Text();
  EXPECT_GE(meter.WorldRect().min.y, button.FindDescendant("Tag")->WorldRect().max.y);
}

// Cups won in the window's last level, which the player never took home before it ended, pay nothing: home and the
// screen of its end only tell of the end.
TEST_F(StrawberryJuiceTest, AWindowThatEndedWhileAwayPaysNothingThatHomeNeverShowed) {
  InEarlierRun([this] {
    UseJuice(kShortJuice);
    StartInJuice();
    UntilScreen("PopupIntro");
    Back();
    UntilNoScreen();
    WinRedCups();
    EXPECT_EQ(Saved()->current_strawberry_juice_collected_item, 4);
  });
  // The window ran from Wednesday to the end of Saturday.
  options.now = DateTime::ParseIso("2025-03-17T10:00:00");
  UseJuice(kShortJuice);
  HoldBackTheOthers();
  Const::LEVEL_UNLOCK_LEAGUE = 1000;
  Start();
  UntilScene("Home");
  WaitUntil("the ended window", [this] { return CanTap("StrawberryJuice") && Shows("Finished"); });
  const int coins = Saved()->money;
  const int undos = Saved()->GetUsageCountBooster(BoosterType::Undo);
  Tap("StrawberryJuice");
  UntilScreen("StrawberryJuice");
  Wait(3);
  EXPECT_EQ(TopScreen(), "StrawberryJuice") << "no reward screen over the end";
  EXPECT_EQ(Saved()->current_strawberry_juice_milestone, -1);
  EXPECT_EQ(Saved()->money, coins);
  EXPECT_EQ(Saved()->GetUsageCountBooster(BoosterType::Undo), undos);
  EXPECT_THAT(Sent("LiveOps_Milestone_CLAIMED"), testing::IsEmpty());
  Back();
  UntilNoScreen();
  EXPECT_FALSE(CanTap("StrawberryJuice"));
  EXPECT_THAT(Saved()->finished_event_list, testing::IsEmpty());
  EXPECT_EQ(Saved()->money, coins);
}

TEST_F(StrawberryJuiceTest, TheScreenOpensWithTheNextMilestoneInView) {
  StartInJuice();
  UntilScreen("PopupIntro");
  Back();
  UntilNoScreen();
  TapWhenShown("StrawberryJuice");
  UntilScreen("StrawberryJuice");
  Wait(0.3f);
  // The path climbs from the first milestone at its foot to the last at its top.
  const auto isInView = [](std::string_view name) {
    const Handle<Node> row = Scenes::FindNode(name);
    const auto view = row ? row->FindInParents<ScrollView>() : nullptr;
    return view && view->node.WorldRect().Contains(row->WorldRect().Center());
  };
  EXPECT_TRUE(isInView("Milestone 1")) << "the next milestone to reach";
  EXPECT_FALSE(isInView("Milestone 8"));
}

TEST_F(StrawberryJuiceTest, GivingUpALevelWarnsOfTheJuiceAtStakeWithTheMilestoneItWouldComplete) {
  UseJuice(kShortJuice);
  StartInJuice();
  UntilScreen("PopupIntro");
  Back();
  UntilNoScreen();
  Play(Layers({{Tray(Red, 0), Tray(Blue, 1)}}));
  Send(0);
  EXPECT_EQ(Game().StrawberryJuiceEventCollectedAmount(), 4);
  GetStuck();
  TapWhenShown("Close");
  Wait(1);
  EXPECT_TRUE(Shows("x4"));
  EXPECT_TRUE(Shows("2/2")) << "the bar is full: the level would complete the first milestone";
  TapWhenShown("Close");
  UntilScreen("GameLose");
  EXPECT_EQ(Player().current_strawberry_juice_collected_item, 0) << "a lost level credits nothing";
}

}  // namespace
}  // namespace velmora
