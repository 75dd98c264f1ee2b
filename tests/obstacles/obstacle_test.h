#pragma once

#include "config/items/booster_type.h"
#include "puzzle/tray/pack_coffee.h"
#include "support/level_test.h"

namespace velmora {

// A level test whose player knows every obstacle and owns some of every booster.
class ObstacleTest : public LevelTest {
 protected:
  static constexpr int kStock = 9;

  // Boots unless the test has. The cups come in the order of the trays.
  void Begin(const DataLevel& level, const Edit& edit = {});

  static PackCoffeeData Iced(PackCoffeeData tray, int count);
  static PackCoffeeData Boxed(PackCoffeeData tray);
  static PackCoffeeData Keyed(PackCoffeeData tray, KeyLockType type = KeyLockType::Gold);
  static PackCoffeeData Locked(PackCoffeeData tray, int count, KeyLockType type = KeyLockType::Gold);
  static PackCoffeeData Express(int spot, int places = 4);
  static void Tie(PackCoffeeData& first, PackCoffeeData& second);
  // Where the first tray would stand.
  static PackGlueData Glued(const PackCoffeeData& first, const PackCoffeeData& second);
  // Its exit is at that spot, and its body on the near side. The last tray comes out first.
  static SpawnTrayData Spawner(int spot, Trays trays);

  // Taps the booster's button and waits for its action.
  void Use(BoosterType type);
  void TapAt(Vec3 worldPoint);
  // Enters wand mode, taps there, and waits for the last cup.
  void Wand(Vec3 worldPoint);
  void Wand(int tray) { Wand(Pack(tray)->Box()->WorldBox().center); }
  // As the lose warning's button does.
  void Revive(FailureType failure);
  static int Stock(BoosterType type) { return User::data->GetUsageCountBooster(type); }
  static int StoredKeys();
};

}  // namespace velmora
