/*
 * Puts the no-ads purchase on a home button that starts hidden; each Redraw sets up the item
 * first, then decides whether the button shows.
 */
#include "home/buttons/no_ads_button.h"

#include "config/const.h"
#include "core/user.h"
#include "platform/billing.h"
#include "schedule/event_manager.h"
#include "ui/kit/kit.h"

namespace velmora {

void NoAdsButton::Build(Node& root) {
  auto& button = kit::Box(root).Named(root.Name()).FeatureButton("icons/no_ads", {}, &NoAdsButton::PurchaseItem);
  root.Sized(button.node.Size()).Hidden();
  m_CostText = button.Caption();
}

void NoAdsButton::Redraw() {
  Setup(Const::NO_ADS_ITEM);
  // The level counts from SHOW_NO_ADS itself, and adverts already removed hide the button whatever
  // the event says.
  node.SetActive(IsBound() && !Billing::Get().AreAdsRemoved() && User::data->level_to_show >= Const::SHOW_NO_ADS &&
                 EventManager::instance->CheckActiveEvent(InGameEventType::ShowNoAds));
  node.MoveToLast();
}

void NoAdsButton::TrackingIAPSucess() {
  ReportSale({.shopId = "NoAds", .shopName = "no_ads", .sourceButton = "noAds_button"});
}

}  // namespace velmora
