#include "daily/challenge/dc_tutorial_controller.h"

#include "config/items/currencies.h"
#include "core/user.h"
#include "daily/challenge/daily_challenge_controller.h"
#include "daily/challenge/daily_challenge_rules.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void DCTutorialController::OnKeyBack() {
  ScreenManager::Close(*this, [] {
    if (!MarkDailyChallengeTutorialRead()) return;
    if (const auto calendar = Scenes::Find<DailyChallengeController>()) {
      calendar->ReceiveTutorialTicket();
    } else {
      // With no calendar to fly them to, the tickets are paid at once.
      MarkFreeTicketsTaken();
      TicketTransaction(kTutorialTickets, "Tutorial Ticket");
    }
  });
}

}  // namespace velmora
