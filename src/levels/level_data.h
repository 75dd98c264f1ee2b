#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/element_color.h"
#include "core/prelude.h"
#include "engine/base/fields.h"
#include "levels/seed.h"

// The records of a level file. Fields are named as the file names them; enumerations are stored as their numbers.
// A record that came through ParseLevel (level_json.h) has everything that the comments here call required.
namespace velmora {

enum class PackType { unKnows, fourSlots, sixSlots, eightSlots, halfHalf8, halfHalf6, halfHalf4, ed4, ed6, ed8 };
/// The size of each tray of a glued pair.
enum class PackGlueType { fourSlots, sixSlots, eightSlots };
enum class KeyLockType { Gold, Silver, Bronze };

inline constexpr int kKeyLockTypeCount = 3;

/// 4, 6 or 8; 0 for a kind that has no tray.
int PlaceCount(PackType type);
int PlaceCount(PackGlueType type);
constexpr bool IsTwoColored(PackType type) { return type >= PackType::halfHalf8 && type <= PackType::halfHalf4; }
constexpr bool IsExpress(PackType type) { return type >= PackType::ed4 && type <= PackType::ed8; }

/// Rounds to the three decimals that level files keep; exact halves go to the even digit.
float MathRound(float value);

struct CustomVector3 {
  float x = 0, y = 0, z = 0;
  STORED_FIELDS(x, y, z)

  static CustomVector3 Rounded(Vec3 value) { return {MathRound(value.x), MathRound(value.y), MathRound(value.z)}; }
  operator Vec3() const { return {x, y, z}; }
};

struct CustomQuaternion {
  float x = 0, y = 0, z = 0, w = 0;
  STORED_FIELDS(x, y, z, w)

  static CustomQuaternion Rounded(Quat q) { return {MathRound(q.x), MathRound(q.y), MathRound(q.z), MathRound(q.w)}; }
  /// Of unit length again, which the rounded components are not.
  operator Quat() const { return glm::normalize(Quat(w, x, y, z)); }
};

/// A pose relative to the parent. What is taken from the scene is rounded; what is read from a file is not.
struct LocalTransformData {
  std::optional<CustomVector3> pos;
  std::optional<CustomQuaternion> rot;
  std::optional<CustomVector3> scale;
  STORED_FIELDS(pos, rot, scale)

  LocalTransformData() = default;
  LocalTransformData(Vec3 localPosition, Quat localRotation, Vec3 localScale);
  explicit LocalTransformData(const Node& node);

  Vec3 LocalPosition() const { return pos ? Vec3(*pos) : kZero; }
  Quat LocalRotation() const { return rot ? Quat(*rot) : kNoRotation; }
  Vec3 LocalScale() const { return scale ? Vec3(*scale) : kOne; }
  void ApplyTo(Node& node) const;
};

/// One tray, lying on a layer or waiting in a spawner.
struct PackCoffeeData {
  std::optional<std::string> packId;
  /// Required on a layer; a tray inside a spawner has none.
  std::optional<LocalTransformData> trans;
  PackType packType = PackType::unKnows;
  /// One colour per place; never empty.
  std::vector<ElementColor> colors;
  bool mysBox = false;
  bool iceBlock = false;
  /// 0 stands for the ice's own default.
  int iceCount = 0;
  /// The `packId` of the rope partner, which names this tray in turn.
  std::optional<std::string> packLink;
  /// For the statistics only: the game goes by `packType`.
  bool isED = false;
  /// Seconds; only a tray inside a spawner takes it.
  int countDownTime = 0;
  bool isKey = false;
  bool isLocked = false;
  int lockCount = 0;
  KeyLockType keyLockType = KeyLockType::Gold;
  /// Required with `packLink`.
  std::optional<LocalTransformData> ropeHookTrans;
  STORED_FIELDS(packId, trans, packType, colors, mysBox, iceBlock, iceCount, packLink, isED, countDownTime, isKey,
                isLocked, lockCount, keyLockType, ropeHookTrans)

  bool IsRoped() const { return packLink && !packLink->empty(); }
};

/// A spawner's exit box.
struct TargetSpawnTray {
  LocalTransformData targetSpawn;
  CustomVector3 boxCenter;
  CustomVector3 boxSize;
  /// The counter label's rotation. Never applied: the label is always set upright.
  CustomQuaternion rotNumb;
  STORED_FIELDS(targetSpawn, boxCenter, boxSize, rotNumb)
};

struct SpawnTrayData {
  /// The last one comes out first. A spawner without trays is not built.
  std::vector<PackCoffeeData> packs;
  /// Its scale is not applied.
  LocalTransformData trans;
  TargetSpawnTray targetSpawnTray;
  STORED_FIELDS(packs, trans, targetSpawnTray)
};

/// A glued pair. Every list has two entries, the first for the first tray.
struct PackGlueData {
  PackGlueType glueType = PackGlueType::fourSlots;
  std::vector<std::vector<ElementColor>> colors;
  LocalTransformData trans;
  std::vector<bool> isIces{false, false};
  std::vector<int> iceCounts{0, 0};
  std::vector<bool> isMysteryBoxs{false, false};
  std::vector<bool> isKeys{false, false};
  std::vector<bool> isLocked{false, false};
  std::vector<int> lockCounts{0, 0};
  std::vector<KeyLockType> keyLockTypes{KeyLockType::Gold, KeyLockType::Gold};
  STORED_FIELDS(glueType, colors, trans, isIces, iceCounts, isMysteryBoxs, isKeys, isLocked, lockCounts, keyLockTypes)

  /// One of the two trays, as a record without a pose.
  PackCoffeeData Member(int index) const;
  void SetMember(int index, const PackCoffeeData& tray);
};

struct LayerData {
  LocalTransformData trans;
  std::vector<PackCoffeeData> packs;
  std::vector<SpawnTrayData> spawnTrayDatas;
  std::vector<PackGlueData> packGlueDatas;
  STORED_FIELDS(trans, packs, spawnTrayDatas, packGlueDatas)

  /// Every tray in the order of creation: those on the layer, those in spawners, those that are glued.
  std::vector<PackCoffeeData> AllTrays() const;
};

/// Layers whose cups are dealt together.
struct GroupLayerData {
  std::vector<int> idLayers;
  int ratioBlend = 0;
  STORED_FIELDS(idLayers, ratioBlend)
};

struct TutorialGamePlayData {
  /// The trays to tap, each by its place in the order of creation.
  std::vector<int> indexTargetForTutorial;
  bool IsLockControl = false;
  STORED_FIELDS(indexTargetForTutorial, IsLockControl)
};

/// A tutorial on a booster button.
struct TutorialTapUIData {
  std::string NameItem;
  bool IsLockControl = false;
};

/// Everything that the board of one level holds.
struct DataLevel {
  bool hard = false;
  /// The cups keep the file's order, or take that of the white list, instead of being shuffled.
  bool noRand = false;
  std::vector<GroupLayerData> groupLayers;
  /// The pose of the root that holds all layers.
  LocalTransformData allTrans;
  std::vector<LayerData> layers;
  std::optional<TutorialGamePlayData> tutorialGamePlay;
  std::vector<Seed> whiteList;
  STORED_FIELDS(hard, noRand, groupLayers, allTrans, layers, tutorialGamePlay, whiteList)

  // Only a record made in memory has these: no file holds them.
  std::optional<TutorialTapUIData> tutorialTapUI;
  std::optional<TutorialTapUIData> tutorialTapUndo;

  std::vector<PackCoffeeData> AllTrays() const;
};

}  // namespace velmora
