#pragma once

#include <list>

#include "engine/motion/ease.h"
#include "engine/scene/routine.h"

namespace engine {

class TweenState;

enum class LoopMode { Restart, Yoyo };
inline constexpr int kForever = -1;

// A running motion, made by Component::Tweens(). This is only a reference to it: copy it, drop it, await it, or keep
// it after it has ended. It ends when it completes, is killed, or loses its owner or its target.
class Tween : public Wait {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : m_State(std::move(state)) {}

  // Out-quad unless set; a sequence is linear.
  Tween Eased(Ease ease) const;
  // Start values are read when the delay ends.
  Tween Delayed(float seconds) const;
  Tween Looped(int count, LoopMode mode = LoopMode::Restart) const;
  // Reads the duration as units per second. For moves and paths.
  Tween BySpeed() const;
  Tween OnRealTime() const;
  Tween CancelledBy(const CancelToken& token) const;

  // Callbacks add up and run in order. They may use the tween's owner: it is there whenever they run.
  Tween OnStart(Callback callback) const;
  Tween OnUpdate(Callback callback) const;
  Tween OnComplete(Callback callback) const;
  // Exactly once, however the tween ends: after OnComplete too.
  Tween OnKill(Callback callback) const;

  bool IsActive() const;
  // All loops and the delay, in seconds.
  float Duration() const;
  void Pause() const;
  void Resume() const;
  // Stops where it is.
  void Kill() const;
  // Jumps to the end and runs the callbacks. An endless one is killed.
  void Complete() const;

  bool IsOver() final { return !IsActive(); }

 private:
  friend class Sequence;

  template <class T>
  Tween With(T TweenState::* setting, T value) const;
  Tween Adding(std::list<Callback> TweenState::* callbacks, Callback callback) const;

  std::shared_ptr<TweenState> m_State;
};

// Tweens on one time line. It takes over the tweens it is given; one whose target is destroyed kills it.
class Sequence final : public Tween {
 public:
  using Tween::Tween;

  // After everything so far.
  Sequence Append(const Tween& tween) const;
  // Together with the last one appended.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float time, const Tween& tween) const;
  Sequence Interval(float seconds) const;
  Sequence Call(Callback callback) const;
};

}  // namespace engine
