// Taps, cup matching and the slot bar.
#include "config/remote/remote_manager.h"
#include "core/user_settings.h"
#include "levels/resources_controller.h"
#include "obstacles/element_unlocks.h"
#include "puzzle/controller/queue_puzzle_coffee_controller.h"
#include "puzzle/cup/cup_coffee.h"
#include "puzzle/cup/queue_coffee_controller.h"
#include "puzzle/list_coffee_pack_controller.h"
#include "puzzle/slots/slot.h"
#include "puzzle/tray/block.h"
#include "puzzle/tray/pack_coffee.h"
#include "support/level_test.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PlayTest : public LevelTest {
 protected:
  // Turns a node's position into the screen point that Tap, Press and Swipe expect.
  static Vec2 PointOf(const Node& node) { return Flip(Camera::Main()->WorldToScreen(node.Position())); }
  static bool IsDark(int tray) { return Pack(tray)->node.FindInChildren<Block>()->IsDark(); }
  // The slot at this place of the row, usable or not.
  static Slot& SlotAt(int index) { return *Game().Board().node.FindAllInChildren<Slot>().at(index); }
};

// From the boot into the first level, no frame shows the level's own black shield, or whatever shows over it, without
// the scene change's cover over it all.
TEST_F(PlayTest, TheBoardIsSetUpBehindTheSceneChangesCover) {
  Start();
  int covered = 0;
  WaitUntil("the level to take taps", [&] {
    const Handle<GameController> game = GameController::instance;
    // The controller does not exist until its scene has loaded, so the first frames have nothing
    // to check.
    if (!game) return false;
    if (Scenes::FindNode("Shield")) {
      EXPECT_TRUE(ScreenManager::IsChangingScene()) << "frame " << Time::FrameCount();
      ++covered;
    }
    return game->IsGameReady && !ScreenManager::IsChangingScene();
  });
  // Without this the test would also pass if the shield had never been seen.
  EXPECT_GT(covered, 10);
}

TEST_F(PlayTest, CupsWaitForTheFrontOneAndAFullTrayLeavesWithACoin) {
  Play(Layers({{Tray(Red, 0), Tray(Blue, 1, 6), Tray(Green, 2)}}));
  const int coins = User::data->money;
  Send(1);
  EXPECT_EQ(Queue(), "RRRRBBBBBBGGGG");
  EXPECT_THAT(Bar(), ElementsAre(1));

  // Red is served and leaves, which brings blue to the front for the tray that was already
  // waiting. Two trays leave, so two coins are paid.
  Send(0);
  EXPECT_EQ(Queue(), "GGGG");
  EXPECT_THAT(Bar(), IsEmpty());
  Wait(2);
  EXPECT_FALSE(Pack(0));
  EXPECT_EQ(User::data->money, coins + 2);
  EXPECT_EQ(Game().Matching_space_available(), "4,3,4");
}

TEST_F(PlayTest, ACupTakesTheOldestTrayNotTheLeftmost) {
  Play(Layers({{Tray(Blue, 0), Tray(Green, 1), Tray(Red, 2), Tray(Yellow, 3), Tray(Red, 4)}}));
  // Not settled, so blue still holds the first slot when 4 lands in the second. After blue has
  // left, 2 takes the first slot, and the older tray is now on the right.
  TapTray(0);
  Send(4);
  Send(2);
  ASSERT_THAT(Bar(), ElementsAre(2, 4));
  Send(1);
  EXPECT_THAT(Bar(), ElementsAre(2));
  // Green is served first, then the four red cups all go to tray 4. Tray 2 is leftmost but
  // younger, and still has its four places free.
  EXPECT_EQ(Board().bar[0].free, 4);
}

TEST_F(PlayTest, ACoveredTrayIsDarkAndStaysUntilItIsUncovered) {
  PackCoffeeData below = Tray(Red, 0, 8);
  Play(Layers({{Tray(Blue, 0)}, {below, Tray(Green, 1)}}));
  EXPECT_TRUE(IsDark(1));
  EXPECT_FALSE(IsDark(2));
  Send(1);  // At the end that shows.
  EXPECT_THAT(Bar(), IsEmpty());

  // The upper tray gets the tap and the lower one must not move with it, so the red cups stay in
  // the queue.
  Tap(PointOf(Pack(0)->node));  // Both lie under this point.
  Settle();
  EXPECT_EQ(Queue(), "RRRRRRRRGGGG");
  EXPECT_FALSE(IsDark(1));
  Send(1);
  EXPECT_EQ(Queue(), "GGGG");
}

TEST_F(PlayTest, TapsInQuickSuccessionNeverShareASlot) {
  Play(Layers({{Tray(Red, 0), Tray(Blue, 1), Tray(Green, 2), Tray(Cyan, 3), Tray(Pink, 4), Tray(Yellow, 5)}}));
  // No settling between the taps: a slot has to be taken at the tap, not at the landing. The four
  // slots go to 5, 4, 3 and 2, and tray 1 is refused.
  for (const int tray : {5, 4, 3, 2, 1}) TapTray(tray);
  Settle();
  EXPECT_THAT(Bar(), ElementsAre(5, 4, 3, 2));
}

TEST_F(PlayTest, WithoutQuickTapsATrayMovesOnlyWhenReleasedOnIt) {
  SetRemote("is_quick_anim", "0");
  Play(Layers({{Tray(Red, 0), Tray(Blue, 1), Tray(Green, 2)}}));
  // Pressed on one tray and released on another, so neither moves. Holding a tray does not move it
  // either, until it is released.
  Swipe(PointOf(Pack(1)->node), PointOf(Pack(2)->node));
  Press(PointOf(Pack(1)->node));
  Wait(0.5f);
  EXPECT_THAT(Bar(), IsEmpty());
  Release();
  EXPECT_THAT(Bar(), ElementsAre(1));
}

TEST_F(PlayTest, ATwoColourTrayRegroupsItsPlaces) {
  PackCoffeeData mixed = Tray(Red, 0, 6);
  mixed.packType = PackType::halfHalf6;
  mixed.colors = {Red, Blue, Red, Red, Green, Red};
  Start([](UserData& record) { UnlockGameElement(record, GameElementType::MULTICOLOR_TRAY); });
  Play(Layers({{mixed, Tray(Green, 1)}}));
  // The tray's six places become two red and four blue, each colour in one run. Its single green
  // entry is not dealt: the four green cups belong to tray 1.
  EXPECT_EQ(Queue(), "RRBBBBGGGG");
  Send(0);
  EXPECT_EQ(Queue(), "GGGG");
}

TEST_F(PlayTest, ASecondLeavingCreditsNothing) {
  Play(Layers({{Tray(Red, 0), Tray(Blue, 1)}}));
  const int coins = User::data->money;
  Send(0);
  // The tray is already on its way out, so this second run must not pay another coin.
  Pack(0)->StartRoutine(Pack(0)->MoveOut(true));
  Wait(3);
  EXPECT_EQ(User::data->money, coins + 1);
}

TEST_F(PlayTest, TheLastSlotIsWarnedOfAndTheIdlePlayerGetsAHint) {
  Play(Layers({{Tray(Red, 0), Tray(Blue, 1), Tray(Green, 2), Tray(Cyan, 3), Tray(Pink, 4)}}));
  Send(1);
  Send(2);
  EXPECT_FALSE(Shows("one slot"));
  // Two slots are still free, so there is no warning yet. After the idle time the hint goes to
  // tray 0, whose red cups are at the front, and not to tray 3, which could not be served.
  Wait(5);
  EXPECT_TRUE(Pack(0)->m_AnimHint->IsPlaying());
  EXPECT_FALSE(Pack(3)->m_AnimHint->IsPlaying());

  // Leaves one slot of four, which brings up the warning. The move also ends the hint.
  Send(3);
  EXPECT_FALSE(Pack(0)->m_AnimHint->IsPlaying());
  EXPECT_TRUE(Shows("one slot"));
  Wait(1.5f);
  EXPECT_FALSE(Shows("one slot"));
}

TEST_F(PlayTest, ALongRunGlowsBeforeItJumps) {
  SetRemote("is_hint_cup", "1");
  // The red run of six jumps at once, while the blue run of eight is long enough to glow first.
  Play(Layers({{Tray(Red, 0, 6), Tray(Blue, 1, 8), Tray(Green, 2)}}));
  TapTray(0);
  EXPECT_FALSE(Game().QueuePuzzleCoffee().IsHinting);
  Settle();
  TapTray(1);
  EXPECT_TRUE(Game().QueuePuzzleCoffee().IsHinting);
  Settle();
  EXPECT_EQ(Queue(), "GGGG");
}

TEST_F(PlayTest, ThreeTraysAtOnceNeedAnUnbrokenRun) {
  Play(Layers({{Tray(Red, 0), Tray(Blue, 1), Tray(Green, 2), Tray(Cyan, 3), Tray(Pink, 4)}}));
  Game().IsPause = true;
  Send(1);
  Send(3);
  Game().BeginBooster(BoosterType::Sort);  // Holds the cups back.
  Pack(0)->Selected();
  Wait(0.5f);
  // Red and blue are in the bar, but green comes next in the queue and is missing, so the run
  // breaks after two.
  EXPECT_FALSE(Game().QueuePuzzleCoffee().IsComplete3TrayAtOnce(*Pack(0)));
  Pack(2)->Selected();
  Wait(0.5f);
  // With green in the bar, red, blue and green follow each other. Counted from green the run is
  // only green and cyan, because pink was never sent.
  EXPECT_TRUE(Game().QueuePuzzleCoffee().IsComplete3TrayAtOnce(*Pack(0)));
  EXPECT_FALSE(Game().QueuePuzzleCoffee().IsComplete3TrayAtOnce(*Pack(2)));

  Game().EndBooster(BoosterType::Sort);
  Settle();
  EXPECT_EQ(Queue(), "KKKK");
}

TEST_F(PlayTest, SevenSlotsFitTheViewAndTheRowStaysCentred) {
  SetRemote("seven_slots_mode", "1");
  Play(Layers({{Tray(Red, 0)}}));
  while (Game().QueuePuzzleCoffee().IsNewSlotAvailable()) Game().QueuePuzzleCoffee().Reborn();
  Wait(0.5f);
  ASSERT_EQ(Board().slots, 7);
  // Slot 3 is the middle one at x = 0, and the outer two stand at -12.75 and 12.75.
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(SlotAt(i).node.Position().x, 4.25 * (i - 3), 1e-3);
}

TEST_F(PlayTest, AVideoUnlocksItsSlotOnce) {
  SetRemote("tray_slot_mode", "rv");
  Set("advertOutcome", R"("reward")");
  Play(Layers({{Tray(Red, 0)}}));
  // This is not the next slot in the row: the video opens the very slot that was tapped. Unlocking
  // it again must not count, so four slots become five.
  Tap(PointOf(SlotAt(5).node));
  Wait(1);
  EXPECT_TRUE(SlotAt(5).isReady);
  SlotAt(5).Unlock();
  EXPECT_EQ(Board().slots, 5);
}

TEST_F(PlayTest, CoinsUnlockASlotAtOnce) {
  SetRemote("tray_slot_mode", "coinImmediately");
  Start([](UserData& record) { record.CoinTransaction(10000); });
  Play(Layers({{Tray(Red, 0)}}));
  const int coins = User::data->money;
  Tap(PointOf(SlotAt(4).node));
  // The slot is open by now, so the second tap must neither charge again nor open another.
  Tap(PointOf(SlotAt(4).node));
  EXPECT_EQ(Board().slots, 5);
  EXPECT_EQ(User::data->money, coins - RemoteManager::Get1BoosterPrice(BoosterType::AddSlots));
}

TEST_F(PlayTest, ColourBlindSymbolsFollowTheSettingAndTheColour) {
  Play(Layers({{Tray(Red, 0)}}));
  const auto symbols = [](const Node& node) {
    std::vector<std::string> names;
    for (const auto& sprite : node.FindAllInChildren<WorldSprite>()) names.push_back(sprite->node.Name());
    return names;
  };
  const auto cup = Game().Queue().FirstCup();
  // Switching on a second time shows that symbols do not pile up: one for the cup, and one for
  // each of the tray's four places.
  for (const bool on : {true, false, true}) {
    UserSettings::data->IsOnColorBlind = on;
    ResourcesController::ClearDicCups();
    cup->OnChangeColorBlindSetup();
    Pack(0)->SetUpColorBlind();
    EXPECT_EQ(symbols(cup->node).size(), on ? 1u : 0u);
    EXPECT_EQ(symbols(Pack(0)->node).size(), on ? 4u : 0u);
  }
  Pack(0)->SetColorFromEditor(Blue);
  Step();
  // Symbols are named after their colour, so a leftover red one would show up here.
  EXPECT_THAT(symbols(Pack(0)->node), ElementsAre("Blue", "Blue", "Blue", "Blue"));
}

}  // namespace
}  // namespace velmora
