#pragma once

#include "core/prelude.h"
#include "core/user_data_types.h"
#include "daily/digging/digging_stage_data.h"

namespace velmora {

class DiggingBlock;
class DiggingItem3DController;

/// One stage of the digging event on screen: a grid of blocks over hidden items. A new stage places its items at
/// random, largest first; the layout lives in the record, so that a stage left half dug comes back as it was. Each
/// tap spends a pickaxe on one block, and an item whose last block breaks flies to its place in the stage's display.
class DiggingStage : public Component {
 public:
  static constexpr int kSFXAtSameTime = 3;

  void Build(Node& root);
  /// `display` shows the stage's items, and `silhouettes` is where their outlines lie.
  void InitStage(const DiggingData& data, bool isNewStage, Handle<DiggingItem3DController> display, Node& silhouettes);

  /// The record's layout of this stage while the run that it was opened in lasts, asked of the record each time: null
  /// once the stage is done or a new run has replaced it under the open screen.
  const DiggingData* Data() const;
  DiggingItem3DController* Display() const { return m_Display ? &*m_Display : nullptr; }
  int BusyObjectCount() const { return m_BusyObjectCount; }
  bool IsGenerated() const { return m_Master.has_value(); }

  /// A new layout of the run's current stage: false, with a warning, when the items do not fit.
  bool GenerateData();
  /// Breaks every standing block for one pickaxe each, in one transaction.
  void RevealAll();

 private:
  void OnWake() override;
  void OnDestroy() override;
  void GenerateStage(const DiggingData& data);
  void OnBlockSelected(Handle<DiggingBlock> block);
  void BreakBlock(DiggingBlock& block, bool isRevealingAll);
  Routine CoReceiveItem(int item, bool isFinished);
  void BreakAllBlock();
  void ShowNoPickaxe();
  void PlaySFX(const std::string& sound, float length);
  void AddBusyObject(float duration);
  Vec2 CellPosition(DiggingCell cell) const;

  Handle<Node> m_BlockParent;
  Handle<Node> m_BlockShadowParent;
  Handle<Node> m_ItemParent;
  Handle<Node> m_NoPickaxeText;
  Handle<DiggingItem3DController> m_Display;
  int m_StageIndex = 0;
  DateTime m_RunStart;
  /// A copy of the stage's grid and items, which a refresh of the tables cannot pull away.
  std::optional<DiggingStageMasterData> m_Master;
  std::map<DiggingCell, Handle<DiggingBlock>> m_BlockArray;
  std::map<int, Handle<Node>> m_CurrentItemDict;
  std::map<std::string, int> m_SFXCountDict;
  int m_BusyObjectCount = 0;
  bool m_CanRevealAll = true;
};

}  // namespace velmora
