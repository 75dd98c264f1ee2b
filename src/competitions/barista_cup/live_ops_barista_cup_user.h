#pragma once

#include "competitions/barista_cup/barista_cup_rules.h"
#include "competitions/base/player_row.h"

namespace velmora {

/// A row of the barista cup's board: a place, a barista and its cups, and on the first ten places the gift it wins.
class LiveOpsBaristaCupUser : public PlayerRow {
 public:
  void Build(Node& root);
  /// `index` is its position on the board, from 0.
  void SetUp(const BaristaCupUserData& row, int index);
  /// Shows what the row's place wins, in a balloon by its gift; also the tap on the gift.
  void OnClickGiftBox();

  int m_Id = 0;

 private:
  Handle<Node> m_Reward;
  Handle<Image> m_Gift;
};

}  // namespace velmora
