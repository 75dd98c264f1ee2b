#pragma once

// The limits on daily-challenge tickets: a few a day for videos, and each pack once in a calendar month.

#include "engine/base/date_time.h"

namespace velmora {

inline constexpr int kAdsTicketsPerDay = 3;

bool CanReceiveAdsTicket();
// Grants one of the day's tickets, and saves. False when none is left.
bool ReceiveAdsTicket();
bool CanBuyTicketPack(engine::DateTime lastBought);

// Neither is ever negative.
int SecondsToNextAdsTickets();
int SecondsToRestock(engine::DateTime lastBought);

}  // namespace velmora
