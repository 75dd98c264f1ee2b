#include "core/supported_language.h"
#include "home/buttons/button_column.h"
#include "home/buttons/event_life_cycle.h"
#include "home/buttons/home_slots.h"
#include "home/buttons/progress_home_button.h"
#include "home/home_test.h"
#include "home/maps/map.h"
#include "home/maps/map_holder_controller.h"
#include "liveops/win_streak/win_streak_rules.h"
#include "schedule/event_manager.h"
#include "ui/kit/widgets.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr auto kKind = InGameEventType::WinStreak;
constexpr int kUnlockLevel = 11;

// An event's button as a feature would write it, noting what it is asked to do.
class StreakButton : public ProgressHomeButton, public EventLifeCycle {
 public:
  void Build(Node& root) { BuildProgressButton(root, "events/strawberry", "icons/token", {}); }
  void RefreshEvent() override { Advance(*this, kKind, kUnlockLevel); }

  float Fill() const { return m_ProgressImage->Fill(); }
  bool HasDot() const { return node.FindDescendant("Notify")->IsActiveSelf(); }
  std::string Caption() const { return m_Button->Caption().Text(); }
  int Tokens() const {
    return int(std::ranges::count_if(
        node.ChildList(), [](const auto& child) { return child->Name() == "Token" && child->LocalScale().x > 0; }));
  }

  std::string steps;

 private:
  RunFields Fields() const override {
    return {&UserData::last_win_streak_ended_event_time, &UserData::win_streak_intro_fisrt_appear,
            &UserData::in_win_streak_time};
  }
  void JoinRun(const EventData& run) override {
    steps += "join ";
    User::data->last_win_streak_ended_event_time = run.EndedTime();
    User::data->win_streak_intro_fisrt_appear = false;
    CountDownTo(run.EndedTime());
  }
  void ReportFinish() override {}
  void SetupFinishedState() override { steps += "finished "; }
  void Introduce() override { steps += "popup "; }
  void ReportStart() override { steps += "start "; }
  void TokenJumpDone() override { steps += "landed "; }
  void OnTimeUp() override { steps += "over "; }
};

// A button that refreshes itself each time it is shown again, as the competitions' buttons do.
class ShownAgainButton : public HomeButton {
 public:
  void Build(Node& root) { BuildButton(root, "events/strawberry", {}, {}); }
  void RefreshEvent() override {
    steps += "refresh ";
    node.SetActive(true);
    m_IsReady = true;
    steps += "shown ";
  }

  std::string steps;

 private:
  void OnEnable() override {
    if (m_IsReady) Refresh();
  }

  bool m_IsReady = false;
};

class EventButtonTest : public HomeTest {
 protected:
  // The game's own streak button makes way for the test's, and only then does the scheduler list the streak.
  static void TakeTheStreaksPlace() {
    if (const Handle<Node> own = Column("LeftColumn").FindDescendant(HomeSlots::Name(kKind))) {
      own->SetParent(ScreenManager::Top());
      own->Destroy();
    }
    LEVEL_UNLOCK_LIVE_OPS_WIN_STREAK = kUnlockLevel;
    EventManager::instance->SetCurrentEventList();
  }

  static StreakButton& AddButton(std::string_view column = "LeftColumn") {
    return Column(column).Child("Streak").Build<StreakButton>();
  }

  StreakButton& ShownButton() {
    StreakButton& button = AddButton();
    button.node.SetActive(true);
    return button;
  }

  // A Saturday, on which the event runs.
  StreakButton& StartDuringTheEvent(const Edit& edit = {}) {
    options.now = DateTime::ParseIso("2025-03-15T10:00:00");
    StartAtHome(kUnlockLevel + 1, edit);
    TakeTheStreaksPlace();
    return AddButton();
  }
};

TEST_F(EventButtonTest, AFirstRunIsIntroducedOnceAndCountsDownToItsEnd) {
  StreakButton& button = StartDuringTheEvent();
  Panel().ActiveLiveOpsEvent();
  Panel().ActiveLiveOpsEvent();
  EXPECT_EQ(button.steps, "join popup start ");
  EXPECT_TRUE(button.node.IsActive() && User::data->in_win_streak_time);
  EXPECT_FALSE(button.HasDot());
  // Past the first second, in which the whole 2 days and 14 hours are still left.
  Wait(1.5f);
  EXPECT_EQ(button.Caption(), "2d13h");

  Skip(3 * 24 * 3600);
  Wait(3);
  EXPECT_EQ(button.steps, "join popup start over ");
  EXPECT_EQ(button.Caption(), "Finished");
}

TEST_F(EventButtonTest, ALaterRunOnlyGetsADot) {
  StreakButton& button = StartDuringTheEvent(
      [](UserData& record) { record.last_win_streak_ended_event_time = Clock::Today().AddDays(-4); });
  Panel().ActiveLiveOpsEvent();
  EXPECT_EQ(button.steps, "join start ");
  EXPECT_TRUE(button.HasDot());
}

TEST_F(EventButtonTest, ANewEventWaitsUntilTheEndedOnesHaveBeenShown) {
  StreakButton& button = StartDuringTheEvent();
  User::data->finished_event_list = {{.inGameEventType = InGameEventType::Racing}};
  Panel().ActiveLiveOpsEvent();
  EXPECT_FALSE(button.node.IsActive());
  EventManager::instance->RemoveEventFromFinishedList(InGameEventType::Racing);
  EXPECT_TRUE(button.node.IsActive());
  EXPECT_EQ(button.steps, "join popup start ");
}

// The first run that a player meets, held back behind an ended one, is still introduced when a later scene's button
// shows it.
TEST_F(EventButtonTest, AFirstRunHeldBackIsIntroducedByTheButtonOfALaterScene) {
  StreakButton& first = StartDuringTheEvent();
  User::data->finished_event_list = {{.inGameEventType = InGameEventType::Racing}};
  Panel().ActiveLiveOpsEvent();
  EXPECT_EQ(first.steps, "join ");
  first.node.Destroy();
  Wait(0.1f);
  StreakButton& later = AddButton();
  EventManager::instance->RemoveEventFromFinishedList(InGameEventType::Racing);
  EXPECT_EQ(later.steps, "popup start ");
}

// An end seen after days away is retired, and the run that has begun since shows at once, not after a level.
TEST_F(EventButtonTest, RetiringAnEndedRunKeepsTheRunThatHasBegunSince) {
  StreakButton& button = StartDuringTheEvent(
      [](UserData& record) { record.last_win_streak_ended_event_time = Clock::Today().AddDays(-4); });
  User::data->finished_event_list = {{.inGameEventType = kKind}};
  Panel().ActiveLiveOpsEvent();
  EXPECT_EQ(button.steps, "finished ");
  RetireEndedEvent(kKind);
  EXPECT_TRUE(EventManager::instance->GetCurrentEvent(kKind));
  EXPECT_TRUE(button.node.IsActive());
  EXPECT_EQ(button.steps, "finished join start ");
}

TEST_F(EventButtonTest, AnEventThatEndedShowsAsFinishedUnlessTheClockWasMovedBack) {
  StreakButton& button = StartDuringTheEvent([](UserData& record) { record.in_win_streak_time = true; });
  User::data->finished_event_list = {{.inGameEventType = kKind}};
  User::data->SetLastPlayTime(Clock::Now());
  Skip(-60);
  Panel().ActiveLiveOpsEvent();
  EXPECT_FALSE(button.node.IsActive());

  Skip(120);
  Panel().ActiveLiveOpsEvent();
  EXPECT_EQ(button.steps, "finished ");
  EXPECT_TRUE(button.node.IsActive());
  EXPECT_FALSE(User::data->in_win_streak_time);
}

// The days that a button's countdown shows, "6d 13h" or "6d13h"; -1 for anything else.
int DaysShown(const Node& button) {
  const std::string caption = button.FindInChildren<kit::PushButton>()->Caption().Text();
  const size_t days = caption.find('d');
  const bool isCountdown =
      days != std::string::npos && days > 0 &&
      std::all_of(caption.begin(), caption.begin() + long(days), [](char c) { return std::isdigit(c); });
  return isCountdown ? std::stoi(caption.substr(0, days)) : -1;
}

// Where the shown buttons of a column are drawn, one by one: two columns side by side leave a gap that their bounds
// would hide.
std::vector<Rect> ShownButtons(const Node& column) {
  std::vector<Rect> buttons;
  for (const auto& child : column.ChildList()) {
    if (child->IsActive()) buttons.push_back(child->WorldRect());
  }
  return buttons;
}

// The map as the camera shows it, from the boxes of what it draws.
Rect MapOnScreen() {
  const HomeController& home = *Scenes::Find<HomeController>();
  std::optional<Bounds> bounds;
  for (const auto& model : home.GetMapHolder().CurrentMap()->node.FindAllInChildren<Model>()) {
    if (!bounds) bounds = model->WorldBounds();
    bounds->Include(model->WorldBounds());
  }
  const Vec2 centre = Vec2(home.MapCamera().WorldToScreen(bounds->Center()));
  Rect area{centre, centre};
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 point((corner & 1 ? bounds->max : bounds->min).x, (corner & 2 ? bounds->max : bounds->min).y,
                     (corner & 4 ? bounds->max : bounds->min).z);
    const Vec2 shown = Vec2(home.MapCamera().WorldToScreen(point));
    area = {glm::min(area.min, shown), glm::max(area.max, shown)};
  }
  return area;
}

TEST_F(EventButtonTest, ADayInTheBackgroundMovesEveryCountdownOnResume) {
  using enum InGameEventType;
  Reach({SeasonPass, CollectionEvent, WinStreak, StrawberryJuice, CollectXToken, BaristaCup, BattleRoyale});
  // A Tuesday, on which all of them run.
  options.now = DateTime::ParseIso("2025-03-18T10:00:00");
  StartAtHome(80);
  Wait(3);
  for (int greeting = 0; greeting < 12 && !TopScreen().empty(); ++greeting) {
    Back();
    Wait(1.5f);
  }
  ASSERT_EQ(TopScreen(), "");
  std::map<std::string, int> before;
  for (const char* column : {"LeftColumn", "RightColumn"}) {
    for (const auto& button : Column(column).ChildList()) {
      if (button->IsActive() && DaysShown(*button) > 0) before[button->Name()] = DaysShown(*button);
    }
  }
  ASSERT_GE(before.size(), 4u);

  Pause();
  Skip(86400);
  Resume();
  Wait(1.5f);
  for (const auto& [name, days] : before) {
    EXPECT_EQ(DaysShown(*Panel().node.FindDescendant(name)), days - 1) << name;
  }
}

// Every event and offer at once, in every language and at both ends of the canvas's width (a 720 by 1280 window is the
// widest canvas, drawn smaller): each button's tag reads at the kit's floor of type, drawn however small its column is,
// clear of every other tag and of the play button, and no two buttons look alike: each has its own picture, and only
// the countdowns may read the same. The crowded left side goes on in a second column and keeps its buttons larger than
// one column of them would be, clear of the map's name and of the island; and so it stays once the events have ended,
// with the longer captions that say so.
struct Screen {
  const char* language;
  Vec2 size;
};

class EveryButtonTest : public EventButtonTest, public testing::WithParamInterface<Screen> {
 protected:
  static void CheckLayout(const std::string& where) {
    const float canvasScale = Display::Size().y / 1600;
    const Rect play = Scenes::FindNode("PlayButton")->WorldRect();
    std::vector<std::pair<std::string, Rect>> tags;
    for (const char* column : {"LeftColumn", "RightColumn"}) {
      for (const auto& root : Column(column).ChildList()) {
        if (root->IsActive()) EXPECT_FALSE(root->WorldRect().Overlaps(play)) << root->Name() << ", " << where;
        const auto button = root->IsActive() ? root->FindInChildren<kit::PushButton>() : nullptr;
        if (!button || !button->node.FindDescendant("Tag")) continue;
        const Rect tag = button->node.FindDescendant("Tag")->WorldRect();
        EXPECT_FALSE(tag.Overlaps(play)) << root->Name() << " reads " << button->Caption().Text() << ", " << where;
        for (const auto& [other, rect] : tags) {
          EXPECT_FALSE(tag.Overlaps(rect)) << root->Name() << " and " << other << ", " << where;
        }
        tags.emplace_back(root->Name(), tag);
        const Label& caption = button->Caption();
        const float scale = caption.node.WorldRect().Width() / caption.node.Size().x / canvasScale;
        EXPECT_GE(caption.Style().minSize * scale, 23.9f)
            << root->Name() << " reads " << caption.Text() << ", " << where;
      }
    }
    Node& left = Column("LeftColumn");
    std::set<float> centres;
    for (const Rect& button : ShownButtons(left)) centres.insert(std::round(button.Center().x));
    EXPECT_EQ(centres.size(), 2u) << where;
    // One column of them would be drawn at about three quarters of their size.
    EXPECT_GT(left.WorldScale().y / canvasScale, 0.85f) << where;
    const Rect mapName = Scenes::FindNode("ViewMap")->WorldRect(), map = MapOnScreen();
    for (const char* column : {"LeftColumn", "RightColumn"}) {
      for (const Rect& button : ShownButtons(Column(column))) {
        EXPECT_FALSE(button.Overlaps(mapName)) << column << ", " << where;
        EXPECT_FALSE(button.Overlaps(map)) << column << ", " << where;
      }
    }
  }
};

TEST_P(EveryButtonTest, TellEachOtherApartAtTheTypeFloorInTwoColumns) {
  const auto [language, size] = GetParam();
  options.size = size;
  options.now = DateTime::ParseIso("2025-03-18T10:00:00");
  m_ReachesOffers = m_ReachesCinema = true;
  ReachEveryEvent();
  StartAtHome(80, [&](UserData& record) { record.user_language = language; });
  CloseGreetings();
  std::set<std::string> pictures, captions;
  int buttons = 0;
  for (const char* column : {"LeftColumn", "RightColumn"}) {
    for (const auto& root : Column(column).ChildList()) {
      const auto button = root->IsActive() ? root->FindInChildren<kit::PushButton>() : nullptr;
      if (!button || !button->node.FindDescendant("Tag")) continue;
      ++buttons;
      EXPECT_TRUE(pictures.insert(button->Icon().GetPicture().Name()).second) << root->Name() << "'s picture";
      const std::string text = button->Caption().Text();
      const bool isTime = DaysShown(*root) > 0 || text.find_first_of("0123456789") != std::string::npos;
      EXPECT_TRUE(isTime || captions.insert(text).second) << root->Name() << " reads " << text;
    }
  }
  EXPECT_GE(buttons, 16);
  CheckLayout("every event running");

  // Back four days later, when some have ended.
  Pause();
  Skip(4 * 86400);
  Resume();
  CloseGreetings();
  CheckLayout("some ended");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, EveryButtonTest,
    [] {
      std::vector<Screen> screens;
      for (const Language& language : SupportedLanguage::kAll) {
        for (const Vec2 size : {Vec2(720, 1600), Vec2(900, 1600), Vec2(720, 1280)})
          screens.push_back({language.name, size});
      }
      return testing::ValuesIn(screens);
    }(),
    [](const testing::TestParamInfo<Screen>& info) {
      return fmt::format("{}{}x{}", info.param.language, int(info.param.size.x), int(info.param.size.y));
    });

TEST_F(EventButtonTest, ARefreshThatShowsItsButtonRunsOnce) {
  StartAtHome(2);
  auto& button = Column("RightColumn").Child("ShownAgain").Build<ShownAgainButton>();
  Panel().ActiveLiveOpsEvent();
  EXPECT_EQ(button.steps, "refresh shown ");

  // Hidden meanwhile (its intro ended the run, say), it is shown again by the next refresh.
  button.node.SetActive(false);
  button.steps.clear();
  Panel().ActiveLiveOpsEvent();
  EXPECT_EQ(button.steps, "refresh shown ");

  // Shown by anything else, it still refreshes.
  button.node.SetActive(false);
  button.steps.clear();
  button.node.SetActive(true);
  EXPECT_EQ(button.steps, "refresh shown ");
}

TEST_F(EventButtonTest, GainsPlayInTurnBeforeTheGateOpens) {
  StartAtHome(2);
  Settle();
  StreakButton &small = ShownButton(), &none = ShownButton(), &large = ShownButton();
  small.Setup(0.2f, 0.5f, 0, 1);
  none.Setup(0.5f, 0.5f, 0, 0);
  large.Setup(0.7f, 0.1f, 1, 12);
  EXPECT_NEAR(small.Fill(), 0.248f, 1e-4);

  float fullest = 0;
  int mostTokens = 0;
  const auto watch = [&] {
    fullest = std::max(fullest, large.Fill());
    mostTokens = std::max(mostTokens, large.Tokens());
    return Panel().CheckShowCondition();
  };
  Panel().RunButtonAnimationList();
  EXPECT_NEAR(SecondsUntil(watch), 0.3f + 2 * 0.15f + 1.5f, 0.05f);
  for (int frame = 0; frame < 120; ++frame, Step()) watch();

  EXPECT_NEAR(small.Fill(), 0.5f, 1e-4);
  EXPECT_NEAR(fullest, ProgressHomeButton::END_VALUE, 0.01f);
  EXPECT_NEAR(large.Fill(), 0.164f, 1e-4);
  EXPECT_EQ(mostTokens, 8);
  EXPECT_EQ(large.Tokens(), 0);
  EXPECT_EQ(large.steps, "landed ");
  EXPECT_EQ(none.steps, "");
}

TEST_F(EventButtonTest, HidingAButtonInMidFlightLeavesNothingBehind) {
  StartAtHome(2);
  Settle();
  StreakButton& button = ShownButton();
  button.Setup(0, 0.5f, 0, 5);
  button.GainProgress();
  Wait(0.25f);
  ASSERT_TRUE(Shows("+5"));
  button.node.SetActive(false);
  Step();
  button.node.SetActive(true);
  Wait(0.2f);
  EXPECT_EQ(button.Tokens(), 0);
  EXPECT_FALSE(Shows("+5"));
}

TEST_F(EventButtonTest, EveryEventAtOnceFitsBetweenTheBars) {
  StartAtHome(5);
  for (const char* column : {"LeftColumn", "RightColumn"}) {
    for (int i = 0; i < 8; ++i) AddButton(column).node.SetActive(true);
  }
  Settle();
  const Rect play = Scenes::FindNode("PlayButton")->WorldRect();
  for (const char* column : {"LeftColumn", "RightColumn"}) {
    for (const Rect& button : ShownButtons(Column(column))) {
      EXPECT_GE(button.min.y, HomeNavigationBar::kClearance - 1) << column;
      EXPECT_FALSE(button.Overlaps(play)) << column;
    }
  }
}

// Each event's button stands in its column at the rank that its descriptor gives, under the home's own buttons, and a
// new event at a free rank takes its place with no list to change; one at a held rank is told.
TEST_F(EventButtonTest, EachColumnShowsItsEventsInTheOrderOfTheirRanks) {
  LiveEvents::Register({.homeSlot = HomeSlot{HomeColumn::Left, 75, "TipJar"}, .homeButton = [](Node&) {}});
  StartAtHome(2);
  ExpectError("the home slots \"WinStreak\" and \"Crowded\" share the rank 70 of their column");
  LiveEvents::Register({.homeSlot = HomeSlot{HomeColumn::Left, 70, "Crowded"}});
  const auto names = [](std::string_view column) {
    std::vector<std::string> names;
    for (const auto& child : Column(column).ChildList()) {
      // The deals come and go with the offers that run.
      if (!child->Name().ends_with("Deal")) names.push_back(child->Name());
    }
    return names;
  };
  EXPECT_THAT(names("LeftColumn"), testing::ElementsAre("Spin", "DailyReward", "DailyLogin", "DailyChallenge",
                                                        "SeasonPass", "CollectToken", "CollectionEvent", "WinStreak",
                                                        "TipJar", "CoffeeMission", "StrawberryJuice", "DiggingEvent"));
  EXPECT_THAT(names("RightColumn"),
              testing::ElementsAre("PiggyBank", "JoyBundle", "ThematicOffer", "CoffeeCinema", "Racing", "BombBridge",
                                   "BattleRoyale", "BaristaCup", "NoAds"));
}

// At both ends of the canvas's width.
class CrowdedColumnTest : public EventButtonTest, public testing::WithParamInterface<float> {};

TEST_P(CrowdedColumnTest, AFullColumnShrinksTheOtherAlikeAndTheMapYields) {
  options.size = {GetParam(), 1600};
  StartAtHome(5);
  Settle();
  const float fullWidth = MapOnScreen().Width();

  StreakButton* sides[2]{};
  std::vector<StreakButton*> crowd;
  for (int i = 0; i < 12; ++i) crowd.push_back(sides[0] = &AddButton("LeftColumn"));
  for (StreakButton* button : crowd) button->node.SetActive(true);
  (sides[1] = &AddButton("RightColumn"))->node.SetActive(true);
  Wait(0.5f);
  EXPECT_LT(Column("LeftColumn").WorldScale().y, 1);
  EXPECT_NEAR(sides[0]->node.WorldRect().Size().y, sides[1]->node.WorldRect().Size().y, 0.5f);
  EXPECT_GE(sides[0]->node.WorldRect().Width(), 72);

  const Rect map = MapOnScreen();
  EXPECT_GT(map.Width(), fullWidth / 2);
  const Rect play = Scenes::FindNode("PlayButton")->WorldRect();
  for (const char* column : {"LeftColumn", "RightColumn"}) {
    for (const Rect& button : ShownButtons(Column(column))) {
      EXPECT_FALSE(button.Overlaps(map)) << column;
      EXPECT_FALSE(button.Overlaps(play)) << column;
    }
  }

  // With few buttons again the map has its whole size back.
  for (StreakButton* button : crowd) button->node.SetActive(false);
  Wait(0.5f);
  EXPECT_NEAR(MapOnScreen().Width(), fullWidth, 1);
}

// Eleven buttons on a side, as with every event running, go on in a short second column: where the screen is wide
// beside the map's name, and they keep nearly their size, and so does the map; else under the name. Each is clear of
// the others, of the map's name and the map.
TEST_P(CrowdedColumnTest, ACrowdedColumnGoesOnBesideItselfWhereThereIsRoom) {
  options.size = {GetParam(), 1600};
  StartAtHome(5);
  Settle();
  const float fullWidth = MapOnScreen().Width();
  Node& column = Column("LeftColumn");
  while (std::ranges::count_if(column.ChildList(), [](const auto& child) { return child->IsActiveSelf(); }) < 11) {
    AddButton().node.SetActive(true);
  }
  Wait(0.5f);

  std::vector<Rect> buttons;
  std::set<float> lefts;
  for (const auto& child : column.ChildList()) {
    if (!child->IsActiveSelf()) continue;
    buttons.push_back(child->WorldRect());
    lefts.insert(std::round(buttons.back().min.x));
  }
  const bool isWide = GetParam() >= 900;
  EXPECT_EQ(lefts.size(), 2);
  const Rect mapName = Scenes::FindNode("ViewMap")->WorldRect();
  const Rect map = MapOnScreen();
  if (isWide) {
    EXPECT_GT(column.WorldScale().y, 0.9f);
    EXPECT_GT(map.Width(), fullWidth * 0.9f);
  }
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_FALSE(buttons[i].Overlaps(mapName)) << i;
    EXPECT_FALSE(buttons[i].Overlaps(map)) << i;
    for (size_t j = i + 1; j < buttons.size(); ++j) EXPECT_FALSE(buttons[i].Overlaps(buttons[j])) << i << " " << j;
  }
}

// The columns' scale follows their buttons' widths, and the tags' widths follow the scale. Where a wider tag lets one
// more button into the outer of two columns, and so lets the columns grow, narrower tags would do for that scale: over
// crowds and captions of many lengths the two columns must still settle, at one scale.
TEST_P(CrowdedColumnTest, ColumnsSettleAtOneScaleWhateverTheirCaptions) {
  options.size = {GetParam(), 1600};
  StartAtHome(5);
  Settle();
  Node& left = Column("LeftColumn");
  const auto shown = [&] {
    return std::ranges::count_if(left.ChildList(), [](const auto& child) { return child->IsActiveSelf(); });
  };
  while (shown() < 11) AddButton().node.SetActive(true);
  for (; shown() <= 14; AddButton().node.SetActive(true)) {
    Step(1);
    for (std::string caption = "Dig"; caption.size() < 16; caption += 'i') {
      for (const auto& child : left.ChildList()) {
        const auto button = child->FindInChildren<kit::PushButton>();
        if (button && child->IsActiveSelf()) button->Caption().SetText(caption);
      }
      Wait(0.5f);
      const std::string where = fmt::format("{} buttons reading {}", shown(), caption);
      EXPECT_FLOAT_EQ(left.WorldScale().y, Column("RightColumn").WorldScale().y) << where;
      for (const char* column : {"LeftColumn", "RightColumn"}) {
        EXPECT_FALSE(Column(column).Get<ButtonColumn>()->Arrange()) << column << " is still changing, " << where;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, CrowdedColumnTest, testing::Values(720.f, 900.f));

}  // namespace
}  // namespace velmora
