#pragma once

#include "economy/store/product_shelf.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

// A popup of coin packs, for a player who is short of coins in the middle of something.
class MiniCoinStoreController : public ProductShelf, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "MiniCoinStore";

  static void Open();

  void Build(Node& root);
  void OnKeyBack() override;

 private:
  void OnEnable() override;

  Handle<Node> m_CoinStatus;
};

}  // namespace velmora
