#pragma once

#include "competitions/base/league_user_data.h"
#include "competitions/base/player_row.h"
#include "services/analytics/analytics_types.h"

namespace velmora {

/// A row of a league's board. On the podium it also shows the coins that the place wins.
class PlayerInfo : public PlayerRow {
 public:
  void Build(Node& root);
  /// `index` is its position on the board, from 0.
  void SetUp(const LeagueUserData& row, int index, LeagueRank league);

 private:
  Handle<Node> m_Reward;
  Handle<Label> m_RewardText;
};

}  // namespace velmora
