/*
 * Moves a content node along one axis, by an offset that runs from 0 to Range() and is kept
 * nowhere but in the content's anchored position. A drag sets the offset directly and measures a
 * velocity; the wheel sets a glide target instead. When no drag is on, the late update advances
 * either the glide or the inertia, then reports any change of offset once. The helpers that read
 * and write the offset hide the opposite signs of the two axes.
 */
#include "engine/canvas/scroll_view.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/frame.h"
#include "engine/host/input.h"

namespace engine {
namespace {

// Rates are for exponential decay, a second.
constexpr float kFriction = 2.5f;
constexpr float kBrakePastEnd = 30;
constexpr float kSpringRate = 14;
constexpr float kGlideRate = 14;
constexpr float kVelocityFollowRate = 25;

constexpr float kMaxSpeed = 7000;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;
constexpr float kWheelStep = 160;
// The share of a pull past the end that the content follows at first; it never gives more than the view's length.
constexpr float kGive = 0.55f;

// The share that is left after some time. Shares multiply, so the result does not depend on how
// time is cut into frames.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

// Covers a share of the way that is left, and arrives once that is too small to see.
float Approach(float from, float to, float rate, float seconds) {
  // At rate 14 and 60 frames a second, about 0.79 is left: from 100 towards 0, one step lands near
  // 79.
  const float left = (from - to) * Decay(rate, seconds);
  return std::abs(left) < kRestDistance ? to : to + left;
}

}  // namespace

ScrollView::ScrollView(Axis axis) : m_Axis(axis == Axis::X ? 0 : 1) {
  node.Add<Mask>();
  Node& content = node.Child("Content");
  m_Content = m_Axis == 0 ? content.Pinned(Anchor::Left).StretchedY() : content.Pinned(Anchor::Top).StretchedX();
}

float ScrollView::Range() const { return std::max(0.f, m_Content->Size()[m_Axis] - ViewLength()); }

float ScrollView::Offset() const {
  const Vec2 position = m_Content->AnchoredPosition();
  // Content moves left or up as the offset grows: 100 is x = -100 or y = 100.
  return m_Axis == 0 ? -position.x : position.y;
}

void ScrollView::SetOffset(float offset) {
  Vec2 position = m_Content->AnchoredPosition();
  position[m_Axis] = m_Axis == 0 ? -offset : offset;
  m_Content->SetAnchoredPosition(position);
}

float ScrollView::Along(Vec2 screenPoint) const {
  const Vec3 local = node.ToLocal({screenPoint, 0});
  return m_Axis == 0 ? -local.x : local.y;
}

float ScrollView::ScrollPosition() const {
  const float share = InverseLerp(0, Range(), Offset());
  return m_Axis == 0 ? share : 1 - share;
}

ScrollView& ScrollView::SetScrollPosition(float position) {
  // Range() needs the content's final size, so pending layouts are brought up to date first.
  UpdateLayouts(node);
  StopMovement();
  // NaN goes to the start: share 0 is the left end, share 1 the top.
  const float share = std::isnan(position) ? float(m_Axis) : Clamp01(position);
  SetOffset(Range() * (m_Axis == 0 ? share : 1 - share));
  return *this;
}

float ScrollView::PositionToCenter(const Node& item, float offset) {
  UpdateLayouts(node);
  // Summed locally, since a popup that is still opening may be scaled to nothing.
  Vec2 middle = item.LocalRect().Center();
  for (const Node* step = &item; step && step != m_Content.Get(); step = step->Parent().Get()) {
    middle += Vec2(step->LocalPosition());
  }
  const float fromLowEnd = middle[m_Axis] - m_Content->LocalRect().min[m_Axis];
  // With a view of 400, content of 1000 and an item 700 above the bottom, 700 - 200 = 500 of a
  // range of 600, about 0.83.
  return InverseLerp(0, Range(), fromLowEnd - offset - ViewLength() / 2);
}

void ScrollView::StopMovement() {
  m_Velocity = 0;
  m_GlideTarget.reset();
}

ScrollView& ScrollView::SetElastic(bool elastic) {
  m_Elastic = elastic;
  return *this;
}

void ScrollView::GlideTo(float offset) {
  m_Velocity = 0;
  // Not clamped here; Glide does that each frame, as the range may change on the way.
  m_GlideTarget = offset;
}

// Content that fits refuses the drag, which leaves it to a target above. The comparison needs
// Axis::X to be 0 and Axis::Y to be 1.
bool ScrollView::TakesDrag(Axis axis) const { return int(axis) == m_Axis && Range() > 0; }

void ScrollView::OnDragBegin(const Drag& drag) {
  StopMovement();
  m_Dragging = true;
  // Measured from where the press began, so the content also makes up the way to the drag
  // threshold.
  m_Grip = Offset() - Along(drag.start);
}

void ScrollView::OnDrag(const Drag& drag) {
  const float pulled = m_Grip + Along(drag.position);
  float offset = std::clamp(pulled, 0.f, Range());
  if (m_Elastic && ViewLength() > 0) {
    const float beyond = (pulled - offset) * kGive;
    // In a view of 400, a pull of 200 past the end gives 110 / 1.275, about 86.
    offset += beyond / (1 + std::abs(beyond) / ViewLength());
  }
  if (const float seconds = Time::RealDelta(); seconds > 0) {
    const float speed = std::clamp((offset - Offset()) / seconds, -kMaxSpeed, kMaxSpeed);
    // Smooths out uneven frames: at 60 a second, about a third of the old velocity is replaced
    // each time. A finger that rests before lifting brings it towards zero, so nothing is flung.
    m_Velocity = Lerp(speed, m_Velocity, Decay(kVelocityFollowRate, seconds));
  }
  // Must follow the speed above, which compares the new offset with the old.
  SetOffset(offset);
}

// Keeps the velocity, which Coast then carries on.
void ScrollView::OnDragEnd(const Drag&) { m_Dragging = false; }

bool ScrollView::OnWheel(Vec2 notches) {
  // Most mice have one wheel, which moves a sideways view too.
  const float steps = m_Axis == 0 && notches.x != 0 ? notches.x : -notches.y;
  if (steps == 0 || Range() <= 0) return false;
  // Adds to a glide under way, so quick notches add up: two from rest at 0 aim for 320.
  GlideTo(m_GlideTarget.value_or(Offset()) + steps * kWheelStep);
  return true;
}

void ScrollView::OnDisable() {
  // Finishes a glide or a spring back at once, so the view does not come back halfway.
  SetOffset(std::clamp(m_GlideTarget.value_or(Offset()), 0.f, Range()));
  StopMovement();
  m_Dragging = false;
}

void ScrollView::OnLateUpdate() {
  // A finger stops the inertia even when it lands on a control of the content.
  if (Input::PointerDown() && Covers(Input::PointerPosition())) m_Velocity = 0;

  const bool shrank = Range() < m_KnownRange;
  m_KnownRange = Range();
  if (!m_Dragging) {
    // Content that became shorter is put at its new end at once, rather than springing there.
    if (shrank) SetOffset(std::min(Offset(), Range()));
    m_GlideTarget ? Glide(Time::RealDelta()) : Coast(Time::RealDelta());
  }
  // The exchange yields the offset last reported, so a move by any route is noticed here.
  if (std::exchange(m_ReportedOffset, Offset()) != Offset()) onScrolled(ScrollPosition());
}

void ScrollView::Glide(float seconds) {
  m_GlideTarget = std::clamp(*m_GlideTarget, 0.f, Range());
  SetOffset(Approach(Offset(), *m_GlideTarget, kGlideRate, seconds));
  // Equality is reached because Approach returns the target itself once it is near.
  if (Offset() == *m_GlideTarget) m_GlideTarget.reset();
}

void ScrollView::Coast(float seconds) {
  const float offset = Offset() + m_Velocity * seconds;
  const float inside = std::clamp(offset, 0.f, Range());
  // Past an end the velocity dies much faster, so the spring below wins soon.
  m_Velocity *= Decay(offset == inside ? kFriction : kBrakePastEnd, seconds);
  if (std::abs(m_Velocity) < kRestSpeed) m_Velocity = 0;
  SetOffset(m_Elastic ? Approach(offset, inside, kSpringRate, seconds) : inside);
}

}  // namespace engine
