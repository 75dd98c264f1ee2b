#pragma once

#include <optional>

#include "core/prelude.h"

namespace velmora {

/// Slides its node off the screen and back. Away is a fixed anchored coordinate, so anchor the node to the edge that it
/// leaves by.
class MoveUI : public Component {
 public:
  enum class Direction { Left, Right, Up, Down };
  static constexpr float kMoveTime = 0.3f;

  explicit MoveUI(Direction direction = Direction::Up) : m_Direction(direction) {}

  /// Each is called once, at the end of the next move that way.
  Callback EndMoveToAction;
  Callback EndMoveBackAction;

  /// The node has been placed anew, and rests where it is now.
  void ReapplyPosition(Direction direction);
  void MoveToPosition(float duration = kMoveTime);
  void MoveBackPosition(float duration = kMoveTime);

 private:
  void OnWake() override { SetTargetPosition(); }
  void SetTargetPosition();
  void Slide(Vec2 from, Vec2 to, float duration, Callback& endAction);

  Direction m_Direction;
  /// Taken on waking or on first use, whichever comes first.
  std::optional<Vec2> m_originalAnchorPosition;
  Vec2 m_targetAnchorPosition{0};
};

}  // namespace velmora
