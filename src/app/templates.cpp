#include "app/templates.h"

#include "levels/levels_templates.h"
#include "puzzle/puzzle_templates.h"
#include "ui/screens/screen_templates.h"
#include "ui/ui_templates.h"

namespace velmora {

void RegisterTemplates() {
  RegisterScreenTemplates();
  RegisterUiTemplates();
  RegisterLevelsTemplates();
  RegisterPuzzleTemplates();
}

}  // namespace velmora
