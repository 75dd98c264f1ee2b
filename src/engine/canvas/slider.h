#pragma once

#include "engine/canvas/pointer.h"

namespace engine {

class Image;

// A value in a range, set by pressing or dragging along the node's width.
class Slider : public Control<Slider> {
 public:
  explicit Slider(float min = 0, float max = 1);

  Signal<float> onChanged;

  float Value() const { return m_Value; }
  // Holds the value to the range.
  Slider& SetValue(float value);
  Slider& SetValueSilently(float value);
  Slider& SetRange(float min, float max);
  Slider& SetWholeNumbers(bool whole = true);
  // The bar is filled to the value, and the knob is anchored there along its parent. Either may be empty.
  Slider& SetParts(Handle<Image> bar, NodeRef knob = {});

 private:
  bool TakesDrag(Axis axis) const override { return axis == Axis::X; }
  void OnDrag(const Drag& drag) override { MoveTo(drag.position); }
  void OnClick() override;
  void MoveTo(Vec2 point);

  float m_Min;
  float m_Max;
  float m_Value;
  bool m_Whole = false;
  Handle<Image> m_Bar;
  Handle<Node> m_Knob;
};

}  // namespace engine
