#pragma once

#include "core/prelude.h"

namespace velmora {

class LocalizedKeyText;

/// The large button that starts the next level. It wears an "x2" while rewards are doubled.
class PlayButton : public Component {
 public:
  void Build(Node& root);

  void SetLevel(int level);
  /// Follows the record. The decoration makes an entrance only if it was not showing.
  void TogglePlayButtonX2Decoration();

 private:
  Handle<LocalizedKeyText> m_PlayText;
  Handle<Node> m_PlayButtonX2Decoration;
  Handle<ClipMachine> m_Animation;
};

}  // namespace velmora
