#include "app/templates.h"

#include "levels/levels_templates.h"
#include "puzzle/puzzle_templates.h"
#include "ui/screens/screen_templates.h"

namespace velmora {

void RegisterTemplates() {
  RegisterScreenTemplates();
  RegisterLevelsTemplates();
  RegisterPuzzleTemplates();
}

}  // namespace velmora
