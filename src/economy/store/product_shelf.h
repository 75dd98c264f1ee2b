#pragma once

#include "economy/purchase/iap_item_base.h"
#include "ui/widgets/canvas_group_transition.h"

namespace velmora {

// How one product of a store pops in and out.
class StoreProductAnimation : public CanvasGroupTransition {
 public:
  void Show(bool immediately = false) override;
  void Hide(bool immediately = false) override;

 private:
  void ScaleTo(float scale, bool immediately);

  Tween m_Scale;
};

// Base of the stores: the widgets on sale, each with its products, and their entrance one after the other.
class ProductShelf : public Component {
 protected:
  // Puts a widget on sale. It sells the second product once adverts are removed; an empty id hides it.
  StoreProductAnimation& Stock(IAPItemBase& widget, std::string withAds, std::string withoutAds);
  StoreProductAnimation& Stock(IAPItemBase& widget, const std::string& id) { return Stock(widget, id, id); }
  // Fills a grid with a tile for each of the coin products.
  Handles<StoreProductAnimation> StockCoins(Node& grid, Vec2 tileSize);

  // Binds every widget. One with nothing to sell is hidden, and leaves m_Animations.
  void BindProducts();
  // They keep their places while they are unseen, so that nothing jumps.
  Routine CoShowProducts();

  // In the order of their entrance.
  Handles<StoreProductAnimation> m_Animations;

 private:
  struct Entry {
    Handle<IAPItemBase> widget;
    std::string withAds;
    std::string withoutAds;
  };

  std::vector<Entry> m_ItemBaseDictionary;
};

}  // namespace velmora
