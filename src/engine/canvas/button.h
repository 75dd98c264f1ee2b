#pragma once

#include "engine/canvas/pointer.h"

namespace engine {

// Clicks when the pointer goes down and comes up on it. It has no look of its own.
class Button : public Control<Button> {
 public:
  Signal<> onClick;

 private:
  void OnClick() override { onClick(); }
};

}  // namespace engine
