#pragma once

#include "puzzle/forward.h"
#include "puzzle/game_element.h"

namespace engine {
class Rope;
}

namespace velmora {

/// The peg on a tray to which a rope is tied.
class RopeHook final : public Component {
 public:
  void Build(Node& root);
  void Setup(PackCoffee& tray);
  void SetUpMaterial(bool noObstacleAbove);
  Node& AttachmentPoint() const { return node.ChildAt(0); }

 private:
  Handle<Model> m_Tray, m_Hook;
};

/// The rope between two trays that move and leave together. The pair's rules are the trays' and the board's; this is
/// its look.
class PackRope final : public Component, public GameElement, public GameElementCanEdit {
 public:
  /// The pair is in the slot bar, where nothing covers it. An undo clears this.
  bool IsComplete = false;

  void Build(Node& root);
  /// Ties the trays, and shortly afterwards puts the second one into this local pose.
  void Setup(PackCoffee& pack1, PackCoffee& pack2, Vec3 pack2Position, Quat pack2Rotation);

  const Handles<PackCoffee>& Packs() const { return packs; }
  std::vector<GameElementType> GameElementTypes() override;
  Node& Obj() override { return node; }

  /// The builder's pick: both trays in their red outlines, since a layer move takes them together.
  void Select() override;
  void DeSelect() override;

  void CheckAbove(bool isPlayEffect);
  /// The uncovered look.
  void PackRopeActive(bool isPlayEffect);
  void ShowRope();

 private:
  Routine CoCheckAbove(bool isPlayEffect);
  void Paint(bool lit);

  Handle<Rope> m_Rope;
  Handle<RopeHook> m_RopeHook1, m_RopeHook2;
  Handles<PackCoffee> packs;
  bool noObstacleAbove = false;
};

}  // namespace velmora
