#pragma once

#include "core/prelude.h"

namespace velmora {

// A screen that answers the back key itself. Any other is closed by it.
class IKeyBack {
 public:
  virtual void OnKeyBack() = 0;

 protected:
  ~IKeyBack() = default;
};

// Rides on every open screen: remembers how it was opened, and tells the ScreenManager when it goes.
class ScreenController final : public Component {
 public:
  Handle<Component> screen;
  std::string showAnimation;
  std::string hideAnimation;
  // The descendant that the clips move; empty for the screen's own node.
  std::string animationObjectName;
  bool hasShield = false;

 private:
  void OnDestroy() override;
};

}  // namespace velmora
