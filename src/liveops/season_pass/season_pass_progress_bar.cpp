/*
 * Shows a span of season points on a bar and replays it as an animation. SetupProgressBar fixes
 * the start and target and draws the start; GainProgressAnim then reads those fields, so it has to
 * come second. The replay takes its laps from the pass's milestone track and drives the fill, the
 * caption and the checkpoint number through callbacks. Both the burst at the target checkpoint and
 * the end of the sequence report the finish, and a flag lets only the first one through.
 */
#include "liveops/season_pass/season_pass_progress_bar.h"

#include "core/localizes.h"
#include "core/user.h"
#include "ui/kit/kit.h"
#include "ui/kit/milestone_track.h"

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
  // Each argument falls back separately, so (-1, 12) starts from the record's shown points and
  // ends at 12.
  m_StartPoints = toShowPoints < 0 ? User::data->season_pass_points_to_show : toShowPoints;
  m_TargetPoints = points < 0 ? User::data->season_pass_points : points;
  m_StartCheckpointIndex = data.GetCheckPointIndex(m_StartPoints);
  m_TargetCheckpointIndex = data.GetCheckPointIndex(m_TargetPoints);
  m_ProgressFillImage->SetFill(data.ProgressFraction(m_StartPoints));
  // The last checkpoint has nothing after it to count towards. With 10 checkpoints, index 8 still
  // writes a count, and index 9 writes the ended text.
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
  // The number names the checkpoint ahead, except at the last. With 10 checkpoints, index 3 writes
  // 4, while indices 8 and 9 both write 9.
  const bool isBeforeLast = index < Data().CheckPointCount() - 1;
  m_CheckpointIndexText->SetText(std::to_string(isBeforeLast ? index + 1 : index));
}

void SeasonPassProgressBar::GainProgressAnim() {
  // The finish callback does not fire on this path, so a caller must not wait for it when the
  // points are equal.
  if (m_StartPoints == m_TargetPoints) return;
  const SeasonPassData& data = Data();
  m_IsRunAnim = true;
  const Tweener tweens = Tweens();
  // Milestone k of the track is checkpoint k, so each lap ends at the checkpoint that its index names.
  const kit::MilestoneTrack::Replay replay{
      .pause = kStartPause,
      .lapTime = kLapTime,
      .restTime = kLastStretchTime,
      .fill =
          [this, tweens](float from, float to, float time) {
            return tweens.Value(from, to, time, [this](float fill) { m_ProgressFillImage->SetFill(fill); });
          },
      .caption = [this](int value, int need) { WriteProgress(value, need); },
      .atMilestone =
          [this, tweens](Sequence sequence, const kit::MilestoneTrack::Lap& lap) {
            // The index is copied because the callbacks below run long after this reference to the
            // lap is gone.
            const int next = lap.index;
            return sequence.Append(tweens.PunchScale(m_CheckpointIndexText->node, Vec3(kPunch), kPunchTime))
                .Call([this, next] { SetupIndexText(next); })
                .Interval(kAfterPunch)
                .Call([this, next] {
                  // Laps that end at an earlier checkpoint only punch and renumber; the burst
                  // belongs to the target alone.
                  if (next != m_TargetCheckpointIndex) return;
                  kit::Burst(*m_EffectUnlock);
                  PlayOnProgressFinishAnim();
                });
          }};
  const kit::MilestoneTrack track = data.Track();
  Sequence sequence = kit::MilestoneTrack::Play(tweens, track.Laps(m_StartPoints, m_TargetPoints), replay);
  // The laps write counts into the caption, so the ended text has to come after all of them.
  if (track.At(m_TargetPoints).isPastEnd) {
    sequence = sequence.Call([this] { m_ProgressFillImage->Caption().SetText(Localizes::Get(LocalizedKey::ENDED)); });
  }
  sequence.OnComplete([this] {
    // The finish may already have been reported at the burst, so a listener can still see
    // IsRunAnim() true when it is called.
    m_IsRunAnim = false;
    PlayOnProgressFinishAnim();
  });
}

void SeasonPassProgressBar::PlayOnProgressFinishAnim() {
  // The flag is set before the callback runs, so a nested call returns at once. SetupProgressBar
  // does not clear it.
  if (std::exchange(onFinishAnimFlag, true)) return;
  if (OnProgressBarFinishAnim) OnProgressBarFinishAnim();
}

}  // namespace velmora
