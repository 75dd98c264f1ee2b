#include "liveops/season_pass/season_pass_progress_bar.h"

#include "core/localizes.h"
#include "core/user.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kStartPause = 0.8f;
constexpr float kLapTime = 0.4f;
constexpr float kPunchTime = 0.1f;
constexpr float kPunch = 0.25f;
constexpr float kAfterPunch = 0.1f;
constexpr float kLastStretchTime = 0.35f;

}  // namespace

void SeasonPassProgressBar::SetupProgressBar(int toShowPoints, int points) {
  const SeasonPassData& data = Data();
  m_StartPoints = toShowPoints < 0 ? User::data->season_pass_points_to_show : toShowPoints;
  m_CurrentPoints = m_StartPoints;
  m_TargetPoints = points < 0 ? User::data->season_pass_points : points;
  m_StartCheckpointIndex = m_CurrentCheckpointIndex = data.GetCheckPointIndex(m_StartPoints);
  m_TargetCheckpointIndex = data.GetCheckPointIndex(m_TargetPoints);
  m_StartProgress = data.ProgressFraction(m_StartPoints);
  m_TargetProgress = data.ProgressFraction(m_TargetPoints);
  m_ProgressFillImage->SetFill(m_StartProgress);
  if (m_StartCheckpointIndex < data.CheckPointCount() - 1) {
    WriteProgress(data.GetCheckPointProgressPoints(m_StartPoints),
                  data.CheckPointRequiredPoints(m_StartCheckpointIndex));
  } else {
    m_ProgressFillImage->Caption().SetText(Localizes::Get(LocalizedKey::ENDED));
  }
  SetupIndexText(m_StartCheckpointIndex);
}

void SeasonPassProgressBar::WriteProgress(int value, int need) {
  m_ProgressFillImage->Caption().SetText(fmt::format("{}/{}", value, need));
}

void SeasonPassProgressBar::SetupIndexText(int index) {
  const bool isBeforeLast = index < Data().CheckPointCount() - 1;
  m_CheckpointIndexText->SetText(std::to_string(isBeforeLast ? index + 1 : index));
}

void SeasonPassProgressBar::GainProgressAnim() {
  if (m_StartPoints == m_TargetPoints) return;
  const SeasonPassData& data = Data();
  m_IsRunAnim = true;
  const Tweener tweens = Tweens();
  Sequence sequence = tweens.Chain().Interval(kStartPause);
  float from = m_ProgressFillImage->Fill();
  while (m_CurrentCheckpointIndex < m_TargetCheckpointIndex) {
    const int next = m_CurrentCheckpointIndex + 1;
    const int need = data.CheckPointRequiredPoints(m_CurrentCheckpointIndex);
    const int p0 = data.GetCheckPointProgressPoints(m_CurrentPoints);
    sequence =
        sequence.Append(tweens.Value(from, 1, kLapTime, [this](float fill) { m_ProgressFillImage->SetFill(fill); }))
            .Join(tweens.Count(p0, need, kLapTime, [this, need](int value) { WriteProgress(value, need); }))
            .Append(tweens.PunchScale(m_CheckpointIndexText->node, Vec3(kPunch), kPunchTime))
            .Call([this, next] { SetupIndexText(next); })
            .Interval(kAfterPunch)
            .Call([this, next] {
              if (next != m_TargetCheckpointIndex) return;
              kit::Burst(*m_EffectUnlock);
              PlayOnProgressFinishAnim();
            });
    m_CurrentPoints += need - p0;
    m_CurrentCheckpointIndex = next;
    from = 0;
  }
  if (m_TargetCheckpointIndex < data.CheckPointCount() - 1) {
    const int need = data.CheckPointRequiredPoints(m_TargetCheckpointIndex);
    const int start = data.GetCheckPointProgressPoints(m_CurrentPoints);
    const int target = data.GetCheckPointProgressPoints(m_TargetPoints);
    sequence = sequence
                   .Append(tweens.Value(from, m_TargetProgress, kLastStretchTime,
                                        [this](float fill) { m_ProgressFillImage->SetFill(fill); }))
                   .Join(tweens.Count(start, target, kLastStretchTime,
                                      [this, need](int value) { WriteProgress(value, need); }));
  } else {
    sequence = sequence.Call([this] { m_ProgressFillImage->Caption().SetText(Localizes::Get(LocalizedKey::ENDED)); });
  }
  sequence.OnComplete([this] {
    m_IsRunAnim = false;
    PlayOnProgressFinishAnim();
  });
}

void SeasonPassProgressBar::PlayOnProgressFinishAnim() {
  if (std::exchange(onFinishAnimFlag, true)) return;
  if (OnProgressBarFinishAnim) OnProgressBarFinishAnim();
}

}  // namespace velmora
