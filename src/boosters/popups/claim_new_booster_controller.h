#pragma once

#include "puzzle/forward.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

/// Introduces a booster on the level that unlocks it, and hands over its free charges.
class ClaimNewBoosterController final : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "ClaimNewBooster";

  void Build(Node& root);
  /// Grants the free charges at once.
  void Init(Booster& booster);
  void OnKeyBack() override {}

 private:
  void OkButtonTap();

  Handle<Label> m_BoosterName, m_Message, m_TextButton;
  Handle<Image> m_ClaimPosition;
  Handle<Node> m_Picture;
  Handle<Booster> ItemSupport;
  int freeAmount = 0;
};

}  // namespace velmora
