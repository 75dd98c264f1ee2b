/*
 * Shows the player's row climbing from the old place to the new one, and decides where the "Next"
 * button leads. The board is first filled with the final standings; CoClimb then moves the
 * player's row back down into one gap and lets it travel up to another at its true position. These
 * two gaps tell EndClimb whether a climb is open and where the row belongs, so that
 * CreateDataBoard can finish one that was cut short.
 */
#include "competitions/league/league_results.h"

#include "competitions/bomb_bridge/live_ops_bomb_bridge_controller.h"
#include "competitions/league/player_info.h"
#include "config/const.h"
#include "config/remote/remote_manager.h"
#include "core/rect_transform_extensions.h"
#include "core/user.h"
#include "home/maps/build_rules.h"
#include "home/static.h"
#include "services/rate_us_manager.h"
#include "ui/kit/effects.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using RectTransformExtensions::ScrollToCenter;

// A longer climb starts this many rows down.
constexpr int kLongestClimb = 50;
constexpr float kPause = 0.3f;
constexpr float kLiftTime = 0.2f;
constexpr float kLiftScale = 1.05f;
constexpr float kClimbTime = 0.5f;
constexpr float kArrivalPause = 0.1f;
constexpr float kBurstSize = 300;

constexpr int kLastGuidedLevel = 7;
constexpr int kWinsBetweenBuilds = 2;

bool ShouldGoHome() {
  const UserData& record = *User::data;
  if (record.level_to_show <= kLastGuidedLevel) return true;
  if (RemoteManager::GetGoHomeType() == RemoteManager::GoHomeType::EveryLevel) return Static::CheckGoHome();

  // The token rule needs a winCount of at least 3. Going home for any of these reasons starts the
  // count anew, while the two returns above leave it alone.
  const bool goes = (EnoughTokenForBuild() && User::winCount > kWinsBetweenBuilds) || record.league_ended ||
                    record.level_to_show == Const::LEVEL_UNLOCK_LUCKY_WHEEL ||
                    record.level_to_show == record.racelevel_end;
  if (goes) User::winCount = 0;
  return goes;
}

}  // namespace

void LeagueResults::OnEnable() {
  if (IsLeagueUnlocked()) League::OnEnable();
}

void LeagueResults::CreateDataBoard() {
  // A video may have cut a climb short.
  EndClimb();
  // Only after EndClimb, which finds the climbing row through m_Player, since ShowRows resets that
  // handle.
  ShowStandings();
  if (m_Player) ScrollToCenter(*m_ScrollRect, m_Player->node);
}

// The page at home pays for the week.
void LeagueResults::EndLeague() {
  // Any value not above 0 shows the week as ended and stops the ticks.
  m_RemainTime = -1;
  UpdateTimeText();
}

Routine LeagueResults::CoInitAnim(int lastRank, int newRank) {
  co_await m_Showing;
  if (m_Player && lastRank < kLeagueRivals) co_await CoClimb(lastRank, newRank);
  if (RateUsManager::instance) RateUsManager::instance->Show();
}

Routine LeagueResults::CoClimb(int lastRank, int newRank) {
  const Handle<Node> row = m_Player->node;
  const int landing = row->SiblingIndex();
  m_ScrollRect->SetInteractable(false);
  m_NewEmpty = AddEmptyRow(landing);
  // The 2 steps over the new gap and the row itself. From place 60 to 55, five rivals lie between
  // the gaps; a climb of 80 places is cut to 50.
  m_OldEmpty = AddEmptyRow(landing + 2 + std::clamp(lastRank - newRank, 0, kLongestClimb));
  m_Player->idText().SetText(std::to_string(lastRank + 1));
  row->SetParent(m_OldEmpty);
  RectTransformExtensions::SetCenter(*row);
  co_await Frames(1);
  ScrollToCenter(*m_ScrollRect, *m_OldEmpty);
  co_await Seconds(kPause);

  // The row hovers over the list, which scrolls down under it.
  row->SetParent(m_ScrollRect->node.Parent());
  Tweens().Resize(m_OldEmpty, {PlayerRow::kSize.x, 0}, kLiftTime);
  co_await Tweens().Scale(row, kLiftScale, kLiftTime);
  m_OldEmpty->Destroy();
  co_await Seconds(kPause);
  Tweens().Count(lastRank, newRank, kClimbTime,
                 [this](int place) { m_Player->idText().SetText(std::to_string(place)); });
  // Measured after the old gap is gone, as its height counts in the list's length.
  const float scrollEnd = m_ScrollRect->PositionToCenter(*m_NewEmpty);
  // A difference in scroll position times the range gives a distance: 0.2 of a range of 5000 is
  // 1000.
  const float scrolled = (scrollEnd - m_ScrollRect->ScrollPosition()) * m_ScrollRect->Range();
  Tweens().Scroll(m_ScrollRect, scrollEnd, kClimbTime);
  // Near the top the list cannot scroll that far, and the row goes the rest of the way.
  Tweens().MoveLocal(row, Axis::Y, row->Parent()->ToLocal(m_NewEmpty->Position()).y - scrolled, kClimbTime);
  co_await Seconds(kClimbTime + kArrivalPause);

  row->SetParent(m_NewEmpty);
  kit::Burst(*row, kBurstSize);
  co_await Tweens().Scale(row, 1, kLiftTime);
  EndClimb();
}

Node& LeagueResults::AddEmptyRow(int siblingIndex) {
  Node& empty = m_Content->Child("Empty").Sized(PlayerRow::kSize);
  empty.SetSiblingIndex(std::min(siblingIndex, kRowCount));
  return empty;
}

void LeagueResults::EndClimb() {
  m_ScrollRect->SetInteractable(true);
  // Without an open climb there is nothing to put back; a gap already being destroyed counts as
  // none.
  if (!m_NewEmpty || m_NewEmpty->IsDoomed()) return;
  Node& row = m_Player->node;
  // The row must leave its gap before the gap is destroyed, or it would go with it.
  row.SetParent(m_Content);
  row.Scaled(1).SetSiblingIndex(m_NewEmpty->SiblingIndex());
  for (const auto& empty : {m_OldEmpty, m_NewEmpty}) {
    if (empty) empty->Hidden().Destroy();
  }
}

Routine LeagueResults::CoReAnim() {
  co_await m_Showing;
  if (m_Player) ScrollToCenter(*m_ScrollRect, m_Player->node);
}

void LeagueResults::OnClickNextButton() {
  Tweener::KillAll();
  // A decided duel is played out on its bridge before anything else.
  if (User::data->level_to_show > kLastGuidedLevel && CheckEndBomb()) {
    return ScreenManager::Load(LiveOpsBombBridgeController::NAME);
  }
  if (ShouldGoHome()) return GoHome();
  ScreenManager::Load("Game");
}

void LeagueResults::GoHome() { ScreenManager::Load("Home"); }

}  // namespace velmora
