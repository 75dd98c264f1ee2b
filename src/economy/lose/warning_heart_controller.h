#pragma once

#include "economy/lose/lose_warning_data.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class WarningPanels;

/// Asks before the player leaves a running level, which costs a life, and shows what else would be lost.
class WarningHeartController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "WarningHeart";

  void Build(Node& root);
  /// `callback` runs when the player does leave, before the life is taken.
  void Init(Callback callback, TokenEvent tokenEvent);
  void LeaveGame();
  void OnKeyBack() override;

 private:
  Handle<WarningPanels> m_Warnings;
  Callback m_OnLeaveGame;
  bool m_HasLeft = false;
};

}  // namespace velmora
