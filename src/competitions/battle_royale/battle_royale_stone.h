#pragma once

#include "core/prelude.h"

namespace velmora {

/// One stone of the Gold Rush: a platform for the players who are still in, three places in the water for those who
/// fall from it, and a cup handle. It breaks once the group has jumped on.
class BattleRoyaleStone : public Component {
 public:
  static constexpr int kCupHandles = 3;

  void Build(Node& root, bool isGoal);
  /// Zigzags the stone by its index.
  void Init(int index);
  void PlayAnimBreak();
  void HideCupHandle(int index);
  void Hide();

  Node& platform() const { return *m_Platform; }
  Node& FallPosition(int index) const {
    return *m_FallPositions.at(std::clamp<size_t>(index, 0, m_FallPositions.size() - 1));
  }

 private:
  Handle<Node> m_Stone;
  Handle<Node> m_Platform;
  Handles<Node> m_FallPositions;
  Handles<Node> m_CupHandles;
  Handle<ClipPlayer> m_Animator;
};

}  // namespace velmora
