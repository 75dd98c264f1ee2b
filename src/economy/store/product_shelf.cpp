/*
 * Keeps the list of widgets on sale and brings them in one after another. A derived store
 * registers widgets with Stock, fills m_Animations in the order of entrance, calls BindProducts to
 * drop what cannot be sold, and then runs CoShowProducts over what remains.
 */
#include "economy/store/product_shelf.h"

#include "economy/purchase/products.h"
#include "economy/purchase/store_items.h"
#include "platform/billing.h"

namespace velmora {
namespace {

constexpr int kCoinProducts = 6;
constexpr float kHiddenScale = 0.5f;
constexpr float kScaleTime = 0.5f;
constexpr float kFirstDelay = 0.3f;
constexpr float kInterval = 0.1f;

}  // namespace

void StoreProductAnimation::Show(bool immediately) {
  CanvasGroupTransition::Show(immediately);
  ScaleTo(1, immediately);
}

void StoreProductAnimation::Hide(bool immediately) {
  CanvasGroupTransition::Hide(immediately);
  ScaleTo(kHiddenScale, immediately);
}

void StoreProductAnimation::ScaleTo(float scale, bool immediately) {
  // Ends the earlier scaling first, so that a Show soon after a Hide does not leave two tweens on
  // one node.
  m_Scale.Kill();
  if (immediately) return node.SetLocalScale(scale);
  m_Scale = Tweens().Scale(node, scale, kScaleTime).Eased(Ease::OutBack);
}

// The animation goes on the widget's own node, where BindProducts looks it up again to take it out
// of the entrance.
StoreProductAnimation& ProductShelf::Stock(IAPItemBase& widget, std::string withAds, std::string withoutAds) {
  m_ItemBaseDictionary.push_back({widget, std::move(withAds), std::move(withoutAds)});
  return widget.node.Add<StoreProductAnimation>();
}

Handles<StoreProductAnimation> ProductShelf::StockCoins(Node& grid, Vec2 tileSize) {
  Handles<StoreProductAnimation> tiles;
  for (int i = 1; i <= kCoinProducts; ++i) {
    auto& tile = grid.Child("Tile").Sized(tileSize).Build<StoreCoinItem>();
    tiles.emplace_back(Stock(tile, Products::Id(fmt::format("coins.{}", i))));
  }
  return tiles;
}

void ProductShelf::BindProducts() {
  const Billing& billing = Billing::Get();
  for (const auto& [widget, withAds, withoutAds] : m_ItemBaseDictionary) {
    const std::string& id = billing.AreAdsRemoved() ? withoutAds : withAds;
    if (!id.empty() && !billing.IsOwned(id)) {
      widget->Setup(id);
      // Only a widget that did bind is kept. An empty id, an owned product or a failed binding all
      // lead to the hiding below.
      if (widget->IsBound()) continue;
    }
    widget->node.SetActive(false);
    std::erase(m_Animations, widget->node.Get<StoreProductAnimation>());
  }
}

Routine ProductShelf::CoShowProducts() {
  // A copy, since a refresh may rebuild the list meanwhile.
  const auto animations = m_Animations;
  for (const auto& animation : animations) {
    // Hidden before it is activated, so that it does not flash up at full size; being active, it
    // already takes its place in the layout.
    animation->Hide(true);
    animation->node.SetActive(true);
  }
  co_await Seconds(kFirstDelay);
  for (const auto& animation : animations) {
    // A widget that was switched off during the wait stays off, though its interval still passes.
    if (animation->node.IsActiveSelf()) animation->Show();
    co_await Seconds(kInterval);
  }
}

}  // namespace velmora
