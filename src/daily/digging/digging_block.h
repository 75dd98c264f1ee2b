#pragma once

#include "core/prelude.h"

namespace velmora {

namespace kit {
class PushButton;
}

/// One block of a digging stage. A tap posts it; breaking it with the pickaxe swings the pickaxe first, whose hit
/// hides the block.
class DiggingBlock : public Component {
 public:
  /// 217, 179, 150.
  static constexpr Color kGridColor = Color::Hex(0xd9b396);

  void Build(Node& root);
  void InitBlock(int x, int y, float sizeX, float sizeY, float imageSizeX, float imageSizeY);
  void SetShadowParent(Node& parent);

  int BlockIndexX = 0;
  int BlockIndexY = 0;

  /// The button stops taking taps at once; with the pickaxe the block goes at its hit.
  void BreakBlock(bool usePickaxe);

 private:
  void OnBlockSelected();
  void BreakEffect();
  void OnDestroy() override;

  Handle<kit::PushButton> m_Button;
  Handle<Image> m_BlockImage;
  Handle<Node> m_ShadowRect;
  Handle<Node> m_PickaxeRect;
};

}  // namespace velmora
