/*
 * Checks what the home scene offers for sale on arrival: greeting popups, the button against
 * adverts and the piggy bank's mark. Records and unlock levels are set up first, then the scene
 * runs on game time while TopScreen, the events and the record are read. Loading "Home" again
 * stands for a later visit.
 */
#include "economy/piggy_bank/piggy_rules.h"
#include "home/home_test.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

TEST_F(HomeTest, TheStarterPackGreetsAfterTheGainsAndThenCoolsDown) {
  StartAtHome(4, [](UserData& record) { record.starterpack_remain_time = 0; });
  Wait(0.2f);
  EXPECT_EQ(TopScreen(), "");
  UntilScreen("StarterPack");
  Back();
  UntilNoScreen();

  ScreenManager::Load("Home");
  Wait(5);
  EXPECT_EQ(TopScreen(), "");
  // About six seconds of the cooldown have run by now, the five waited here and those around the
  // reload, with two seconds of tolerance.
  EXPECT_NEAR(User::data->starterpack_remain_time, HomeController::STARTERPACK_COOLDOWN_TIME - 6, 2);
}

TEST_F(HomeTest, TheGreetingsComeOneAtATimeInTheirOrder) {
  m_ReachesOffers = true;
  // Set before the start at level 17: 11 opens both offers, while 18 for the cards below keeps
  // them locked.
  Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = 11;
  // The card album's start popup waits for a tap on its button, which the back key does not give.
  Const::LEVEL_UNLOCK_COLLECTION_CARD = 18;
  // A Friday, when the thematic offer and the reward chain run.
  options.now = DateTime::ParseIso("2025-03-14T10:00:00");
  StartAtHome(17, [](UserData& record) { record.starterpack_remain_time = 0; });
  std::vector<std::string> greetings;
  const auto greets = [&] { return !TopScreen().empty(); };
  // Counts quiet time, not total time: a greeting sets it back to 0, so the loop ends after five
  // seconds with nothing new.
  for (double waited = 0; waited < 5; waited += Driver::kFrameTime) {
    Step();
    if (!greets()) continue;
    UntilScreen(TopScreen());
    EXPECT_THAT(Screens(), testing::SizeIs(1));
    greetings.push_back(TopScreen());
    Back();
    UntilNoScreen();
    waited = 0;
  }
  EXPECT_THAT(greetings, testing::ElementsAre("StarterPack", "ItalyDeal", "FranceDeal", "JoyBundles", "ThematicOffer"));
}

TEST_F(HomeTest, TheNoAdsButtonSellsOnceAndStaysAway) {
  StartAtHome(4);
  Set("purchaseOutcome", R"("completed")");
  Settle();
  Events();
  Tap("NoAds");
  Wait(2);
  const auto sales = std::ranges::count_if(Events(), [](const Json& event) {
    return event["name"] == "IAPTransaction" && event["params"].Dump().find("noAds_button") != std::string::npos;
  });
  EXPECT_EQ(sales, 1);

  ScreenManager::Load("Home");
  Wait(1);
  Settle();
  EXPECT_FALSE(CanTap("NoAds"));
}

TEST_F(HomeTest, AFullPiggyAsksAgainOnceVideosCanBreakIt) {
  // The profile's mark would be another "!".
  StartAtHome(2, [](UserData& record) { record.showProfileExclamation = false; });
  Settle();
  UserData& record = *User::data;
  // The mark needs the bank full, the date it filled and enough openings without a purchase, so
  // all three are set.
  record.piggy_saving_amount = CurrentPiggyMax();
  record.piggy_last_full_date = Clock::Now();
  record.piggy_open_without_purchase = CurrentPiggyLevel().requiredScreenOpens;
  Panel().RefreshPiggy();
  EXPECT_TRUE(Shows("!"));

  record.piggy_hideNotify = true;
  Panel().RefreshPiggy();
  EXPECT_FALSE(Shows("!") || record.piggy_require_rv_to_unlock);

  // One second past the required days. The mark then returns although piggy_hideNotify is still
  // set.
  Skip(CurrentPiggyLevel().requiredDaysToUnlock * 24 * 3600 + 1);
  Panel().RefreshPiggy();
  EXPECT_TRUE(Shows("!") && record.piggy_require_rv_to_unlock);
}

}  // namespace
}  // namespace velmora
