/*
 * Reads and changes the offers' fields in User::data. KeepDealPurchasesLeft is the one function
 * here that saves; the others change the record in memory and rely on a later save.
 */
#include "economy/offers/offer_rules.h"

#include "core/event_data.h"
#include "core/user.h"
#include "economy/offers/deal_data.h"

namespace velmora {

bool TakeDealNotice(const std::string& storeItemId) {
  auto& notify = User::data->deal_notify;
  // An absent entry counts as due. For a new id the first call returns true and stores false, so
  // the second returns false.
  const bool due = !notify.contains(storeItemId) || notify[storeItemId];
  notify[storeItemId] = false;
  return due;
}

void KeepDealPurchasesLeft(const DealData& deal) {
  User::data->deal_available_buy[deal.storeItemId] = deal.PurchasesLeft();
  User::Save();
}

void SpendDealPurchase(const DealData& deal) {
  // With 3 left the record gets 2; the deal passed in is not modified.
  const int left = deal.PurchasesLeft() - 1;
  User::data->deal_available_buy[deal.storeItemId] = left;
}

void RefreshThematicOffer(const EventData& event) {
  UserData& user = *User::data;
  // Both flags are cleared so that the new window can be sold and greeted again.
  // ThematicOfferButton compares the end time stored below to tell a new window from one already
  // joined.
  user.thematic_completed = false;
  user.thematic_first_appear = false;
  user.last_joined_thematic_startedtime = event.StartedTime();
  user.last_joined_thematic_endedtime = event.EndedTime();
}

// Returns the old value while setting the new one: false on the first call in a window, true
// afterwards.
bool MarkThematicOfferGreeted() { return std::exchange(User::data->thematic_first_appear, true); }

void SetThematicSecondsLeft(int seconds) { User::data->thematic_remain_time = seconds; }

void EndThematicOffer() { User::data->thematic_completed = true; }

void MarkStarterPackBought() { User::data->has_bought_starter_pack = true; }

}  // namespace velmora
