#pragma once

#include "puzzle/game_element.h"

namespace velmora {

class UserData;

/// Whether this kind of obstacle has been introduced to the player. A plain tray needs no introduction.
bool IsGameElementUnlocked(const UserData& data, GameElementType gameElementType);
void UnlockGameElement(UserData& data, GameElementType gameElementType);

}  // namespace velmora
