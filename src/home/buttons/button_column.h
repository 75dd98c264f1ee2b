#pragma once

#include "core/prelude.h"

namespace velmora {

/// Lines home buttons up from the top. Many of them close ranks, and then shrink together, to leave `margins` of the
/// parent's height free. Columns side by side shrink alike, so that a button has one size on either side.
class ButtonColumn : public Component, public Arranger {
 public:
  explicit ButtonColumn(float margins);

  bool Arrange() override;

 private:
  // The scale at which this column alone would fit.
  float FittingScale() const;

  float m_Margins;
  Handle<ColumnLayout> m_Layout;
  bool m_IsCrowded = false;
};

}  // namespace velmora
