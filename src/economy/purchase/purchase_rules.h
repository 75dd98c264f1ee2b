#pragma once

// What a paid purchase does to the player record, whatever has become of the widget that placed it.

#include <functional>

namespace velmora {

class Order;

/// A purchase that the store has completed: the order's own change to the record, then `complete`, which grants the
/// bundle (the widget's completion, or the order's alone), and one save of it all, to the disk and to the cloud. The
/// player has paid, so no step keeps the later ones from running.
void SettlePurchase(Order& order, const std::function<void()>& complete);

}  // namespace velmora
