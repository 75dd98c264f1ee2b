/*
 * Buys products in the stores and checks the grant, the analytics event and the saved record
 * together. The value of purchaseOutcome decides how billing answers: it completes, it fails, or
 * it asks first with a sheet that has a Confirm button. A test sets that value after StartAtLevel,
 * because the start resets it to completed. The last tests open no store and walk through the
 * product catalogue instead, to check the data that the widgets and the grants depend on.
 */
#include "config/registry/so_manager.h"
#include "core/localizes.h"
#include "economy/mini_stores/mini_coin_store_controller.h"
#include "economy/purchase/store_items.h"
#include "economy/store/store_controller.h"
#include "economy/store_test.h"
#include "engine/base/enum_names.h"
#include "platform/billing.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using PurchaseTest = StoreTest;

// Returns a reference to the live catalogue, so an edit reaches the stores. It needs
// SOManager::instance, hence the calls after the start, and an edit has to come before Open, which
// builds the shelf.
auto& Catalogue() { return SOManager::instance->m_IAPItemListData->storeItemDictionary; }

TEST_F(PurchaseTest, APackIsGrantedReportedAndSavedOnce) {
  StartAtLevel(2);
  Open<StoreController>();
  // The record may start with some boosters, so the pack's two undos are checked as a difference.
  const int undos = User::data->GetUsageCountBooster(BoosterType::Undo);
  Buy("Buy pack.medium");
  EXPECT_EQ(Saved()->money, 6000);
  EXPECT_EQ(Saved()->GetUsageCountBooster(BoosterType::Undo), undos + 2);
  EXPECT_TRUE(Saved()->heart_unlimited);
  EXPECT_THAT(
      Sent("IAPTransaction"),
      ElementsAre(AllOf(HasSubstr(R"("Store")"), HasSubstr(Products::Id("pack.medium")),
                        HasSubstr("{coins:6000,boosterUndo:2,boosterAddSlots:2,boosterSort:2,infinityLives:3600}"))));
  // The back key closes the reward popup in place of its Ok button, and the coin counter has to
  // catch up all the same.
  Back();
  UntilShown("Store");
  EXPECT_TRUE(Shows("6,000")) << "the counter catches up without the OK";
  EXPECT_TRUE(CanTap("Buy pack.medium"));
  EXPECT_EQ(User::data->money, 6000);
}

TEST_F(PurchaseTest, AFailedOrAbandonedPurchaseGrantsNothingAndCanBeTriedAgain) {
  ExpectError("Purchased failed. Error - PaymentDeclined");
  StartAtLevel(2);
  Open<MiniCoinStoreController>();
  // A failed purchase ends by itself. One that asks stays open until the back key dismisses its
  // sheet, and is then reported as cancelled_by_user.
  for (const auto& [outcome, reason] :
       {std::pair(R"("failed")", "PaymentDeclined"), {R"("ask")", "cancelled_by_user"}}) {
    Set("purchaseOutcome", outcome);
    Tap("Buy coins.1");
    Wait(1);
    if (CanTap("Confirm")) Back();
    UntilScreen("MiniCoinStore");
    // One event is expected in each round, so the event of the first round must not turn up again
    // in the second.
    EXPECT_THAT(Sent("IAPPurchaseFailed"), ElementsAre(HasSubstr(reason)));
    // A purchase pauses the game while it runs. If the flag stayed set after a failure, the game
    // would remain paused.
    EXPECT_FALSE(User::isPauseByAction);
    EXPECT_EQ(User::data->money, 0);
  }
  // The outcome is still "ask" from the last round, which is why the sheet appears here and has to
  // be confirmed.
  Tap("Buy coins.1");
  Wait(1);
  EXPECT_TRUE(Shows("1,200 Coins")) << "the store's sheet titles coins by their amount";
  Buy("Confirm");
  EXPECT_EQ(User::data->money, 1200);
}

TEST_F(PurchaseTest, TwoBuyButtonsPressedTogetherStartOnePurchase) {
  StartAtLevel(2);
  Set("purchaseOutcome", R"("ask")");
  Open<MiniCoinStoreController>();
  // Both positions are read before the first tap. The second tap then lands where its button was,
  // even if the first has already brought something up over the store.
  const Json look = Look();
  std::vector<Vec2> buttons;
  for (const Json& button : look["buttons"].Items()) {
    const std::string name = button["name"].AsString();
    if (name == "Buy coins.1" || name == "Buy coins.2")
      buttons.emplace_back(button["x"].AsFloat(), button["y"].AsFloat());
  }
  ASSERT_EQ(buttons.size(), 2);
  for (const Vec2 point : buttons) Tap(point);
  Wait(1);
  Buy("Confirm");
  // 1,200 is the content of coins.1 alone, so the first press won. The second one is dropped
  // silently, without a failure event.
  EXPECT_EQ(User::data->money, 1200);
  EXPECT_THAT(Sent("IAPPurchaseFailed"), IsEmpty());
  // The next press starts the next purchase.
  Tap("Ok");
  UntilShown("MiniCoinStore");
  Tap("Buy coins.1");
  Wait(1);
  // The outcome is still "ask", so a Confirm button proves that a new purchase has begun and that
  // the first left no lock behind.
  EXPECT_TRUE(CanTap("Confirm"));
}

TEST_F(PurchaseTest, NothingStartsWithoutTheNetworkOrBilling) {
  ExpectError("Billing failed to init");
  // Set before the start, since billing tries to initialise there and logs the expected error.
  Set("billingReady", "false");
  StartAtLevel(2);
  Open<MiniCoinStoreController>();
  // Billing is down in both rounds. The first round is offline as well and must name the network,
  // so that check takes precedence over the one for billing.
  for (const auto& [online, title] : {std::pair("false", "No Internet"), {"true", "Something went wrong"}}) {
    Set("online", online);
    Tap("Buy coins.1");
    UntilScreen("Popup");
    EXPECT_TRUE(Shows(title));
    EXPECT_FALSE(User::isPauseByAction);
    Back();
    UntilShown("MiniCoinStore");
  }
  EXPECT_THAT(Sent("IAPPurchaseFailed"), IsEmpty());
}

TEST_F(PurchaseTest, APaidPurchaseOutlivesItsWidget) {
  StartAtLevel(4);
  Set("purchaseOutcome", R"("ask")");
  Open<StoreController>();
  Tap("Buy starter.pack3");
  Wait(1);
  // The banners are refreshed while the purchase still waits for its answer. The coins, the
  // starter pack flag and the event with its shop must not depend on the widget that was tapped.
  ScreenManager::Screens().back().As<StoreController>()->RefreshBanners();
  Wait(1);
  Buy("Confirm");
  EXPECT_EQ(Saved()->money, 5000);
  EXPECT_TRUE(Saved()->has_bought_starter_pack);
  EXPECT_THAT(Sent("IAPTransaction"), ElementsAre(HasSubstr("main_store")));
  Tap("Ok");
  UntilShown("Store");
  EXPECT_FALSE(CanTap("Buy starter.pack3"));
}

TEST_F(PurchaseTest, AFaultBeforeTheGrantLosesNothing) {
  ExpectError("out of beans");
  StartAtLevel(4);
  // Two entries of the same kind must be added up: 30 + 12 gives 42 coins, and the event lists
  // them as one amount.
  Catalogue().at(Const::STARTER_PACK_ITEM).inGameItemList = {{InGameItemType::coins, 30}, {InGameItemType::coins, 12}};
  Open<StoreController>();
  // The hook goes on the one StorePackItem that the search returns, so the test relies on that
  // being the starter pack. It throws when the purchase succeeds, and the coins and the event must
  // still come through.
  ScreenManager::Screens().back()->node.FindInChildren<StorePackItem>()->onPurchaseSuccessCustomDelegate = [] {
    throw std::runtime_error("out of beans");
  };
  Buy("Buy starter.pack3");
  EXPECT_EQ(Saved()->money, 42);
  EXPECT_THAT(Sent("IAPTransaction"), ElementsAre(HasSubstr("{coins:42}")));
}

TEST_F(PurchaseTest, AnUnknownProductIsLeftOffTheShelf) {
  ExpectError("no product");
  StartAtLevel(4);
  // Both products go before the store opens. Their widgets must be left out with a logged error,
  // while the rest of the shelf, such as pack.large, still sells.
  Catalogue().erase(Const::STARTER_PACK_ITEM);
  Catalogue().erase(Products::Id("pack.medium"));
  Open<StoreController>();
  EXPECT_FALSE(CanTap("Buy starter.pack3"));
  EXPECT_FALSE(CanTap("Buy pack.medium"));
  EXPECT_TRUE(CanTap("Buy pack.large"));
}

TEST_F(PurchaseTest, EveryProductHasAPriceAndAName) {
  StartAtLevel(2);
  for (const auto& [id, product] : Catalogue()) {
    EXPECT_GT(Billing::Get().GetPrice(id).amount, 0) << id;
    EXPECT_TRUE(Localizes::HasString(TextId(product.name))) << id;
  }
}

TEST_F(PurchaseTest, EveryBundleShowsItsCoinsAndHoldsNothingThatCannotBeGranted) {
  StartAtLevel(2);
  using enum InGameItemType;
  for (const auto& [id, product] : Catalogue()) {
    std::set<InGameItemType> kinds;
    for (const InGameItem& item : product.inGameItemList) {
      // The insert reports false for a kind that the set already holds, which catches a bundle
      // that lists the same item twice.
      EXPECT_TRUE(kinds.insert(item.type).second) << id << " holds " << EnumName(item.type) << " twice";
      EXPECT_THAT(item.type, AllOf(testing::Ne(keyElement), testing::Ne(boosterMagicWand))) << id;
      EXPECT_GT(item.amount, 0) << id;
    }
    // The coin and pack widgets show every product but the one on the lives tile, and the ones that only take
    // adverts away.
    if (id != Products::Id("live.hour") && !kinds.empty()) EXPECT_TRUE(product.coins().has_value()) << id;
  }
  for (const char* lives : {"live.pack", "live.pack.large"}) {
    // The lives packs are expected to have unlimited lives as the first item besides coins; at(0)
    // throws if there is none.
    EXPECT_EQ(Catalogue().at(Products::Id(lives)).otherItems().at(0).type, infinityLives) << lives;
  }
  // Its card shows the half of each amount.
  const StoreItemData& thematic = Catalogue().at(Products::Id("thematic.offer"));
  // At least 2 coins, so that the half on the card is not zero. The even amounts checked next keep
  // each half a whole number.
  EXPECT_GE(thematic.coins()->amount, 2);
  for (const InGameItem& item : thematic.inGameItemList) EXPECT_EQ(item.amount % 2, 0) << EnumName(item.type);
  for (int level = 1; level <= 4; ++level) {
    const std::string piggy = Products::Id(fmt::format("piggy.bank{}", level));
    EXPECT_TRUE(Billing::Get().IsConsumable(piggy)) << piggy;
    // Bank 1 has no smaller one to be compared with, so the comparison starts at level 2. From
    // there a higher bank must hold strictly more coins.
    if (level > 1) {
      EXPECT_GT(Catalogue().at(piggy).coins()->amount,
                Catalogue().at(Products::Id(fmt::format("piggy.bank{}", level - 1))).coins()->amount);
    }
  }
}

}  // namespace
}  // namespace velmora
