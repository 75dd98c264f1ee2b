#pragma once

#include <array>

#include "config/items/in_game_item.h"
#include "services/analytics/analytics_types.h"

namespace velmora {

struct TableDeclaration;

/// The first places, which have a medal and win coins.
inline constexpr int kPodiumPlaces = 3;
inline constexpr int kLeagueCount = 5;

/// What a week in one league can pay.
struct LeagueReward {
  /// For promotion out of it.
  std::vector<InGameItem> itemReward;
  std::array<int, kPodiumPlaces> rankCoinReward{};
};

/// The leagues' pictures, and their rewards from the table "league_rewards".
class LeagueRewardData {
 public:
  LeagueRewardData();

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// A table that cannot be used throws, saying why, and changes nothing.
  void UpdateFromJson(std::string_view json);

  /// The top league has no reward of its own, and pays that of the one below.
  const LeagueReward& RewardOf(LeagueRank league) const;
  /// Grants the items for promotion out of a league, without showing them or saving: the week's end saves once.
  void ClaimReward(LeagueRank league) const;

  // By LeagueRank.
  std::vector<Picture> allCups;
  std::vector<Picture> allCupsThumb;

  std::array<Picture, kPodiumPlaces> top3RankImg{"league/place_1", "league/place_2", "league/place_3"};
  std::array<Picture, kPodiumPlaces> top3BgImg{"league/row_1", "league/row_2", "league/row_3"};
  Picture baseBgImg = "kit/row";

 private:
  std::array<LeagueReward, kLeagueCount - 1> promotedReward;
};

}  // namespace velmora
