/*
 * Checks which products the full store and the mini stores offer, and what their buttons do to
 * lives, tickets and coins. OnShow reads the pack buttons from the screen in their visible order,
 * so the layouts can be compared as plain lists. Remote values are set before the start, and each
 * layout is tried in a run of its own. The other tests change the record, press a button and
 * compare the balances, most of them from the saved copy.
 */
#include "economy/lives/heart_manager.h"
#include "economy/mini_stores/mini_lives_store_controller.h"
#include "economy/mini_stores/mini_ticket_store_controller.h"
#include "economy/mini_stores/ticket_rules.h"
#include "economy/store/store_controller.h"
#include "economy/store/store_location.h"
#include "economy/store_test.h"
#include "support/every_save.h"

namespace velmora {
namespace {

using testing::ElementsAre;

class StoreScreenTest : public StoreTest {
 protected:
  // The products within reach, from the top.
  std::vector<std::string> OnShow() const {
    // The map sorts by rising key, so the height is negated to put the topmost button first.
    // Buttons at exactly the same height would share a key, and only the last would stay in the
    // list.
    std::map<float, std::string> byHeight;
    for (const auto& button : ScreenManager::Screens().back()->node.FindAllInChildren<Button>()) {
      const std::string& name = button->node.Name();
      // The coin packs are left out, as the spending class is judged by the other packs. Cutting
      // four characters removes "Buy " and leaves the product's short id.
      if (name.starts_with("Buy ") && !name.starts_with("Buy coins"))
        byHeight[-button->node.Position().y] = name.substr(4);
    }
    std::vector<std::string> ids;
    for (const auto& [height, id] : byHeight) ids.push_back(id);
    return ids;
  }
};

TEST_F(StoreScreenTest, TheSpendingClassArrangesThePacksAndOnlyTheNormalOneHasBanners) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"normal_store", {"starter.pack3", "pack.medium", "pack.large", "pack.xlarge.no.ads", "pack.no.ads"}},
      {"poor_store", {"pack.regular", "pack.medium", "pack.large", "pack.xlarge.no.ads", "pack.no.ads"}},
      {"rich_store", {"pack.xlarge.no.ads", "pack.large", "pack.medium", "pack.no.ads"}}};
  for (const auto& [status, products] : cases) {
    InEarlierRun([&] {
      SetRemote("whale_user", Json::Object().Set("store_status", status).Dump());
      StartAtLevel(4);
      Open<StoreController>();
      EXPECT_EQ(OnShow(), products) << status;
    });
  }
}

TEST_F(StoreScreenTest, WithoutAdvertsTheWidgetsSellTheirSecondProducts) {
  StartAtLevel(2);
  Open<StoreController>();
  Buy("Buy pack.no.ads");
  Tap("Ok");
  UntilShown("Store");
  // With adverts gone, the pack that only removes them disappears, and pack.xlarge takes the place
  // of pack.xlarge.no.ads.
  EXPECT_THAT(OnShow(), ElementsAre("pack.medium", "pack.large", "pack.xlarge"));
}

// A kill in a purchase finds all of the bundle or none of it: each item saved on its own left the rest unpaid.
TEST_F(StoreScreenTest, ABundleBoughtIsSavedWhole) {
  StartAtLevel(4);
  Open<StoreController>();
  const UserData& now = *User::data;
  const int coins = now.money, undo = now.GetUsageCountBooster(BoosterType::Undo),
            sort = now.GetUsageCountBooster(BoosterType::Sort), lives = now.heart_unlimited_remain_time;
  // Must exist before the purchase, so that it records the saves made in between.
  const EverySave saves;
  Buy("Buy pack.medium");
  // Without a save the loop below would check nothing and pass, and back() would have no element
  // to return.
  ASSERT_FALSE(saves.Saves().empty());
  EXPECT_GT(saves.Saves().back()->money, coins);
  for (const auto& saved : saves.Saves()) {
    // The coins tell whether a save was made before or after the grant. The boosters and the lives
    // must agree with them in each save, so a half-paid bundle shows up as a mismatch.
    const bool paid = saved->money > coins;
    EXPECT_EQ(saved->GetUsageCountBooster(BoosterType::Undo) > undo, paid);
    EXPECT_EQ(saved->GetUsageCountBooster(BoosterType::Sort) > sort, paid);
    EXPECT_EQ(saved->heart_unlimited_remain_time > lives, paid);
  }
}

TEST_F(StoreScreenTest, EachEntryPointLeadsToItsStore) {
  // A is listed twice and the first entry counts, so it opens the coin store. C has a type that
  // opens nothing, while D is not listed at all and falls back to the full store.
  SetRemote("store_location",
            R"([{"name":"A","type":0},{"name":"A","type":2},{"name":"B","type":1},{"name":"C","type":7}])");
  StartAtLevel(2);
  for (const auto& [entry, screen] :
       {std::pair("A", "MiniCoinStore"), {"B", "MiniLivesStore"}, {"C", ""}, {"D", "Store"}}) {
    StoreLocation::ShowStore(entry);
    Wait(1);
    EXPECT_EQ(TopScreen(), screen);
    if (!TopScreen().empty()) Tap("Close");
    UntilNoScreen();
  }
}

TEST_F(StoreScreenTest, AnUnreadableListOfLocationsLeadsToTheFullStore) {
  SetRemote("store_location", "[{");
  StartAtLevel(2);
  StoreLocation::ShowStore("Revive");
  UntilScreen("Store");
}

TEST_F(StoreTest, ARefillCostsItsShownPriceAndIsNeverSoldForNothing) {
  StartAtLevel(2);
  UserData& user = *User::data;
  user.heart = 2;
  // One coin short of the price of 300. The refill must lead to the coin store and leave the two
  // lives as they are.
  user.CoinTransaction(299);
  Open<MiniLivesStoreController>();
  Tap("Refill");
  UntilShown("MiniCoinStore");
  EXPECT_EQ(user.heart, 2);
  Buy("Buy coins.1");
  Tap("Ok");
  UntilScreen("MiniCoinStore");
  Back();
  UntilShown("MiniLivesStore");
  Tap("Refill");
  UntilNoScreen();
  EXPECT_EQ(Saved()->heart, 5);
  // 299 coins and the 1,200 bought make 1,499, and the refill takes 300 of them.
  EXPECT_EQ(Saved()->money, 1199);

  HeartManager::SetUnlimited(600);
  // The lives are set below full again, so the unlimited time is the one thing left that can stop
  // the refill from taking coins.
  user.heart = 2;
  Open<MiniLivesStoreController>();
  Tap("Refill");
  Wait(1);
  EXPECT_EQ(user.money, 1199);
}

TEST_F(StoreTest, TheLivesStoreClosesOnceItHasGivenLives) {
  Set("advertOutcome", R"("reward")");
  StartAtLevel(2);
  User::data->heart = 2;
  Open<MiniLivesStoreController>();
  Tap("FreeLife");
  UntilNoScreen();
  EXPECT_EQ(User::data->heart, 3);
  for (const char* button : {"Buy live.hour", "Buy live.pack"}) {
    Open<MiniLivesStoreController>();
    Buy(button);
    Tap("Ok");
    UntilNoScreen();
  }
  // The times of both products add up to four hours. The 30 seconds allow for what has run off
  // while the test played.
  EXPECT_NEAR(User::data->heart_unlimited_remain_time, 4 * 3600, 30);
}

TEST_F(StoreTest, ATicketPackIsSoldOnceInACalendarMonth) {
  StartAtLevel(2);
  // A pack that was never bought has the earliest date and must be on sale at once. A purchase on
  // the last day of the year before does not block this month either.
  EXPECT_EQ(SecondsToRestock(DateTime::Min()), 0);
  EXPECT_TRUE(CanBuyTicketPack(DateTime(2024, 12, 31)));
  const std::string large = "Buy daily.challenge.ticket.pack.large";
  Open<MiniTicketStoreController>();
  Buy(large);
  Tap("Ok");
  UntilShown("MiniTicketStore");
  EXPECT_EQ(Saved()->challenge_ticket, 15);
  EXPECT_FALSE(CanTap(large));
  // The pack returns when the next month begins. From about ten o'clock on 12 March that is just
  // under 19 days 14 hours.
  EXPECT_TRUE(Shows("Back in 19d13h"));
  EXPECT_TRUE(CanTap("Buy daily.challenge.ticket.pack.small"));
  Back();
  // 19.6 days are 19 days and 14.4 hours, just enough to pass into the first of April.
  Skip(19.6 * 86400);
  Open<MiniTicketStoreController>();
  EXPECT_TRUE(CanTap(large));
}

TEST_F(StoreTest, VideosGiveTheDaysTicketsAndAFlyingOneGoesWithThePopup) {
  Set("advertOutcome", R"("reward")");
  StartAtLevel(2, [](UserData& record) { record.ads_ticket_remain = 2; });
  Open<MiniTicketStoreController>();
  // Counts what already lies on the top layer. The flying ticket adds to it, so a return to this
  // number shows that nothing was left behind.
  const int above = ScreenManager::Top().ChildCount();
  Tap("FreeTicket");
  Wait(2);
  EXPECT_TRUE(Shows("1") && Shows("1/3"));
  Tap("FreeTicket");
  // Short enough to catch the second ticket in flight. The popup is then closed under it, and the
  // saved count must still be 2.
  Wait(0.3f);
  EXPECT_FALSE(CanTap("FreeTicket"));
  EXPECT_GT(ScreenManager::Top().ChildCount(), above);
  Back();
  Step(2);
  EXPECT_EQ(ScreenManager::Top().ChildCount(), above);
  EXPECT_EQ(Saved()->challenge_ticket, 2);
}

}  // namespace
}  // namespace velmora
