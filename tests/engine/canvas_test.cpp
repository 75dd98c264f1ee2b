/*
 * Drives a canvas as a player would: queued presses, moves, keys and text go through real frames,
 * and the tests then read rectangles, reachable controls, visible texts and the names that
 * callbacks put into a shared list. The fixture builds a new root for each test and turns logged
 * errors into failures. Layout is set in canvas units, while input and world rectangles are in
 * pixels. Tests that depend on a layout run a frame before they tap, so that it has settled.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The view is twice the reference size, so that mixing up units and pixels shows.
class CanvasTest : public testing::Test {
 protected:
  // The listener captures nothing of the fixture, so it may stay registered after the test. At
  // this view one unit is two pixels.
  CanvasTest() {
    Log::AddListener([](LogLevel level, std::string_view message) { EXPECT_NE(level, LogLevel::Error) << message; });
    Display::SetSize({1440, 3200});
    root.Add<Canvas>();
  }

  // Runs at least this many frames and goes on until the input queue is empty, so queued input is
  // used up on return.
  static void Run(int frames = 1) {
    for (int i = 0; i < frames || Input::HasQueued(); ++i) Frame::Step(1 / 60.f);
  }
  static Vec2 Middle(NodeRef node) { return node->WorldRect().Center(); }
  static void Tap(Vec2 point) {
    Input::QueuePress(point);
    Input::QueueRelease();
    Run();
  }
  static void Tap(std::string_view name) {
    const auto controls = ReachableControls();
    const auto control = std::ranges::find(controls, name, &ReachableControl::name);
    // A failed ASSERT leaves only this helper; the calling test goes on without the tap.
    ASSERT_NE(control, controls.end()) << name;
    Tap(control->point);
  }
  // `by` is in pixels. With `rest`, the finger stands still before it lifts, which leaves no inertia.
  static void Swipe(Vec2 from, Vec2 by, bool rest) {
    constexpr int kSteps = 8;
    Input::QueuePress(from);
    for (int step = 1; step <= kSteps; ++step) {
      // Each move is an absolute point with a frame of its own, so the finger still has speed
      // after the last one.
      Input::QueueMove(from + by * float(step) / float(kSteps));
      Run();
    }
    if (rest) Run(30);
    Input::QueueRelease();
    Run();
  }
  static std::vector<std::string> Reachable() {
    std::vector<std::string> names;
    for (const auto& control : ReachableControls()) names.push_back(control.name);
    return names;
  }

  Button& AddButton(Node& parent, const std::string& name, Vec2 size = {200, 100}) {
    auto& button = parent.Child(name).Sized(size).Add<Button>();
    button.onClick.Add(&button, [this, name] { heard.push_back(name); });
    return button;
  }
  ScrollView& AddList(int rows) {
    auto& list = root.Child("List").Sized(400, 300).Add<ScrollView>();
    // The content grows with its rows of 100 units each while the list shows 300, so 20 rows leave
    // 1700 to scroll.
    list.Content().Add<ColumnLayout>().FitContent();
    for (int i = 0; i < rows; ++i) AddButton(list.Content(), "Row" + std::to_string(i));
    return list;
  }

  Node& root = Node::Create("Canvas");
  std::vector<std::string> heard;
};

TEST_F(CanvasTest, FollowsTheViewAndMatchesItsHeight) {
  Node& corner = root.Child("Corner").Pinned(Anchor::TopRight).At(-10, -20).Sized(100, 50);
  // In units the corner spans 610 to 710 across and 1530 to 1580 up; doubled, that is this
  // rectangle.
  EXPECT_EQ(corner.WorldRect(), (Rect{{1220, 3060}, {1420, 3160}}));
  Display::SetSize({450, 800});
  Run();
  // The scale is now 800 / 1600 = 0.5, so the width becomes 450 / 0.5 = 900 units.
  EXPECT_EQ(root.Size(), Vec2(900, 1600));
  EXPECT_EQ(corner.WorldRect(), (Rect{{395, 765}, {445, 790}}));
}

TEST_F(CanvasTest, NestedLayoutsSettleInOneFrameAndThenLeaveChildrenAlone) {
  Node& column = root.Child("Column").Sized(600, 0);
  column.Add<ColumnLayout>(10).SetPadding(20).StretchChildren().FitContent();
  Node& row = column.Child("Row").Sized(0, 80);
  row.Add<RowLayout>(10);
  row.Child("Icon").Sized(100, 40);
  Node& filler = row.Child("Filler").Sized(0, 80);
  filler.Add<LayoutItem>().SetWeight(1);
  row.Child("Badge").Sized(500, 500).Add<LayoutItem>().SetIgnored();
  Node& grid = column.Child("Grid");
  grid.Add<GridLayout>(Vec2(180, 100), 0, Vec2(10)).FitContent();
  for (int i = 0; i < 4; ++i) grid.Child("Cell");
  Run();
  // The row is 600 - 2 * 20 = 560 wide. The icon's 100 and one gap of 10 leave 450, as the ignored
  // badge takes neither width nor gap.
  EXPECT_EQ(filler.Size().x, 450);
  // Three cells of 180 and two gaps of 10 fill 560 exactly, so the fourth starts a second row and
  // the grid is 2 * 100 + 10 = 210 tall.
  EXPECT_EQ(column.Size().y, 20 + 80 + 10 + 210 + 20);
  EXPECT_EQ(Middle(grid.ChildAt(3)), Vec2(720, 1400));  // Alone in its row, and so centred.

  // Moving a child by hand does not make the layout run again. Only the destroyed cell below does,
  // which puts the row's centre back at 600 / 2 across and 20 + 80 / 2 down.
  row.At(7, 7);
  Run();
  EXPECT_EQ(row.AnchoredPosition(), Vec2(7, 7));
  grid.ChildAt(0).Destroy();
  UpdateLayouts();
  EXPECT_EQ(column.Size().y, 20 + 80 + 10 + 100 + 20);
  EXPECT_EQ(row.AnchoredPosition(), Vec2(300, -60));
}

TEST_F(CanvasTest, TheFrontmostTargetAloneGetsATap) {
  AddButton(root, "Behind");
  auto& raised = AddButton(root, "Raised");
  Node& popup = root.Child("Popup").Stretched();
  auto& group = popup.Add<Group>();
  popup.Child("Shield").Stretched().Add<PointerArea>();
  AddButton(popup, "Ok");
  Run();
  const auto tapMiddle = [&] {
    heard.clear();
    Tap(Middle(root));
    EXPECT_EQ(Reachable(), heard);
    return heard;
  };

  EXPECT_THAT(tapMiddle(), ElementsAre("Ok"));
  // A control that cannot be used still stops the tap from reaching what lies behind it.
  group.SetInteractable(false);
  EXPECT_THAT(tapMiddle(), IsEmpty());
  // A canvas of its own with order 1 lifts the button over the popup, although it comes earlier
  // among the children.
  auto& order = raised.node.Add<Canvas>(1);
  EXPECT_THAT(tapMiddle(), ElementsAre("Raised"));
  // Order -1 puts Raised even behind Behind, and the popup now lets taps through, so Behind is the
  // first to be hit.
  order.SetSortingOrder(-1);
  group.SetCatchesPointer(false);
  EXPECT_THAT(tapMiddle(), ElementsAre("Behind"));
  root.FindChild("Behind")->Scaled(0);
  EXPECT_THAT(tapMiddle(), ElementsAre("Raised"));
}

TEST_F(CanvasTest, AnInterruptedPressEndsOnceAndNeverClicks) {
  auto& button = AddButton(root, "Click");
  button.onReleased.Add(&button, [this] { heard.push_back("Released"); });
  Node& shield = root.Child("Shield").Stretched().Hidden();
  shield.Add<PointerArea>();
  // Deactivating the button comes last because the loop does not undo it; the other changes are
  // undone at the start of each round.
  const Callback interruptions[] = {[&] { Input::QueueMove({0, 0}); }, [&] { shield.SetActive(true); },
                                    [&] { button.SetInteractable(false); }, [&] { button.node.SetActive(false); }};
  for (const Callback& interrupt : interruptions) {
    heard.clear();
    shield.SetActive(false);
    button.SetInteractable(true);
    Input::QueuePress(Middle(button));
    Run();
    EXPECT_TRUE(button.IsPressed());
    interrupt();
    Input::QueueRelease();
    Run(2);
    EXPECT_THAT(heard, ElementsAre("Released"));
  }

  heard.clear();
  button.node.SetActive(true);
  // A button destroyed by its own press callback must send neither a release nor a click.
  button.onPressed.Add(&button, [&] { button.node.Destroy(); });
  Tap(Middle(button));
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(CanvasTest, AListScrollsFromItsButtonsAndShowsOnlyWhatItsMaskLeaves) {
  auto& list = AddList(20);
  list.Content().ChildAt(3).Add<Label>("<b>Four</b>");
  list.Content().ChildAt(4).Add<Label>("Unseen").SetAlpha(0);
  Run();
  EXPECT_THAT(Reachable(), ElementsAre("Row0", "Row1", "Row2"));
  EXPECT_THAT(VisibleTexts(), IsEmpty());

  Swipe(Middle(list), {0, 500}, true);
  Run(60);
  // The swipe began on a row's button, and the drag took the press away from it.
  EXPECT_THAT(heard, IsEmpty());
  // 500 pixels are 250 units, so the view covers 250 to 550: half of Row2, half of Row5 and the
  // rows between.
  EXPECT_THAT(Reachable(), ElementsAre("Row2", "Row3", "Row4", "Row5"));
  EXPECT_THAT(VisibleTexts(), ElementsAre("Four"));
  EXPECT_EQ(ReachableControls()[1].text, "Four");

  // A flick coasts past the end and springs back.
  Swipe(Middle(list), {0, 1400}, false);
  Run(180);
  EXPECT_EQ(list.Content().AnchoredPosition().y, list.Range());

  // Row7 spans 700 to 800 units, so an offset of 600 centres it in the 300 units shown.
  list.SetScrollPosition(list.PositionToCenter(list.Content().ChildAt(7)));
  Tap(Middle(list));
  EXPECT_THAT(heard, ElementsAre("Row7"));
}

TEST_F(CanvasTest, OnlyATextThatSpillsOutOfItsBoxAtItsSmallestIsOverflowing) {
  struct Case {
    std::string text;
    Vec2 box;
    TextStyle style;
  };
  // Two cases overflow: one is too wide even at its smallest size of 30, the other puts text of
  // size 40 into a box 20 tall.
  for (const Case& test :
       {Case{"Fits", {400, 80}, {.size = 40}}, Case{"Shrinks to fit", {200, 80}, {.size = 40, .minSize = 18}},
        Case{"Wraps onto a second line", {200, 120}, {.size = 30, .wrap = true}},
        Case{"Far too many words for so small a box", {200, 80}, {.size = 40, .minSize = 30}},
        Case{"Too tall", {400, 20}, {.size = 40}}}) {
    root.Child(test.text).Sized(test.box).Add<Label>(test.text, test.style);
  }
  Run();
  EXPECT_THAT(OverflowingTexts(), ElementsAre("Far too many words for so small a box", "Too tall"));
}

TEST_F(CanvasTest, PagesInsideAListEachTakeTheirOwnAxis) {
  auto& list = AddList(5);
  auto& pages = list.Content().Child("Pages").Sized(400, 300).Add<SnapPages>();
  // As the first child, the pages fill the list's view, and the rows below them are masked and out
  // of reach.
  pages.node.MoveToFirst();
  for (const char* name : {"First", "Second"}) AddButton(pages.AddPage(), name);
  Run();

  // With a rest, 100 pixels are an eighth of a page and fall back, while 300 are three eighths and
  // turn it. A flick turns it after 150, and the third swipe finds no page beyond the last.
  const std::tuple<float, bool, const char*> swipes[] = {
      {-100, true, "First"}, {-150, false, "Second"}, {-500, false, "Second"}, {300, true, "First"}};
  for (const auto& [distance, rest, shown] : swipes) {
    Swipe(Middle(list), {distance, 20}, rest);
    Run(60);
    EXPECT_THAT(Reachable(), ElementsAre(shown)) << distance;
  }
  // The 20 pixels of upward drift in each swipe must not move the list, whose top is position 1.
  EXPECT_EQ(list.ScrollPosition(), 1);

  Swipe(Middle(list), {-20, 200}, true);
  // The content is 300 + 5 * 100 = 800 tall and leaves 500 to scroll. 200 pixels are 100 units, so
  // the position is 1 - 100 / 500 = 0.8.
  EXPECT_FLOAT_EQ(list.ScrollPosition(), 0.8f);
  Input::QueueWheel({0, 1});
  Run(60);
  EXPECT_EQ(list.ScrollPosition(), 1);
  EXPECT_EQ(pages.Page(), 0);
}

TEST_F(CanvasTest, AToggleGroupKeepsOneOn) {
  auto& group = root.Add<ToggleGroup>();
  root.Add<RowLayout>();
  for (const std::string name : {"A", "B"}) {
    auto& toggle = root.Child(name).Sized(100, 100).Add<Toggle>(name == "A").SetGroup(group);
    toggle.onChanged.Add(&toggle, [this, name](bool on) { heard.push_back(name + (on ? " on" : " off")); });
  }
  Run();
  for (const char* name : {"A", "B", "B"}) Tap(name);
  // A tap on the toggle that is already on changes nothing, so only the first tap on B is heard.
  EXPECT_THAT(heard, ElementsAre("A off", "B on"));
}

TEST_F(CanvasTest, ASliderFollowsTheFingerBeyondItsEnds) {
  auto& slider = root.Child("Slider").Sized(400, 60).Add<Slider>(0, 10).SetWholeNumbers();
  Tap(Middle(slider) + Vec2(170, 0));
  // 170 of the slider's 800 pixels are 2.125 of its range of 10, so 5 becomes 7.125 and rounds to
  // 7.
  EXPECT_EQ(slider.Value(), 7);
  Swipe(Middle(slider), {-700, 200}, false);
  EXPECT_EQ(slider.Value(), 0);
}

TEST_F(CanvasTest, AnInputEditsWholeCharactersAndShowsTagsAsTyped) {
  auto& input = root.Child("Name").Sized(400, 80).Add<TextInput>().SetCharacterLimit(5);
  input.onEndEdit.Add(&input, [this](const std::string& text) { heard.push_back(text); });
  Tap("Name");
  // The line break is dropped, and the limit of five keeps the tag's three characters, é and 猫.
  // Backspace then removes 猫 with all its bytes.
  Input::QueueText("<b>\né猫 too long");
  Input::QueueKey("Backspace", true);
  Run();
  Tap({1, 1});
  Input::QueueText("x");
  Run();
  EXPECT_THAT(heard, ElementsAre("<b>é"));
  EXPECT_THAT(VisibleTexts(), ElementsAre("<b>é"));
}

TEST_F(CanvasTest, AnInputSelectsItsTextSoThatTheFirstKeyReplacesIt) {
  auto& input = root.Child("Name").Sized(400, 80).Add<TextInput>().SetText("You");
  Tap("Name");
  EXPECT_TRUE(input.IsSelected());
  Input::QueueText("Mi");
  Run();
  Input::QueueText("ra");
  Run();
  EXPECT_EQ(input.Text(), "Mira");
  Tap({1, 1});
  Tap("Name");
  Input::QueueKey("Backspace", true);
  Run();
  EXPECT_EQ(input.Text(), "");
  EXPECT_FALSE(input.IsSelected());
}

TEST_F(CanvasTest, ADropdownOpensOnScreenAtItsChoice) {
  std::vector<DropdownOption> options;
  for (int i = 0; i < 30; ++i) options.push_back({std::to_string(i)});
  auto& dropdown = root.Child("Choice").Pinned(Anchor::Bottom).Sized(400, 80).Add<Dropdown>();
  dropdown.SetOptions(options).SetCaption(dropdown.node.Add<Label>()).SetValue(20);
  Tap("Choice");
  // Tapping 22 needs the list to open on screen, although the dropdown sits at the bottom edge,
  // and to show the part around the current choice of 20.
  Tap("22");
  EXPECT_THAT(VisibleTexts(), ElementsAre("22"));
  Tap("Choice");
  Tap("DropdownShield");
  EXPECT_THAT(Reachable(), ElementsAre("Choice"));
}

}  // namespace
}  // namespace engine
