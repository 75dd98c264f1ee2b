/*
 * Each function here changes one field of the player record and saves at once.
 */
#include "competitions/global/global_leaderboard_rules.h"

#include "core/user.h"

namespace velmora {

void KeepGlobalRank(int rank) {
  User::data->global_rank = rank;
  User::Save();
}

void MarkMissingBadgesDrawn() {
  User::data->is_first_time_add_badge = false;
  User::Save();
}

}  // namespace velmora
