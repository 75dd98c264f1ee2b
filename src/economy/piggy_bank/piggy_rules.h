#pragma once

// The pot that won levels fill, and that the player can only get at by breaking it.

#include "economy/piggy_bank/piggy_bank_level_data.h"

namespace velmora {

/// The row of the player's piggy; the nearest one if the record's level is outside the table.
const PiggyBankLevel& CurrentPiggyLevel();
/// The product that breaks it. Its coins are the pot's capacity.
std::string CurrentPiggyProduct();
/// 0 if the catalogue lacks them; such a piggy is never full.
int CurrentPiggyMax();
bool IsPiggyFull();

/// What one win puts in; a little different each time.
int GetPiggyAddedByCurrentLevel();
/// Also notes the date, if these are the coins that fill it.
bool WillPiggyFull(int coinsAdded);
/// Drops what does not fit, and saves.
void AddPiggySaving(int coins);
/// Empties the pot and moves on to the next piggy, if there is one. Saves.
void PiggyLevelUp();

/// Whether videos can break the full piggy.
void ConfigurePiggyUnlockOption(bool useRV);
void ResetPiggyUnlockOption();
/// The pot is broken: the next piggy, with its own way to unlock, and its notify mark shown again. Saves; a purchase
/// that breaks it keeps this in the purchase's save too.
void MoveOnToNextPiggy();
/// The player has seen the full piggy: its notify mark rests until the next one. Saves.
void HideFullPiggyNotify();
/// The full piggy's screen was opened, and nothing was bought. Saves.
void CountPiggyOpen();
/// A video towards breaking the full piggy has been watched. Saves.
void CountPiggyVideo();

}  // namespace velmora
