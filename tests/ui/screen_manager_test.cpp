/*
 * Exercises the queue and stack of screens with small panels registered as templates under
 * one-letter names. Requests are added, time is stepped, and the outcome is read as a string that
 * lists the active screens and their shields from the bottom up. Further tests change scene at
 * awkward moments, watch the cover over a scene change, and check the loading and tooltip
 * overlays. Requests take effect over several frames, so a test must let time pass before it
 * looks.
 */
#include "ui/screens/screen_manager.h"

#include "support/game_test.h"
#include "ui/screens/screen_templates.h"
#include "ui/screens/tooltip_controller.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class Panel : public Component {
 public:
  // The button carries its root's name, as in "A Button", so a test can ask which of several
  // panels takes taps.
  void Build(Node& root) { root.Child(root.Name() + " Button").Sized(200, 200).Add<Button>(); }
};

// Swallows the back key, so that a test can keep this screen open under a press that would close a
// plain panel.
class StubbornPanel final : public Panel, public IKeyBack {
  void OnKeyBack() override {}
};

class ScreenManagerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Prepare();
    RegisterScreenTemplates();
    for (const char* name : {"A", "B", "C"}) Templates::Register(name, TemplateOf<Panel>());
    Templates::Register("Stubborn", TemplateOf<StubbornPanel>());
    Scenes::Register("Next", [] {});
    ScreenManager::Set({.loadingName = "Loading", .tooltipName = "Tooltip"});
  }

  static void Add(std::string name, ScreenOptions options = {}) { ScreenManager::Add<Panel>(name, std::move(options)); }

  // What is seen once everything has settled, bottom first; "#" is a shield.
  std::string Stack() {
    // Each call moves the game on by two seconds, so it also finishes whatever was opening or
    // closing.
    Wait(2);
    std::string stack;
    for (const auto& child : ScreenManager::CanvasNode().FindChild("Screens")->Children()) {
      // Hidden screens are left out, which is why a screen covered by another that hides it is
      // missing from the string.
      if (child->IsActive()) stack += child->Name() == "Screen Shield" ? "#" : child->Name();
    }
    return stack;
  }
};

TEST_F(ScreenManagerTest, ScreensOpenOneAtATimeAndTheBackKeyPeelsThemOff) {
  Add("A");
  Add("B");
  Add("C", {.hideTopScreen = false});
  // Ten frames are too few for even the first opening to finish: A is there but takes no taps, and
  // B and C have not begun.
  Step(10);
  EXPECT_THAT(Screens(), ElementsAre("A"));
  EXPECT_FALSE(CanTap("A Button"));
  // B hid A, while C was told to leave the screen below visible. B still takes no taps, because
  // C's shield lies over it.
  EXPECT_EQ(Stack(), "#B#C");
  EXPECT_TRUE(CanTap("C Button"));
  EXPECT_FALSE(CanTap("B Button"));

  // Closing B brings the hidden A back. The fourth press meets an empty stack and must do nothing.
  for (const char* expected : {"#B", "#A", "", ""}) {
    Back();
    EXPECT_EQ(Stack(), expected);
  }
  EXPECT_TRUE(ScreenManager::IsNoMoreScreen());
}

TEST_F(ScreenManagerTest, ARequestCanWaitForAnEmptyStackOrReplaceTheTop) {
  Add("A");
  // B stays in the queue as long as A is open, and opens by itself once the back key has closed A.
  Add("B", {.waitUntilNoScreen = true});
  EXPECT_EQ(Stack(), "#A");
  Back();
  EXPECT_EQ(Stack(), "#B");
  Add("C", {.destroyTopScreen = true});
  EXPECT_EQ(Stack(), "#C");
  EXPECT_THAT(Screens(), ElementsAre("C"));
}

TEST_F(ScreenManagerTest, ReuseBringsAScreenAndItsShieldToTheTop) {
  Add("A");
  Add("Stubborn", {.hideTopScreen = false});
  Wait(2);
  Back();
  EXPECT_EQ(Stack(), "#A#Stubborn");
  // The existing A moves up together with its shield; left behind, the shield would no longer
  // cover Stubborn.
  Add("A", {.useExistingScreen = true});
  EXPECT_EQ(Stack(), "#Stubborn#A");
  EXPECT_THAT(Screens(), ElementsAre("Stubborn", "A"));
}

TEST_F(ScreenManagerTest, AScreenThatCannotBeMadeBlocksNothing) {
  ExpectError("there is no template Missing");
  Add("Missing");
  EXPECT_EQ(Stack(), "");
  Add("A");
  // A failed request must not hide the screen below it and must leave the queue, or B would never
  // get its turn.
  Add("Missing");
  EXPECT_EQ(Stack(), "#A");
  Add("B");
  EXPECT_EQ(Stack(), "#B");
  EXPECT_EQ(ScreenManager::PendingScreensCount(), 0);
}

TEST_F(ScreenManagerTest, ASceneLoadAtAnyMomentLeavesNothingBehind) {
  // The load falls after 0 to 29 frames and the close up to 14 frames later, so the pair strikes
  // at many stages of opening. With 20, for example, 20 frames run before the load and 5 before
  // the close.
  for (int frames = 0; frames < 30; ++frames) {
    Add("A");
    Add("B");
    // A condition that never holds keeps C waiting, so there is a pending request for the load to
    // clear.
    Add("C", {.addCondition = [] { return false; }});
    Step(frames);
    ScreenManager::Load("Next");
    Step(frames % 15);
    // With no screen open the flag starts true, so the test does not depend on `Close` calling
    // back in that case.
    bool closed = Screens().empty();
    ScreenManager::Close([&] { closed = true; });
    ASSERT_EQ(Stack(), "") << frames;
    ASSERT_TRUE(closed);
    ASSERT_EQ(ScreenManager::PendingScreensCount(), 0);
    ASSERT_TRUE(ScreenManager::IsNoMoreScreen());
    ASSERT_FALSE(IsOverUi({360, 800}));
  }
}

TEST_F(ScreenManagerTest, ASceneLoadWarnsOnlyOfTheOpeningsThatItCutsShort) {
  // Shared with the listener, which is not removed here and may be called after this function has
  // returned.
  auto warnings = std::make_shared<std::vector<std::string>>();
  Log::AddListener([warnings](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) warnings->emplace_back(line);
  });
  Add("A");
  // The back key comes before A has had a frame to open. Giving up A this way must not be warned
  // of, and B has finished by the time of the load, so only C is named.
  Back();
  Add("B");
  Add("C", {.addCondition = [] { return false; }});
  Wait(2);
  ScreenManager::Load("Next");
  Wait(2);
  EXPECT_THAT(*warnings, ElementsAre(testing::HasSubstr("stopped the opening of C")));
}

// A scene that is not fit to be seen keeps the cover up until it is, or at the most for a few seconds.
TEST_F(ScreenManagerTest, ASceneThatKeepsTheCoverIsCoveredUntilItIsShown) {
  auto shown = std::make_shared<bool>(false);
  // The scene's callback stays registered after the test, so it holds the flag by shared ownership
  // instead of by reference.
  Scenes::Register("Slow", [shown] { ScreenManager::KeepCovered([shown] { return *shown; }); });
  for (const bool says : {true, false}) {
    *shown = false;
    ScreenManager::Load("Slow");
    Wait(1);
    EXPECT_TRUE(ScreenManager::IsChangingScene()) << says;
    EXPECT_TRUE(IsOverUi({360, 800})) << says;
    if (says) {
      *shown = true;
      Wait(0.5f);
    } else {
      // The flag stays false in this round, so the cover must give up by its own time limit.
      Wait(5);
    }
    EXPECT_FALSE(ScreenManager::IsChangingScene()) << says;
    EXPECT_FALSE(IsOverUi({360, 800})) << says;
  }
}

TEST_F(ScreenManagerTest, OverlaysAreMadeOnceAndObeyTheLatestRequest) {
  Add("A");
  ScreenManager::Loading(true);
  // Requests do not add up: the single `Loading(false)` below undoes both.
  ScreenManager::Loading(true);
  ScreenManager::ShowTooltip("first", {0, 800, 0});
  ScreenManager::ShowTooltip("second", {0, 800, 0});
  Wait(1);
  EXPECT_TRUE(Shows("second"));
  EXPECT_FALSE(Shows("first"));
  // The tooltip was asked for at x = 0 and is pushed in, so that its left edge keeps 10 units from
  // the border.
  EXPECT_NEAR(Scenes::Find<TooltipController>()->node.WorldRect().min.x, 10, 0.1);

  Back();
  EXPECT_EQ(Stack(), "#A");
  EXPECT_FALSE(Shows("second"));
  ScreenManager::Loading(false);
  EXPECT_TRUE(CanTap("A Button"));
  // The second argument limits the overlay to one second, after which it goes without a further
  // call.
  ScreenManager::Loading(true, 1);
  EXPECT_FALSE(CanTap("A Button"));
  Wait(1.1f);
  EXPECT_TRUE(CanTap("A Button"));
}

}  // namespace
}  // namespace velmora
