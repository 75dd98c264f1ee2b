#pragma once

#include <optional>
#include <string>

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"

namespace engine {

// A text set in the node's rectangle; see TextStyle for the tags that it reads. The tint multiplies the style's
// colours.
//
//   card.Child("Name").Sized(300, 48).Add<Label>(name, kBodyStyle).SetLiteral().SetAlign(TextAlign::Left);
class Label : public FluentGraphic<Label>, public Arranger {
 public:
  explicit Label(std::string text = {}, const TextStyle& style = {}) : m_Text(std::move(text)), m_Style(style) {}

  const std::string& Text() const { return m_Text; }
  Label& SetText(std::string text);
  // The text as the player reads it, without tags.
  std::string PlainText() const;

  const TextStyle& Style() const { return m_Style; }
  // A label that was made literal stays so.
  Label& SetStyle(TextStyle style);
  Label& SetFontSize(float size) { return Restyle(m_Style.size, size); }
  // The letters' colour, leaving the outline's alone.
  Label& SetColor(Color color) { return Set(m_Style.color, color); }
  Label& SetOutline(float width, Color color);
  Label& SetAlign(TextAlign align) { return Set(m_Style.align, align); }
  Label& SetVerticalAlign(TextVerticalAlign align) { return Set(m_Style.verticalAlign, align); }
  Label& SetWrap(bool wrap = true) { return Restyle(m_Style.wrap, wrap); }
  // Shrinks, down to this size, until the text fits the rectangle; 0 never shrinks.
  Label& SetShrinkToFit(float minSize) { return Set(m_Style.minSize, minSize); }
  // Shows tags as they stand. Every text that a player wrote needs this.
  Label& SetLiteral(bool literal = true) { return Restyle(m_Style.markup, !literal); }

  // The room that the text wants at its full size; a wrapping one at the node's width.
  Vec2 PreferredSize() const;
  // Keeps the node as wide as the text, up to `maxWidth` if that is above 0.
  Label& FitWidth(float maxWidth = 0);
  // Keeps the node as high as the text.
  Label& FitHeight();

  void Draw(Painter& painter, const Paint& paint) const override;
  bool Arrange() override;

 private:
  struct Measurement {
    float wrapWidth;
    Vec2 size;
  };

  template <class Value>
  Label& Restyle(Value& field, Value value) {
    if (field == value) return *this;
    field = std::move(value);
    m_Measured.reset();
    Arrange();
    return *this;
  }
  Vec2 Measure(float wrapWidth) const;

  std::string m_Text;
  TextStyle m_Style;
  mutable std::optional<Measurement> m_Measured;
  float m_MaxWidth = 0;
  bool m_FitsWidth = false;
  bool m_FitsHeight = false;
};

}  // namespace engine
