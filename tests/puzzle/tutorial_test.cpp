/*
 * Plays the tap lesson and the booster lesson in the running game and checks when the hand
 * appears, what it points at and what marks a lesson as done. PlayLesson builds a level of four
 * trays with a list of marked tray indices, Send and TapTray act for the player, and Hands and
 * PointsAt read the outcome from the scene. The hand comes some time after the level takes taps,
 * so the tests wait before they look for it.
 */
#include "boosters/booster.h"
#include "engine/host/prefs.h"
#include "levels/level.h"
#include "puzzle/tray/pack_coffee.h"
#include "puzzle/tutorial/tutorial_tap.h"
#include "puzzle/tutorial/tutorial_tap_ui.h"
#include "support/level_test.h"

namespace velmora {
namespace {

class TutorialTest : public LevelTest {
 protected:
  void PlayLesson(std::vector<int> targets) {
    DataLevel level = Layers({{Tray(Red, 0), Tray(Blue, 1), Tray(Green, 2), Tray(Cyan, 3)}});
    level.tutorialGamePlay = {.indexTargetForTutorial = std::move(targets)};
    Play(level);
  }
  static Handles<TutorialTap> Hands() { return Scenes::FindAll<TutorialTap>(); }
  // True only if exactly one hand exists and the element found at its position is the tray's own
  // node, compared by address. With no hand, or two, it is false for every tray.
  static bool PointsAt(int tray) {
    const auto element = Hands().size() == 1 ? GameController::ElementAt(Hands()[0]->node.Position()) : nullptr;
    return element && &element->Obj() == &Pack(tray)->node;
  }
};

TEST_F(TutorialTest, ANewPlayerWinsTheFirstLevelByFollowingTheHandAndTheFrontCup) {
  Start();
  UntilReady();
  // The first wait lets the hand appear, as the loop would otherwise end before the lesson began.
  // Settling after each tap lets the board come to rest before the next look.
  for (Wait(1); !Hands().empty(); Settle()) Tap(Flip(Hands().back()->node.Position()));
  EXPECT_TRUE(User::data->IsTutorial1Complete);

  for (BoardView board = Board(); !board.over; board = Board()) {
    const auto fits = std::ranges::find_if(board.trays, [&](const TrayView& tray) {
      return tray.tappable && ColorName(tray.pack->PackColor()) == board.queue.front();
    });
    // Stops the test when no tappable tray has the front cup's colour, before the end iterator is
    // read below.
    ASSERT_NE(fits, board.trays.end());
    Send(fits->index);
  }
  EXPECT_EQ(User::data->level, 2);
}

TEST_F(TutorialTest, AnyMarkedTrayCompletesAStepAndTheHandStaysOnTheFirstLeft) {
  PlayLesson({3, 2});
  Wait(1);
  EXPECT_TRUE(PointsAt(3));
  // Tray 0 is not marked and tray 2 is marked second, so neither moves the hand from tray 3, the
  // first of {3, 2} still to be tapped.
  Send(0);
  Send(2);
  EXPECT_TRUE(PointsAt(3));
  EXPECT_FALSE(User::data->IsTutorial1Complete);
  Send(3);
  EXPECT_TRUE(Hands().empty());
  EXPECT_TRUE(User::data->IsTutorial1Complete);
}

TEST_F(TutorialTest, ATapBeforeTheFirstHandLeavesOneHand) {
  PlayLesson({0, 1});
  ASSERT_TRUE(Hands().empty());
  TapTray(0);
  Wait(2);
  EXPECT_TRUE(PointsAt(1));
}

TEST_F(TutorialTest, TheBoosterLessonEndsWithThePressOfItsButton) {
  Play(Layers({{Tray(Red, 0)}}));
  auto& lesson = Game().CurrentLevel()->node.Add<TutorialTapUI>();
  lesson.Init({.NameItem = "Sort"});
  lesson.Setup();
  Wait(1.2f);
  ASSERT_EQ(Hands().size(), 1u);
  EXPECT_TRUE(Prefs::HasKey("RECEIVE_BOOSTERSort"));

  Booster::Find(BoosterType::Sort)->GetButton().onClick();
  Wait(0.5f);
  EXPECT_TRUE(Hands().empty());
  EXPECT_TRUE(Prefs::HasKey("TUTTORIAL1"));
}

}  // namespace
}  // namespace velmora
