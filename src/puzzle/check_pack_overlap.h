#pragma once

#include "core/prelude.h"

namespace velmora {

/// A region of the board whose trays pop up together when the level opens.
class CheckPackOverlap final : public Component {
 public:
  explicit CheckPackOverlap(Vec3 size) : m_Size(size) {}

  void ScalePackCoffeeOverlap() const;

 private:
  Vec3 m_Size;
};

}  // namespace velmora
