/*
 * Shows the home button while the daily challenge is open, counts down to the first day of the
 * next month, and sets its dot on the first arrival at home.
 */
#include "daily/challenge/daily_challenge_button.h"

#include "core/user.h"
#include "daily/challenge/daily_challenge_controller.h"
#include "daily/challenge/daily_challenge_rules.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void DailyChallengeButton::Build(Node& root) {
  BuildButton(root, "home/tab_challenge", {}, &DailyChallengeButton::OnDailyChallengeButtonTap);
}

void DailyChallengeButton::Redraw() {
  node.SetActive(IsDailyChallengeOpen());
  if (!node.IsActiveSelf()) return;
  const DateTime now = Clock::Now();
  CountDownTo(DateTime(now.Year(), now.Month(), 1).AddMonths(1));
}

// Decided once a visit, as the player arrives.
void DailyChallengeButton::OnHomeEntered() {
  // The exchange answers the old flag, so the first call goes on and later ones stop here.
  if (std::exchange(m_HasCheckedDot, true)) return;
  SetNotify(CheckAvailableChallenge());
}

bool DailyChallengeButton::CheckAvailableChallenge() {
  // Entries count from 0: on the 1st this asks for entry 0. With no entry, the milestones alone
  // decide.
  const DailyChallengeProgress* today = DayEntry(Clock::Now().Day() - 1);
  if (today && !today->isComplete && today->isFirstTry) return true;
  return ClaimableMilestones() > 0;
}

void DailyChallengeButton::OnDailyChallengeButtonTap() {
  ScreenManager::Add<DailyChallengeController>({.showAnimation = "ScaleShow", .hideAnimation = "ScaleHide"},
                                               [](DailyChallengeController& calendar) { calendar.Setup(); });
}

}  // namespace velmora
