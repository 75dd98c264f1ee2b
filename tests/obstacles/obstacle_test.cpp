/*
 * Gives the obstacle tests their starting state, their level data and their gestures. The builders
 * take a tray by value and return a changed copy, so they can be nested, as in a boxed, iced,
 * locked tray; Tie alone changes its trays in place. Begin plays the finished level, after which
 * the tapping helpers act on the running game.
 */
#include "obstacles/obstacle_test.h"

#include "obstacles/element_unlocks.h"
#include "obstacles/geometry.h"
#include "puzzle/tools.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

// The first call starts the game, unlocks the elements and fills the stock. Once the game runs, a
// call just plays the level, and its edit is ignored.
void ObstacleTest::Begin(const DataLevel& level, const Edit& edit) {
  if (!HasStarted()) {
    Start();
    UntilReady();
    UserData& record = *User::data;
    record.SetLevelToShow(6);
    // Covers the elements that come before TRAY in the enum.
    for (int type = 0; type < static_cast<int>(GameElementType::TRAY); ++type) {
      UnlockGameElement(record, static_cast<GameElementType>(type));
    }
    record.booster_add_slot = record.booster_sort = record.booster_undo = record.booster_magic_wand = kStock;
    // Comes last, so that a test can override the level and the stock set above.
    if (edit) edit(record);
  }
  Play(level);
}

PackCoffeeData ObstacleTest::Iced(PackCoffeeData tray, int count) {
  tray.iceBlock = true;
  tray.iceCount = count;
  return tray;
}

PackCoffeeData ObstacleTest::Boxed(PackCoffeeData tray) {
  tray.mysBox = true;
  return tray;
}

PackCoffeeData ObstacleTest::Keyed(PackCoffeeData tray, KeyLockType type) {
  tray.isKey = true;
  tray.keyLockType = type;
  return tray;
}

PackCoffeeData ObstacleTest::Locked(PackCoffeeData tray, int count, KeyLockType type) {
  tray.isLocked = true;
  tray.lockCount = count;
  // The same field holds a key's metal, so wrapping a tray in both Keyed and Locked keeps the
  // outer one's type.
  tray.keyLockType = type;
  return tray;
}

PackCoffeeData ObstacleTest::Express(int spot, int places) {
  PackCoffeeData tray = Tray(ED, spot, places);
  // Relies on the sizes following each other in the enum: 4 places give ed4, 6 the next value and
  // 8 the one after.
  tray.packType = static_cast<PackType>(static_cast<int>(PackType::ed4) + places / 2 - 2);
  tray.isED = true;
  return tray;
}

void ObstacleTest::Tie(PackCoffeeData& first, PackCoffeeData& second) {
  // Counts on across levels, so no two pairs share a name.
  static int ropes = 0;
  ++ropes;
  // Each tray's link is the other's id: the first pair is a1 and b1, with a1 linked to b1 and b1
  // to a1.
  first.packId = second.packLink = fmt::format("a{}", ropes);
  second.packId = first.packLink = fmt::format("b{}", ropes);
  for (PackCoffeeData* tray : {&first, &second}) {
    const Vec3 hook{0, geometry::kTrayHeight, geometry::RopeHookZ(PlaceCount(tray->packType))};
    tray->ropeHookTrans = LocalTransformData(hook, kNoRotation, kOne);
  }
}

PackGlueData ObstacleTest::Glued(const PackCoffeeData& first, const PackCoffeeData& second) {
  // The first tray sets the type for both: 4 places give 0, 6 give 1 and 8 give 2. It must still
  // have its position, which is read below.
  PackGlueData glue{.glueType = static_cast<PackGlueType>(PlaceCount(first.packType) / 2 - 2),
                    .colors = {first.colors, second.colors},
                    .trans = *first.trans};
  glue.SetMember(0, first);
  glue.SetMember(1, second);
  return glue;
}

SpawnTrayData ObstacleTest::Spawner(int spot, Trays trays) {
  const Vec3 exit{0, 0, geometry::SpawnerExitZ(4)};
  // Waiting trays have no place of their own on the board.
  for (PackCoffeeData& tray : trays) tray.trans.reset();
  return {.packs = std::move(trays),
          .trans = {Tray(Red, spot).trans->LocalPosition() - exit, kNoRotation, kOne},
          .targetSpawnTray = {.targetSpawn = {exit, kNoRotation, kOne},
                              .boxCenter = {0, geometry::kTrayHeight / 2, 0},
                              .boxSize = {geometry::kTrayWidth, geometry::kTrayHeight, geometry::kTrayWidth}}};
}

void ObstacleTest::Use(BoosterType type) {
  // The booster's button bears the name of its enum value.
  Tap(EnumName(type));
  Settle();
}

void ObstacleTest::TapAt(Vec3 worldPoint) { Tap(Flip(Vec2(Tools::ScreenPoint(worldPoint)))); }

void ObstacleTest::Wand(Vec3 worldPoint) {
  Tap("MagicWand");
  TapAt(worldPoint);
  Settle();
}

void ObstacleTest::Revive(FailureType failure) {
  // The warning's screens must go first, as the revive is called directly and not through their
  // button.
  ScreenManager::DestroyAll();
  Game().Revive(0, failure);
}

int ObstacleTest::StoredKeys() {
  size_t count = 0;
  // Adds up the keys of all types, so a test that mixes metals sees one total.
  for (const auto& [type, keys] : Game().StoredKeys()) count += keys.size();
  return static_cast<int>(count);
}

}  // namespace velmora
