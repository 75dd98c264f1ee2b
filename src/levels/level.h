#pragma once

#include <memory>

#include "levels/layer.h"
#include "levels/level_data.h"
#include "levels/level_info.h"

namespace velmora {

enum class GameElementType;
class Tutorial;

/// Something other than a cup that rides the belt, such as "Coin". An amount of 0 lets the queue choose.
struct ItemCollectionData {
  std::string item;
  int amount = 0;
};

/// A level as it stands in the scene: its layers under the pack root, and what the rest of the game asks about it.
class Level final : public Component {
 public:
  void Build(Node& root) { m_AllPack = root.Child("AllPack"); }

  /// `m_LevelName` must be set first: the remote list of hard levels goes by it.
  void Init(const DataLevel& data, int seed);
  /// Builds `m_GroupLayers` from the record, once the layers exist.
  void UpdateDataLayer();
  /// The start of play: introduces a new kind of element, warns of a hard level, starts the tutorial.
  void Setup();
  void AfterWarningHardLevel();

  /// These fill the analytics record and count `TotalTray`.
  std::shared_ptr<LevelInfo> SetupLevelInfo();
  std::shared_ptr<LevelInfo> SetupMiniGameLevelInfo(int missionAttempt);

  /// Shows the level's i-th colour as `levelColors[i]`. An empty mapping becomes the identity; one of the wrong length
  /// changes nothing.
  void ChangeLevelColors();
  /// Makes sure that the level holds this colour, in place of its first one if need be.
  void ReplaceColor(ElementColor replacementColor);
  /// A fresh mapping for a retry.
  std::vector<ElementColor> GetRandomColors() const;

  /// Fills `m_CoffeeCupColors` from the white list; does nothing without one.
  void GetRandomSeed();
  /// Fills `m_CoffeeCupColors` from `m_Seed`.
  void SetColor();

  // For designers; more is in design/.
  void AddToWhiteList() { m_WhiteList.push_back(m_Seed); }
  void GenerateRandomColors();
  void RefreshColor();

  /// Every tray below the level, those hidden in spawners included.
  Handles<PackCoffee> AllTrays() const;

  std::string m_LevelName;
  bool m_IsHardLevel = false;
  /// The cups are not shuffled.
  bool noRandomQueue = false;
  int seed_Id = 0;
  std::string EaseInfo;
  DataLevel dataLevel;
  /// The parent of the layers.
  Handle<Node> m_AllPack;
  /// Every tray in the order of creation, wherever it is by now. Empty handles stand for those that have left.
  Handles<PackCoffee> CreatedTrays;
  std::vector<GroupLayer> m_GroupLayers;
  std::vector<ItemCollectionData> ItemCollectionDatas;
  /// The cup order, first cup first.
  std::vector<ElementColor> m_CoffeeCupColors;
  std::vector<Seed> m_WhiteList;
  Seed m_Seed;
  std::vector<ElementColor> levelColors;
  /// The kinds of element in the level, the plain tray aside.
  std::vector<GameElementType> gameElements;
  Handle<Tutorial> currentTutorial;
  /// The trays not yet sent to the slot bar.
  int TotalTray = 0;
  /// Shared with the analytics, which may report it after the scene has gone.
  std::shared_ptr<LevelInfo> m_LevelInfo = std::make_shared<LevelInfo>();

 private:
  void IntroduceNewElement();
  std::shared_ptr<LevelInfo> FillLevelInfo(int missionAttempt);
  /// Shows each `from[i]` as `to[i]`, all at once.
  void MapColors(const std::vector<ElementColor>& from, const std::vector<ElementColor>& to);
  /// The colour of every place, tray by tray.
  std::vector<ElementColor> PlaceColors() const;
  /// The trays' colours in order of first appearance.
  std::vector<ElementColor> DistinctColors() const;
};

/// Builds a record into the scene, layers, trays, spawners, glued pairs, ropes, tutorials and groups, in the colours
/// that it holds unless `recolour` changes them once the trays stand. `name` goes to the level and its node.
Level& ConstructLevel(const DataLevel& dataLevel, const std::string& name, int seed,
                      std::vector<ItemCollectionData> items = {}, const std::function<void(Level&)>& recolour = {});

}  // namespace velmora
