#include "app/templates.h"

#include "ui/screens/screen_templates.h"

namespace velmora {

void RegisterTemplates() { RegisterScreenTemplates(); }

}  // namespace velmora
