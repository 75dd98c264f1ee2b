#pragma once

#include "core/prelude.h"
#include "engine/base/fields.h"

namespace velmora {

// A bundle that can be bought a few times only, from data/economy/deals.json.
struct DealData {
  // The deal's number, which ends its product's id and is its key in the record.
  std::string storeItemId;
  int purchaseQuantity = 0;
  // How many levels after the deals' unlock level this one comes, so that they are not all announced at once.
  int levelsAfterUnlock = 0;
  std::string titleImage;
  std::string backgroundImage;
  // What its home button says, which tells it from the other deals.
  std::string buttonText = "TEXT_DEAL";

  static std::vector<DealData> All();

  // The player has reached it, and has not used it up.
  bool IsOnSale() const;
  std::string ProductId() const;
  int PurchasesLeft() const;

  STORED_FIELDS(storeItemId, purchaseQuantity, levelsAfterUnlock, titleImage, backgroundImage, buttonText)
};

}  // namespace velmora
