#pragma once

#include "core/prelude.h"

namespace velmora {

/// The shade and the prompt that lie over the level while the wand waits for a tap.
class MagicWandUI final : public Component {
 public:
  void Build(Node& root);

  void Show();
  void Hide(bool isImmediately);
  /// Ends wand mode without a use; for the lose sequence. A use that is under way goes on.
  void TurnOffMagicWand();

 private:
  void KillSequence();
  void FitShield();

  Handle<Group> m_Title, m_Shield;
  Handle<ClipPlayer> m_Anim;
  Sequence m_Sequence, m_SequenceUI;
};

}  // namespace velmora
