#pragma once

#include "core/prelude.h"

namespace velmora {

// Base of the bubbles and panels that fade in and out. The latest call wins.
class CanvasGroupTransition : public Component {
 public:
  virtual void Show(bool immediately = false);
  // The node is deactivated once it has faded.
  virtual void Hide(bool immediately = false);

 protected:
  // The node's own, added when it has none.
  Group& CanvasGroup() { return *node.GetOrAdd<Group>(); }

 private:
  Tween m_Fade;
};

}  // namespace velmora
