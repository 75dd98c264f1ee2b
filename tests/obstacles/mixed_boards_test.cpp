// Random boards with every obstacle, played by random taps, boosters and revives at random moments.
#include "boosters/wand/magic_wand_booster.h"
#include "levels/level.h"
#include "obstacles/express/express_delivery_popup.h"
#include "obstacles/obstacle_test.h"
#include "obstacles/pack_glue.h"
#include "obstacles/spawn_tray.h"
#include "puzzle/cup/cup_coffee.h"
#include "puzzle/cup/queue_coffee_controller.h"
#include "puzzle/list_coffee_pack_controller.h"

namespace velmora {
namespace {

// Every choice in these tests is drawn from Random, so a seed stands for a whole game.
bool Chance(float share) { return Random::Value() < share; }

// RandomLevel builds a board and PlayToTheEnd plays it. Until the game reports a win or a loss,
// each turn answers a lose warning, checks the board at rest or makes a random action.
class MixedBoardsTest : public ObstacleTest, public testing::WithParamInterface<int> {
 protected:
  DataLevel RandomLevel();
  void PlayToTheEnd();

 private:
  PackCoffeeData RandomTray(int spot, int places);
  void Act();
  void TapSomeTray(bool mustBeTappable);
  void AnswerLoseWarning();
  void CheckAtRest();
  static bool IsWandWaiting() { return Scenes::Find<MagicWandBooster>()->IsModeOn(); }
  static bool HasMove();

  // Allows one express tray per level, whether on a layer or inside the spawner.
  bool m_HasExpress = false;
  // Set by the game's own win and loss events, which can come during any wait, so the helpers test
  // it again after waiting.
  bool m_Ended = false;
};

PackCoffeeData MixedBoardsTest::RandomTray(int spot, int places) {
  PackCoffeeData tray = Tray(kCupColors[Random::Range(0, 3)], spot, places);
  const auto metal = static_cast<KeyLockType>(Random::Range(0, 2));
  if (Chance(0.15f)) tray = Iced(tray, Random::Range(0, 4));
  if (Chance(0.2f)) tray = Boxed(tray);
  // A tray has one field for the metal of its key or lock, so it gets one or the other. About 15
  // in 100 are locked, and 40% of the rest, about 34 in 100, carry a key.
  if (Chance(0.15f)) return Locked(tray, Random::Range(1, 3), metal);
  return Chance(0.4f) ? Keyed(tray, metal) : tray;
}

DataLevel MixedBoardsTest::RandomLevel() {
  constexpr int kLayers = 3;
  DataLevel level = Layers(std::vector<Trays>(kLayers));
  level.noRand = false;
  m_HasExpress = false;
  const auto varied = [&](PackCoffeeData tray, int places) {
    // The flag is set only when the draw succeeds. A later success finds it set and falls through
    // to the half-and-half draw.
    if (Chance(0.12f) && !std::exchange(m_HasExpress, true)) {
      tray.packType = Express(0, places).packType;
      tray.colors.assign(places, ED);
      tray.countDownTime = Random::Range(-1, 12);
    } else if (Chance(0.15f)) {
      // Relies on the enum's order, where larger trays come first: 4 places give halfHalf4, 6 the
      // value before it and 8 the one before that.
      tray.packType = static_cast<PackType>(static_cast<int>(PackType::halfHalf4) + 2 - places / 2);
      // Eight places split 4 and 4, six split 2 and 4, four split 2 and 2.
      std::fill(tray.colors.begin() + (places == 8 ? 4 : 2), tray.colors.end(), Pink);
    }
    return tray;
  };

  // A spawner takes the bottom layer's column, and nothing lies on its body.
  const int spawnerSpot = Chance(0.7f) ? Random::Range(0, 5) : -1;
  for (int index = 0; index < kLayers; ++index) {
    LayerData& layer = level.layers[index];
    // The layers shift by -0.7, 0 and 0.7, so a tray can lie partly over its neighbours below.
    layer.trans.pos->x = static_cast<float>(index - 1) * 0.7f;
    for (int spot = 0; spot < 10; ++spot) {
      const bool isExit = spot == spawnerSpot;
      const bool isBottom = index == kLayers - 1;
      if (isExit && isBottom) {
        Trays waiting(Random::Range(1, 4));
        // The spot 0 has no effect, since Spawner clears the trays' positions.
        for (PackCoffeeData& tray : waiting) tray = varied(RandomTray(0, 4), 4);
        // The spots form two rows of five, and the body takes the one at spot + 5. Without the
        // test for -1, a level with no spawner would never fill spot 4, as -1 + 5 is 4.
        layer.spawnTrayDatas.push_back(Spawner(spot, waiting));
      } else if ((spawnerSpot >= 0 && spot == spawnerSpot + 5) || Chance(0.4f)) {
        continue;
      }
      // Trays over the exit have 4 places, like those that come out of it; elsewhere the size
      // varies.
      const int places = isExit ? 4 : 2 * Random::Range(2, 5);
      if (!isExit && Chance(0.15f)) {
        layer.packGlueDatas.push_back(Glued(RandomTray(spot, 4), RandomTray(spot, 4)));
      } else {
        layer.packs.push_back(varied(RandomTray(spot, places), places));
      }
    }
    const auto canBeTied = [](const PackCoffeeData& tray) { return !IsExpress(tray.packType); };
    // With a single tray, front and back are the same one, and it would be tied to itself.
    if (layer.packs.size() < 2 || !canBeTied(layer.packs.front()) || !canBeTied(layer.packs.back())) continue;
    if (Chance(0.6f)) Tie(layer.packs.front(), layer.packs.back());
  }
  return level;
}

// Tells whether a tap could still move something. A glued tray whose own box is off asks its glue;
// a tied pair moves together and needs two free slots and both trays ready; any other needs one.
bool MixedBoardsTest::HasMove() {
  const int room = Game().Board().FreeSlotCount();
  return std::ranges::any_of(Game().Board().AllPack(), [&](const Handle<PackCoffee>& pack) {
    if (pack->m_PackGlue && !pack->Box()->IsEnabled()) return pack->m_PackGlue->CanMove();
    return pack->IsReady() && pack->Box()->IsEnabled() &&
           (pack->linkedPack ? room >= 2 && pack->linkedPack->IsReady() : room >= 1);
  });
}

void MixedBoardsTest::TapSomeTray(bool mustBeTappable) {
  BoardView board = Board();
  if (mustBeTappable) std::erase_if(board.trays, [](const TrayView& tray) { return !tray.tappable; });
  // Nothing can be picked from an empty list.
  if (board.trays.empty()) return;
  // Mostly a useful one, or no game would last.
  const auto front = Game().Queue().FirstCup();
  // The queue may be empty, so the front cup is tested before its colour is read.
  const auto fitting = std::ranges::find_if(
      board.trays, [&](const TrayView& tray) { return front && tray.pack->IsValidate(front->GetColor()); });
  Tap(mustBeTappable && fitting != board.trays.end() && Chance(0.8f) ? fitting->point
                                                                     : Random::Pick(board.trays).point);
}

void MixedBoardsTest::Act() {
  if (IsWandWaiting()) {
    const auto spawner = Scenes::Find<SpawnTray>();
    // In wand mode even covered trays are worth a tap, and now and then the spawner itself.
    spawner&& Chance(0.2f) ? TapAt(spawner->node.ToWorld({0, 1, -1.5f})) : TapSomeTray(false);
  } else if (Chance(0.4f)) {
    // Repeated names weigh the draw: Undo and MagicWand each come up 3 times in 8.
    const auto type =
        Random::Pick(std::array{"AddSlots", "Sort", "Undo", "Undo", "Undo", "MagicWand", "MagicWand", "MagicWand"});
    if (CanTap(type)) Tap(type);
  } else {
    TapSomeTray(Chance(0.85f));
  }
}

void MixedBoardsTest::AnswerLoseWarning() {
  Wait(1);
  // The level may have ended during the wait, and then there is nothing to revive.
  if (m_Ended) return;
  const auto express = Game().GetExpressDeliveryPopup();
  // A panel at 0 seconds means the delivery ran out; in every other case the bar was full.
  Revive(express && express->IsVisible() && express->SecondsLeft() == 0 ? FailureType::EDTimeOut
                                                                        : FailureType::OutOfSpace);
  WaitUntil("the revive", [&] { return !Game().IsGameOver || m_Ended; }, 10);
}

void MixedBoardsTest::CheckAtRest() {
  // Long enough for keys, ice, a revive's cups and the lose test.
  Wait(2);
  WaitUntil(
      "the counters to return to 0",
      [] {
        // An open wand mode counts as a running booster and would never end by itself, so it is
        // let through.
        return Game().m_TotalObjIsFlying == 0 && Game().m_TotalCupIsMoving == 0 &&
               (!Game().IsPlayingBooster() || IsWandWaiting());
      },
      10);
  // The counts below hold only while a level runs with nothing pending.
  if (m_Ended || Game().IsGameOver || IsWandWaiting()) return;
  Settle();

  int places = 0, onBoard = 0;
  for (const auto& pack : Game().CurrentLevel()->CreatedTrays) {
    // Trays that have left the game stay in the list as empty handles.
    if (!pack) continue;
    places += static_cast<int>(pack->slots.size());
    // Adds 1 for a tray still under the board's root; trays elsewhere count for places only.
    onBoard += pack->node.IsWithin(*Game().CurrentLevel()->m_AllPack);
  }
  // Each place left on a tray needs its cup: the board's count and the queue's must both equal the
  // sum of places.
  ASSERT_EQ(Board().cups, places);
  ASSERT_EQ(CupsAmong(Game().Queue().GetListCurrentConveyorItems()).size(), places);
  ASSERT_EQ(Game().CurrentLevel()->TotalTray, onBoard);
  // The loss may be noticed some frames late, so the game gets up to 600 of them before it counts
  // as stuck.
  for (int frame = 0; frame < 600 && !Game().IsGameOver && !HasMove(); ++frame) Step();
  ASSERT_TRUE(Game().IsGameOver || HasMove()) << "Stuck, and not lost: " << Board().ToJson().Dump();
}

void MixedBoardsTest::PlayToTheEnd() {
  m_Ended = false;
  Game().onComplete.Add(&Game(), [this] { m_Ended = true; });
  Game().onFailed.Add(&Game(), [this] { m_Ended = true; });
  // A failed ASSERT leaves only the helper it is in, so the loop looks for failures itself.
  for (int action = 1; !m_Ended && !HasFailure(); ++action) {
    ASSERT_LT(action, 2000) << "The level neither is won nor lost.";
    if (Game().IsGameOver) {
      AnswerLoseWarning();
    } else if (Chance(0.08f)) {
      CheckAtRest();
    } else {
      Act();
      // Half the pauses are under about 20 frames, so that the next action lands in the middle of
      // an animation.
      Step(Chance(0.5f) ? Random::Range(0, 20) : Random::Range(20, 90));
    }
  }
  // The level is over here, so this checks only that the counters return to 0.
  if (!HasFailure()) CheckAtRest();
}

TEST_P(MixedBoardsTest, StayConsistentAndEnd) {
  options.seed = GetParam();
  Prepare();
  for (int round = 0; round < 3 && !HasFailure(); ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    Begin(RandomLevel(), [](UserData& record) {
      // Begin applies this edit only when it starts the game, so the stock has to last all three
      // rounds.
      record.booster_add_slot = record.booster_sort = record.booster_undo = record.booster_magic_wand = 5000;
    });
    PlayToTheEnd();
  }
}

// A longer search: VELMORA_BOARD_SEEDS=500 velmora-tests --gtest_filter='*MixedBoards*/123', one seed a process.
int SeedCount() {
  const char* wanted = std::getenv("VELMORA_BOARD_SEEDS");
  // Getenv gives null for an unset variable, which must not reach the parser. Text that is no
  // number leaves 12 seeds, 0 to 11.
  return ParseNumber<int>(wanted ? wanted : "").value_or(12);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MixedBoardsTest, testing::Range(0, SeedCount()));

}  // namespace
}  // namespace velmora
