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

  // Those that the player has reached and not used up.
  static std::vector<DealData> OnSale();

  std::string ProductId() const;
  int PurchasesLeft() const;

  STORED_FIELDS(storeItemId, purchaseQuantity, levelsAfterUnlock, titleImage, backgroundImage)
};

}  // namespace velmora
