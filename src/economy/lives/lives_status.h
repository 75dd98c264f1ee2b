#pragma once

#include "core/prelude.h"

namespace velmora {

enum class LivesStatusState { Active, InActive, Locked };

/// One place in the row of lives: filled, empty, or above the maximum.
class LivesStatus : public Component {
 public:
  void Build(Node& root, LivesStatusState state);

  /// Ends when the change has played.
  Routine CoSetState(LivesStatusState state);

 private:
  void Show(LivesStatusState state);

  LivesStatusState m_LivesStatusState = LivesStatusState::InActive;
  Handle<Node> m_Life, m_Base, m_Lock;
  Handle<ClipPlayer> m_LivesAppearAnimation, m_LockedLivesDisappearAnimation;
};

}  // namespace velmora
