#pragma once

// The limits on daily-challenge tickets: a few a day for videos, and each pack once in a calendar month.

#include "engine/base/date_time.h"

namespace velmora {

class UserData;

inline constexpr int kAdsTicketsPerDay = 3;

bool CanReceiveAdsTicket();
// Grants one of the day's tickets, and saves. False when none is left.
bool ReceiveAdsTicket();
bool CanBuyTicketPack(engine::DateTime lastBought);
/// A pack has been bought now, and its restock begins: `lastBought` is the record's date of that pack. Does not save:
/// the purchase does.
void StampTicketPackBought(engine::DateTime UserData::* lastBought);

// Neither is ever negative.
int SecondsToNextAdsTickets();
int SecondsToRestock(engine::DateTime lastBought);

}  // namespace velmora
