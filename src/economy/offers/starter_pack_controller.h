#pragma once

#include "economy/purchase/store_items.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

// The popup that offers new players their one-off bundle. Its opener calls Setup(Const::STARTER_PACK_ITEM).
class StarterPackController : public StorePackItem, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "StarterPack";

  // The player has come far enough and has not bought it, and the remote schedule lets it run.
  static bool IsOnSale();

  void Build(Node& root);
  void Setup(std::string_view itemId) override;
  void OnKeyBack() override;

 private:
  void OnThankYouPopupDisabled() override;

  Handle<Label> m_OriginalCostText;
};

}  // namespace velmora
