/*
 * Registers the services' one template, RvLimitController, with the Templates registry.
 */
#include "services/services_templates.h"

#include "services/ads/rv_limit_controller.h"

namespace velmora {

void RegisterServicesTemplates() { Templates::Register<RvLimitController>(); }

}  // namespace velmora
