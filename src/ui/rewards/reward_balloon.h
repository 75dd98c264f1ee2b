#pragma once

#include "config/items/in_game_item.h"
#include "ui/widgets/balloon.h"

namespace velmora {

class PackInGameItem;

// A bubble that previews rewards in a row: chest.node.Child("Preview").At(0, 80).Build<RewardBalloon>().Init(items).
// Every fill adds to the cells that are there. Card packs outside their season show as coins.
class RewardBalloon : public Balloon {
 public:
  void Build(Node& root);

  void Init(const std::vector<InGameItem>& items);
  // Leaves out challenge medals, and dims and ticks what has been claimed.
  void Init(const std::vector<InGameItem>& items, bool isClaimed);
  void Init(const std::vector<InGameItem>& items, BalloonMode mode);
  void Init(const std::vector<std::pair<Picture, int>>& amounts);
  virtual void InitCustomItem(const Template& item, float scale = 0.8f);

  // The more cells, the nearer to its end the arrow of a Left or Right bubble sits.
  void CalculateOffset(int count);
  void SetupBallon(BalloonMode mode);

 protected:
  virtual int ColumnsFor(int count) const;

  Handle<GridLayout> m_GridLayoutGroup;

 private:
  PackInGameItem& AddCell();
  void ShowCells();

  Handle<Node> m_IconClaimed;
  int m_ItemCount = 0;
  float m_OffsetLeftX = 0.5f;
  float m_OffsetRightX = 0.5f;
};

// The same in two rows, from six cells on.
class RewardBalloonGrid : public RewardBalloon {
 public:
  void InitCustomItem(const Template& item, float scale = 0.8f) override;

 private:
  int ColumnsFor(int count) const override;
};

}  // namespace velmora
