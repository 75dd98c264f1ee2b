/*
 * Plays the difference between two counts in the player record: the streak that home showed last
 * and the streak now. SetupPlayButtonProgressingBar is the way in; it either hides the bar or
 * starts CoProgress, which draws the old count, waits for a clear home screen, fills the meter and
 * ends in one of three caption routines. The background keeps its own offset and tween, so it can
 * turn round halfway. Nothing here writes the record, so the same gain plays again until
 * MarkWinStreakShownAtHome stores it.
 */
#include "liveops/win_streak/win_streak_progress_bar.h"

#include "core/user.h"
#include "liveops/win_streak/win_streak_data.h"
#include "ui/kit/kit.h"
#include "ui/kit/milestone_track.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kFadeIn = 0.2f;
// The delay and the fade add up to 0.3 seconds, so the label is fully visible just as the
// background stops growing.
constexpr float kFadeInDelay = 0.1f;
constexpr float kFadeOut = 0.1f;
constexpr float kFillTime = 1;
constexpr float kTextDelay = 0.15f;
constexpr float kBackgroundGrowth = 40;
constexpr float kBackgroundPadding = 14;
constexpr float kBackgroundTime = 0.3f;

std::vector<int> Conditions() {
  std::vector<int> conditions;
  for (const auto& reward : LiveOpsWinStreakEventData::Active().rewardData.liveOpsReward) {
    conditions.push_back(reward.collectCondition);
  }
  return conditions;
}

}  // namespace

// A floor without a mark counts as unclaimed. An empty table answers true, which keeps the bar
// hidden.
bool WinstreakProgressBar::IsClaimAllReward() const {
  const auto& claims = User::data->win_streak_rewards;
  const int count = LiveOpsWinStreakEventData::Active().RewardCount();
  for (int i = 0; i < count; ++i) {
    const auto found = claims.find(std::to_string(i));
    if (found == claims.end() || !found->second) return false;
  }
  return true;
}

void WinstreakProgressBar::SetupPlayButtonProgressingBar() {
  // An earlier routine may still be waiting, and would later write its old numbers over the new
  // ones.
  m_Routine.Stop();
  if (IsClaimAllReward()) {
    if (m_WinstreakLabel->IsActiveSelf()) HideWinstreakPanel(false);
    return;
  }
  // CoProgress reads the first condition and builds segments from the ones after it, so it needs
  // at least two floors.
  if (Conditions().size() < 2) return DisableProgressBar();
  m_WinstreakLabel->SetActive(true);
  m_WinstreakLabelCanvas->SetAlpha(1);
  SetBackgroundBottom(kBackgroundGrowth);
  m_Routine = StartRoutine(CoProgress());
}

Routine WinstreakProgressBar::CoProgress() {
  const UserData& user = *User::data;
  // Both counts are copied, because the record can change during the waits below: once home marks
  // the streak as shown they would be equal there, and the gain would be lost.
  const int shown = user.last_open_home_win_streak_count;
  const int streak = user.win_streak;
  const std::vector<int> c = Conditions();
  const int n = int(c.size());
  bool hasWaiting = false;
  for (int i = 0; i < n; ++i) {
    const auto found = user.win_streak_rewards.find(std::to_string(i));
    // The badge compares with the count already shown, so a floor reached by the new wins does not
    // light it on this pass.
    hasWaiting |= (found == user.win_streak_rewards.end() || !found->second) && c[i] <= shown;
  }
  m_PlayProgressNotifyIcon->SetActive(hasWaiting);

  // The bar starts at the first floor; segment k runs up to floor k, and 0 stands for the top.
  const kit::MilestoneTrack::Spot spot = kit::MilestoneTrack({c.begin() + 1, c.end()}, c[0]).At(shown);
  // With floors at 0, 3, 5 and 10 and a shown count of 4, the segment is 2, from 3 up to 5: the
  // fill is 1/2 and the caption 4/5.
  const int segment = spot.isPastEnd ? 0 : spot.index + 1;
  const int pre = spot.from;
  const int max = spot.Need();
  const int current = std::min(std::max(0, shown - pre), max);
  m_FilledProgress->SetFill(float(current) / float(max));
  m_FilledProgress->Caption().SetText(fmt::format("{}/{}", shown, pre + max));
  if (shown == 0) HideWinstreakPanel(true);

  co_await Seconds(0.1f);
  co_await Until(ScreenManager::IsNoMoreScreen);
  co_await Seconds(0.5f);
  if (streak == shown) {
    if (shown == c[n - 1]) co_await CoTop(c[n - 1]);
    co_return;
  }
  // The target stays unclamped to choose the ending. In the same example a streak of 7 gives (7 -
  // 3) / 2 = 2: the meter fills to 1, and the caption goes through 5/5 to 7/10. After a loss the
  // target can be negative, and the meter empties.
  const float target = float(streak - pre) / float(max);
  if (m_FilledProgress->Fill() == 0 && !m_WinstreakLabel->IsActiveSelf()) {
    ShowWinstreakPanel();
    co_await Seconds(0.5f);
  }
  m_Tween = Tweens().Fill(*m_FilledProgress, std::clamp(target, 0.f, 1.f), kFillTime);
  co_await m_Tween;
  if (target < 1) {
    co_await CoValueText(streak, segment > 0 ? c[segment] : c[n - 1]);
  } else if (segment + 1 >= n || segment == 0) {
    co_await CoTop(c[n - 1]);
  } else {
    co_await CoNextSegment(streak, c[segment + 1], c[segment]);
  }
}

Routine WinstreakProgressBar::CoValueText(int value, int max) {
  m_ProgressBarAnim->Play("ChangeWinstreakValue");
  co_await Seconds(kTextDelay);
  m_FilledProgress->Caption().SetText(fmt::format("{}/{}", value, max));
  // A streak back at 0 has nothing to show, so the bar leaves once the player has seen the zero.
  if (value != 0) co_return;
  co_await Seconds(0.5f);
  HideWinstreakPanel(false);
}

Routine WinstreakProgressBar::CoNextSegment(int value, int newMax, int oldMax) {
  m_ProgressBarAnim->Play("ChangeWinstreakValue");
  co_await Seconds(kTextDelay);
  m_FilledProgress->Caption().SetText(fmt::format("{}/{}", oldMax, oldMax));
  co_await Seconds(0.3f);
  m_ProgressBarAnim->Play("FullProgress");
  co_await Seconds(0.7f);
  m_FilledProgress->SetFill(0);
  m_ProgressBarAnim->Play("ChangeWinstreakValue");
  m_FilledProgress->Caption().SetText(fmt::format("{}/{}", value, newMax));
  co_await Seconds(0.5f);
  m_ProgressBarAnim->Play("FullProgressIdle");
}

Routine WinstreakProgressBar::CoTop(int max) {
  m_ProgressBarAnim->Play("ChangeWinstreakValue");
  co_await Seconds(kTextDelay);
  m_FilledProgress->Caption().SetText(fmt::format("{}/{}", max, max));
  co_await Seconds(0.3f);
  m_ProgressBarAnim->Play("FullProgress");
  co_await Seconds(0.5f);
  m_ProgressBarAnim->Play("FullProgressIdle");
}

void WinstreakProgressBar::SetBackgroundBottom(float offset) {
  // A running tween would overwrite the offset set here on its next step.
  m_BackgroundTween.Kill();
  m_BackgroundBottom = offset;
  m_HomePlayButtonBackground->SetActive(offset > 0);
  m_HomePlayButtonBackground->Stretched(-kBackgroundPadding, -kBackgroundPadding, -kBackgroundPadding,
                                        -kBackgroundPadding - offset);
}

void WinstreakProgressBar::GrowBackground(float offset) {
  m_BackgroundTween.Kill();
  m_HomePlayButtonBackground->SetActive(true);
  // Starts from the current offset, not from 0 or 40, so a hide that interrupts a show shrinks
  // from wherever the growth had come to.
  m_BackgroundTween =
      Tweens()
          .Value(m_BackgroundBottom, offset, kBackgroundTime,
                 [this](float bottom) {
                   m_BackgroundBottom = bottom;
                   m_HomePlayButtonBackground->Stretched(-kBackgroundPadding, -kBackgroundPadding, -kBackgroundPadding,
                                                         -kBackgroundPadding - bottom);
                 })
          .OnComplete([this, offset] {
            if (offset <= 0) m_HomePlayButtonBackground->SetActive(false);
          });
}

void WinstreakProgressBar::ShowWinstreakPanel() {
  GrowBackground(kBackgroundGrowth);
  m_WinstreakLabel->SetActive(true);
  m_WinstreakLabelCanvas->SetAlpha(0);
  Tweens().Fade(*m_WinstreakLabelCanvas, 1, kFadeIn).Delayed(kFadeInDelay);
}

void WinstreakProgressBar::HideWinstreakPanel(bool immediately) {
  Tweener::KillTarget(*m_WinstreakLabelCanvas);
  if (immediately) {
    SetBackgroundBottom(0);
    return m_WinstreakLabel->SetActive(false);
  }
  GrowBackground(0);
  // The callback holds the label's handle and checks it, as the node may be gone when the fade
  // ends.
  Tweens().Fade(*m_WinstreakLabelCanvas, 0, kFadeOut).OnComplete([label = m_WinstreakLabel] {
    if (label) label->SetActive(false);
  });
}

void WinstreakProgressBar::DisableProgressBar() {
  m_Routine.Stop();
  SetBackgroundBottom(0);
  m_WinstreakLabel->SetActive(false);
}

void WinstreakProgressBar::OnDisable() {
  m_Tween.Kill();
  // This tween's callbacks use the component itself, so it must not run on after it.
  m_BackgroundTween.Kill();
  Tweener::KillTarget(*m_FilledProgress);
}

}  // namespace velmora
