/*
 * Runs the league page through its week. Enabling it starts CoShow, which waits a frame, loads the
 * rivals or creates them, fills the board and ends the week if the record says it is over. After
 * that the second tick keeps the countdown and calls EndLeague when the time is up; this settles
 * the week and brings a popup. ResetRank starts a new week on the same page. The steps share
 * currentLeague, m_Data and myData, whose place is up to date only once ShowRows has run.
 */
#include "competitions/league/league.h"

#include "competitions/base/rival_files.h"
#include "competitions/league/league_reward_data.h"
#include "competitions/league/league_tutorial_controller.h"
#include "competitions/league/player_info.h"
#include "competitions/league/promoted_pop_up.h"
#include "config/registry/so_manager.h"
#include "core/rect_transform_extensions.h"
#include "core/time_utils.h"
#include "core/user.h"
#include "engine/host/database.h"
#include "ui/rewards/reward_balloon.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kScrollDelay = 0.3f;
constexpr float kScrollTime = 0.3f;
constexpr float kResultDelay = 0.5f;
// Into "PromoteCup", when the old cup has shrunk away.
constexpr float kCupSwapTime = 0.25f;

constexpr float kBronzeCupScale = 1.5f;
constexpr float kCurrentCupScale = 1.3f;
constexpr float kOtherCupAlpha = 0.86f;

}  // namespace

void League::OnEnable() {
  LeaderBoard::OnEnable();
  saveFilePath = LeagueFilePath();
  if (m_InfoButton) m_InfoButton->SetActive(true);
  Guarded("UpdateLeagueData", UpdateLeagueData);
  m_Showing = StartRoutine(CoShow());
}

void League::OnDisable() {
  LeaderBoard::OnDisable();
  if (!IsLeagueUnlocked()) return;
  // Only its own: the page that replaces this one is still sliding in.
  Tweens().Kill();
  m_ScrollRect->Tweens().Kill();
  LeaveLeaguePage();
}

Routine League::CoShow() {
  currentLeague = CurrentLeague();
  StartCountdown();
  co_await Frames(1);
  const bool isFirstSight = User::data->level_to_show == Const::LEVEL_UNLOCK_LEAGUE && !User::data->tutorial_completed;
  LoadRivals();
  // An empty table can also be what a failed load has left, so the board gets rivals in that case
  // too.
  if (isFirstSight || m_Data.empty()) CreateData(CreateFirstRivals());
  CreateDataBoard();
  // Comes after the board, because EndLeague settles the week with the place that ShowRows has put
  // into myData.
  if (User::data->league_ended) EndLeague();
}

// The page must open whatever has happened to the file: the home screen waits for it to end the week.
void League::LoadRivals() {
  m_Data.clear();
  Guarded("the league's table", [this] {
    try {
      LoadData();
    } catch (const DatabaseError& error) {
      // Only a damaged file is set aside; after any other database error it stays where it is. The
      // error itself goes on to Guarded in both cases.
      if (error.isDamaged) Database::SetAside(saveFilePath);
      throw;
    }
  });
}

void League::CreateData(std::vector<LeagueUserData> rivals) {
  m_Data = std::move(rivals);
  WriteLeagueTable([this] { UpdateFileData(); });
}

void League::StartCountdown() {
  const TimeSpan left = TimeUtils::GetTimeToNextWeek();
  m_WeekEnd = Clock::Now() + left;
  // At least 1, because 0 stands for an ended week and would stop the ticks while a fraction of a
  // second is left.
  m_RemainTime = std::max(left.WholeSeconds(), 1);
  CountDownTo(m_WeekEnd);
  UpdateTimeText();
}

// By the clock, since there are no ticks while the game is in the background.
void League::OnASecondPassedOnForeground() {
  if (m_RemainTime <= 0 || User::data->league_ended || m_Showing.IsRunning()) return;
  if (Clock::Now() >= m_WeekEnd) return EndLeague();
  m_RemainTime = std::max((m_WeekEnd - Clock::Now()).WholeSeconds(), 1);
  UpdateTimeText();
}

void League::ShowStandings() {
  ShowRows(currentLeague);
  RefreshLeagueText(*m_LeagueText, currentLeague);
  if (node.IsActive()) StartRoutine(SetUpCurrentLeague(currentLeague));
  KeepLeaguePlace(myData.id);
}

void League::CreateDataBoard() {
  ShowStandings();
  if (m_Player) RectTransformExtensions::ScrollToCenter(*m_ScrollRect, m_Player->node, kScrollDelay, kScrollTime);
}

Routine League::SetUpCurrentLeague(LeagueRank league) {
  // On the win screen's panel, which has no cup strip, m_AllLeague is empty and the loop does
  // nothing.
  for (int i = 0; i < std::ssize(m_AllLeague); ++i) {
    const bool isCurrent = i == int(league);
    const float scale = league == LeagueRank::BRONZE ? kBronzeCupScale : kCurrentCupScale;
    m_AllLeague[i]->SetGrey(!isCurrent).SetAlpha(isCurrent ? 1 : kOtherCupAlpha).node.Scaled(isCurrent ? scale : 1);
    // With league 2 of 0 to 4, the gifts of leagues 2, 3 and 4 are shown and those of the leagues
    // already passed are hidden.
    m_GiftBoxObj[i]->SetActive(i >= int(league));
    if (isCurrent) m_ActiveEffect->At(m_CupButton[i]->AnchoredPosition()).SetActive(true);
  }
  // The exchange clears the flag, so one promotion delays one refresh. The picture then changes
  // while the clip has the cup at scale 0.
  if (std::exchange(m_IsCupUpdate, false)) co_await Seconds(kCupSwapTime);
  m_MyCup->SetPicture(SOManager::instance->m_LeagueRewardData->allCupsThumb[int(league)]);
}

// SettleLeagueWeek runs at once, as an argument, and only the popup is delayed. Setting
// m_RemainTime to 0 first keeps the next tick from ending the week again.
void League::EndLeague() {
  m_RemainTime = 0;
  UpdateTimeText();
  m_InfoButton->SetActive(false);
  ScreenManager::Close();
  // A task, since the player may leave the page before the popup comes.
  StartTask(CoShowResult(SettleLeagueWeek(myData.id)));
}

Routine League::CoShowResult(LeagueWeekResult result) {
  co_await Seconds(kResultDelay);
  ScreenManager::Add<PromotedPopUp>({.showAnimation = "TopShow", .hideAnimation = "TopHide"},
                                    [result](PromotedPopUp& popup) { popup.Init(result); });
}

// The league must be set before the board is filled, which reads it, and the place is reported
// last, when ShowRows has worked it out. StartCountdown makes m_RemainTime positive again, which
// lets the ticks go on.
void League::ResetRank(LeagueRank league) {
  currentLeague = league;
  m_InfoButton->SetActive(true);
  StartCountdown();
  CreateData(CreateRivals(league));
  CreateDataBoard();
  ReportLeaguePlace(myData.id);
}

void League::UpdateCup() {
  m_MyCup->node.Get<ClipPlayer>()->Play("PromoteCup");
  m_IsCupUpdate = true;
}

void League::OnClickInfoButton() {
  ScreenManager::Add<LeagueTutorialController>({.showAnimation = "FadeShow", .hideAnimation = "FadeHide"},
                                               [](LeagueTutorialController& tutorial) { tutorial.HideUnlock(); });
}

void League::OnClickLeagueCupButton(int index) {
  Node& spot = m_RewardParents->ChildAt(index);
  auto& balloon = spot.Child("Preview").Build<RewardBalloon>();
  balloon.PointUp();
  balloon.Init(SOManager::instance->m_LeagueRewardData->RewardOf(LeagueRank(index)).itemReward);
}

}  // namespace velmora
