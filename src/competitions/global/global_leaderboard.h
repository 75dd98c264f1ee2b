#pragma once

#include "competitions/global/leaderboard_service.h"

namespace velmora {

class GlobalUserInfo;
class TabToggleItem;

/// The tab that lists the real players with the highest levels, over a row for the player's own place.
class GlobalLeaderboard : public Component {
 public:
  void Build(Node& root, TabToggleItem& tab);

  void OnClickButtonLock();
  /// Each selection of the tab signs in, reports the level and loads the list anew.
  void OpenLeaderboard(bool value);

 private:
  static constexpr LeaderboardType m_LeaderboardType = LeaderboardType::Global;
  static constexpr DurationType m_DurationType = DurationType::Permanent;

  void OnEnable() override;
  Routine OpenLeaderboardAsync();
  Async<bool> InitLeaderboard();
  void UpdatePlayerData(const std::optional<RawUserData>& player, const std::vector<RawUserData>& listed);
  void DisplayLeaderboard(const std::vector<GlobalUserData>& users);

  Handle<TabToggleItem> m_TabToggleItem;
  Handle<Node> m_MessageBallonParent;
  Handle<Node> m_TextError;
  Handle<Node> m_Loading;
  Handle<Node> m_LeaderboardContent;
  Handle<Node> m_Content;
  Handles<GlobalUserInfo> m_UserInfoList;
  // Under a short list, so that a board of a few players does not look broken.
  Handle<Node> m_FewPlayers;
  // The player's own row under the list, for when the list leaves the player out.
  Handle<Node> m_PlayerSeparator;
  Handle<GlobalUserInfo> m_PlayerInfo;
};

}  // namespace velmora
