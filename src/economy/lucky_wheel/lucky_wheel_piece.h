#pragma once

#include "economy/lucky_wheel/lucky_wheel_data.h"

namespace velmora {

namespace kit {
class Plate;
}  // namespace kit

/// One prize on a wheel: its picture, and under it how much.
class LuckyWheelPiece : public Component {
 public:
  void Build(Node& root, float width);
  void Init(const WheelPiece& piece);

 private:
  void OnLateUpdate() override;

  Handle<Image> m_Image;
  Handle<Label> m_AmountText;
  Handle<Node> m_PackInGameItemRibbon;
  Handle<Label> m_PackInGameItemRibbonAmount;
  /// A cross reads as a times sign when it is turned: the extra slot's plus stays upright as the wheel turns.
  bool m_KeepsUpright = false;
};

}  // namespace velmora
