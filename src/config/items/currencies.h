#pragma once

#include <string>

// The record's currencies besides coins, and coins that reach the counter in flight. Amounts are signed; the caller
// checks that the player can afford one.
namespace velmora {

/// Coins whose flight to the counter has ended, reported where they were won. Saves.
void CreditArrivedCoins(int amount);
/// Coffee tokens for building the map. Does not save.
void TokenTransaction(int amount, const std::string& source, const std::string& sourceCategory);
/// Tickets for the daily challenge. Saves.
void TicketTransaction(int amount, const std::string& source);
/// The same without saving, for a grant that lands in its claim's one save.
void CreditTickets(int amount, const std::string& source);

}  // namespace velmora
