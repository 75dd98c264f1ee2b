#pragma once

#include "config/items/in_game_item.h"
#include "core/prelude.h"

namespace velmora {

// The reward cell: an item's picture over its amount.
class PackInGameItem : public Component {
 public:
  static constexpr float kSize = 128;

  // A cell too small for a card pack's ribbon shows the pack's amount instead.
  void Build(Node& root, float size = kSize);

  virtual void Setup(const InGameItem& item);
  virtual void Setup(Picture sprite, int amount);
  // A coordinate of 0 is left as it is.
  void CustomSetupIcon(float scale, float newPosX, float newPosY);

  Image& ItemIcon() const { return *m_ItemIcon; }
  Label& Amount() const { return *m_Amount; }

 private:
  void ShowRibbon(bool shown);

  Handle<Image> m_ItemIcon;
  Handle<Label> m_Amount;
  Handle<Node> m_PackInGameItemRibbon;
  Handle<Label> m_PackInGameItemRibbonAmount;
};

// Reward cells side by side, which shrink together when they need more room than the node has.
class RewardRow : public Component {
 public:
  void Build(Node& root, float cellSize);

  // One cell for each item as it stands, in place of those shown before.
  void Setup(const std::vector<InGameItem>& items);
  // The cell of the item at this index.
  PackInGameItem& Cell(int index) const { return *m_Cells.at(index); }

 private:
  Handle<Node> m_Line;
  Handles<PackInGameItem> m_Cells;
  float m_CellSize = 0;
};

}  // namespace velmora
