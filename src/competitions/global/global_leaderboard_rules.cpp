#include "competitions/global/global_leaderboard_rules.h"

#include "core/user.h"

namespace velmora {

void KeepGlobalRank(int rank) {
  User::data->global_rank = rank;
  User::Save();
}

}  // namespace velmora
