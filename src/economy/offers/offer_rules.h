#pragma once

// What the offers keep in the player record: the deals' purchases left and their notices, the thematic offer's window,
// and the starter pack bought. Those that say so save; the marks of a purchase land in the purchase's one save.

#include <string>

namespace velmora {

struct DealData;
struct EventData;

/// Whether the deal's popup is due at home (it is until it has been shown once); it is not due again after this. At the
/// home's entry: the home's set-up keeps it (`KeepHomeSetUp`).
bool TakeDealNotice(const std::string& storeItemId);
/// The deal's popup shows how many purchases are left: the record keeps that count. Saves.
void KeepDealPurchasesLeft(const DealData& deal);
/// One purchase of the deal is used. Does not save: the purchase does.
void SpendDealPurchase(const DealData& deal);

/// Puts the thematic offer on sale afresh, for the window of `event`. At the home's entry, as the next: the home's
/// set-up keeps it.
void RefreshThematicOffer(const EventData& event);
/// Whether the thematic offer had greeted the player in this window already; it has after this.
bool MarkThematicOfferGreeted();
/// The seconds left in the offer's window, which its home button counts and the store's banner and the offer read. A
/// tick does not save: the window's dates are kept, and the next save keeps the count.
void SetThematicSecondsLeft(int seconds);
/// The thematic offer is over for this window: bought, or its time is up. Does not save: a purchase's save keeps it,
/// and a window that ended is ended again by its dates.
void EndThematicOffer();

/// The starter pack has been bought. Does not save: the purchase does.
void MarkStarterPackBought();

}  // namespace velmora
