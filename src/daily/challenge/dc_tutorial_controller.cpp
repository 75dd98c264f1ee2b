#include "daily/challenge/dc_tutorial_controller.h"

#include "config/items/currencies.h"
#include "core/user.h"
#include "daily/challenge/daily_challenge_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void DCTutorialController::OnKeyBack() {
  ScreenManager::Close(*this, [] {
    if (std::exchange(User::data->is_DC_tutorial_completed, true)) return;
    if (const auto calendar = Scenes::Find<DailyChallengeController>()) {
      calendar->ReceiveTutorialTicket();
    } else {
      // With no calendar to fly them to, the tickets are paid at once.
      User::data->last_time_receive_free_ticket = Clock::Now();
      TicketTransaction(kTutorialTickets, "Tutorial Ticket");
    }
  });
}

}  // namespace velmora
