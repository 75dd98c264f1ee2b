#pragma once

#include "core/prelude.h"

namespace velmora {

/// Lines home buttons up from the top. Many of them close ranks, and then shrink together, to stay within `room`.
class ButtonColumn : public Component, public Arranger {
 public:
  explicit ButtonColumn(float room);

  bool Arrange() override;

 private:
  float m_Room;
  Handle<ColumnLayout> m_Layout;
  bool m_IsCrowded = false;
};

}  // namespace velmora
