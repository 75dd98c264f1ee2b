#pragma once

#include "core/prelude.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

/// Explains the league in three steps: when it unlocks, and again from the page's info button.
class LeagueTutorialController : public Component, public IKeyBack {
 public:
  static constexpr char NAME[] = "LeagueTutorial";

  void Build(Node& root);

  /// Leaves out what announces the league as new.
  void HideUnlock();
  /// The first closing takes the player to the league.
  void OnKeyBack() override;

 private:
  void OnStart() override;

  Handle<Node> m_HiddenButton;
  Handles<Node> m_Unlock;
};

}  // namespace velmora
