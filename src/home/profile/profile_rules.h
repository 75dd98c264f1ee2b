#pragma once

// What the player's record says about avatars, frames and badges, and the name. Those that say so save.

#include "home/profile/profile_customize_data.h"

namespace velmora {

/// Bought, earned with a video or granted. What a level unlocks is not recorded.
bool IsCustomizeUnlocked(const ProfileCustomizeData& item);
void UnlockCustomize(const ProfileCustomizeData& item);
/// Unlocks it, and saves.
void KeepCustomizeUnlocked(const ProfileCustomizeData& item);
/// Pays its coins and unlocks it, in one save. The player holds the coins.
void BuyCustomize(const ProfileCustomizeData& item);
/// The player wears these (a badge of -1 is none), and saves.
void WearCustomize(int avatarId, int coffeeId, int badgeId);
/// Whether the player may wear it now.
bool IsCustomizeSelectable(const ProfileCustomizeData& item);

bool IsCustomizeNew(const ProfileCustomizeData& item);
void AddNewCustomize(const ProfileCustomizeData& item);
void RemoveCustomizeFromNew(const ProfileCustomizeData& item);
/// Marks what the level just reached brings as new, and raises the profile's notify mark if it brings anything.
void MarkLevelCustomizeNew();
/// The player has opened the profile's editor: the notify mark rests until a level brings something new. Saves.
void SeeProfileNews();

/// A player's name as the boards and the profile show it: the record's default, which nobody chose, reads in the
/// player's language.
std::string ShownName(const std::string& name);
/// What the record keeps of a name that the player typed: the default as shown stays the default, so that the
/// reminders still leave it out.
std::string NameToStore(const std::string& typed);
/// The player has typed a name: it is kept as NameToStore says, and saved.
void RenamePlayer(const std::string& typed);

/// The picture of the player's badge with this id: empty for a negative id, and until some badge has been unlocked.
std::string OwnBadgeSprite(int id);

}  // namespace velmora
