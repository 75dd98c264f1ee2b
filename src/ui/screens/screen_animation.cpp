/*
 * Builds the stock show and hide clips from their names and plays them on real time. AddStockClip
 * splits a name into a kind and a direction, and Movement turns these into keys. Play stores a
 * callback that the constructor's onFinished handler runs once.
 */
#include "ui/screens/screen_animation.h"

#include "engine/base/enum_names.h"

namespace velmora {
namespace {

constexpr float kShowTime = 0.3f;
constexpr float kHideTime = 0.2f;
constexpr float kShieldTime = 0.2f;
constexpr float kSmallScale = 0.7f;
constexpr float kTilt = 25;

// One half of a pair of clips. Each pair moves between "away" and "in place".
struct Movement {
  bool show;
  float length;

  template <class T>
  Keys<T> Between(T away, T inPlace, Ease showEase, Ease hideEase) const {
    // ScaleHide, for example, goes from 1 at 0 s to 0.7 at 0.2 s.
    return show ? Keys<T>{{0, away}, {length, inPlace, showEase}} : Keys<T>{{0, inPlace}, {length, away, hideEase}};
  }
};

// Where a slide comes from, in views.
std::optional<Vec2> SlideOffset(std::string_view kind) {
  if (kind == "Left") return Vec2(-1, 0);
  if (kind == "Right") return Vec2(1, 0);
  if (kind == "Top") return Vec2(0, 1);
  if (kind == "Bottom") return Vec2(0, -1);
  return std::nullopt;
}

}  // namespace

AnimationName::AnimationName(ScreenAnimation animation) : std::string(EnumName(animation)) {}

UnscaledAnimation::UnscaledAnimation() {
  OnRealTime();
  onFinished.Add(this, [this](const std::string&) {
    // The member is emptied before the call, so a callback that plays another clip can leave a new
    // callback there.
    if (const Callback callback = std::exchange(m_OnAnimationEnd, {})) callback();
  });
}

void UnscaledAnimation::Play(std::string_view clip, Callback onAnimationEnd, float speed, float from) {
  // A callback still waiting from the clip before is dropped without being called.
  m_OnAnimationEnd = std::move(onAnimationEnd);
  SetSpeed(speed);
  ClipPlayer::Play(clip, from);
}

void UnscaledAnimation::PauseAtBeginning(std::string_view clip) {
  Stop();
  Sample(clip, 0);
}

bool UnscaledAnimation::AddStockClip(const std::string& name) {
  const bool show = name.ends_with("Show");
  if (!show && !name.ends_with("Hide")) return false;
  // "Show" and "Hide" are equally long, so one length cuts both: "LeftShow" gives "Left".
  const std::string kind = name.substr(0, name.size() - std::string_view("Show").size());
  if (kind != "Shield" && !ParseEnum<ScreenAnimation>(name)) return false;

  const Movement movement{show, kind == "Shield" ? kShieldTime : show ? kShowTime : kHideTime};
  Clip& clip = Add(name, movement.length);
  if (const std::optional<Vec2> offset = SlideOffset(kind)) {
    clip.Value(movement.Between(1.f, 0.f, Ease::OutCubic, Ease::InCubic),
               [this, offset](float away) { node.SetAnchoredPosition(*offset * Canvas::ViewSize() * away); });
    return true;
  }
  clip.Alpha(node.GetOrAdd<Group>(), movement.Between(0.f, 1.f, Ease::OutCubic, Ease::InQuad));
  if (kind == "Scale" || kind == "Rotate")
    clip.Scale(node, movement.Between(kSmallScale, 1.f, Ease::OutBack, Ease::InBack));
  if (kind == "Rotate") clip.Rotation(node, Axis::Z, movement.Between(kTilt, 0.f, Ease::OutBack, Ease::InBack));
  return true;
}

}  // namespace velmora
