#pragma once

// What play on the board pays for or earns on the record, beyond the level's end. Each of these saves.

namespace velmora {

/// A locked slot is opened for coins, which the player holds.
void PayForSlot(int price);
/// A coin from the belt has reached the counter.
void CreditBeltCoin();
/// The first level's tutorial has been played to its end.
void MarkFirstTutorialComplete();

}  // namespace velmora
