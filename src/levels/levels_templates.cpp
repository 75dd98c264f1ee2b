/*
 * Registers two templates: an empty Level under the name held in LevelBase, and
 * ClaimPopupController under no explicit name.
 */
#include "levels/levels_templates.h"

#include "levels/claim_popup_controller.h"
#include "levels/level.h"
#include "levels/resources_controller.h"

namespace velmora {

void RegisterLevelsTemplates() {
  Templates::Register(std::string(ResourcesController::LevelBase), TemplateOf<Level>());
  Templates::Register<ClaimPopupController>();
}

}  // namespace velmora
