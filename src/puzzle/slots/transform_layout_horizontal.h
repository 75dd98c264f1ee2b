#pragma once

#include "core/prelude.h"

namespace velmora {

/// The places of the slot bar: a row that is centred on its node and grows as slots are added.
class TransformLayoutHorizontal final : public Component {
 public:
  static constexpr float SPACINGDEFAULT = 4.85f;
  static constexpr float SPACING7SLOTS = 4.25f;

  TransformLayoutHorizontal(int open, int total, float spacing) : m_Open(open), m_Total(total), m_Spacing(spacing) {}

  /// In the world, counted from the left.
  Vec3 Position(int index) const {
    return node.Position() + kRight * (m_Spacing * (static_cast<float>(index) - static_cast<float>(m_Open - 1) / 2));
  }
  void AddNewSlot() { m_Open = std::min(m_Open + 1, m_Total); }
  void OpenAllSlot() { m_Open = m_Total; }

 private:
  int m_Open;
  int m_Total;
  float m_Spacing;
};

}  // namespace velmora
