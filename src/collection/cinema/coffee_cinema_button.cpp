/*
 * Shows the home button while videos pay well or the cinema's time is running, and decides when
 * its badge lights up.
 */
#include "collection/cinema/coffee_cinema_button.h"

#include "collection/cinema/coffee_cinema_controller.h"
#include "core/user.h"
#include "services/ads/ads_manager.h"
#include "services/publisher/publisher.h"

namespace velmora {

bool IsCinemaVideoWorthIt() { return PRPRewardedAds::IsReady() && AdsManager::IsHighECPM(eCPMEvent::SweetCinema); }

void CoffeeCinemaButton::Redraw() {
  node.SetActive(AdsManager::IsHighECPM(eCPMEvent::SweetCinema) || User::data->in_coffee_cinema_time);
}

void CoffeeCinemaButton::CheckAvailableAds() {
  // An opening already held needs no video, so it is enough by itself.
  if (IsCinemaVideoWorthIt() || User::data->coffee_cinema_open_quantity > 0) SetNotify(true);
}

void CoffeeCinemaButton::OnCoffeeCinemaButtonTap() { CoffeeCinemaController::Open(); }

}  // namespace velmora
