#pragma once

#include "core/prelude.h"

namespace velmora {

// The look of a switch: a knob that slides over a track while the two sides fade into each other. kit::Box::Switch
// makes one.
class SwitchToggleVelmora : public Component {
 public:
  void Build(Node& root);

  // Sets it at once, and tells no listener.
  void Setup(bool isOn);

  Handle<Toggle> toggle;

 private:
  void SwitchWithoutNotification(bool on);
  void OnSwitch(bool on);

  Handle<Node> m_Handle;
  // It lies over the look of the off side.
  Handle<Image> handleImageOn;
};

}  // namespace velmora
