/*
 * Fills a league row from a rival's data and the league's reward data, and adds a coin prize that
 * shows on the podium.
 */
#include "competitions/league/player_info.h"

#include "competitions/league/league_reward_data.h"
#include "config/registry/so_manager.h"
#include "core/string_extensions.h"

namespace velmora {

void PlayerInfo::Build(Node& root) {
  BuildRow(root, {});
  const kit::Box reward = kit::Box(*m_Details).Named("Reward").Sized(150).Row(44, 6);
  reward.node.Get<RowLayout>()->SetAlign(Anchor::Left);
  reward.Icon("icons/coin", 40);
  m_RewardText = reward.Label({}, kit::Outlined(28));
  m_Reward = reward;
}

void PlayerInfo::SetUp(const LeagueUserData& row, int index, LeagueRank league) {
  const LeagueRewardData& data = *SOManager::instance->m_LeagueRewardData;
  ShowPlayer(row);
  ShowPlace(std::to_string(row.id), index);
  m_ScoreIcon->SetPicture(data.allCups[int(league)]);
  // Set both ways, so that a row can be filled again for another place. Index 0 is place 1 and
  // reads the first coin reward; from kPodiumPlaces on, the list is not read.
  m_Reward->SetActive(index < kPodiumPlaces);
  if (index < kPodiumPlaces) {
    m_RewardText->SetText(StringExtensions::FormatCoin(data.RewardOf(league).rankCoinReward[index]));
  }
}

}  // namespace velmora
