#pragma once

#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace engine {

// Something that a canvas draws in its node's rectangle, before the node's children. It never catches the pointer.
class Graphic : public Component {
 public:
  Color Tint() const { return m_Paint.tint; }
  float Alpha() const { return m_Paint.tint.a; }
  const Paint& OwnPaint() const { return m_Paint; }
  void SetTint(Color tint) { m_Paint.tint = tint; }
  void SetAlpha(float alpha) { m_Paint.tint.a = alpha; }

  // The painter is set to the node's space; `paint` is the graphic's own with the groups above applied.
  virtual void Draw(Painter& painter, const Paint& paint) const = 0;
  // Whether it stays near its rectangle, and so can be skipped when that is out of sight.
  virtual bool KeepsToRect() const { return true; }

 protected:
  Paint m_Paint;
};

// The setters that all graphics share, each returning the graphic's own type so that calls chain in any order.
template <class Self>
class FluentGraphic : public Graphic {
 public:
  Self& SetTint(Color tint) { return Set(m_Paint.tint, tint); }
  Self& SetAlpha(float alpha) { return Set(m_Paint.tint.a, alpha); }
  // 0 or false keeps the colours, 1 or true turns them to grey.
  Self& SetGrey(float grey) { return Set(m_Paint.grey, grey); }
  // Adds light instead of covering.
  Self& SetAdditive(bool additive = true) { return Set(m_Paint.additive, additive); }
  // Multiplies from top to bottom, or from left to right.
  Self& SetGradient(Color from, Color to, GradientAxis axis = GradientAxis::Vertical) {
    m_Paint.gradientFrom = from;
    m_Paint.gradientTo = to;
    return Set(m_Paint.gradient, axis);
  }

 protected:
  template <class Value>
  Self& Set(Value& field, Value value) {
    field = value;
    return static_cast<Self&>(*this);
  }
};

}  // namespace engine
