#pragma once

#include "economy/store/product_shelf.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

// A popup of the ways to get lives: a refill for coins, one for a video, and packs of unlimited lives.
class MiniLivesStoreController : public ProductShelf, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "MiniLivesStore";

  void Build(Node& root);
  void OnKeyBack() override;
  void OnClickRefillLifeButton();
  void OnClickFreeLifeButton();

 private:
  void OnEnable() override;
  void OfferCoins();
  void FlyHeartAndClose();

  Handle<Label> m_RefillHeartAmountText;
  Handle<Label> m_RefillButtonText;
  // The price that the popup shows, even if a life has come back since.
  int m_RefillCoinAmount = 0;
};

}  // namespace velmora
