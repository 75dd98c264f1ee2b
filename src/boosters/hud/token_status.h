#pragma once

#include "core/prelude.h"

namespace velmora {

class CounterFlourish;

/// The counter of event tokens, which slides in from the right edge while one is being collected. It places itself, and
/// hides unless the event runs: `ui.Child("TokenStatus").Build<TokenStatus>()`.
class TokenStatus final : public Component {
 public:
  void Build(Node& root);

  /// Where the counter stands when it is on screen; flying tokens aim at it.
  Node& ParentContainer() const { return node; }
  /// Slides onto the screen, and stays.
  void MoveBackPositon();
  /// Shows a new total with a flourish.
  void UpdateUI(const std::string& text);
  /// Slides away after a while.
  void GoToPosition();

 private:
  void OnStart() override;
  void Slide(float x, float delay);

  Handle<Label> m_Text;
  Handle<Image> m_Icon;
  Handle<Node> m_Slider;
  Handle<CounterFlourish> m_Flourish;
  Tween m_Slide;
};

}  // namespace velmora
