/*
 * Listens for the outcome of billing's start before it sets up the publisher's services, because
 * PRPCore::Setup is what starts billing.
 */
#include "services/iap_manager.h"

#include "engine/base/enum_names.h"
#include "platform/billing.h"
#include "services/publisher/publisher.h"

namespace velmora {

void IAPManager::OnStart() {
  Billing::Get().onInitialized.Add(this, [](std::optional<BillingError> error) {
    inited = !error;
    if (error) return Log::Error("Billing failed to init. Error = {}", EnumName(*error));
    Log::Info("Billing Init Successfuly");
  });
  PRPCore::Setup();
}

}  // namespace velmora
