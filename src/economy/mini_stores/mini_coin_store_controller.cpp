/*
 * Binds and shows the coin packs when the popup is enabled; closing it hides the coin balance
 * first, then the popup.
 */
#include "economy/mini_stores/mini_coin_store_controller.h"

#include "ui/screens/screen_manager.h"

namespace velmora {

void MiniCoinStoreController::Open() { ScreenManager::Add<MiniCoinStoreController>({.showAnimation = ""}); }

void MiniCoinStoreController::OnEnable() {
  BindProducts();
  StartRoutine(CoShowProducts());
}

void MiniCoinStoreController::OnKeyBack() {
  m_CoinStatus->SetActive(false);
  ScreenManager::Close(*this);
}

}  // namespace velmora
