#pragma once

#include "core/prelude.h"

namespace velmora {

/// One of the win screen's rewards: a picture over an amount. It takes no room until SetActive, and shows nothing until
/// Setup.
class Reward : public Component {
 public:
  void Build(Node& root, Picture icon, std::string sound);

  void SetActive() { node.SetActive(true); }
  /// Pops it up, with another picture if one is given.
  void Setup(int value, Picture icon = {});
  /// Counts up to the doubled amount, which pulses from then on.
  void RunX2Effect(int value, int newValue);
  void PlaySfx() const;
  Node& Amount() const { return m_TextValue->node; }

 private:
  void Show(int value);

  std::string audioName;
  Handle<Node> objReward;
  Handle<Image> m_Icon;
  Handle<Label> m_TextValue;
  Handle<ClipPlayer> m_Animation;
  Tween m_Count;
};

}  // namespace velmora
