#pragma once

#include "core/prelude.h"

namespace velmora {

// Shrinks its node while the nearest control on or above it is pressed.
class ButtonTweenScale : public Component {
 public:
  float scaleFactor = 0.9f;
  float duration = 0.1f;

 private:
  void OnWake() override;
  void ScaleTo(float factor);

  Vec3 m_OriginalScale = kOne;
};

// A quick squeeze of a node, for a control's click.
class ButtonImageScaleClick : public Component {
 public:
  explicit ButtonImageScaleClick(NodeRef buttonTransform) : m_ButtonTransform(buttonTransform) {}

  void OnButtonClick();

 private:
  Handle<Node> m_ButtonTransform;
};

}  // namespace velmora
