#pragma once

#include "core/prelude.h"

namespace velmora {

class LocalizedKeyText;
namespace kit {
class PushButton;
}  // namespace kit

/// The large button that starts the next level. It wears an "x2" while rewards are doubled.
class PlayButton : public Component {
 public:
  void Build(Node& root);

  void SetLevel(int level);
  /// Narrows the button to `width`, or widens it back, though never past its own size, nor narrower than its text
  /// needs at the smallest type.
  void SetWidth(float width);
  /// Follows the record. The decoration makes an entrance only if it was not showing.
  void TogglePlayButtonX2Decoration();

 private:
  Handle<kit::PushButton> m_Button;
  Handle<LocalizedKeyText> m_PlayText;
  Handle<Node> m_PlayButtonX2Decoration;
  Handle<ClipMachine> m_Animation;
};

}  // namespace velmora
