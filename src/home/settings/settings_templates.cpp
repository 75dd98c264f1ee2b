/*
 * Makes the settings controller available as a template when the function is called.
 */
#include "home/settings/settings_templates.h"

#include "home/settings/settings_controller.h"

namespace velmora {

void RegisterSettingsTemplates() { Templates::Register<SettingsController>(); }

}  // namespace velmora
