#pragma once

#include "competitions/base/player_row.h"
#include "competitions/global/global_user_service.h"

namespace velmora {

/// A row of the global leaderboard.
class GlobalUserInfo : public PlayerRow {
 public:
  void Build(Node& root) { BuildRow(root, "icons/star"); }
  void SetUp(const GlobalUserData& data);
};

}  // namespace velmora
