/*
 * Maps the pointer's place along a track to a value in a range, and shows it with a bar and a
 * knob. Every change passes through SetValueSilently; SetValue adds the signal, only when the
 * value differs.
 */
#include "engine/canvas/slider.h"

#include "engine/canvas/image.h"
#include "engine/host/input.h"

namespace engine {

Slider::Slider(float min, float max) : m_Min(min), m_Max(std::max(min, max)), m_Value(min) {}

Slider& Slider::SetValue(float value) {
  const float before = m_Value;
  SetValueSilently(value);
  if (m_Value != before) onChanged(m_Value);
  return *this;
}

Slider& Slider::SetValueSilently(float value) {
  // NaN is caught first, as clamp would let it through.
  m_Value = std::isnan(value) ? m_Min : std::clamp(m_Whole ? std::round(value) : value, m_Min, m_Max);
  const float share = InverseLerp(m_Min, m_Max, m_Value);
  if (m_Bar) m_Bar->SetFill(share);
  if (m_Knob) m_Knob->Anchored({share, m_Knob->AnchorMin().y}, {share, m_Knob->AnchorMax().y});
  return *this;
}

Slider& Slider::SetRange(float min, float max) {
  m_Min = min;
  m_Max = std::max(min, max);
  // Signals if the new range pushes the value.
  return SetValue(m_Value);
}

Slider& Slider::SetWholeNumbers(bool whole) {
  m_Whole = whole;
  return SetValue(m_Value);
}

Slider& Slider::SetParts(Handle<Image> bar, NodeRef knob) {
  m_Bar = std::move(bar);
  m_Knob = knob;
  return SetValueSilently(m_Value);
}

void Slider::OnClick() { MoveTo(Input::PointerPosition()); }

void Slider::MoveTo(Vec2 point) {
  const Node& track = m_Knob ? *m_Knob->Parent() : node;
  const Rect rect = track.LocalRect();
  // With a range of 0 to 10 and a track from -50 to 50, a point at 0 gives 5.
  SetValue(Lerp(m_Min, m_Max, InverseLerp(rect.min.x, rect.max.x, track.ToLocal({point, 0}).x)));
}

}  // namespace engine
