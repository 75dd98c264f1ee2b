#include "app/scenes.h"

#include "core/prelude.h"
#include "puzzle/puzzle_templates.h"

namespace velmora {

void RegisterScenes() {
  Scenes::Register("Splash", [] {});
  Scenes::Register("Game", BuildGameScene);
}

}  // namespace velmora
