#include "app/templates.h"

namespace velmora {

void RegisterTemplates() {}

}  // namespace velmora
