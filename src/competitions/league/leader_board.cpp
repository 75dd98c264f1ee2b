/*
 * Merges the player into a table of rivals and shows a window of it in a fixed set of reused rows.
 * BuildBoard creates the rows once, hidden; each ShowRows then works out the player's place,
 * refills the rows and records which one is the player's. The rivals in m_Data are only read here,
 * and the merging is done in a copy.
 */
#include "competitions/league/leader_board.h"

#include "competitions/league/league_reward_data.h"
#include "competitions/league/league_rules.h"
#include "competitions/league/player_info.h"
#include "core/localizes.h"
#include "core/user.h"

namespace velmora {
namespace {

// How many of the rivals just ahead of the player are listed under the podium.
constexpr int kRowsAhead = 42;

}  // namespace

void LeaderBoard::RefreshLeagueText(Label& text, LeagueRank rank) {
  text.SetText(Localizes::Get(Format("{0}_LEAGUE", EnumName(rank))));
}

void LeaderBoard::BuildBoard(const kit::Box& box) {
  const kit::ScrollBox list = box.Stretched(0, 8, 0, 8).List(0, 6);
  m_ScrollRect = list.view;
  m_Content = list;
  for (int i = 0; i < kRowCount; ++i) m_UserList.emplace_back(list.Hidden().Child("Row").Build<PlayerInfo>());
}

void LeaderBoard::ShowRows(LeagueRank league) {
  const UserData& record = *User::data;
  const auto place = PlaceAmong(m_Data, record.league_score);
  myData = {.id = place.value_or(record.league_rankId),
            .userName = record.username,
            .score = record.league_score,
            .avatarId = record.current_avatar_id,
            .frameId = record.current_coffee_id,
            .countryId = record.country_id,
            .badgeId = record.current_badge_id};
  // Without a place this is -1, which matches no row and leaves nothing skipped.
  const int myIndex = place.value_or(0) - 1;
  auto standings = m_Data;
  if (place) {
    // The player takes this place, so each rival from there on moves down by one.
    for (auto behind = standings.begin() + myIndex; behind != standings.end(); ++behind) ++behind->id;
    standings.insert(standings.begin() + myIndex, myData);
  }

  // At place 60 myIndex is 59 and 59 - 42 - 3 = 14 are skipped: the podium is followed by places
  // 18 to 59, and the player gets the row with index 45.
  const int skipped = std::max(myIndex - kRowsAhead - kPodiumPlaces, 0);
  m_Player = {};
  for (int i = 0; i < kRowCount; ++i) {
    PlayerInfo& row = *m_UserList[i];
    const int index = i < kPodiumPlaces ? i : i + skipped;
    row.node.SetActive(index < std::ssize(standings));
    if (index >= std::ssize(standings)) continue;
    row.SetUp(standings[index], i, league);
    if (index == myIndex) m_Player = row;
  }
  if (m_Player) m_Player->MarkAsPlayer();
}

void LeaderBoard::UpdateTimeText() {
  const bool isRunning = m_RemainTime > 0;
  m_RemainTimeText->SetText(isRunning ? kit::Countdown::Text(m_RemainTime, " ") : Localizes::Get(LocalizedKey::ENDED));
}

}  // namespace velmora
