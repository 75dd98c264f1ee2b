#pragma once

// What the coffee cinema keeps in the player record: the cups of the set, the prizes drawn and the openings that
// videos have paid.

#include "collection/cinema/coffee_cinema_data.h"

namespace velmora {

/// The event's name in analytics and as a reward source.
inline constexpr char COFFEE_CINEMA_NAME[] = "Coffee Cinema";

class UserData;

/// A new cup set: every cup closed, nothing drawn, no opening left.
void RefreshDataCoffeeCinema(UserData& user);
/// Whether every cup is open, or every one closed.
bool CheckAvailableOpenedCup(const UserData& user, bool isOpen);
/// Starts a new cup set when the saved one does not fit the cups, keeping the openings that were earned; answers
/// whether it did.
bool RepairCoffeeCinema(UserData& user);
/// RepairCoffeeCinema on the player's record, as the cinema opens. Saves a repair.
void RepairCoffeeCinemaSet();
/// The player spends an opening on cup `cup`. The draw of its prize, which follows at once, saves it.
void TakeCinemaOpening(int cup);
/// The player leaves the cinema with no opening left and no video to earn one: it goes until its next run. Saves.
void LeaveCoffeeCinema();
/// Draws the prize of a cup that is being opened and grants it; answers the prize's position. Saves.
int DrawCoffeeCinemaReward(UserData& user, int cup);
/// A video has paid one more opening. Saves.
void GrantCinemaOpening();
/// The player asks for a new cup set. Saves.
void StartNewCinemaSet();
/// The cinema's opening has been shown; true the first time only. Saves.
bool MarkCinemaIntroShown();
/// The cinema's tutorial has been shown; true the first time only. Saves.
bool MarkCinemaTutorialShown();

}  // namespace velmora
