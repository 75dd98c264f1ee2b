#pragma once

#include <optional>

#include "core/prelude.h"

namespace velmora {

enum class BillingError { ServiceUnavailable, UnknownProduct, AlreadyOwned, PurchasePending, PaymentDeclined };

struct PurchaseResult {
  enum class Status { Completed, Cancelled, Failed };

  Status status = Status::Failed;
  /// Why it failed.
  BillingError error = BillingError::ServiceUnavailable;
};

struct Price {
  double amount = 0;
  /// How many its currency writes.
  int decimals = 0;
};

/// The platform's store. It knows prices and what has been bought; what a product holds is IAPItemListData's.
class Billing {
 public:
  static Billing& Get();

  virtual ~Billing() = default;

  /// Reports through `onInitialized` on a later frame.
  virtual void Initialize() = 0;
  /// With the error, if it failed.
  Signal<std::optional<BillingError>> onInitialized;

  /// In the player's currency; empty for an unknown product.
  virtual std::string GetPriceText(std::string_view productId) const = 0;
  virtual Price GetPrice(std::string_view productId) const = 0;
  /// Whether it can be bought again and again.
  virtual bool IsConsumable(std::string_view productId) const = 0;
  virtual bool RemovesAds(std::string_view productId) const = 0;

  /// Answers exactly once, on a later frame. The three questions below already count a completed purchase by then.
  virtual void Purchase(const std::string& productId, std::function<void(PurchaseResult)> onResult) = 0;
  /// A one-time product that has been bought.
  virtual bool IsOwned(std::string_view productId) const = 0;
  virtual bool AreAdsRemoved() const = 0;
  virtual bool HasEverBought() const = 0;
};

}  // namespace velmora
