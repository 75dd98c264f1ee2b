/*
 * Builds the motions that tweens play and starts them for one owner. Calls on a node pick a
 * Channel, the getter and setter of one property, and pass it to a helper such as Slide or Wobble,
 * which wraps it in a begin function for Custom to store in a new state. The start value is read
 * inside begin, so it is the one found when the delay ends. The kill, complete and query calls
 * instead filter the running tweens with a predicate.
 */
#include "engine/motion/tweener.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/motion/path.h"
#include "engine/motion/tween_state.h"

namespace engine {
namespace {

using Motion = Tweener::Motion;

// One property of a node.
template <class T>
struct Channel {
  T (Node::*get)() const;
  void (Node::*set)(T);
};
constexpr Channel<Vec3> kPosition{&Node::Position, &Node::SetPosition};
constexpr Channel<Vec3> kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Channel<Vec2> kAnchoredPosition{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr Channel<Quat> kRotation{&Node::Rotation, &Node::SetRotation};
constexpr Channel<Quat> kLocalRotation{&Node::LocalRotation, &Node::SetLocalRotation};
constexpr Channel<Vec3> kLocalEuler{&Node::LocalEuler, &Node::SetLocalEuler};
constexpr Channel<Vec3> kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Channel<Vec2> kSizeDelta{&Node::SizeDelta, &Node::SetSizeDelta};

// Drives a channel with `curve(start value, progress)`.
template <class T>
Tween Drive(const Tweener& tweener, NodeRef node, Channel<T> channel, float time, auto curve) {
  // The node's life goes along as the target, which TweenState checks before it steps the motion,
  // so the setter isn't reached once the node is gone. The distance stays at its default of 1.
  return tweener.Custom(node.GetLife(), time, [=] {
    return Motion{[=, from = (*node.*channel.get)()](float t) { (*node.*channel.set)(curve(from, t)); }};
  });
}

template <class T>
Tween Slide(const Tweener& tweener, NodeRef node, Channel<T> channel, T to, float time) {
  return tweener.Custom(node.GetLife(), time, [=] {
    const T from = (*node.*channel.get)();
    // The distance is the straight line: from (0, 0, 0) to (3, 4, 0) it is 5, so at 2.5 units a
    // second the slide takes 2 seconds.
    return Motion{[=](float t) { (*node.*channel.set)(Lerp(from, to, t)); }, glm::distance(from, to)};
  });
}

// Leaves the other axes to whatever else moves them.
template <class T>
Tween SlideAxis(const Tweener& tweener, NodeRef node, Channel<T> channel, Axis axis, float to, float time) {
  return tweener.Custom(node.GetLife(), time, [=] {
    const float from = (*node.*channel.get)()[int(axis)];
    const auto apply = [=](float t) {
      T value = (*node.*channel.get)();
      value[int(axis)] = Lerp(from, to, t);
      (*node.*channel.set)(value);
    };
    return Motion{apply, std::abs(to - from)};
  });
}

Tween Hop(const Tweener& tweener, NodeRef node, Channel<Vec3> channel, Vec3 to, float height, float time, int jumps) {
  const auto arcs = [=](Vec3 from, float t) {
    // The phase runs from 0 to 1 within a jump. With 2 jumps, progress 0.25 gives phase 0.5, where
    // 4 * phase * (1 - phase) is 1 and the lift is the full height. At progress 1 the phase wraps
    // to 0, so the node lands on the target. The clamp keeps an overshooting ease from starting
    // another jump.
    const float phase = std::fmod(Clamp01(t) * float(std::max(jumps, 1)), 1.f);
    return Lerp(from, to, t) + kUp * (4 * height * phase * (1 - phase));
  };
  return Drive(tweener, std::move(node), channel, time, arcs).Eased(Ease::Linear);
}

Tween Follow(const Tweener& tweener, NodeRef node, Channel<Vec3> channel, std::vector<Vec3> points, float time,
             PathShape shape) {
  return tweener.Custom(node.GetLife(), time, [=] {
    std::vector<Vec3> stops{(*node.*channel.get)()};
    // Drops repeated neighbours only: A, A, B, A becomes A, B, A. The next line does the same for
    // a node that already stands on the first point, and at least one stop is left even when no
    // points were given.
    std::ranges::unique_copy(points, std::back_inserter(stops));
    if (stops.size() > 1 && stops[0] == stops[1]) stops.erase(stops.begin());
    const PathCurve curve(stops, shape);
    return Motion{[=](float t) { (*node.*channel.set)(curve.At(t)); }, curve.Length()};
  });
}

auto Turning(Vec3 euler, Turn turn) {
  return [=](Quat from, float t) {
    // The angles are scaled before they become a quaternion, so 720 degrees still makes two turns.
    // Multiplying on the right turns about the node's own axes.
    if (turn == Turn::By) return from * FromEuler(euler * t);
    const Vec3 start = ToEuler(from);
    Vec3 change = euler - start;
    // Full keeps the plain difference, so 0 to 720 goes round twice; Shortest replaces it axis by
    // axis.
    for (int axis = 0; turn == Turn::Shortest && axis < 3; ++axis) change[axis] = DeltaAngle(start[axis], euler[axis]);
    return FromEuler(start + change * t);
  };
}

auto Turning(Quat to) {
  return [=](Quat from, float t) { return glm::slerp(from, to, t); };
}

// Ten a second over 0.5 seconds gives 5 swings. The minimum of 2 leaves at least one offset even
// for a very short time.
int CountSwings(int vibrato, float time) { return std::max(2, int(float(vibrato) * time)); }

std::vector<Vec3> PunchOffsets(Vec3 punch, float time, PunchShape shape) {
  const int swings = CountSwings(shape.vibrato, time);
  std::vector<Vec3> offsets;
  // Five swings with elasticity 0.5 give 1, -0.4, 0.6 and -0.2 times the punch. These 4 offsets
  // and the zero at both ends, added by Wobble, make 5 stretches.
  for (int i = 0; i < swings - 1; ++i) {
    const float direction = i % 2 == 0 ? 1 : -Clamp01(shape.elasticity);
    offsets.push_back(punch * direction * (1 - float(i) / float(swings)));
  }
  return offsets;
}

std::vector<Vec3> ShakeOffsets(Vec3 strength, float time, ShakeShape shape) {
  const int swings = CountSwings(shape.vibrato, time);
  std::vector<Vec3> offsets;
  Vec3 angles(Random::Range(0.f, 360.f), Random::Range(0.f, 360.f), Random::Range(0.f, 360.f));
  for (int i = 0; i < swings - 1; ++i) {
    // Adding 180 degrees flips the sign of the cosine, so a jolt goes back the other way, and
    // randomness bends it. Without randomness an angle starting at 60 gives -0.5, then 0.5 times
    // the strength before fading. A cosine stays within -1 and 1, so no offset exceeds the
    // strength on an axis.
    for (int axis = 0; axis < 3; ++axis) angles[axis] += 180 + Random::Range(-shape.randomness, shape.randomness);
    offsets.push_back(strength * glm::cos(glm::radians(angles)) * (shape.fadeOut ? 1 - float(i) / float(swings) : 1));
  }
  return offsets;
}

// Visits each offset from the start value in turn, and comes back.
Tween Wobble(const Tweener& tweener, NodeRef node, Channel<Vec3> channel, std::vector<Vec3> offsets, float time) {
  // Zeros at both ends make the node start and stop at its own start value, and guarantee the two
  // entries that the index below needs.
  offsets.insert(offsets.begin(), kZero);
  offsets.push_back(kZero);
  const auto swing = [offsets = std::move(offsets)](Vec3 from, float t) {
    const float place = Clamp01(t) * float(offsets.size() - 1);
    // With 6 entries, progress 0.5 gives place 2.5: half the time from entry 2 to entry 3.
    // Progress 1 gives place 5, and the cap at 4 keeps index + 1 in range.
    const std::size_t index = std::min(std::size_t(place), offsets.size() - 2);
    return from + Lerp(offsets[index], offsets[index + 1], Evaluate(Ease::OutQuad, place - float(index)));
  };
  // Each stretch is eased on its own above; the default ease on top would bunch the swings towards
  // the start.
  return Drive(tweener, std::move(node), channel, time, swing).Eased(Ease::Linear);
}

std::shared_ptr<TweenState> StartState(Component& owner, float time) {
  auto state = TweenState::Start(owner);
  // A negative time counts as zero.
  state->length = std::max(time, 0.f);
  return state;
}

TweenState::Predicate Driving(const Object& target) {
  // Holds the target by reference, so the predicate must not outlive the call it is made for.
  return [&target](const TweenState& tween) { return tween.Drives(target); };
}

}  // namespace

Tween Tweener::Move(NodeRef node, Vec3 to, float time) const { return Slide(*this, node, kPosition, to, time); }
Tween Tweener::Move(NodeRef node, Axis axis, float to, float time) const {
  return SlideAxis(*this, node, kPosition, axis, to, time);
}
Tween Tweener::MoveLocal(NodeRef node, Vec3 to, float time) const {
  return Slide(*this, node, kLocalPosition, to, time);
}
Tween Tweener::MoveLocal(NodeRef node, Axis axis, float to, float time) const {
  return SlideAxis(*this, node, kLocalPosition, axis, to, time);
}
Tween Tweener::MoveAnchored(NodeRef node, Vec2 to, float time) const {
  return Slide(*this, node, kAnchoredPosition, to, time);
}
Tween Tweener::MoveAnchored(NodeRef node, Axis axis, float to, float time) const {
  return SlideAxis(*this, node, kAnchoredPosition, axis, to, time);
}

Tween Tweener::Jump(NodeRef node, Vec3 to, float height, float time, int jumps) const {
  return Hop(*this, node, kPosition, to, height, time, jumps);
}
Tween Tweener::JumpLocal(NodeRef node, Vec3 to, float height, float time, int jumps) const {
  return Hop(*this, node, kLocalPosition, to, height, time, jumps);
}
Tween Tweener::Path(NodeRef node, std::vector<Vec3> points, float time, PathShape shape) const {
  return Follow(*this, node, kPosition, std::move(points), time, shape);
}
Tween Tweener::PathLocal(NodeRef node, std::vector<Vec3> points, float time, PathShape shape) const {
  return Follow(*this, node, kLocalPosition, std::move(points), time, shape);
}

Tween Tweener::Rotate(NodeRef node, Vec3 euler, float time, Turn turn) const {
  return Drive(*this, node, kRotation, time, Turning(euler, turn));
}
Tween Tweener::Rotate(NodeRef node, Quat to, float time) const {
  return Drive(*this, node, kRotation, time, Turning(to));
}
Tween Tweener::RotateLocal(NodeRef node, Vec3 euler, float time, Turn turn) const {
  return Drive(*this, node, kLocalRotation, time, Turning(euler, turn));
}
Tween Tweener::RotateLocal(NodeRef node, Quat to, float time) const {
  return Drive(*this, node, kLocalRotation, time, Turning(to));
}

Tween Tweener::Scale(NodeRef node, Vec3 to, float time) const { return Slide(*this, node, kScale, to, time); }
Tween Tweener::Scale(NodeRef node, Axis axis, float to, float time) const {
  return SlideAxis(*this, node, kScale, axis, to, time);
}
Tween Tweener::Resize(NodeRef node, Vec2 to, float time) const { return Slide(*this, node, kSizeDelta, to, time); }

Tween Tweener::PunchScale(NodeRef node, Vec3 punch, float time, PunchShape shape) const {
  return Wobble(*this, node, kScale, PunchOffsets(punch, time, shape), time);
}
Tween Tweener::PunchPosition(NodeRef node, Vec3 punch, float time, PunchShape shape) const {
  return Wobble(*this, node, kLocalPosition, PunchOffsets(punch, time, shape), time);
}
Tween Tweener::PunchRotation(NodeRef node, Vec3 degrees, float time, PunchShape shape) const {
  return Wobble(*this, node, kLocalEuler, PunchOffsets(degrees, time, shape), time);
}
Tween Tweener::ShakeScale(NodeRef node, Vec3 strength, float time, ShakeShape shape) const {
  // The offsets are drawn here, once, so a looped shake repeats the same jolts.
  return Wobble(*this, node, kScale, ShakeOffsets(strength, time, shape), time);
}
Tween Tweener::ShakePosition(NodeRef node, Vec3 strength, float time, ShakeShape shape) const {
  return Wobble(*this, node, kLocalPosition, ShakeOffsets(strength, time, shape), time);
}
Tween Tweener::ShakeRotation(NodeRef node, Vec3 degrees, float time, ShakeShape shape) const {
  return Wobble(*this, node, kLocalEuler, ShakeOffsets(degrees, time, shape), time);
}

Tween Tweener::Value(float from, float to, float time, std::function<void(float)> set) const {
  auto state = StartState(m_Owner, time);
  // No target is set, so whatever the setter touches must live as long as the owner, or the tween
  // must be killed first.
  state->begin = [=] { return Motion{[=](float t) { set(Lerp(from, to, t)); }, std::abs(to - from)}; };
  return Tween(std::move(state));
}

Tween Tweener::Count(int from, int to, float time, std::function<void(int)> set) const {
  // Runs from 0 to 1 and scales in double, because a float can't hold every large int and to -
  // from could overflow as an int. From 0 to 10, progress 0.26 gives 2.6, which rounds to 3.
  return Value(0, 1, time, [=](float t) { set(int(std::llround(from + (double(to) - from) * t))); });
}

Tween Tweener::After(float seconds, Callback callback) const {
  // There is no motion, just time passing. The callback hangs on completion, so killing the tween
  // first cancels the call.
  return Tween(StartState(m_Owner, seconds)).OnComplete(std::move(callback));
}

Sequence Tweener::Chain() const {
  // The length starts at zero and grows as parts are adopted. Another ease would bend the playhead
  // and with it the timing of the parts.
  const Sequence sequence(StartState(m_Owner, 0));
  sequence.Eased(Ease::Linear);
  return sequence;
}

Tween Tweener::Custom(const Life& target, float time, std::function<Motion()> begin) const {
  auto state = StartState(m_Owner, time);
  state->target = target;
  state->begin = std::move(begin);
  return Tween(std::move(state));
}

void Tweener::Kill() const {
  TweenState::KillWhere([this](const TweenState& tween) { return tween.owner == &m_Owner; });
}

void Tweener::Complete() const {
  TweenState::CompleteWhere([this](const TweenState& tween) { return tween.owner == &m_Owner; });
}

// Tweens without a target, such as those from Value, After and Chain, don't match. Nor does a part
// that has played to its end in a sequence still running.
void Tweener::KillTarget(const Object& target) { TweenState::KillWhere(Driving(target)); }
void Tweener::CompleteTarget(const Object& target) { TweenState::CompleteWhere(Driving(target)); }
bool Tweener::IsTweening(const Object& target) { return TweenState::Any(Driving(target)); }

void Tweener::KillAll() {
  TweenState::KillWhere([](const TweenState&) { return true; });
}

}  // namespace engine
