/*
 * The record change runs first, so that the saves after `complete` store it together with the
 * grant.
 */
#include "economy/purchase/purchase_rules.h"

#include "core/user.h"
#include "economy/purchase/order.h"

namespace velmora {

void SettlePurchase(Order& order, const std::function<void()>& complete) {
  Guarded("purchase", [&] { order.ChangeRecord(); });
  complete();
  User::Save();
  User::SaveToCloud();
}

}  // namespace velmora
