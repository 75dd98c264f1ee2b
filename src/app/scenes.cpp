#include "app/scenes.h"

#include "core/prelude.h"

namespace velmora {

void RegisterScenes() {
  Scenes::Register("Splash", [] {});
}

}  // namespace velmora
