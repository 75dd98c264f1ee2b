#pragma once

#include "core/localized_key.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

/// What the start has to tell of the saved game: that it was set right, read in part, restored from its backup or
/// begun anew. It waits its turn: home tells it first among its greetings, behind their gate, and any other scene as
/// soon as it is shown. It is held until its popup opens, so that a scene change that drops the request leaves it for
/// the next scene, and the popup stays until the player answers it.
namespace StartNotice {

void Hold(TextId title, TextId message);
/// Asks for the popup of what is held, with these options, once no scene is changing; nothing while none is held or
/// its popup is already asked for.
void Tell(ScreenOptions options = {});

}  // namespace StartNotice

}  // namespace velmora
