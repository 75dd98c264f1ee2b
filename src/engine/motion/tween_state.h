#pragma once

#include <list>

#include "engine/motion/tweener.h"

namespace engine {

// What a Tween or a Sequence refers to. For the engine's own use.
class TweenState final : public Object {
 public:
  using Predicate = std::function<bool(const TweenState&)>;

  static std::shared_ptr<TweenState> Start(Component& owner);
  static void StepAll();
  // These also look at the tweens inside sequences.
  static void KillWhere(const Predicate& predicate);
  static void CompleteWhere(const Predicate& predicate);
  static bool Any(const Predicate& predicate);

  bool IsActive() const { return !m_Ended; }
  // All loops and the delay; an endless tween counts one loop.
  float Duration() const { return delay + length * float(loops == kForever ? 1 : loops); }
  bool Drives(const Object& object) const { return target == object.GetLife() && !m_Finished; }
  void Kill();
  void Complete();
  // Makes `child` a part of this sequence.
  void Adopt(float time, std::shared_ptr<TweenState> child);

  Handle<Component> owner;
  std::optional<Life> target;
  std::function<Tweener::Motion()> begin;
  float length = 0;
  float delay = 0;
  int loops = 1;
  LoopMode loopMode = LoopMode::Restart;
  Ease ease = Ease::OutQuad;
  bool bySpeed = false;
  bool onRealTime = false;
  bool paused = false;
  // Where Sequence::Join inserts.
  float joinTime = 0;
  // Lists, because a callback may add another.
  std::list<Callback> onStart, onUpdate, onComplete, onKill;

 private:
  struct Part {
    float time;
    std::shared_ptr<TweenState> tween;
  };

  bool HasTarget() const { return !target || target->Alive(); }
  void Seek(double time);
  void Begin();
  float ProgressAt(int loop, float fraction) const;
  void Play(int loop, float fraction);
  void PlayParts(float playhead);
  void RewindParts(float playhead);
  void PoseAt(float time);
  void Finish();
  void Release();

  Tweener::Motion m_Motion;
  std::vector<Part> m_Parts;
  double m_Time = 0;
  int m_Loop = 0;
  bool m_Nested = false;
  bool m_Begun = false;
  bool m_Completing = false;
  // Has played to its end. A part of a looping sequence can finish many times before it ends.
  bool m_Finished = false;
  bool m_Ended = false;
};

}  // namespace engine
