#pragma once

#include "economy/store/product_shelf.h"

namespace velmora {

class BaseBannerManager;

// The full store: offers, packs and coins on one scrolling page. It is both a screen and the home scene's shop tab:
//   page.Build<StoreController>(heightOfTheTabBar).Init(false);
class StoreController : public ProductShelf {
 public:
  static constexpr std::string_view NAME = "Store";

  // It has its own backdrop, header and coin counter. The list can scroll clear of `bottomInset`.
  void Build(Node& root, float bottomInset = 0);

  void Init(bool closeButton);
  // Brings the products and the banners up to date.
  void Refresh();
  void RefreshBanners();
  void CloseButtonTap();
  void MoveToCoinSection();

 private:
  void OnEnable() override;
  void ArrangePacks();

  Handle<Node> m_CloseButton;
  Handle<ScrollView> m_Scroll;
  Handle<Node> m_CoinSection;
  Handle<Layout> m_PacksLayout;
  Handle<StoreProductAnimation> m_RegularPackObject;
  Handle<StoreProductAnimation> m_MediumPackObject;
  Handle<StoreProductAnimation> m_LargePackObject;
  Handle<StoreProductAnimation> m_XLargePackObject;
  Handle<StoreProductAnimation> m_NoAdsPackObject;
  Handles<StoreProductAnimation> m_CoinObjectList;
  Handle<BaseBannerManager> m_StoreBannerManager;
};

}  // namespace velmora
