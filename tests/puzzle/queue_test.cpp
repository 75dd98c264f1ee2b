// The order of the cups, and what undo, the sort and the wand do to it.
#include "config/registry/so_manager.h"
#include "puzzle/controller/queue_puzzle_coffee_controller.h"
#include "puzzle/cup/belt.h"
#include "puzzle/cup/cup_coffee.h"
#include "puzzle/cup/queue_coffee_controller.h"
#include "puzzle/tray/pack_coffee.h"
#include "support/level_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class QueueTest : public LevelTest {
 protected:
  // Deals the cups in this order, whatever the trays.
  void PlayWithOrder(const Trays& trays, std::string_view initials) {
    if (!HasStarted()) Start();
    DataLevel level = Layers({trays});
    level.groupLayers.clear();
    level.whiteList = {Seed{}};
    Scenes::Loaded().Add(&App(), [initials] {
      if (!GameController::instance) return;
      Game().StartTask([initials]() -> Routine {
        co_await Until([] { return !Game().Queue().m_Colors.empty(); });
        Game().Queue().m_Colors.clear();
        for (const char initial : initials) Game().Queue().m_Colors.push_back(kCupColors.at(kInitials.find(initial)));
      });
    });
    Play(level);
    ASSERT_EQ(Queue(), initials);
  }

  // Whether it called back.
  bool Undo() {
    bool ended = false;
    Game().BeginBooster(BoosterType::Undo);
    Game().QueuePuzzleCoffee().Undo([&] { ended = true; });
    Settle();
    return ended;
  }

  // Items are listed from the front of the belt, so item i must rest on point i. A gap or a cup
  // that stopped early shows up as a distance.
  static void ExpectEveryItemOnItsPoint() {
    for (int i = 0; const auto& item : Game().Queue().GetListCurrentConveyorItems()) {
      EXPECT_LT(glm::distance(item->node.Position(), belt::Point(i++)), 0.01f) << "item " << i - 1;
    }
  }

  // The letter at each place stands for the colour at the same place of kCupColors, so the two
  // orders must match. Pink is K, not P.
  static constexpr std::string_view kInitials = "GYLKPCRB";
};

TEST_F(QueueTest, ASeedAlwaysDealsTheSameOrder) {
  DataLevel level =
      Layers({{Tray(Red, 0), Tray(Blue, 1, 6)}, {Tray(Green, 2), Tray(Yellow, 3)}, {Tray(Cyan, 4), Tray(Pink, 5)}});
  level.noRand = false;
  // The exact strings pin down each random draw, so a change in their number or order breaks this
  // test. The first 18 cups mix layers 0 and 1, and the last 8 are the cyan and pink of the second
  // group, which never mix with them.
  const std::tuple<int, int, std::string> cases[] = {
      {2, 7, "RRBBRGRBBYYBYGGBGYKCKCCKCK"},
      {0, 7, "BRRBBBRBRBGGGYYYGYKCKCCKCK"},
      {3, 42, "BRRBBRGYYBGYGGRBBYCCKKKCCK"},
      {500, -999, "BYBYGGYYRRBBRRBGGBCKKKKCCC"},
  };
  for (const auto& [ratio, seed, order] : cases) {
    level.groupLayers = {{.idLayers = {0, 1}, .ratioBlend = ratio}, {.idLayers = {2}}};
    Play(level, seed);
    EXPECT_EQ(Queue(), order) << "ratio " << ratio << ", seed " << seed;
  }
}

TEST_F(QueueTest, TheMachineRefillsTheBelt) {
  Trays trays;
  for (int i = 0; i < 8; ++i) trays.push_back(Tray(kCupColors[i], i, 8));
  Play(Layers({trays}));
  Send(1);
  Send(0);
  // Of the 64 cups two trays took 16. The belt is full again with 36, so the other 12 are still in
  // the machine.
  EXPECT_EQ(Board().cups, 48);
  EXPECT_EQ(Game().Queue().AllCupInQueue().size(), 36u);
  ExpectEveryItemOnItsPoint();
}

TEST_F(QueueTest, ABonusLevelsCoinsFollowTheCupsAndAreAllCredited) {
  Start();
  UntilReady();
  // Done after the start, when the registry exists, and before Play, so that the test's own level
  // counts as a bonus level.
  SOManager::instance->m_BonusLevels = {"CUSTOM"};
  Play(Layers({{Tray(Red, 0)}}));
  const auto items = std::ranges::count(Queue(), '$');
  ASSERT_GT(items, 0);
  EXPECT_TRUE(Queue().starts_with("RRRR$"));
  EXPECT_EQ(Board().cups, 4);

  const int coins = User::data->money;
  Send(0);
  Wait(4);
  // One for each coin on the belt, one for the finished tray and the reward of the level.
  EXPECT_EQ(User::data->money, coins + items + 1 + Game().NumCoin());
}

TEST_F(QueueTest, UndoReturnsTheCupsOfEveryUnfinishedTrayInTheirOldOrder) {
  PlayWithOrder({Tray(Red, 0), Tray(Blue, 1), Tray(Green, 2)}, "RBRBRGGGGRBB");
  const Vec3 home = Pack(0)->node.Position();
  Send(1);
  // Takes R, B, R, B, R from the front and stops at green, so tray 0 has three cups and tray 1 has
  // two. Neither is full.
  Send(0);
  ASSERT_EQ(Queue(), "GGGGRBB");

  EXPECT_TRUE(Undo());
  EXPECT_EQ(Queue(), "RBRBRGGGGRBB");
  EXPECT_EQ(Board().cups, 12);
  EXPECT_THAT(Bar(), ElementsAre(1));
  // Tray 1 stays in the bar but gives its two cups back as well, or the old order could not be
  // restored. All four of its places are free again.
  EXPECT_EQ(Board().bar[0].free, 4);
  EXPECT_LT(glm::distance(Pack(0)->node.Position(), home), 0.01f);
  ExpectEveryItemOnItsPoint();

  Send(0);
  Send(2);
  EXPECT_TRUE(Board().over);
}

TEST_F(QueueTest, UndoPassesAFinishedTrayByCoversAgainAndAlwaysCallsBack) {
  Play(Layers({{Tray(Red, 0), Tray(Green, 1), Tray(Blue, 2)}, {Tray(Cyan, 2)}}));
  Send(2);
  Send(0);
  EXPECT_TRUE(Pack(3)->IsReady());
  // Red has left for good, so the undo goes past it to blue, the last tray that can return. That
  // tray covers cyan again, and the red cups stay gone.
  EXPECT_TRUE(Undo());
  EXPECT_THAT(Bar(), IsEmpty());
  EXPECT_EQ(Queue(), "GGGGBBBBCCCC");
  EXPECT_FALSE(Pack(3)->IsReady());
  // Nothing is left to undo, and the callback must still come, or the booster would never end.
  EXPECT_TRUE(Undo());
}

TEST_F(QueueTest, TheSortServesTheFirstTrayFromTheBeltAndTheMachine) {
  Trays trays{Tray(Red, 0), Tray(Cyan, 1)};
  for (int i = 0; i < 4; ++i) trays.push_back(Tray(i < 2 ? Blue : Green, 2 + i, 8));
  // Of these 40 cups the belt holds 36. One red cup is on it and the other three are among the
  // last four, still in the machine, so the sort has to fetch from both.
  PlayWithOrder(trays, "BGRCBGBGBGBGBGBGBGBGBGBGBGBGBGBGBGCCRCRR");
  Send(0);
  Send(1);
  Game().BeginBooster(BoosterType::Sort);
  Game().QueuePuzzleCoffee().SortCurrentQueue(kZero, {});
  Settle();
  EXPECT_THAT(Bar(), ElementsAre(1));
  EXPECT_EQ(Queue(), std::string(16, 'B') + std::string(16, 'G') + "CCCC");
  ExpectEveryItemOnItsPoint();
}

TEST_F(QueueTest, ACupThatIsForcedOffARunningBeltStillLandsAndNothingHangs) {
  Trays trays;
  for (int i = 0; i < 6; ++i) trays.push_back(Tray(kCupColors[i], i, 8));
  Play(Layers({trays}));
  TapTray(0);
  // Takes the cups while they move, which is when a forced one could be left with two movements at
  // once.
  WaitUntil("the belt to run", [] { return Game().m_TotalCupIsMoving > 40; });

  // The six trays use the first six colours and red is not among them, so three colours give two
  // cups.
  const auto cups = Game().Queue().GetCupsByColors({Liver, Cyan, Red});
  ASSERT_EQ(cups.size(), 2u);
  for (int i = 0; i < 2; ++i) cups[i]->ForceCollectItem(*Pack(5)->slots[i]);
  // Closes the gaps that the two cups left on the belt.
  Game().Queue().UpdateConveyor();
  Settle();
  for (int i = 0; i < 2; ++i)
    EXPECT_LT(glm::distance(cups[i]->node.Position(), Pack(5)->slots[i]->node.Position()), 0.01f);
  EXPECT_EQ(Board().cups, 38);
  ExpectEveryItemOnItsPoint();
}

}  // namespace
}  // namespace velmora
