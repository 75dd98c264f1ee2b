/*
 * Works out from the dates and the counter in the user's record when tickets can be had.
 */
#include "economy/mini_stores/ticket_rules.h"

#include "config/items/currencies.h"
#include "core/user.h"

namespace velmora {
namespace {

int SecondsUntil(DateTime time) {
  // Clamped while still a double: a past time gives 0, and a distant one cannot overflow the int.
  return int(std::clamp<double>((time - Clock::Now()).TotalSeconds(), 0, std::numeric_limits<int>::max()));
}

// Going to the first before adding a month avoids short months: 31 January becomes 1 January, then
// 1 February.
DateTime StartOfNextMonth(DateTime time) { return DateTime(time.Year(), time.Month(), 1).AddMonths(1); }

}  // namespace

bool CanReceiveAdsTicket() { return User::data->ads_ticket_remain > 0; }

bool ReceiveAdsTicket() {
  if (!CanReceiveAdsTicket()) return false;
  --User::data->ads_ticket_remain;
  User::data->last_time_receive_ads_ticket = Clock::Now();
  TicketTransaction(1, "Ticket by Ads");
  return true;
}

bool CanBuyTicketPack(DateTime lastBought) { return Clock::Now() >= StartOfNextMonth(lastBought); }

void StampTicketPackBought(DateTime UserData::* lastBought) { *User::data.*lastBought = Clock::Now(); }

int SecondsToNextAdsTickets() { return SecondsUntil(User::data->last_time_receive_ads_ticket.Date().AddDays(1)); }

int SecondsToRestock(DateTime lastBought) { return SecondsUntil(StartOfNextMonth(lastBought)); }

}  // namespace velmora
