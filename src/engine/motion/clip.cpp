/*
 * Builds a clip as a list of functions of time, each of which reads its keys and hands the value
 * to a setter. Sampling runs them in the order they were added, so a later track overwrites an
 * earlier one that sets the same thing. Node tracks go through a handle that is tested at every
 * sample. Events are only stored here, sorted by time.
 */
#include "engine/motion/clip.h"

namespace engine {
namespace {

template <class T>
T ValueAt(const Keys<T>& keys, float time) {
  // Finds the first key strictly later than the time, so a key counts from its own time on, and of
  // two keys at one time the later in the list wins. The keys must be sorted by time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key<T>::time);
  if (next == keys.begin()) return next->value;
  const Key<T>& last = *std::prev(next);
  // A bool cannot be blended, so it holds until the next key.
  if constexpr (!std::is_same_v<T, bool>) {
    if (next != keys.end()) {
      // With keys at 0 and 0.3, the time 0.15 is halfway, and the second key's ease shapes that
      // half. The two times differ here, because the last key is not later than the time and the
      // next one is.
      return Lerp(last.value, next->value, Evaluate(next->ease, InverseLerp(last.time, next->time, time)));
    }
  }
  return last.value;
}

template <class T>
std::function<void(float)> MakeTrack(Keys<T> keys, auto set) {
  return [keys = std::move(keys), set = std::move(set)](float time) {
    // ValueAt reads a key even before the first one, so it must not see an empty list.
    if (!keys.empty()) set(ValueAt(keys, time));
  };
}

template <class Vector>
Vector WithAxis(Vector vector, Axis axis, float value) {
  vector[int(axis)] = value;
  return vector;
}

}  // namespace

template <class T>
Clip& Clip::Track(NodeRef node, Keys<T> keys, auto set) {
  m_Tracks.push_back(MakeTrack(std::move(keys), [node = std::move(node), set](T value) {
    if (node) std::invoke(set, *node, value);
  }));
  return *this;
}

Clip& Clip::Position(NodeRef node, Keys<Vec3> keys) { return Track(node, std::move(keys), &Node::SetLocalPosition); }

Clip& Clip::Position(NodeRef node, Axis axis, Keys<float> keys) {
  // The other axes are read at each sample, so tracks for X and Y can move one node together.
  return Track(node, std::move(keys), [axis](Node& moved, float value) {
    moved.SetLocalPosition(WithAxis(moved.LocalPosition(), axis, value));
  });
}

Clip& Clip::Anchored(NodeRef node, Keys<Vec2> keys) { return Track(node, std::move(keys), &Node::SetAnchoredPosition); }

Clip& Clip::Anchored(NodeRef node, Axis axis, Keys<float> keys) {
  return Track(node, std::move(keys), [axis](Node& moved, float value) {
    moved.SetAnchoredPosition(WithAxis(moved.AnchoredPosition(), axis, value));
  });
}

Clip& Clip::Rotation(NodeRef node, Keys<Vec3> euler) { return Track(node, std::move(euler), &Node::SetLocalEuler); }

Clip& Clip::Rotation(NodeRef node, Axis axis, Keys<float> degrees) {
  // Starts from kZero and not from the node's present angles, so single-axis turns do not combine:
  // the last track on a node decides.
  return Track(node, std::move(degrees),
               [axis](Node& turned, float angle) { turned.SetLocalEuler(WithAxis(kZero, axis, angle)); });
}

Clip& Clip::Scale(NodeRef node, Keys<float> keys) {
  return Track(node, std::move(keys), [](Node& scaled, float scale) { scaled.SetLocalScale(scale); });
}

Clip& Clip::ScaleAxes(NodeRef node, Keys<Vec3> keys) {
  return Track(node, std::move(keys), [](Node& scaled, Vec3 scale) { scaled.SetLocalScale(scale); });
}

Clip& Clip::Size(NodeRef node, Keys<Vec2> keys) { return Track(node, std::move(keys), &Node::SetSizeDelta); }
Clip& Clip::Active(NodeRef node, Keys<bool> keys) { return Track(node, std::move(keys), &Node::SetActive); }

Clip& Clip::Value(Keys<float> keys, std::function<void(float)> set) {
  m_Tracks.push_back(MakeTrack(std::move(keys), std::move(set)));
  return *this;
}

Clip& Clip::ColorValue(Keys<Color> keys, std::function<void(Color)> set) {
  m_Tracks.push_back(MakeTrack(std::move(keys), std::move(set)));
  return *this;
}

Clip& Clip::Event(float time, Callback callback) {
  // Playing stops or wraps at the length, so a later event would never come.
  time = std::min(time, m_Length);
  // Inserting after equal times keeps such events in the order they were added.
  m_Events.insert(std::ranges::upper_bound(m_Events, time, {}, &TimedEvent::time), {time, std::move(callback)});
  return *this;
}

Clip& Clip::Looping() {
  m_Looping = true;
  return *this;
}

void Clip::Sample(float time) const {
  for (const auto& track : m_Tracks) track(time);
}

}  // namespace engine
