/*
 * Presents a week whose prizes and league change are settled beforehand, so that skipping the show
 * loses nothing. A promoted place starts at the chest, whose claim prepares the cup panel and
 * opens the reward screen; other places go to the cup panel at once. OnEnable runs again when the
 * reward screen closes and pops the cup in. The next-season button and the back key both go
 * through StartSeason, which acts once.
 */
#include "competitions/league/promoted_pop_up.h"

#include "competitions/league/league.h"
#include "competitions/league/league_reward_data.h"
#include "config/registry/so_manager.h"
#include "core/localizes.h"
#include "core/refreshable_currency.h"
#include "home/home_controller.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/reward_manager_v2.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kChestTime = 2.35f;
constexpr float kCupDelay = 0.25f;
constexpr float kPopInterval = 0.2f;
constexpr float kPopScale = 1.2f;
constexpr float kGrowTime = 0.25f;
constexpr float kSettleTime = 0.1f;
constexpr float kFadeTime = 0.2f;
constexpr float kCloseDelay = 1;

// Compares leagues, not places: 5th place in the top league reads as kept, since NextLeague cannot
// go higher.
TextId VerdictOn(const LeagueWeekResult& result) {
  if (result.nextLeague > result.league) return LocalizedKey::PROMOTED_CONTENT;
  return result.nextLeague < result.league ? "LEAGUE_DEMOTED" : "LEAGUE_KEPT";
}

}  // namespace

void PromotedPopUp::OnWake() { m_League = Scenes::Find<League>(Inactive::Include); }

// Also when the reward screen has closed.
void PromotedPopUp::OnEnable() {
  if (m_CupPanel->IsActiveSelf()) StartRoutine(CoPopInCup());
  if (m_League) m_League->RaiseBoard(true);
}

void PromotedPopUp::OnDisable() {
  if (m_League) m_League->RaiseBoard(false);
}

void PromotedPopUp::Init(const LeagueWeekResult& result) {
  m_Result = result;
  m_RankText->SetText(std::to_string(result.place));
  if (result.place > kLastPromotedPlace) ShowCupPanel();
}

void PromotedPopUp::ShowCupPanel() {
  m_NewLeague->SetPicture(SOManager::instance->m_LeagueRewardData->allCups[int(m_Result.nextLeague)]);
  LeaderBoard::RefreshLeagueText(*m_NewLeagueText, m_Result.nextLeague);
  m_Verdict->SetText(Localizes::Get(VerdictOn(m_Result)));
  m_ChessPanel->SetActive(false);
  m_CupPanel->SetActive(true);
}

Routine PromotedPopUp::CoClaimReward() {
  m_ClaimButton->SetInteractable(false);
  m_Chest->Open();
  co_await Seconds(kChestTime);
  // The back key can start the season during the wait; the prize is paid already, so the reward
  // screen is left out.
  if (m_SeasonStarted) co_return;

  // A copy, so that putting the coins in front leaves the shared reward data as it is.
  auto items = SOManager::instance->m_LeagueRewardData->RewardOf(m_Result.league).itemReward;
  if (m_Result.coins > 0) items.insert(items.begin(), {InGameItemType::coins, m_Result.coins});
  ShowCupPanel();
  // Shrunk to nothing before the reward screen covers them, because CoPopInCup grows the parts
  // from the scale they have.
  for (const auto& part : m_CupPanel->Children()) part->Scaled(0);
  RewardManagerV2::instance->ClaimMultiReward(
      {"", std::move(items)},
      {.destroyTopScreen = false, .useFakeShield = false, .sourceTitle = Localizes::GetString("EVENT_NAME_LEAGUE")});
}

Routine PromotedPopUp::CoPopInCup() {
  co_await Seconds(kCupDelay);
  for (const auto& part : m_CupPanel->Children()) {
    // One part takes 0.25 + 0.1 = 0.35 s and the next starts after 0.2 s, so the pops overlap.
    Tweens()
        .Chain()
        .Append(Tweens().Scale(part, kPopScale, kGrowTime).Eased(Ease::Linear))
        .Append(Tweens().Scale(part, 1, kSettleTime).Eased(Ease::Linear));
    co_await Seconds(kPopInterval);
  }
}

void PromotedPopUp::StartSeason() {
  if (std::exchange(m_SeasonStarted, true)) return;
  RefreshableCurrency::RefreshAll();
  if (const auto home = Scenes::Find<HomeController>()) home->HideLeaderboardNotify();
  if (!m_League) return;
  if (m_Result.nextLeague != m_Result.league) m_League->UpdateCup();
  m_League->ResetRank(m_Result.nextLeague);
}

Routine PromotedPopUp::CoNextSeason() {
  m_NextSSButton->SetInteractable(false);
  // Brings the page up to date before the fade uncovers it.
  StartSeason();
  // Uncovers the page's own cups.
  ScreenManager::HideShield();
  Tweens().Fade(m_Stage, 0, kFadeTime);
  co_await Seconds(kCloseDelay);
  ScreenManager::Close(*this);
}

void PromotedPopUp::OnKeyBack() {
  StopAllRoutines();
  StartSeason();
  ScreenManager::Close(*this);
}

}  // namespace velmora
