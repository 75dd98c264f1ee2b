#pragma once

#include "economy/purchase/store_items.h"

namespace velmora {

// A carousel of offers over a row of dots:
//   m_Carousel = box.Child("Offers", BaseBannerManager::kSize).Build<BaseBannerManager>();
//   auto& offer = m_Carousel->NewBanner<StorePackItem>(Const::FAIL_OFFER_ITEM, kit::Tone::Purple);
//   m_Carousel->RefreshBanners({offer.node});
class BaseBannerManager : public Component {
 public:
  static constexpr Vec2 kSize{720, kPackSize.y + 64};

  void Build(Node& root);

  // Builds a widget with these arguments and binds it to the product, ready for RefreshBanners.
  template <class Widget, class... Arguments>
  Widget& NewBanner(std::string_view productId, Arguments... arguments) {
    auto& banner = node.Child("Banner").Sized(kPackSize).Build<Widget>(arguments...);
    banner.Setup(productId);
    return banner;
  }
  // Adds the offers of the live events that have one, in the order in which they registered; `rebuild` runs when an
  // offer that one of them opened closes.
  void AddEventOffers(Handles<Node>& banners, const Callback& rebuild);
  // One page for each, in place of the pages before. With none to show, the carousel hides itself.
  void RefreshBanners(const Handles<Node>& banners);

 private:
  Handle<SnapPages> m_Pages;
};

}  // namespace velmora
