/*
 * Passes chained calls on a tween through to the state it shares with its copies. Settings and
 * callbacks are stored only while that state is active, so they change nothing on an empty or
 * ended tween. The sequence calls place tweens on a time line with two fields of that state:
 * length, where the line ends, and joinTime, where Join inserts.
 */
#include "engine/motion/tween.h"

#include "engine/motion/tween_state.h"

namespace engine {

template <class T>
Tween Tween::With(T TweenState::* setting, T value) const {
  if (IsActive()) (*m_State).*setting = value;
  return *this;
}

Tween Tween::Adding(std::list<Callback> TweenState::* callbacks, Callback callback) const {
  if (IsActive() && callback) ((*m_State).*callbacks).push_back(std::move(callback));
  return *this;
}

Tween Tween::Eased(Ease ease) const { return With(&TweenState::ease, ease); }
Tween Tween::Delayed(float seconds) const { return With(&TweenState::delay, std::max(seconds, 0.f)); }
Tween Tween::BySpeed() const { return With(&TweenState::bySpeed, true); }
Tween Tween::OnRealTime() const { return With(&TweenState::onRealTime, true); }

Tween Tween::Looped(int count, LoopMode mode) const {
  // A negative count becomes kForever and zero becomes 1.
  return With(&TweenState::loops, count < 0 ? kForever : std::max(count, 1)).With(&TweenState::loopMode, mode);
}

Tween Tween::CancelledBy(const CancelToken& token) const {
  if (IsActive()) token.OnCancel(m_State.get(), [state = m_State.get()] { state->Kill(); });
  return *this;
}

Tween Tween::OnStart(Callback callback) const { return Adding(&TweenState::onStart, std::move(callback)); }
Tween Tween::OnUpdate(Callback callback) const { return Adding(&TweenState::onUpdate, std::move(callback)); }
Tween Tween::OnComplete(Callback callback) const { return Adding(&TweenState::onComplete, std::move(callback)); }
Tween Tween::OnKill(Callback callback) const { return Adding(&TweenState::onKill, std::move(callback)); }

bool Tween::IsActive() const { return m_State && m_State->IsActive(); }
float Tween::Duration() const { return m_State ? m_State->Duration() : 0; }
void Tween::Pause() const { With(&TweenState::paused, true); }
void Tween::Resume() const { With(&TweenState::paused, false); }

void Tween::Kill() const {
  if (IsActive()) m_State->Kill();
}

void Tween::Complete() const {
  if (IsActive()) m_State->Complete();
}

Sequence Sequence::Append(const Tween& tween) const {
  // With length 2, a one-second tween goes in at 2 and length grows to 3, but joinTime stays 2, so
  // a following Join starts beside it.
  if (IsActive()) m_State->joinTime = m_State->length;
  return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const { return Insert(m_State ? m_State->joinTime : 0, tween); }

Sequence Sequence::Insert(float time, const Tween& tween) const {
  // An ended sequence still gets the call, because Adopt then kills the tween instead of leaving
  // it to run alone.
  if (m_State && tween.IsActive()) m_State->Adopt(time, tween.m_State);
  return *this;
}

Sequence Sequence::Interval(float seconds) const {
  // Length grows first, so a Join after the interval starts behind the gap.
  if (IsActive()) m_State->joinTime = m_State->length += std::max(seconds, 0.f);
  return *this;
}

Sequence Sequence::Call(Callback callback) const {
  return IsActive() ? Append(m_State->owner->Tweens().After(0, std::move(callback))) : *this;
}

}  // namespace engine
