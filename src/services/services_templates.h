#pragma once

namespace velmora {

void RegisterServicesTemplates();

}  // namespace velmora
