#pragma once

#include "core/prelude.h"

namespace velmora {

/// The first scene: it loads the player's record, and then "Main".
class SplashController : public Component {
 private:
  void OnStart() override { StartTask(CoStart()); }
  Routine CoStart();
};

/// The title card that both scenes of the boot show.
void BuildTitleCard(Node& root);

}  // namespace velmora
