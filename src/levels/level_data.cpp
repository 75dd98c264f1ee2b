/*
 * Converts between the forms that level records take: tray types to place counts, scene poses to
 * rounded ones, and layers to flat lists of trays. A glued pair is stored as parallel lists, and
 * Member and SetMember translate between those and single tray records. Much of the arithmetic
 * rests on the order of the enumerators in the header.
 */
#include "levels/level_data.h"

#include <cmath>

namespace velmora {

int PlaceCount(PackType type) {
  using enum PackType;
  if (type == fourSlots || type == halfHalf4 || type == ed4) return 4;
  if (type == sixSlots || type == halfHalf6 || type == ed6) return 6;
  if (type == eightSlots || type == halfHalf8 || type == ed8) return 8;
  return 0;
}

int PlaceCount(PackGlueType type) {
  // The type may come from a file as a bare number, hence the range test. Within it, fourSlots is
  // 0 and gives 4, and eightSlots is 2 and gives 8.
  const bool isKnown = type >= PackGlueType::fourSlots && type <= PackGlueType::eightSlots;
  return isKnown ? 4 + 2 * static_cast<int>(type) : 0;
}

// Halves go to the even digit: 0.0625 becomes 62.5, then 62, then 0.062, while 0.1875 becomes
// 0.188.
float MathRound(float value) {
  // Adding zero turns a negative zero into the plain one.
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * 1000) / 1000) + 0.0f;
}

LocalTransformData::LocalTransformData(Vec3 localPosition, Quat localRotation, Vec3 localScale)
    : pos(CustomVector3::Rounded(localPosition)),
      rot(CustomQuaternion::Rounded(localRotation)),
      scale(CustomVector3::Rounded(localScale)) {}

LocalTransformData::LocalTransformData(const Node& node)
    : LocalTransformData(node.LocalPosition(), node.LocalRotation(), node.LocalScale()) {}

// A part missing from the record resets the node to the default for that part; it does not keep
// the node's present value.
void LocalTransformData::ApplyTo(Node& node) const {
  node.SetLocalPosition(LocalPosition());
  node.SetLocalRotation(LocalRotation());
  node.SetLocalScale(LocalScale());
}

PackCoffeeData PackGlueData::Member(int index) const {
  // Both enumerations list the sizes in the same order, but PackType starts with unKnows. A
  // sixSlots pair is 1, and 1 + 1 gives PackType::sixSlots.
  return {.packType = static_cast<PackType>(static_cast<int>(PackType::fourSlots) + static_cast<int>(glueType)),
          .colors = colors.at(index),
          .mysBox = isMysteryBoxs.at(index),
          .iceBlock = isIces.at(index),
          .iceCount = iceCounts.at(index),
          .isKey = isKeys.at(index),
          .isLocked = isLocked.at(index),
          .lockCount = lockCounts.at(index),
          .keyLockType = keyLockTypes.at(index)};
}

void PackGlueData::SetMember(int index, const PackCoffeeData& tray) {
  // 4, 6 and 8 places give 0, 1 and 2. The pair has one type for both trays, so the last call
  // decides it.
  glueType = static_cast<PackGlueType>(PlaceCount(tray.packType) / 2 - 2);
  // Unlike the other lists, this one starts empty, and `at` would throw. The resize keeps the
  // other tray's colours.
  colors.resize(2);
  colors.at(index) = tray.colors;
  isMysteryBoxs.at(index) = tray.mysBox;
  isIces.at(index) = tray.iceBlock;
  iceCounts.at(index) = tray.iceCount;
  isKeys.at(index) = tray.isKey;
  isLocked.at(index) = tray.isLocked;
  lockCounts.at(index) = tray.lockCount;
  keyLockTypes.at(index) = tray.keyLockType;
}

std::vector<PackCoffeeData> LayerData::AllTrays() const {
  std::vector<PackCoffeeData> trays = packs;
  for (const SpawnTrayData& spawner : spawnTrayDatas) {
    trays.insert(trays.end(), spawner.packs.begin(), spawner.packs.end());
  }
  for (const PackGlueData& pair : packGlueDatas) trays.insert(trays.end(), {pair.Member(0), pair.Member(1)});
  return trays;
}

std::vector<PackCoffeeData> DataLevel::AllTrays() const {
  std::vector<PackCoffeeData> trays;
  // Places count on from layer to layer: after a first layer of five trays, the next tray is
  // number 5.
  for (const LayerData& layer : layers) std::ranges::move(layer.AllTrays(), std::back_inserter(trays));
  return trays;
}

}  // namespace velmora
