#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/node.h"

namespace engine {

// A value at a time, and the ease that leads up to it.
template <class T>
struct Key {
  float time;
  T value;
  Ease ease = Ease::InOutSine;
};
template <class T>
using Keys = std::vector<Key<T>>;

// Keyframe tracks with a length and timed events, bound to the nodes they move:
//   player.Add("Open", 0.5f).Scale(lid, {{0, 1}, {0.3f, 1.2f, Ease::OutBack}}).Event(0.3f, Bind(&Chest::OnOpened));
// A track holds its first value before its first key and its last one after; one whose target is gone does nothing.
class Clip {
 public:
  Clip(std::string name, float length) : m_Name(std::move(name)), m_Length(length) {}

  // All in the node's local space.
  Clip& Position(NodeRef node, Keys<Vec3> keys);
  Clip& Position(NodeRef node, Axis axis, Keys<float> keys);
  Clip& Anchored(NodeRef node, Keys<Vec2> keys);
  Clip& Anchored(NodeRef node, Axis axis, Keys<float> keys);
  Clip& Rotation(NodeRef node, Keys<Vec3> euler);
  // About one axis; Axis::Z turns a UI element.
  Clip& Rotation(NodeRef node, Axis axis, Keys<float> degrees);
  Clip& Scale(NodeRef node, Keys<float> keys);
  Clip& ScaleAxes(NodeRef node, Keys<Vec3> keys);
  Clip& Size(NodeRef node, Keys<Vec2> keys);
  Clip& Active(NodeRef node, Keys<bool> keys);
  Clip& Alpha(auto&& target, Keys<float> keys) {
    return Value(std::move(keys), [handle = Handle(target)](float alpha) {
      if (handle) handle->SetAlpha(alpha);
    });
  }
  Clip& Fill(auto&& target, Keys<float> keys) {
    return Value(std::move(keys), [handle = Handle(target)](float fill) {
      if (handle) handle->SetFill(fill);
    });
  }
  Clip& Tint(auto&& target, Keys<Color> keys) {
    return ColorValue(std::move(keys), [handle = Handle(target)](Color tint) {
      if (handle) handle->SetTint(tint);
    });
  }
  Clip& Value(Keys<float> keys, std::function<void(float)> set);
  Clip& ColorValue(Keys<Color> keys, std::function<void(Color)> set);

  // Called when playing passes this time, on every loop; never by sampling.
  Clip& Event(float time, Callback callback);
  Clip& Looping();

  const std::string& Name() const { return m_Name; }
  float Length() const { return m_Length; }
  bool IsLooping() const { return m_Looping; }
  // Poses the targets as at this time.
  void Sample(float time) const;

 private:
  friend class ClipPlayer;
  struct TimedEvent {
    float time;
    Callback callback;
  };

  template <class T>
  Clip& Track(NodeRef node, Keys<T> keys, auto set);

  std::string m_Name;
  float m_Length;
  bool m_Looping = false;
  std::vector<std::function<void(float)>> m_Tracks;
  std::vector<TimedEvent> m_Events;
};

}  // namespace engine
