#pragma once

#include "core/prelude.h"

namespace velmora {

class GameElement;

/// The builder's placement pointer: a see-through ghost of the element to place, which follows the tile under the
/// pointer and shows only where the element would touch nothing.
class PackPointer final : public Component {
 public:
  /// Where it waits while the pointer is over the panels, or another mode is on.
  static constexpr Vec3 kParked{9999, 9999, 9999};

  void Build(Node& root);

  /// The element that a palette entry stands for, by its template. The pointer knows no template by that name, so it
  /// keeps its own.
  void ChangeTemplate(std::string_view templateName);
  /// The element that the ghost shows.
  GameElement* Template() const;

  /// Whether the ghost would touch an element of the board; hides the ghost where it would.
  bool CheckIsInteracable();
  void SetInteracable(bool isInteracable);
  void Park();

  bool IsOverlap = false;

 private:
  Handle<Node> m_Template;
};

/// The builder's eraser, which follows the pointer while erasing.
class ErasePointer final : public Component {
 public:
  /// How far in front of the camera it stays.
  static constexpr float kDistance = 20;

  void Build(Node& root);
  void Follow(Vec2 point);
};

}  // namespace velmora
