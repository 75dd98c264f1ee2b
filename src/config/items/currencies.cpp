/*
 * Applies signed amounts of coins, tokens and tickets to the player's record. Token and ticket
 * changes are also reported to analytics, with the balance that results from them.
 */
#include "config/items/currencies.h"

#include "config/const.h"
#include "config/registry/live_events.h"
#include "core/event_dispatcher.h"
#include "core/user.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {

void CreditArrivedCoins(int amount) {
  User::data->CoinTransaction(amount);
  User::Save();
}

void TokenTransaction(int amount, const std::string& source, const std::string& sourceCategory) {
  // Added before the report, which passes on the new balance.
  User::data->token = SaturatingAdd(User::data->token, amount);
  VL_Analytics::NexaCurrencyTransaction(amount, User::data->token, source, Const::META_BUILD_CURRENCY, sourceCategory);
}

void TicketTransaction(int amount, const std::string& source) {
  CreditTickets(amount, source);
  User::Save();
}

void CreditTickets(int amount, const std::string& source) {
  UserData& user = *User::data;
  user.challenge_ticket = SaturatingAdd(user.challenge_ticket, amount);
  // Posted after the balance has changed, so a listener that reads the record here finds the new
  // count.
  EventDispatcher::instance->PostEvent(EventID::TicketTransaction);
  VL_Analytics::LiveOpsCurrencyTransaction(
      user.DC_participation_count, LiveEvents::AnalyticsName(InGameEventType::DailyChallenge),
      Const::DAILY_CHALLENGE_CURRENCY, amount, source, user.challenge_ticket, ActionType::auto_);
}

}  // namespace velmora
