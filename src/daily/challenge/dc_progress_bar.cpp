/*
 * Shows the medals as progress through one stretch between two thresholds. InitProgressBar sets
 * the track and draws at once, while UpdateProgressBar animates towards a new count and leaves the
 * stretch as it is until the fill ends. OnFilled then either writes the new caption or moves on to
 * the next stretch, posts the event and reports the milestone. InitProgressBar must come first, as
 * the bar starts out as finished and ignores updates.
 */
#include "daily/challenge/dc_progress_bar.h"

#include "config/const.h"
#include "core/event_dispatcher.h"
#include "core/user.h"
#include "daily/challenge/daily_challenge_reward_data.h"
#include "services/analytics/vl_analytics.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kFillTime = 1;

// A goal of 0 or less gives an empty bar instead of a division by zero.
float Fraction(int value, int goal) { return goal <= 0 ? 0 : float(value) / float(goal); }

}  // namespace

void DCProgressBar::Build(Node& root) {
  const kit::Box row = kit::Box(root).Row(96, 12);
  m_IconMedal = row.Named("IconMedal").Icon("icons/medal", 96).node;
  m_FilledProgress = row.Flexible().Sized(0, 56).Meter(kit::Tone::Gold);
  m_TextIndex = row.Sized(84, 84).Area().At(0, 0).Named("Milestone").Badge(kit::Plain("0"), kit::Tone::Video);
  m_TextIndex->Caption().SetFontSize(36);
}

void DCProgressBar::CaculateCondition() {
  const kit::MilestoneTrack::Spot spot = m_Track.At(m_CurrentProgress);
  m_IsMax = spot.isPastEnd;
  // Past the end the index stays on the last entry: 2 for three milestones, and 0 for an empty
  // list rather than -1.
  m_Index = m_IsMax ? std::max(0, m_Track.Count() - 1) : spot.index;
  m_PreviousCondition = m_IsMax ? 0 : spot.from;
  if (!m_IsMax) m_NextCondition = spot.to;
}

void DCProgressBar::InitProgressBar(std::vector<int> collectConditionList, int currentProgress) {
  // A fill still running would end in OnFilled and judge its old fraction against the new track.
  m_Fill.Kill();
  m_Track = kit::MilestoneTrack(std::move(collectConditionList));
  m_CurrentProgress = currentProgress;
  CaculateCondition();
  m_IsMax ? ShowFinished() : ShowSegment();
}

void DCProgressBar::ShowSegment() {
  // Progress counts from the start of the stretch: 13 medals between 10 and 20 show as 3 of 10.
  const int goal = m_NextCondition - m_PreviousCondition;
  m_FilledProgress->SetProgress(m_CurrentProgress - m_PreviousCondition, goal);
  m_FilledProgress->SetTone(kit::Tone::Gold);
  m_TextIndex->SetText(std::to_string(m_Index));
  m_TextIndex->Background().SetPicture("kit/badge_video");
}

void DCProgressBar::ShowFinished() {
  m_FilledProgress->SetFill(1);
  m_FilledProgress->SetTone(kit::Tone::Go);
  m_FilledProgress->Caption().SetText("");
  m_TextIndex->SetText(std::to_string(m_Index));
  m_TextIndex->Background().SetPicture("kit/badge_go");
}

void DCProgressBar::UpdateProgressBar(int currentProgress) {
  if (m_IsMax) return;
  m_CurrentProgress = currentProgress;
  const float fill = Fraction(m_CurrentProgress - m_PreviousCondition, m_NextCondition - m_PreviousCondition);
  m_Fill.Kill();
  // The bar stops at full, but OnFilled gets the uncapped fraction. With 23 medals between 10 and
  // 20 the bar fills to 1 and OnFilled receives 1.3.
  m_Fill = Tweens().Fill(m_FilledProgress, std::min(fill, 1.f), kFillTime).OnComplete([this, fill] { OnFilled(fill); });
}

void DCProgressBar::OnFilled(float fill) {
  // A fraction within EPSILON below 1 counts as full, so rounding cannot hold back a reached
  // threshold.
  if (fill < 1 && std::abs(fill - 1) >= EPSILON) {
    m_FilledProgress->Caption().SetText(
        fmt::format("{}/{}", m_CurrentProgress - m_PreviousCondition, m_NextCondition - m_PreviousCondition));
    return;
  }
  // The gain restarts empty in the next stretch, even when it reaches past it.
  CaculateCondition();
  if (m_IsMax) {
    ShowFinished();
  } else {
    ShowSegment();
    // Has to follow ShowSegment, which sets the bar to the medals' real share of the stretch.
    m_FilledProgress->SetFill(0);
  }
  EventDispatcher::instance->PostEvent(EventID::DCMilestoneReached);
  const UserData& user = *User::data;
  const auto& pass = DailyChallengeRewardData::Get().liveOpsReward;
  // Used as the number of milestones reached, so the latest one sits at reached - 1. At 0, or
  // beyond the table's list, the name stays empty.
  const int reached = m_Track.At(m_CurrentProgress).index;
  const std::string name = reached > 0 && reached <= std::ssize(pass) ? pass[reached - 1].name : "";
  VL_Analytics::LiveOpsMileStone(user.DC_participation_count, DAILY_CHALLENGE_NAME, int(pass.size()), reached, name,
                                 Const::DAILY_CHALLENGE_CURRENCY,
                                 (Clock::Now() - user.daily_challenge_started_time).WholeSeconds(), ActionType::auto_);
}

}  // namespace velmora
