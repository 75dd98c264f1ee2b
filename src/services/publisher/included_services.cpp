/*
 * Reads the flags of the included services once, at the first call, and picks by a pointer to one
 * flag between the real services and idle ones.
 */
#include "services/publisher/included_services.h"

#include "config/registry/data_files.h"
#include "engine/base/immortal.h"
#include "platform/publisher_services.h"

namespace velmora {

const IncludedServices& IncludedServices::Get() {
  static const auto included = ReadDataFile<IncludedServices>("prpIncludedServices.json");
  return included;
}

PublisherServices& ServiceFor(bool IncludedServices::* service) {
  return IncludedServices::Get().*service ? PublisherServices::Get() : Immortal<PublisherServices>();
}

}  // namespace velmora
