#include "economy/economy_templates.h"

namespace velmora {

void RegisterEconomyTemplates() {}

}  // namespace velmora
