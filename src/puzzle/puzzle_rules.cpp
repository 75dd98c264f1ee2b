/*
 * Makes each change on `User::data` before it saves, so that the save includes it; prices arrive
 * positive and are negated here.
 */
#include "puzzle/puzzle_rules.h"

#include "core/user.h"

namespace velmora {

void PayForSlot(int price) {
  User::data->CoinTransaction(-price, "Unlock slot by coin", "InGame");
  User::Save();
}

void CreditBeltCoin() {
  User::data->CoinTransaction(1);
  User::Save();
}

void MarkFirstTutorialComplete() {
  User::data->IsTutorial1Complete = true;
  User::Save();
}

}  // namespace velmora
