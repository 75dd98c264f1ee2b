#pragma once

// The digging event's tables: the stages, each a grid with items hidden under its blocks, and the chest of each stage.

#include "config/items/in_game_item.h"

namespace velmora {

struct TableDeclaration;

/// The source of its rewards.
inline constexpr char DIGGING_EVENT_REWARD_SOURCE[] = "DiggingStageReward";

/// An item hidden in a stage, a rectangle of cells.
struct DiggingItemData {
  int BlockCountX = 1;
  int BlockCountY = 1;
  std::string Sprite;

  STORED_FIELDS(BlockCountX, BlockCountY, Sprite)
};

/// One stage: its grid, in cells and in canvas units, and its items.
struct DiggingStageMasterData {
  int Index = 0;
  int BlockCountX = 4;
  int BlockCountY = 4;
  float BlockSizeX = 50;
  float BlockSizeY = 50;
  float BlockImageSizeX = 50;
  float BlockImageSizeY = 50;
  std::vector<DiggingItemData> ItemDataList;
  /// The items' scale at the end of their flight, and the silhouettes'.
  std::vector<float> ItemScale{1, 1, 1};

  int BlockCount() const { return BlockCountX * BlockCountY; }

  STORED_FIELDS(Index, BlockCountX, BlockCountY, BlockSizeX, BlockSizeY, BlockImageSizeX, BlockImageSizeY, ItemDataList,
                ItemScale)
};

/// A stage's chest. Its name, "DiggingStageReward" and the stage, is the source of its grants.
class DiggingStageRewardData : public InGameItemData {
 public:
  int stageIndex = -1;
};

/// The highest index that a stage of the digging may have.
inline constexpr int kMostStages = 100;

/// A row of the table "digging_event_rewards": the chests are the rows of reward id 0; the first row of reward id 1
/// may set the pickaxes that a won level pays.
struct RemoteDiggingStageRewardData : RemoteEconomyData {
  int rewardId = 0;
  std::optional<int> stageIndex;
  std::optional<int> pickaxePerGame;

  DiggingStageRewardData ToDiggingStageRewardData() const;

  STORED_FIELDS_AFTER(RemoteEconomyData, rewardId, stageIndex, pickaxePerGame)
  FIELD_LIMITS_AFTER(RemoteEconomyData, {"rewardId", Limits::Count()}, {"stageIndex", Limits::UpTo(kMostStages)},
                     {"pickaxePerGame", Limits::Count()})
};

class DiggingStageData {
 public:
  /// The shipped stages and chests.
  DiggingStageData();
  static DiggingStageData& Get();

  std::vector<DiggingStageMasterData> diggingStageDataList;
  std::vector<DiggingStageRewardData> stageRewardList;
  /// Pickaxes for a won level.
  int pickaxePerGame = 1;

  /// The smallest index; the largest int for no stage.
  int GetFirstStageIndex() const;
  /// The largest index; the smallest int for no stage.
  int GetLastStageIndex() const;
  /// Logs a stage that is not there, and gives null.
  const DiggingStageMasterData* GetDiggingStageMasterData(int stageIndex) const;
  /// Empty for a stage without a chest.
  std::string GetStageRewardName(int stageIndex) const;

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  void UpdateFromJson(std::string_view json);
  /// Throws unless the stages are numbered without a gap and there are two chests at least. A chest of a stage that is
  /// not there is kept; no stage unlocks it.
  void Check() const;
};

}  // namespace velmora
