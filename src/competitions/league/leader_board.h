#pragma once

#include "competitions/base/leader_board_base.h"
#include "competitions/base/league_user_data.h"
#include "services/analytics/analytics_types.h"

namespace velmora {

class PlayerInfo;
namespace kit {
class Box;
}

/// A scrolling list of league rows: the podium, and then the places around the player's.
class LeaderBoard : public LeaderBoardBase<LeagueUserData> {
 public:
  /// "Gold League", in the player's language.
  static void RefreshLeagueText(Label& text, LeagueRank rank);

 protected:
  static constexpr int kRowCount = 100;

  /// The list takes the place that `box` describes.
  void BuildBoard(const kit::Box& box);
  /// Places myData among the rivals and fills the rows. A player without a place keeps the stored one and has no row.
  void ShowRows(LeagueRank league);
  void UpdateTimeText();

  Handle<ScrollView> m_ScrollRect;
  Handle<Node> m_Content;
  Handles<PlayerInfo> m_UserList;
  Handle<PlayerInfo> m_Player;
};

}  // namespace velmora
