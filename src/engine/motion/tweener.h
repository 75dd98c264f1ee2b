#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace engine {

enum class PathShape { Straight, CatmullRom };
// Whether a turn to Euler angles takes the short way, goes all the way (720 is two turns), or adds to the rotation.
enum class Turn { Shortest, Full, By };

// How a punch swings: how often a second it changes direction, and how far it swings back past the start (0..1).
struct PunchShape {
  int vibrato = 10;
  float elasticity = 1;
};

// How a shake jitters: how often a second, and how many degrees each jolt may stray from straight back.
struct ShakeShape {
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;
};

// Starts tweens for one owner. Every call takes the target, where it should end, and the seconds to get there.
// A tween of an empty target ends on its first frame.
class Tweener {
 public:
  explicit Tweener(Component& owner) : m_Owner(owner) {}

  Tween Move(NodeRef node, Vec3 to, float time) const;
  Tween Move(NodeRef node, Axis axis, float to, float time) const;
  Tween MoveLocal(NodeRef node, Vec3 to, float time) const;
  Tween MoveLocal(NodeRef node, Axis axis, float to, float time) const;
  Tween MoveAnchored(NodeRef node, Vec2 to, float time) const;
  Tween MoveAnchored(NodeRef node, Axis axis, float to, float time) const;
  // Arcs `height` above the straight line, `jumps` times. Linear unless eased.
  Tween Jump(NodeRef node, Vec3 to, float height, float time, int jumps = 1) const;
  Tween JumpLocal(NodeRef node, Vec3 to, float height, float time, int jumps = 1) const;
  // From where the node is, through the points, at an even pace.
  Tween Path(NodeRef node, std::vector<Vec3> points, float time, PathShape shape = PathShape::Straight) const;
  Tween PathLocal(NodeRef node, std::vector<Vec3> points, float time, PathShape shape = PathShape::Straight) const;

  Tween Rotate(NodeRef node, Vec3 euler, float time, Turn turn = Turn::Shortest) const;
  Tween Rotate(NodeRef node, Quat to, float time) const;
  Tween RotateLocal(NodeRef node, Vec3 euler, float time, Turn turn = Turn::Shortest) const;
  Tween RotateLocal(NodeRef node, Quat to, float time) const;

  Tween Scale(NodeRef node, Vec3 to, float time) const;
  Tween Scale(NodeRef node, float to, float time) const { return Scale(std::move(node), Vec3(to), time); }
  Tween Scale(NodeRef node, Axis axis, float to, float time) const;
  // The size delta.
  Tween Resize(NodeRef node, Vec2 to, float time) const;

  // These end where they began.
  Tween PunchScale(NodeRef node, Vec3 punch, float time, PunchShape shape = {}) const;
  Tween PunchPosition(NodeRef node, Vec3 punch, float time, PunchShape shape = {}) const;
  Tween PunchRotation(NodeRef node, Vec3 degrees, float time, PunchShape shape = {}) const;
  Tween ShakeScale(NodeRef node, Vec3 strength, float time, ShakeShape shape = {}) const;
  Tween ShakePosition(NodeRef node, Vec3 strength, float time, ShakeShape shape = {}) const;
  Tween ShakeRotation(NodeRef node, Vec3 degrees, float time, ShakeShape shape = {}) const;

  // For any component, by reference or handle, that has Alpha() and SetAlpha(), Tint() and SetTint(), and so on.
  Tween Fade(auto&& target, float to, float time) const {
    return Property(
        Handle(target), to, time, [](auto& t) { return t.Alpha(); }, [](auto& t, auto v) { t.SetAlpha(v); });
  }
  Tween Tint(auto&& target, Color to, float time) const {
    return Property(Handle(target), to, time, [](auto& t) { return t.Tint(); }, [](auto& t, auto v) { t.SetTint(v); });
  }
  Tween Fill(auto&& target, float to, float time) const {
    return Property(Handle(target), to, time, [](auto& t) { return t.Fill(); }, [](auto& t, auto v) { t.SetFill(v); });
  }
  Tween Scroll(auto&& target, auto to, float time) const {
    using Position = decltype(Handle(target)->ScrollPosition());
    return Property(
        Handle(target), Position(to), time, [](auto& t) { return t.ScrollPosition(); },
        [](auto& t, auto v) { t.SetScrollPosition(v); });
  }

  Tween Value(float from, float to, float time, std::function<void(float)> set) const;
  Tween Count(int from, int to, float time, std::function<void(int)> set) const;
  // A delayed call, on scaled time unless OnRealTime().
  Tween After(float seconds, Callback callback) const;
  Sequence Chain() const;

  // Every tween of this owner.
  void Kill() const;
  void Complete() const;
  // Every tween, whoever owns it, that drives this node or component. A sequence goes on without such a part.
  static void KillTarget(const Object& target);
  static void CompleteTarget(const Object& target);
  static bool IsTweening(const Object& target);
  static void KillAll();

  // What a tween does: `apply` gets the eased progress; `distance` lets it go by speed.
  struct Motion {
    std::function<void(float)> apply;
    float distance = 1;
  };
  // The general form. `begin` runs when the delay ends, and reads the start values.
  Tween Custom(const Life& target, float time, std::function<Motion()> begin) const;

 private:
  template <class T, class V>
  Tween Property(Handle<T> target, V to, float time, auto get, auto set) const {
    return Custom(target.GetLife(), time,
                  [=] { return Motion{[=, from = V(get(*target))](float t) { set(*target, Lerp(from, to, t)); }}; });
  }

  Component& m_Owner;
};

}  // namespace engine
