/*
 * Builds small levels in code, plays them and reads the board back in short forms that are easy to
 * compare. Tray and Layers make the data, Play boots if needed and loads it as JSON, and Send taps
 * a tray and waits for all movement to end. Pack, Bar and Queue then look at the result, which is
 * steady only once Settle has returned.
 */
#include "support/level_test.h"

#include "levels/level.h"
#include "levels/level_json.h"
#include "puzzle/cup/queue_coffee_controller.h"
#include "puzzle/geometry.h"
#include "puzzle/list_coffee_pack_controller.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora {

PackCoffeeData LevelTest::Tray(ElementColor color, int spot, int places) {
  // Spot 0 lies at x = -7, z = 3, and spot 7 at x = 0, z = -3.
  const Vec3 position{(spot % 5 - 2) * 3.5f, 0, spot < 5 ? 3 : -3};
  // The pack type follows from the number of places: 4 gives 1 and 6 gives 2.
  return {.trans = LocalTransformData(position, kNoRotation, kOne),
          .packType = static_cast<PackType>(places / 2 - 1),
          .colors = std::vector(places, color)};
}

DataLevel LevelTest::Layers(const std::vector<Trays>& layers) {
  DataLevel level{.noRand = true,
                  .allTrans = {{0, 0, geometry::kBoardCentreZ}, kNoRotation, Vec3(geometry::kReferenceScale)}};
  for (int i = 0; i < std::ssize(layers); ++i) {
    // The first layer lies highest: of three, they stand at 2, 1 and 0 layer distances.
    const float height = geometry::kLayerDistance * static_cast<float>(std::ssize(layers) - 1 - i);
    level.layers.push_back({.trans = {kUp * height, kNoRotation, kOne}, .packs = layers[i]});
    level.groupLayers.push_back({.idLayers = {i}, .ratioBlend = 1});
  }
  return level;
}

void LevelTest::Play(std::string_view json, int seed) {
  if (!HasStarted()) Start();
  LoadLevel(json, seed);
  UntilReady();
}

void LevelTest::Play(const DataLevel& level, int seed) { Play(LevelToJson(level), seed); }

void LevelTest::Settle() {
  // The counters, the queue, the booster and the trays in the slots each report movement
  // separately, so all must be at rest in the same check.
  WaitUntil("the board to settle", [] {
    const auto isFlying = [](const auto& pack) { return pack->IsMoving; };
    return Game().m_TotalObjIsFlying == 0 && Game().m_TotalCupIsMoving == 0 && !Game().Queue().IsProcessing &&
           !Game().IsPlayingBooster() && std::ranges::none_of(Game().Board().SlottedPacks(), isFlying);
  });
  // Uncovered trays are still bouncing.
  Wait(0.3f);
}

void LevelTest::Send(int tray) {
  TapTray(tray);
  Settle();
}

// An index that was never created throws, because at() checks the range.
Handle<PackCoffee> LevelTest::Pack(int index) { return Game().CurrentLevel()->CreatedTrays.at(index); }

std::vector<int> LevelTest::Bar() {
  std::vector<int> indices;
  for (const TrayView& tray : Board().bar) indices.push_back(tray.index);
  return indices;
}

std::string LevelTest::Queue() {
  std::string initials;
  for (const std::string& name : Board().queue) initials += name == "Pink" ? 'K' : name == "Coin" ? '$' : name.front();
  return initials;
}

}  // namespace velmora
