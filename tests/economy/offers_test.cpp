/*
 * Checks the no-ads popup, the starter pack, the thematic offer and the deals, and the way from a
 * refill the player cannot pay to the shop. The StoreTest cases open a popup over a level, while
 * the HomeOffersTest ones start at home, where an offer can greet the player, and then buy, return
 * or let time pass. Throughout, a purchase must pay out once, and a sold-out or expired offer must
 * disappear from every place that the test looks at.
 */
#include "config/const.h"
#include "core/localizes.h"
#include "economy/offers/no_ads_controller.h"
#include "economy/offers/starter_pack_controller.h"
#include "economy/store_test.h"
#include "home/home_test.h"
#include "platform/billing.h"

namespace velmora {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(StoreTest, BuyingNoAdsResumesTheGameAfterTheThankYou) {
  StartAtLevel(2);
  int resumed = 0;
  Open<NoAdsController>([&](NoAdsController& popup) { popup.onDestroy = [&] { ++resumed; }; });
  Tap("Buy");
  UntilScreen("Popup");
  EXPECT_TRUE(Billing::Get().AreAdsRemoved());
  // The thank-you is still open, and the game may resume only after it closes.
  EXPECT_EQ(resumed, 0);
  Tap("Ok");
  UntilNoScreen();
  Wait(1);
  EXPECT_EQ(resumed, 1);
  EXPECT_THAT(Sent("IAPTransaction"), ElementsAre(AllOf(HasSubstr("NoAds"), HasSubstr("{noAds:1}"))));
}

TEST_F(StoreTest, TheStarterPackCannotBeBoughtAgainBehindItsThankYou) {
  StartAtLevel(4);
  Open<StarterPackController>([](StarterPackController& popup) { popup.Setup(Const::STARTER_PACK_ITEM); });
  EXPECT_TRUE(Shows("$9.95"));
  Buy("Buy");
  Back();
  UntilShown("StarterPack");
  EXPECT_FALSE(CanTap("Buy"));
  // Calls the purchase directly, past the missing button: the pack itself must refuse, or the
  // coins would rise above 5000.
  ScreenManager::Screens().back().As<StarterPackController>()->PurchaseItem();
  Wait(1);
  EXPECT_EQ(User::data->money, 5000);
  Back();
  UntilNoScreen();
  EXPECT_FALSE(StarterPackController::IsOnSale());
}

TEST_F(StoreTest, AnEscapeWhileTheStoreAnswersStillGrantsOnce) {
  StartAtLevel(4);
  Open<StarterPackController>([](StarterPackController& popup) { popup.Setup(Const::STARTER_PACK_ITEM); });
  Tap("Buy");
  // These presses fall while the purchase is under way, the later three on whatever it has opened.
  // Neither may lose the grant or repeat it.
  for (int i = 0; i < 3; ++i) Back();
  Wait(3);
  for (int i = 0; i < 3; ++i) Back();
  Wait(2);
  EXPECT_EQ(User::data->money, 5000);
  EXPECT_TRUE(User::data->has_bought_starter_pack);
  EXPECT_EQ(Saved()->money, 5000);
  EXPECT_THAT(Sent("IAPTransaction"), testing::SizeIs(1));
  EXPECT_FALSE(StarterPackController::IsOnSale());
  EXPECT_EQ(TopScreen(), "");
}

class HomeOffersTest : public HomeTest {
 protected:
  void StartWithOffers(int level) {
    m_ReachesOffers = true;
    StartAtHome(level);
    Set("purchaseOutcome", R"("completed")");
  }

  void StartWithThematicOffer() {
    // The offer runs in windows of time, so the clock is fixed before the start instead of
    // following the day of the run.
    options.now = DateTime::ParseIso("2025-03-14T10:00:00");
    StartWithOffers(Const::LEVEL_UNLOCK_THEMATIC_OFFER);
    UntilScreen("ThematicOffer");
  }

  void BuyAndThank(std::string_view button) {
    Tap(button);
    UntilScreen("RewardPopup");
    Tap("Ok");
    Wait(2);
  }

  void ComeHomeAgain() {
    ScreenManager::Load("Home");
    // Long enough for an offer to greet, so an empty screen afterwards means that none came.
    Wait(4);
  }
};

TEST_F(HomeOffersTest, TheThematicOfferShowsHalvesAndGrantsTheWholeOnceInAWindow) {
  StartWithThematicOffer();
  EXPECT_TRUE(Shows("x5,000") && Shows("Worth $6.99"));
  Tap("Buy");
  UntilScreen("RewardPopup");
  EXPECT_TRUE(User::data->thematic_completed) << "before the thank-you is answered";
  Back();
  UntilScreen("ThematicOffer");
  EXPECT_FALSE(CanTap("Buy"));
  Back();
  Wait(2);
  EXPECT_FALSE(CanTap("ThematicOffer"));
  ComeHomeAgain();
  EXPECT_FALSE(CanTap("ThematicOffer"));
  // Both halves of 5,000, granted once.
  EXPECT_EQ(User::data->money, 10000);

  // A week on, a new window is open, and the earlier purchase no longer blocks the offer.
  Skip(7 * 86400);
  ComeHomeAgain();
  EXPECT_EQ(TopScreen(), "ThematicOffer");
  EXPECT_TRUE(CanTap("Buy"));
}

// Arabic would put a price's dollar sign after it, and a time's minutes before its hours.
TEST_F(HomeOffersTest, APriceInAnArabicSentenceKeepsItsOwnOrder) {
  StartWithThematicOffer();
  EXPECT_TRUE(Shows("Festive Offer")) << "the name the store's banner gives it";
  Back();
  Settle();
  Localizes::SetLanguage(SupportedLanguage::Arabic);
  Tap("ThematicOffer");
  UntilScreen("ThematicOffer");
  // U+200E is the left-to-right mark. It keeps the dollar sign in front of the digits inside a
  // right-to-left sentence.
  EXPECT_TRUE(Shows("بقيمة \u200e$6.99"));
  EXPECT_TRUE(Shows("عرض العيد"));
}

TEST_F(HomeOffersTest, TheThematicOfferEndsWhenItsBannerIsBought) {
  StartWithThematicOffer();
  Back();
  Settle();
  Home().ShowCoinShop();
  Wait(2);
  // Opened from home, the shop is a tab and has no close button.
  EXPECT_FALSE(CanTap("Close"));
  BuyAndThank("Buy thematic.offer");
  EXPECT_FALSE(CanTap("Buy thematic.offer"));
  EXPECT_TRUE(CanTap("Buy starter.pack3"));
  Home().HomeNavigationBarComponent().SetView(TopView::HOME);
  Settle();
  EXPECT_FALSE(CanTap("ThematicOffer"));
}

TEST_F(HomeOffersTest, TheThematicOfferEndsWhenItsTimeRunsOut) {
  StartWithThematicOffer();
  Back();
  Settle();
  // Three seconds before the window's end, by the clock.
  Skip((User::data->last_joined_thematic_endedtime - Clock::Now()).TotalSeconds() - 3);
  Tap("ThematicOffer");
  UntilScreen("ThematicOffer");
  // Runs past the three seconds left while the popup is open, so the popup has to withdraw its own
  // button.
  Wait(5);
  EXPECT_FALSE(CanTap("Buy"));
  Back();
  Settle();
  EXPECT_FALSE(CanTap("ThematicOffer"));
  Home().ShowCoinShop();
  Wait(2);
  EXPECT_FALSE(CanTap("Buy thematic.offer"));
}

TEST_F(HomeOffersTest, ADealIsAnnouncedOnceAndSoldTwice) {
  // Puts the thematic offer out of this player's reach, so that the deal is the one to greet. It
  // has to be set before the start.
  Const::LEVEL_UNLOCK_THEMATIC_OFFER = 100;
  StartWithOffers(Const::LEVEL_UNLOCK_DEAL_EVENT);
  UntilScreen("ItalyDeal");
  Back();
  ComeHomeAgain();
  EXPECT_EQ(TopScreen(), "");
  EXPECT_FALSE(CanTap("FranceDeal"));
  Tap("ItalyDeal");
  // The popup returns after the first thank-you with one sale left. Each sale grants 4000 coins,
  // 8000 in all, and the second takes the button away.
  for (const char* left : {"2/2 available", "1/2 available"}) {
    UntilScreen("ItalyDeal");
    EXPECT_TRUE(Shows(left));
    BuyAndThank("Buy");
  }
  EXPECT_EQ(User::data->money, 8000);
  EXPECT_FALSE(CanTap("Buy"));
  Tap("Done");
  Settle();
  EXPECT_FALSE(CanTap("ItalyDeal"));
  ComeHomeAgain();
  EXPECT_FALSE(CanTap("ItalyDeal"));
}

TEST_F(HomeOffersTest, ARefillThatCannotBePaidAtHomeLeadsToTheShopTab) {
  StartAtHome(5);
  Settle();
  User::data->heart = 0;
  Tap("PlayButton");
  // Each refill that cannot be paid leads one step on: from the popup to the small store, and from
  // there to the shop tab with its coin packs.
  for (const char* screen : {"OutOfLives", "MiniLivesStore"}) {
    UntilScreen(screen);
    Wait(1);
    Tap("Refill");
  }
  UntilNoScreen();
  Wait(2);
  EXPECT_TRUE(CanTap("Buy pack.medium"));
}

}  // namespace
}  // namespace velmora
