/*
 * Keeps one flag in the player's data for each obstacle that gets an introduction. Query and
 * setter find it through the same pointer to member, so they cannot disagree about which flag
 * belongs to a kind.
 */
#include "obstacles/element_unlocks.h"

#include "core/user_data.h"

namespace velmora {
namespace {

bool UserData::* UnlockFlag(GameElementType type) {
  switch (type) {
    case GameElementType::TRAY_SPAWNER: return &UserData::isTrayspawnerUnlocked;
    case GameElementType::MULTICOLOR_TRAY: return &UserData::isMulticolorTrayUnlocked;
    case GameElementType::STICKING_TRAY: return &UserData::isStickingTrayUnlocked;
    case GameElementType::MYSTERY_TRAY: return &UserData::isMysteryTrayUnlocked;
    case GameElementType::ROPE_TRAY: return &UserData::isRopeTrayUnlocked;
    case GameElementType::ICE_TRAY: return &UserData::isIceTrayUnlocked;
    case GameElementType::ED: return &UserData::isEDUnlocked;
    case GameElementType::LOCKED_TRAY: return &UserData::isLockedTrayUnlocked;
    // With no flag, the query answers true and the setter does nothing. A kind added without a
    // case here therefore counts as introduced.
    default: return nullptr;
  }
}

}  // namespace

bool IsGameElementUnlocked(const UserData& data, GameElementType gameElementType) {
  const auto flag = UnlockFlag(gameElementType);
  return !flag || data.*flag;
}

void UnlockGameElement(UserData& data, GameElementType gameElementType) {
  if (const auto flag = UnlockFlag(gameElementType)) data.*flag = true;
}

}  // namespace velmora
