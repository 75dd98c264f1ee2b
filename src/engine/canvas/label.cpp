/*
 * Keeps a text and its style, and sizes the node to them if asked. Changes that affect the
 * measured size go through Restyle, which drops the cached measurement and arranges at once; later
 * passes of the layouts catch changes of the node's width.
 */
#include "engine/canvas/label.h"

namespace engine {
namespace {

// Sizes of stretched nodes are sums, and do not read back exactly.
constexpr float kSizeTolerance = 0.01f;

}  // namespace

Label& Label::SetText(std::string text) { return Restyle(m_Text, std::move(text)); }

std::string Label::PlainText() const { return m_Style.markup ? StripMarkup(m_Text) : m_Text; }

Label& Label::SetStyle(TextStyle style) {
  // Markup can only be turned off here, so a shared style cannot bring tags back to a literal
  // text.
  style.markup &= m_Style.markup;
  return Restyle(m_Style, style);
}

Label& Label::SetOutline(float width, Color color) {
  // Set before Restyle, which returns early when the width is unchanged.
  m_Style.outlineColor = color;
  return Restyle(m_Style.outline, width);
}

Vec2 Label::PreferredSize() const { return Measure(node.Size().x); }

Label& Label::FitWidth(float maxWidth) {
  m_FitsWidth = true;
  m_MaxWidth = maxWidth;
  Enlist(*this);
  Arrange();
  return *this;
}

Label& Label::FitHeight() {
  m_FitsHeight = true;
  Enlist(*this);
  Arrange();
  return *this;
}

Vec2 Label::Measure(float wrapWidth) const {
  // Without wrapping the node's width does not matter, so one cached measurement serves them all.
  if (!m_Style.wrap) wrapWidth = 0;
  if (!m_Measured || m_Measured->wrapWidth != wrapWidth) {
    m_Measured = {wrapWidth, MeasureText(m_Text, m_Style, wrapWidth)};
  }
  return m_Measured->size;
}

bool Label::Arrange() {
  if (!m_FitsWidth && !m_FitsHeight) return false;
  Vec2 size = node.Size();
  // Rounded up, so that the text neither wraps nor shrinks in a box of its own size.
  const Vec2 wanted = glm::ceil(Measure(m_FitsWidth ? m_MaxWidth : size.x));
  // A measured 130.2 becomes 131, or 100 under a limit of 100.
  if (m_FitsWidth) size.x = m_MaxWidth > 0 ? std::min(wanted.x, m_MaxWidth) : wanted.x;
  if (m_FitsHeight) size.y = wanted.y;
  if (glm::distance(size, node.Size()) < kSizeTolerance) return false;
  node.SetSize(size);
  return true;
}

void Label::Draw(Painter& painter, const Paint& paint) const {
  if (!m_Text.empty()) painter.DrawText(m_Text, m_Style, node.LocalRect(), paint);
}

}  // namespace engine
