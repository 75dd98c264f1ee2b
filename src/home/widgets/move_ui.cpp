/*
 * Slides a node between its resting place and a point off to one side. Both moves work from the
 * stored resting place, so repeated or interrupted moves do not drift.
 */
#include "home/widgets/move_ui.h"

namespace velmora {
namespace {

constexpr float kAway = 400;

}  // namespace

void MoveUI::ReapplyPosition(Direction direction) {
  m_Direction = direction;
  m_originalAnchorPosition.reset();
  SetTargetPosition();
}

void MoveUI::SetTargetPosition() {
  if (!m_originalAnchorPosition) m_originalAnchorPosition = node.AnchoredPosition();
  const bool sideways = m_Direction == Direction::Left || m_Direction == Direction::Right;
  const bool forwards = m_Direction == Direction::Right || m_Direction == Direction::Up;
  m_targetAnchorPosition = *m_originalAnchorPosition;
  // Only one axis changes: from a rest at (20, -30), Left gives (-400, -30) and Up gives (20,
  // 400).
  m_targetAnchorPosition[sideways ? 0 : 1] = forwards ? kAway : -kAway;
}

void MoveUI::MoveToPosition(float duration) {
  SetTargetPosition();
  Slide(*m_originalAnchorPosition, m_targetAnchorPosition, duration, EndMoveToAction);
}

void MoveUI::MoveBackPosition(float duration) {
  SetTargetPosition();
  Slide(m_targetAnchorPosition, *m_originalAnchorPosition, duration, EndMoveBackAction);
}

void MoveUI::Slide(Vec2 from, Vec2 to, float duration, Callback& endAction) {
  node.SetAnchoredPosition(from);
  Tweens().MoveAnchored(node, to, duration).OnComplete([&endAction] {
    // Emptied before it is called, so that the action can set a new one for the next move.
    if (const Callback action = std::exchange(endAction, {})) action();
  });
}

}  // namespace velmora
