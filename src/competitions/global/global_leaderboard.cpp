/*
 * Runs the global tab from its lock to its list. Enabling the board decides whether the tab is
 * unlocked, and selecting the tab starts a task that signs in, reports the level, loads the board,
 * dresses its players and fills the rows. The spinner shows while the task runs, and at its end
 * either the list or the error text takes over.
 */
#include "competitions/global/global_leaderboard.h"

#include "competitions/global/global_leaderboard_rules.h"
#include "competitions/global/global_user_info.h"
#include "competitions/global/tab_toggle_item.h"
#include "config/const.h"
#include "core/localizes.h"
#include "core/user.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"
#include "services/cloud/save_game_service.h"
#include "ui/widgets/balloon.h"

namespace velmora {
namespace {

// Fewer rows than this leave most of the board empty.
constexpr std::size_t kFewPlayers = 4;

bool IsSwitchedOn() { return EventManager::instance->CheckActiveEvent(InGameEventType::GlobalLeague); }

}  // namespace

void GlobalLeaderboard::OnEnable() {
  m_TabToggleItem->OnUnlocked(User::data->level_to_show >= Const::LEVEL_UNLOCK_GLOBAL && IsSwitchedOn());
}

void GlobalLeaderboard::OnClickButtonLock() {
  auto& balloon = m_MessageBallonParent->Child("Hint").Build<MessageBallon>();
  balloon.PointUp();
  balloon.Init(IsSwitchedOn() ? Localizes::Get(LocalizedKey::MESSAGE_UNLOCKED_AT_LEVEL, Const::LEVEL_UNLOCK_GLOBAL)
                              : Localizes::Get(LocalizedKey::BUILD_MAP_COMING_SOON));
}

void GlobalLeaderboard::OpenLeaderboard(bool value) {
  m_Loading->SetActive(value);
  if (value) StartTask(OpenLeaderboardAsync());
}

Routine GlobalLeaderboard::OpenLeaderboardAsync() {
  m_TextError->SetActive(false);
  m_LeaderboardContent->SetActive(false);
  bool loaded = false;
  if (co_await SignInService::SignInForLeaderboardAsync() == true) {
    // Reported before the load, so that the list can already count the new level.
    co_await LeaderboardService::instance->ReportScore(User::data->level_to_show, m_LeaderboardType, m_DurationType);
    loaded = co_await InitLeaderboard() == true;
  }
  m_LeaderboardContent->SetActive(loaded);
  m_TextError->SetActive(!loaded);
  m_Loading->SetActive(false);
}

Async<bool> GlobalLeaderboard::InitLeaderboard() {
  const auto service = LeaderboardService::instance;
  const auto scores = co_await service->LoadLeaderboardData(m_LeaderboardType, m_DurationType);
  const auto board = co_await service->CreateRawUserData(scores.value_or(LeaderboardScores()));
  if (!board || board->rows.empty()) co_return false;

  // Has to precede CreateOrUpdateUsers, which gives the player's own name and looks to the row
  // whose rank equals the one kept here.
  UpdatePlayerData(board->player, board->rows);
  auto users = service->Users().CreateOrUpdateUsers(board->rows);
  if (!users) co_return false;
  std::ranges::stable_sort(*users, {}, &GlobalUserData::rank);
  DisplayLeaderboard(*users);
  co_return true;
}

void GlobalLeaderboard::UpdatePlayerData(const std::optional<RawUserData>& player,
                                         const std::vector<RawUserData>& listed) {
  // Kept before the check for a rank above 0, so a lost place overwrites the old rank too; when
  // the board names no player, the old rank stays.
  if (player) KeepGlobalRank(player->rank);
  const bool isRanked = player && player->rank > 0;
  // A player among the listed rows is shown there alone.
  const bool isPinned = isRanked && std::ranges::find(listed, player->userId, &RawUserData::userId) == listed.end();
  m_PlayerInfo->node.SetActive(isPinned);
  m_PlayerSeparator->SetActive(isPinned);
  if (!isRanked) return Log::Info("playerScore null");

  GlobalUserData own{*player};
  own.WearPlayerLooks();
  m_PlayerInfo->SetUp(own);
  VL_Analytics::NexaLeaderboardReal(LeaderboardCategory::global, own.rank);
}

void GlobalLeaderboard::DisplayLeaderboard(const std::vector<GlobalUserData>& users) {
  // Rows are added but not removed: after 10 players, a list of 3 reuses three rows and switches
  // off the other seven.
  while (m_UserInfoList.size() < users.size()) {
    m_UserInfoList.emplace_back(m_Content->Child("Row").Build<GlobalUserInfo>());
  }
  for (size_t i = 0; i < m_UserInfoList.size(); ++i) {
    m_UserInfoList[i]->node.SetActive(i < users.size());
    if (i < users.size()) m_UserInfoList[i]->SetUp(users[i]);
  }
  // New rows are appended behind the note, so it is moved to the end again each time.
  m_FewPlayers->MoveToLast();
  m_FewPlayers->SetActive(users.size() < kFewPlayers);
}

}  // namespace velmora
