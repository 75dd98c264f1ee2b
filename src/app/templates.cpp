#include "app/templates.h"

#include "ui/screens/screen_templates.h"

namespace velmora {

void RegisterTemplates() { RegisterScreenTemplates(); }
#include "levels/levels_templates.h"

namespace velmora {

void RegisterTemplates() { RegisterLevelsTemplates(); }

}  // namespace velmora
