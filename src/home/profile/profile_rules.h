#pragma once

// What the player's record says about avatars, frames and badges. None of these saves.

#include "home/profile/profile_customize_data.h"

namespace velmora {

/// Bought, earned with a video or granted. What a level unlocks is not recorded.
bool IsCustomizeUnlocked(const ProfileCustomizeData& item);
void UnlockCustomize(const ProfileCustomizeData& item);
/// Whether the player may wear it now.
bool IsCustomizeSelectable(const ProfileCustomizeData& item);

bool IsCustomizeNew(const ProfileCustomizeData& item);
void AddNewCustomize(const ProfileCustomizeData& item);
void RemoveCustomizeFromNew(const ProfileCustomizeData& item);
/// Marks what the level just reached brings as new, and raises the profile's notify mark if it brings anything.
void MarkLevelCustomizeNew();

/// The picture of the player's badge with this id: empty for a negative id, and until some badge has been unlocked.
std::string OwnBadgeSprite(int id);

}  // namespace velmora
