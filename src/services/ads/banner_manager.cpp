/*
 * Shows and hides the publisher's banner as screens open and close. Each change of the screen
 * count cancels the waiting routine and starts a new one. m_BannerState records what the publisher
 * was last told, so a repeated show or hide does nothing.
 */
#include "services/ads/banner_manager.h"

#include "config/remote/remote_manager.h"
#include "core/user.h"
#include "platform/billing.h"
#include "services/ads/ads_manager.h"
#include "services/publisher/publisher.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

bool BannerManager::IsWanted() {
  return User::data->level_to_show >= RemoteManager::GetBannerStartLevel() && !Billing::Get().AreAdsRemoved();
}

float BannerManager::Clearance() { return IsWanted() ? float(AdsManager::GetAdHeight()) / Canvas::PixelsPerUnit() : 0; }

void BannerManager::OnEnable() {
  StartRoutine(CoShow());
  ScreenManager::OnScreenChanged().Add(this, &BannerManager::OnScreenCountChanged);
}

void BannerManager::OnDisable() {
  Hide();
  ScreenManager::OnScreenChanged().Remove(this);
}

void BannerManager::OnScreenCountChanged(int count) {
  // A screen that opens and closes within BANNER_DELAY has its pending hide cancelled here, and
  // CoShow then finds the banner still SHOWN.
  StopAllRoutines();
  StartRoutine(count == 0 ? CoShow() : CoHide());
}

Routine BannerManager::CoShow() {
  if (m_BannerState == BannerState::SHOWN || !IsWanted()) co_return;
  co_await Seconds(BANNER_DELAY);
  PRPBanners::Show();
  m_BannerState = BannerState::SHOWN;
}

Routine BannerManager::CoHide() {
  co_await Seconds(BANNER_DELAY);
  Hide();
}

void BannerManager::Hide() {
  // The state is swapped first, and the publisher is called only if a banner was up.
  if (std::exchange(m_BannerState, BannerState::HIDDEN) == BannerState::SHOWN) PRPBanners::Hide();
}

}  // namespace velmora
