/*
 * Steps the running tweens once a frame. StepAll adds the frame's time to a tween and passes the
 * total to Seek, which finds the loop and the fraction within it; Play then applies the motion and
 * moves the parts. Parts of a sequence sit in the same list, but StepAll skips them and their
 * parent drives them. Ending a tween only marks it, because callbacks may start or kill tweens
 * during the walk.
 */
#include "engine/motion/tween_state.h"

#include <cmath>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/frame.h"

namespace engine {
namespace {

// Rounding must not stretch a tween by a whole frame.
constexpr double kSlack = 1e-5;
constexpr double kEndOfTime = 1e9;

// In start order. Ended tweens leave only at the end of StepAll, so the list can be walked by index at any time.
std::vector<std::shared_ptr<TweenState>>& All() { return Immortal<std::vector<std::shared_ptr<TweenState>>>(); }

void ForEachWhere(const TweenState::Predicate& predicate, void (TweenState::*action)()) {
  // The count is taken once, so tweens started by a callback wait for the next walk. Indexing
  // survives the list growing.
  for (std::size_t i = 0, count = All().size(); i < count; ++i) {
    TweenState& tween = *All()[i];
    if (tween.IsActive() && predicate(tween)) (tween.*action)();
  }
}

void Raise(const std::list<Callback>& callbacks) {
  for (const Callback& callback : callbacks) Guarded("tween callback", callback);
}

}  // namespace

std::shared_ptr<TweenState> TweenState::Start(Component& owner) {
  auto tween = All().emplace_back(std::make_shared<TweenState>());
  tween->owner = owner;
  return tween;
}

void TweenState::StepAll() {
  for (std::size_t i = 0, count = All().size(); i < count; ++i) {
    TweenState& tween = *All()[i];
    if (tween.m_Nested || tween.m_Ended) continue;
    if (!tween.owner || !tween.HasTarget()) {
      tween.Kill();
    } else if (!tween.paused) {
      tween.m_Time += tween.onRealTime ? Time::RealDelta() : Time::Delta();
      tween.Seek(tween.m_Time);
    }
  }
  // Release destroys callbacks and whatever they captured, which can run other code, so it waits
  // until the list is consistent again.
  std::vector<std::shared_ptr<TweenState>> ended;
  std::erase_if(All(), [&](const auto& tween) {
    if (tween->m_Ended) ended.push_back(tween);
    return tween->m_Ended;
  });
  for (const auto& tween : ended) tween->Release();
}

void TweenState::KillWhere(const Predicate& predicate) { ForEachWhere(predicate, &TweenState::Kill); }
void TweenState::CompleteWhere(const Predicate& predicate) { ForEachWhere(predicate, &TweenState::Complete); }

bool TweenState::Any(const Predicate& predicate) {
  return std::ranges::any_of(All(), [&](const auto& tween) { return tween->IsActive() && predicate(*tween); });
}

void TweenState::Adopt(float time, std::shared_ptr<TweenState> child) {
  if (m_Ended) return child->Kill();
  child->m_Nested = true;
  // An endless part would keep the sequence from having an end, so it plays once.
  if (child->loops == kForever) child->loops = 1;
  length = std::max(length, time + child->Duration());
  // Parts stay sorted by time, and a new one goes behind those with the same time.
  m_Parts.insert(std::ranges::upper_bound(m_Parts, time, {}, &Part::time), {time, std::move(child)});
}

void TweenState::Kill() {
  // Marking comes first, so a callback that kills this tween again changes nothing and onKill runs
  // once.
  if (std::exchange(m_Ended, true)) return;
  for (const Part& part : m_Parts) part.tween->Kill();
  if (owner) Raise(onKill);
}

void TweenState::Complete() {
  if (m_Ended || m_Finished || std::exchange(m_Completing, true)) return;
  // Finish ends a top-level tween here, and the Kill below then does nothing. A nested or endless
  // one is ended by that Kill.
  if (loops != kForever && owner && HasTarget()) Seek(kEndOfTime);
  Kill();
}

// Moves on to `time` since the start, the delay included. Every callback may end this tween.
void TweenState::Seek(double time) {
  if (time + kSlack < delay) return;
  try {
    // Must precede the sums below, since Begin may change length.
    if (!m_Begun) Begin();
    const double played = std::max(time - delay, 0.0);
    const bool finishing = loops != kForever && played + kSlack >= double(length) * loops;
    // With delay 1, length 2 and 3 loops, time 4 gives 1.5 laps: loop 1, half way. Time 7 finishes
    // as loop 2 at fraction 1, not loop 3 at 0. An endless tween of no length advances one loop a
    // call.
    const double laps = finishing ? loops : length > 0 ? played / length : m_Loop + 1;
    const int loop = finishing ? loops - 1 : int(laps);

    // A long frame can pass several loops; playing each to its end lets the parts in it finish and
    // run their callbacks.
    while (m_Loop < loop && !m_Ended) {
      Play(m_Loop++, 1);
      if (loopMode == LoopMode::Restart) RewindParts(0);
    }
    if (!m_Ended) Play(loop, float(laps - loop));
    if (!m_Ended) Raise(onUpdate);
    if (!m_Ended && finishing) Finish();
  } catch (...) {
    Log::CurrentException("tween");
    Kill();
  }
}

void TweenState::Begin() {
  m_Begun = true;
  Raise(onStart);
  if (begin && !m_Ended) m_Motion = begin();
  // Until now length held the speed: 5 units a second over a distance of 10 gives 2 seconds.
  if (bySpeed) length = length > 0 ? m_Motion.distance / length : 0;
}

float TweenState::ProgressAt(int loop, float fraction) const {
  return Evaluate(ease, loopMode == LoopMode::Yoyo && loop % 2 == 1 ? 1 - fraction : fraction);
}

void TweenState::Play(int loop, float fraction) {
  const float progress = ProgressAt(loop, fraction);
  if (m_Motion.apply) m_Motion.apply(progress);
  const bool backwards = loopMode == LoopMode::Yoyo && loop % 2 == 1;
  backwards ? RewindParts(progress * length) : PlayParts(progress * length);
}

void TweenState::PlayParts(float playhead) {
  for (std::size_t i = 0; i < m_Parts.size() && m_Parts[i].time <= playhead + kSlack && !m_Ended; ++i) {
    TweenState& part = *m_Parts[i].tween;
    if (part.m_Ended || part.m_Finished) continue;
    if (!part.HasTarget()) return Kill();
    // The sequence's end finishes every part, whatever rounding did to their lengths.
    part.Seek(playhead >= length ? kEndOfTime : playhead - m_Parts[i].time);
  }
}

// Takes the parts back to `playhead` without their callbacks, ready to be played again.
void TweenState::RewindParts(float playhead) {
  // Later parts go back first, so where two drive the same property the earlier one has the last
  // word.
  for (const Part& part : m_Parts | std::views::reverse) {
    TweenState& tween = *part.tween;
    const bool reached = playhead <= part.time + tween.Duration();
    if (reached && tween.m_Begun && !tween.m_Ended && tween.HasTarget()) tween.PoseAt(playhead - part.time);
  }
}

void TweenState::PoseAt(float time) {
  const float laps = length > 0 ? std::clamp((time - delay) / length, 0.f, float(loops)) : 0;
  m_Loop = std::min(int(laps), loops - 1);
  m_Finished = false;
  const float progress = ProgressAt(m_Loop, laps - float(m_Loop));
  if (m_Motion.apply) m_Motion.apply(progress);
  RewindParts(progress * length);
}

void TweenState::Finish() {
  m_Finished = true;
  // A part isn't ended here, since a looping sequence may play it again. Its onKill waits until it
  // is killed.
  if (m_Nested) return Raise(onComplete);
  // Over before its callbacks run, so that they can ask, and can kill by target without hitting this one again.
  m_Ended = true;
  for (const Part& part : m_Parts) part.tween->Kill();
  Raise(onComplete);
  Raise(onKill);
}

// Callbacks often hold their own tween.
void TweenState::Release() {
  begin = nullptr;
  m_Motion = {};
  m_Parts.clear();
  for (auto* callbacks : {&onStart, &onUpdate, &onComplete, &onKill}) callbacks->clear();
}

}  // namespace engine
