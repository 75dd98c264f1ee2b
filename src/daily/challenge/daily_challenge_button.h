#pragma once

#include "home/buttons/home_button.h"

namespace velmora {

/// The way into the daily challenge from the home tab: the time left in the month, and a dot while today's level waits
/// or a pass milestone can be claimed. It opens the calendar as a screen.
class DailyChallengeButton : public HomeButton {
 public:
  void Build(Node& root);
  void Redraw() override;
  void OnHomeEntered() override;

  /// Whether there is something to do: today not tried yet, or a milestone reached and not claimed.
  static bool CheckAvailableChallenge();
  void OnDailyChallengeButtonTap();

 private:
  void OnTimeUp() override { Redraw(); }

  bool m_HasCheckedDot = false;
};

}  // namespace velmora
