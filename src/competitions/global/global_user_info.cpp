/*
 * Fills a row from one player's data and tells the player's own row by the rank kept in the player
 * record.
 */
#include "competitions/global/global_user_info.h"

#include "config/const.h"
#include "core/user.h"

namespace velmora {

void GlobalUserInfo::SetUp(const GlobalUserData& data) {
  const bool fits = data.rank <= Const::LIMIT_GLOBAL_RANK;
  ShowPlayer(data);
  // Rank 1 passes on 0, and the max keeps a rank of 0 from passing on -1.
  ShowPlace(fits ? std::to_string(data.rank) : Format("{0}+", Const::LIMIT_GLOBAL_RANK), std::max(data.rank - 1, 0));
  if (data.rank == User::data->global_rank) MarkAsPlayer();
}

}  // namespace velmora
