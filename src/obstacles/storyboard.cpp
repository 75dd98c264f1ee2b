/*
 * Builds a short looping cartoon out of pictures on one stage. Thing, Icon, Tray and Cup place
 * pictures at once, while the other methods mostly write keys into a single shared clip, whose
 * times count in seconds from the start of the loop. Fly and Fill read a thing's position when
 * they are called, so it must already stand at its starting point by then.
 */
#include "obstacles/storyboard.h"

#include "obstacles/element_picture.h"
#include "puzzle/look/materials.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr char kClip[] = "Story";
constexpr float kFadeTime = 0.2f;

}  // namespace

Storyboard::Storyboard(Node& parent, float length)
    : m_Stage(parent.Child("Picture").Sized(kExplanationSize)), m_Clip(m_Stage.Add<ClipPlayer>().Add(kClip, length)) {
  // The stage is fully transparent at both ends of the clip, which hides the jump of every thing
  // back to its start when the loop begins again.
  m_Clip.Alpha(m_Stage.Add<Group>(), {{0, 0}, {kFadeTime, 1}, {length - kFadeTime, 1}, {length, 0}}).Looping();
  m_Stage.Get<ClipPlayer>()->PlayOnEnable(kClip);
}

Node& Storyboard::Thing(Picture picture, Vec2 at, float scale, NodeRef on) const {
  return (on ? *on : m_Stage).Child("Thing").At(at).Add<Image>(picture).SetNativeSize(scale).node;
}

Node& Storyboard::Icon(Picture picture, Vec2 at, float size) const {
  return m_Stage.Child("Icon").At(at).Sized(size, size).Add<Image>(picture).SetKeepAspect().node;
}

// ED has a picture of its own and takes no tint; the other colours share one picture, tinted by
// their swatch. Cup does the same.
Node& Storyboard::Tray(ElementColor color, Vec2 at) const {
  if (color == ElementColor::ED) return Thing("obstacles/tray_express", at);
  return Thing("obstacles/tray", at).Get<Image>()->SetTint(Swatch(color)).node;
}

Node& Storyboard::Cup(ElementColor color, Vec2 at) const {
  if (color == ElementColor::ED) return Thing("obstacles/cup_express", at);
  return Thing("obstacles/cup", at).Get<Image>()->SetTint(Swatch(color)).node;
}

void Storyboard::Counter(Node& on, Vec2 at, int from, const std::vector<float>& times) const {
  auto& label = on.Child("Count").At(at).Sized(80, 80).Add<Label>("", kit::Outlined(48));
  // This track's value is simply the time in the clip, so the number is worked out afresh from it
  // and returns to `from` on each loop. With from = 3 and times 1 and 2.5, it shows 3, then 2 from
  // 1 s and 1 from 2.5 s. The times need no order.
  m_Clip.Value(
      {{0, 0}, {m_Clip.Length(), m_Clip.Length(), Ease::Linear}}, [label = Handle(label), from, times](float now) {
        label->SetText(std::to_string(from - std::ranges::count_if(times, [now](float time) { return time <= now; })));
      });
}

// For a tap at 2 s the hand fades in from 1.5 to 1.7, is smallest at 1.95 and is gone by 2.25. A
// time under 0.5 would put the first key before the clip's start.
void Storyboard::Tap(Vec2 at, float time) const {
  Node& hand = Icon("icons/hand", at, 100).Pivoted({0.38f, 0.92f});
  m_Clip.Alpha(hand.Get<Image>(), {{time - 0.5f, 0}, {time - 0.3f, 1}, {time + 0.1f, 1}, {time + 0.25f, 0}})
      .Scale(hand, {{time - 0.3f, 1.15f}, {time - 0.05f, 0.85f}, {time + 0.2f, 1.1f}});
}

void Storyboard::Fly(Node& thing, Vec2 to, float time) const {
  m_Clip.Anchored(thing, {{time, thing.AnchoredPosition()}, {time + kFlightTime, to}});
}

void Storyboard::Fill(Node& cup, Vec2 tray, int place, float time) const {
  const Vec2 from = cup.AnchoredPosition();
  // Even places are on the left, and 0 and 1 in the upper row. Place 3 lies at (26, -4) * 0.85 =
  // (22.1, -3.4) from the tray.
  const Vec2 to = tray + Vec2(place % 2 == 0 ? -26 : 26, place < 2 ? 48 : -4) * kTrayScale;
  // The axes have separate tracks: x crosses in one stretch while y rises 28 in the first 0.12 s
  // and then drops, which makes the arc.
  m_Clip.Anchored(cup, Axis::X, {{time, from.x}, {time + kFlightTime, to.x}})
      .Anchored(cup, Axis::Y,
                {{time, from.y}, {time + 0.12f, from.y + 28, Ease::OutQuad}, {time + kFlightTime, to.y, Ease::InQuad}});
}

void Storyboard::Appear(Node& thing, float time) const {
  m_Clip.Scale(thing, {{time, 0}, {time + 0.3f, 1, Ease::OutBack}});
}

void Storyboard::Vanish(Node& thing, float time) const {
  m_Clip.Scale(thing, {{time, 1}, {time + 0.1f, 1.15f}, {time + 0.25f, 0, Ease::InQuad}});
}

void Storyboard::Sparkle(Vec2 at, float time) const {
  m_Clip.Event(time, [spot = Handle(m_Stage.Child("Sparkle").At(at))] { kit::Burst(*spot, 170); });
}

}  // namespace velmora
