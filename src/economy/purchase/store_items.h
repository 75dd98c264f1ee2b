#pragma once

// The purchasable widgets that stores and carousels are made of. The buy button of a tile or a card is named after its
// product: "Buy fail.offer".

#include "economy/purchase/iap_item_base.h"
#include "ui/kit/countdown.h"
#include "ui/kit/kit.h"

namespace velmora {

// The size of a pack's card, and so of a carousel's page.
inline constexpr Vec2 kPackSize{664, 268};

// A product's coins: their picture and amount. Built alone, it is a tile for a grid.
class StoreCoinItem : public IAPItemBase {
 public:
  static constexpr Vec2 kTileSize{212, 288};

  void Build(Node& root);
  void Setup(std::string_view itemId) override;

 protected:
  Handle<Image> m_CoinImage;
  Handle<Label> m_CoinAmount;
};

// A time of unlimited lives on a tile. The screen that sells it closes after the thank-you.
class StoreLiveItem : public IAPItemBase {
 public:
  void Build(Node& root);
  void Setup(std::string_view itemId) override;

 private:
  void OnThankYouPopupDisabled() override;

  Handle<Label> m_Duration;
};

// Coins and other items on a wide card, with the pack's name and its price.
class StorePackItem : public StoreCoinItem {
 public:
  Callback onStorePackThankYouPopupDisabled;
  // Before the bundle is granted.
  Callback onPurchaseSuccessCustomDelegate;

  void Build(Node& root, kit::Tone tone);
  void Setup(std::string_view itemId) override;

 protected:
  // The card with one large picture in place of the cells. Returns the label beside it.
  Label& BuildSingleItemCard(Node& root, kit::Tone tone, Picture item);
  virtual void RefreshPackItems();
  bool IsSoldOut() const override;
  Callback GetRecordChange() const override;
  void OnPurchaseSuccess() override;
  void OnThankYouPopupDisabled() override;

  // All optional.
  Handle<Label> m_PackName;
  Handle<RewardRow> m_Items;
  Handle<Node> m_NoAdsPanel;
  Handle<kit::Plate> m_Sale;

 private:
  // Returns the room for the items other than coins.
  kit::Box BuildCard(Node& root, kit::Tone tone);
  bool IsStarterPack() const;
};

// A pack whose first item after the coins is a time of unlimited lives.
class OutOfLivesPack : public StorePackItem {
 public:
  void Build(Node& root, kit::Tone tone = kit::Tone::Pink);

 private:
  void RefreshPackItems() override;

  Handle<Label> m_HeartAmountText;
};

// The thematic offer as a banner, with the time that it has left.
class StoreEventBannerItem : public StorePackItem {
 public:
  void Build(Node& root);
  void Setup(std::string_view itemId) override;

 private:
  Callback GetRecordChange() const override;

  Handle<Label> m_TimerText;
  kit::Countdown m_Countdown;
};

}  // namespace velmora
