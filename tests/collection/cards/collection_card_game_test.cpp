#include "collection/cards/collection_card_data.h"
#include "collection/cards/collection_card_home.h"
#include "collection/cards/collection_card_item.h"
#include "collection/cards/collection_card_reward.h"
#include "collection/cards/collection_card_rules.h"
#include "collection/cards/live_ops_collection_set_view_controller.h"
#include "core/localizes.h"
#include "economy/lucky_wheel/prize_wheel.h"
#include "engine/host/files.h"
#include "home/home_test.h"
#include "home/navigation/navigation_toggle_item.h"
#include "schedule/event_manager.h"
#include "support/every_save.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using namespace testing;

class CollectionCardGameTest : public HomeTest {
 protected:
  void SetUp() override {
    HomeTest::SetUp();
    Reach({InGameEventType::CollectionCard});
    CollectionCardReward::packOpenList.clear();
  }

  // A player who has just reached the album's level, in its season.
  void StartAtAlbumLevel(const Edit& edit = {}) { StartAtHome(LEVEL_UNLOCK_COLLECTION_CARD, edit); }

  // Opens the pack on screen, then claims its cards, until the screen has gone.
  void OpenPackOnScreen() {
    UntilScreen("CollectionCardRewardScreen");
    WaitUntil("the pack at rest", [this] { return CanTap("Continue"); });
    Tap("Continue");
    WaitUntil("the cards laid out", [this] { return CanTap("Continue"); });
    Tap("Continue");
    WaitUntil("the screen gone", [] { return ScreenManager::Top().Name() != "CollectionCardRewardScreen"; });
  }

  // Closes the greetings that come before, such as the reward chain's, until this screen is on top and takes input.
  void UntilScreenPast(std::string_view name) {
    WaitUntil(name, [this, name] {
      const std::string top = TopScreen();
      if (top == name) return true;
      if (!top.empty() && ScreenManager::TakesInput()) Back();
      return false;
    });
    UntilScreen(name);
  }

  void CloseGreetings() {
    Wait(1);
    WaitUntil("no greeting", [this] {
      if (TopScreen().empty()) return true;
      if (ScreenManager::TakesInput()) Back();
      return false;
    });
  }

  // Starts the run from its popup, and watches its free pack.
  void StartRun(const Edit& edit = {}) {
    StartAtAlbumLevel(edit);
    UntilScreenPast("PopupIntro");
    Tap("Start");
    OpenPackOnScreen();
    UntilScreenPast("Information");
    Back();
    UntilNoScreen();
  }

  // Owns every card but the first `missing` of the first set, and the first of the last set with `lastSetToo`.
  static void OwnAllBut(int missing, bool lastSetToo) {
    const auto& sets = CollectionCardData::Get().cardSetData;
    for (const CardSetData& set : sets) {
      for (const CardData& card : set.cardData)
        User::data->collection_card_progress[set.cardSetId][card.cardId].quantity = 1;
    }
    for (int i = 0; i < missing; ++i) {
      User::data->collection_card_progress[sets.front().cardSetId][sets.front().cardData[i].cardId].quantity = 0;
    }
    if (lastSetToo)
      User::data->collection_card_progress[sets.back().cardSetId][sets.back().cardData[0].cardId].quantity = 0;
    PayCompleteSets();
  }

  // As play would have left them: the sets owned whole are paid.
  static void PayCompleteSets() {
    for (const CardSetData& set : CollectionCardData::Get().cardSetData) {
      User::data->collection_card_set_reward[set.cardSetId] = IsSetComplete(set);
    }
    SyncCollectionCardProgress();
  }

  static int OwnedCards() { return GetOwnedCardCount(); }
};

TEST_F(CollectionCardGameTest, StartingTheSeasonOpensAFreeBluePackOntoTheAlbum) {
  StartAtAlbumLevel();
  UntilScreenPast("PopupIntro");
  EXPECT_TRUE(Home().HomeNavigationBarComponent().Tab(TopView::COLLECTION).IsLock());
  Tap("Start");
  UntilScreen("CollectionCardRewardScreen");
  const auto saved = Saved();
  EXPECT_TRUE(saved->in_collection_card_time);
  EXPECT_EQ(saved->collection_card_join_time, 1);
  EXPECT_EQ(saved->collection_card_current_card_quantity, 4);
  OpenPackOnScreen();
  UntilScreenPast("Information");
  EXPECT_FALSE(Home().HomeNavigationBarComponent().Tab(TopView::COLLECTION).IsLock());
  EXPECT_EQ(Home().HomeNavigationBarComponent().LastIndex(), int(TopView::COLLECTION));
  EXPECT_EQ(OwnedCards(), 4);
}

// The album's greeting waits until the screen before it has gone, here the reward chain's greeting, as it must wait
// for an event's screen that home opens by itself, such as a race's finish.
TEST_F(CollectionCardGameTest, TheSeasonsGreetingWaitsUntilNoOtherScreenIsOpen) {
  StartAtAlbumLevel();
  UntilScreen("JoyBundles");
  Wait(3);
  EXPECT_THAT(Screens(), ElementsAre("JoyBundles"));
  Back();
  UntilScreen("PopupIntro");
  EXPECT_THAT(Screens(), ElementsAre("PopupIntro"));
  EXPECT_TRUE(Shows("A new card album has opened!"));
  Tap("Start");
  OpenPackOnScreen();
  EXPECT_EQ(OwnedCards(), 4);
}

TEST_F(CollectionCardGameTest, BelowItsLevelTheTabNamesTheLevel) {
  StartAtHome(LEVEL_UNLOCK_COLLECTION_CARD - 1);
  Settle();
  CloseGreetings();
  WaitUntil("the tab", [this] { return CanTap("CollectionTabLock"); });
  Tap("CollectionTabLock");
  Wait(0.5f);
  EXPECT_TRUE(Shows(Localizes::Get(LocalizedKey::MESSAGE_UNLOCKED_AT_LEVEL, LEVEL_UNLOCK_COLLECTION_CARD)));
  EXPECT_EQ(Home().HomeNavigationBarComponent().LastIndex(), int(TopView::HOME));
}

TEST_F(CollectionCardGameTest, ARedPackThatCompletesASetPaysItAndShowsItsRewardScreen) {
  StartRun();
  OwnAllBut(1, false);
  User::data->collection_card_progress["bakery"]["bread"].quantity = 0;
  PayCompleteSets();
  const int coins = User::data->money;
  const InGameItemData& reward = CollectionCardData::Get().cardSetData.front().rewardList;
  // A red pack's first card is one that the player lacks.
  InGameItemData("Test", {{InGameItemType::redPack, 1}}).ConsumeInGameItem("Test");
  CollectionCardReward::AddScreenOpenPack(false);
  UntilScreen("CollectionCardRewardScreen");
  WaitUntil("the skip", [this] { return CanTap("Skip"); });
  Tap("Skip");
  WaitUntil("the claim", [this] { return CanTap("Continue"); });
  Tap("Continue");
  UntilScreen("CollectionCardSetRewardScreen");
  EXPECT_GE(Saved()->money - coins, reward.coins()->amount);
}

// The set's reward lands in the save of the whole pack: a save of its own, at the card that completed the set, kept
// the cards drawn so far and lost the rest to a kill.
TEST_F(CollectionCardGameTest, ASetCompletedInsideAPackIsSavedOnlyWithAllOfThePacksCards) {
  StartRun();
  OwnAllBut(1, false);
  User::data->collection_card_progress["bakery"]["bread"].quantity = 0;
  PayCompleteSets();
  const auto cards = [](const UserData& record) {
    int owned = 0;
    for (const auto& [set, progress] : record.collection_card_progress) {
      for (const auto& [card, held] : progress) owned += held.quantity;
    }
    return owned;
  };
  const auto setsPaid = [](const UserData& record) {
    return std::ranges::count(record.collection_card_set_reward | std::views::values, true);
  };
  const auto before = setsPaid(*User::data);
  const EverySave saves;
  InGameItemData("Test", {{InGameItemType::redPack, 1}}).ConsumeInGameItem("Test");
  ASSERT_GT(setsPaid(*Saved()), before) << "The pack's first card completes a set.";
  for (const auto& saved : saves.Saves()) {
    if (setsPaid(*saved) > before) EXPECT_EQ(cards(*saved), cards(*User::data));
  }
}

TEST_F(CollectionCardGameTest, TheLastCardPaysTheGrandRewardOnceAndOffersTheSecondRun) {
  StartRun();
  OwnAllBut(1, false);
  User::data->collection_card_total_star = 40;
  InGameItemData("Test", {{InGameItemType::redPack, 1}}).ConsumeInGameItem("Test");
  CollectionCardReward::AddScreenOpenPack(false);
  UntilScreen("CollectionCardRewardScreen");
  WaitUntil("the skip", [this] { return CanTap("Skip"); });
  Tap("Skip");
  WaitUntil("the claim", [this] { return CanTap("Continue"); });
  Tap("Continue");
  UntilScreen("CollectionCardSetRewardScreen");
  WaitUntil("the set's reward", [this] { return CanTap("Continue"); });
  const int stars = User::data->collection_card_total_star;
  Tap("Continue");
  UntilScreen("CollectionCardGrandRewardScreen");
  const auto paid = Saved();
  EXPECT_TRUE(paid->collection_card_grand_reward);
  EXPECT_FALSE(paid->in_collection_card_time);
  EXPECT_EQ(paid->current_badge_id, CollectionCardData::Get().grandReward[0].profileRewardId);
  WaitUntil("the chest", [this] { return Shows(Localizes::Get(LocalizedKey::TAP_TO_OPEN)); });
  Tap("Open");
  WaitUntil("the badge", [this] { return Shows(Localizes::Get(LocalizedKey::TAP_TO_COUNTINUE)); });
  Tap("Open");
  WaitUntil("the continue button", [this] { return CanTap("Continue"); });
  Tap("Continue");
  // The next run is offered with the stars kept.
  UntilScreenPast("PopupIntro");
  EXPECT_EQ(User::data->collection_card_total_star, stars);
  EXPECT_EQ(User::data->collection_card_join_time, 1);
  Tap("Start");
  UntilScreen("CollectionCardRewardScreen");
  EXPECT_EQ(User::data->collection_card_join_time, 2);
  EXPECT_EQ(GetOwnedCardCount(), 4);
}

TEST_F(CollectionCardGameTest, ADailyGiftOfAPackOpensItAtOnce) {
  Reach({InGameEventType::DailyReward});
  Prepare();
  Files::Write(Files::DataFolder() / "remote" / "daily_rv_rewards",
               R"([{"index":0,"requirementType":"WAITING_TIME","duration":14400,"bluePack":1}])");
  SetRemote("fileConfig_economy", R"({"daily_rv_rewards":"daily_rv_rewards"})");
  StartRun([](UserData& record) { record.daily_reward_first_appear = true; });
  const int owned = OwnedCards();
  Tap("HomeTab");
  WaitUntil("the home page", [this] { return CanTap("DailyReward"); });
  Tap("DailyReward");
  UntilScreen("DailyReward");
  Tap("TimedReward");
  UntilScreen("CollectionCardRewardScreen");
  EXPECT_GT(OwnedCards(), owned);
}

TEST_F(CollectionCardGameTest, APackBoughtInTheStoreOpensIntoTheAlbumBackAtHome) {
  Set("purchaseOutcome", R"("completed")");
  StartRun();
  const int owned = OwnedCards();
  Tap("ShopTab");
  WaitUntil("the store", [this] { return CanTap("Buy pack.large"); });
  Tap("Buy pack.large");
  UntilScreen("RewardPopup");
  // The red pack is opened when it is paid, and shown when the player is back on the home tab.
  EXPECT_GT(Saved()->collection_card_current_card_quantity, owned);
  Back();
  UntilNoScreen();
  Tap("HomeTab");
  UntilScreen("CollectionCardRewardScreen");
  EXPECT_GT(OwnedCards(), owned);
}

TEST_F(CollectionCardGameTest, ATappedCardIsEnlargedWithItsInfoAndATapAnywhereShrinksItBack) {
  StartRun();
  const auto& sets = CollectionCardData::Get().cardSetData;
  const CardSetData& set = sets[2];
  User::data->collection_card_progress[set.cardSetId][set.cardData[0].cardId].quantity = 2;
  User::data->collection_card_progress[set.cardSetId][set.cardData[1].cardId].quantity = 0;
  Tap("CollectionTab");
  WaitUntil("the album", [&] { return CanTap("Set_" + set.cardSetId); });
  Tap("Set_" + set.cardSetId);
  UntilScreen("LiveOpsCollectionSetView");
  Wait(0.5f);
  const auto view = Scenes::Find<LiveOpsCollectionSetViewController>();
  const auto cardOnPage = [&](const std::string& id) {
    for (const auto& card : view->node.FindAllInChildren<CollectionCardItem>()) {
      if (card->GetCardData().cardId == id) return card;
    }
    throw std::runtime_error("no card " + id);
  };
  const std::string howToGet = Localizes::Get(LocalizedKey::MESSAGE_CARD_SOURCE_EVENTS_REWARDS);
  const auto tapCard = [&](const std::string& id) {
    const Vec3 at = cardOnPage(id)->node.Position();
    Tap(Flip({at.x, at.y}));
    Wait(0.5f);
  };
  const auto enlarged = [&] { return int(view->node.FindAllInChildren<CollectionCardItem>().size()) > 3 * 9; };

  // Not owned: its slot, enlarged, and where to find it. The tap lands on the copy, which takes none, and shrinks it.
  tapCard(set.cardData[1].cardId);
  EXPECT_TRUE(enlarged());
  EXPECT_TRUE(Shows(howToGet));
  EXPECT_EQ(cardOnPage(set.cardData[1].cardId)->Face(), CollectionCardItem::CardFaceType::Slot);
  Tap({360, 670});
  Wait(0.5f);
  EXPECT_FALSE(enlarged());
  EXPECT_FALSE(CanTap("CloseCard"));

  // Owned twice: its front, with no word on where to find it.
  tapCard(set.cardData[0].cardId);
  EXPECT_TRUE(enlarged());
  EXPECT_FALSE(Shows(howToGet));
  Back();
  Wait(0.5f);
  EXPECT_FALSE(enlarged());
  EXPECT_EQ(cardOnPage(set.cardData[0].cardId)->Face(), CollectionCardItem::CardFaceType::Front);
  EXPECT_EQ(TopScreen(), "LiveOpsCollectionSetView");
}

TEST_F(CollectionCardGameTest, APackWonOnTheLuckyWheelOpensAfterItsRewardScreen) {
  // Today's wheel, as a remote table gives it: every piece but the green pack is out of the draw.
  Prepare();
  std::string wheel = R"([{"wheelId":0,"requirementType":"LUCKY_WHEEL","chance":1,"greenPack":1})";
  for (int coins = 10; coins <= 70; coins += 10)
    wheel += fmt::format(R"(,{{"wheelId":0,"requirementType":"LUCKY_WHEEL","chance":0,"coins":{}}})", coins);
  Files::Write(Files::DataFolder() / "remote" / "lucky_wheel", wheel + "]");
  SetRemote("fileConfig_economy", R"({"lucky_wheel":"lucky_wheel"})");
  StartRun();
  const int owned = OwnedCards();
  Tap("HomeTab");
  WaitUntil("the home page", [this] { return CanTap("Spin"); });
  Tap("Spin");
  UntilScreen("LuckyWheel");
  Tap("FreeSpin");
  const auto& spun = *Scenes::Find<PrizeWheel>();
  WaitUntil("the wheel's start", [&] { return spun.IsSpinning(); });
  WaitUntil("the wheel's stop", [&] { return !spun.IsSpinning(); });
  EXPECT_EQ(spun.Pieces().at(size_t(spun.IndexAtPointer())).type, InGameItemType::greenPack);
  // The cards are in the saved album as the wheel stops; their opening waits for the wheel's reward screen.
  EXPECT_GT(Saved()->collection_card_current_card_quantity, owned);
  UntilScreen("RewardScreen");
  EXPECT_FALSE(CollectionCardReward::packOpenList.empty());
  Wait(1.5f);
  Tap("Continue");
  OpenPackOnScreen();
  EXPECT_GT(OwnedCards(), owned);
  EXPECT_EQ(OwnedCards(), Saved()->collection_card_current_card_quantity);
}

TEST_F(CollectionCardGameTest, OutsideARunPacksPayCoinsAndANewSeasonStartsAfresh) {
  StartRun();
  const int owned = OwnedCards();
  User::data->collection_card_total_star = 30;
  User::data->in_collection_card_time = false;
  const int coins = User::data->money;
  InGameItemData("Test", {{InGameItemType::greenPack, 1}}).ConsumeInGameItem("Test");
  const InGameItem pack{InGameItemType::greenPack, 1};
  EXPECT_EQ(User::data->money - coins, pack.FromCardPackToCoins().amount);
  EXPECT_EQ(OwnedCards(), owned);
  EXPECT_TRUE(CollectionCardReward::packOpenList.empty());

  // In May the next season begins: its popup, no stars, no cards, and the album tab locked until it is started.
  Pause();
  Skip(60.0 * 86400);
  Resume();
  ScreenManager::Load("Home");
  UntilScreenPast("PopupIntro");
  EXPECT_EQ(User::data->collection_card_total_star, 0);
  EXPECT_EQ(User::data->collection_card_join_time, 0);
  EXPECT_EQ(OwnedCards(), 0);
  EXPECT_TRUE(Home().HomeNavigationBarComponent().Tab(TopView::COLLECTION).IsLock());
}

TEST_F(CollectionCardGameTest, StarsBuyAChestWhosePackOpensAfterItsRewardScreen) {
  StartRun();
  const int owned = OwnedCards();
  const LiveOpsReward& chest = CollectionCardData::Get().starChestReward[0];
  User::data->collection_card_total_star = chest.collectCondition - 1;
  Tap("CollectionTab");
  WaitUntil("the album", [this] { return CanTap("StarShop"); });
  Tap("StarShop");
  UntilScreen("LiveOpsCollectionCardStarShop");
  // One star short, the price says so and spends nothing.
  Tap("BuyChest1");
  Wait(0.5f);
  EXPECT_TRUE(Shows(Localizes::Get(LocalizedKey::MESSAGE_NOT_ENOUGH_STARS)));
  EXPECT_EQ(User::data->collection_card_total_star, chest.collectCondition - 1);
  Back();
  UntilNoScreen();
  User::data->collection_card_total_star = chest.collectCondition;
  Tap("StarShop");
  UntilScreen("LiveOpsCollectionCardStarShop");
  Tap("BuyChest1");
  UntilScreen("RewardScreen");
  UntilRewardSource("Card Album");
  EXPECT_EQ(Saved()->collection_card_total_star, 0);
  EXPECT_GT(Saved()->collection_card_current_card_quantity, owned);
  WaitUntil("the chest", [this] { return Shows(Localizes::Get(LocalizedKey::TAP_TO_OPEN)); });
  Tap("Continue");
  WaitUntil("the items", [this] { return Shows(Localizes::Get(LocalizedKey::TAP_TO_COUNTINUE)); });
  Tap("Continue");
  UntilScreen("CollectionCardRewardScreen");
}

TEST_F(CollectionCardGameTest, PagingAwayFromASetClearsItsNewMarksOnly) {
  StartRun();
  const auto& sets = CollectionCardData::Get().cardSetData;
  for (const int set : {2, 3})
    User::data->collection_card_progress[sets[set].cardSetId][sets[set].cardData[0].cardId] = {1, true};
  // The season's first pack may have brought new cards of the fourth set too.
  const int newInFourth = GetNewCardCountInSet(sets[3]);
  ASSERT_GE(newInFourth, 1);
  Tap("CollectionTab");
  WaitUntil("the album", [this] { return CanTap("Set_" + CollectionCardData::Get().cardSetData[2].cardSetId); });
  Tap("Set_" + sets[2].cardSetId);
  UntilScreen("LiveOpsCollectionSetView");
  EXPECT_TRUE(Shows(fmt::format("3/{}", sets.size())));
  Wait(0.5f);
  auto& view = *Scenes::Find<LiveOpsCollectionSetViewController>();
  // A short drag springs back; a swipe across the cards turns the page.
  Swipe({420, 800}, {380, 800});
  Wait(0.5f);
  EXPECT_EQ(view.CurrentSetIndex(), 2);
  Swipe({600, 800}, {150, 800});
  Wait(0.5f);
  EXPECT_EQ(view.CurrentSetIndex(), 3);
  EXPECT_TRUE(Shows(fmt::format("4/{}", sets.size())));
  EXPECT_EQ(GetNewCardCountInSet(sets[2]), 0);
  EXPECT_EQ(GetNewCardCountInSet(sets[3]), newInFourth);
  // At most the page shown and its neighbours hold cards.
  EXPECT_LE(Scenes::Find<LiveOpsCollectionSetViewController>()->LoadedPageCount(), 3);
  Back();
  UntilNoScreen();
  EXPECT_EQ(GetNewCardCountInSet(sets[3]), newInFourth);
}

// Away from the 29th of December to the 5th of January, across the season's end: its end is shown, and the events that
// run now come to home without a level played first.
TEST_F(CollectionCardGameTest, ASeasonThatEndedWhileAwayIsShownAndHoldsNoNewEventBack) {
  Reach({InGameEventType::SeasonPass});
  options.now = DateTime::ParseIso("2025-12-29T10:00:00");
  StartRun();
  Pause();
  Skip(7 * 86400.0);
  Resume();
  ScreenManager::Load("Home");
  UntilScene("Home");
  bool isEndShown = false;
  WaitUntil("the season pass's button at home", [&] {
    if (CanTap("SeasonPass")) return true;
    const std::string top = TopScreen();
    isEndShown = isEndShown || Shows(Localizes::Get(LocalizedKey::ENDED));
    if (top == "PopupIntro" && CanTap("Start")) {
      Tap("Start");
    } else if (top == "CollectionCardRewardScreen" && CanTap("Continue")) {
      Tap("Continue");
    } else if (!top.empty() && ScreenManager::TakesInput()) {
      Back();
    } else if (top.empty() && CanTap("HomeTab")) {
      // The run's start left the album's tab open.
      Tap("HomeTab");
    }
    return false;
  });
  EXPECT_TRUE(isEndShown) << "the ended season's popup";
  EXPECT_THAT(Saved()->finished_event_list,
              Each(Field(&EventData::inGameEventType, Ne(InGameEventType::CollectionCard))));
}

// Home on the season's last days, quit, and back a week later: the ended season is told once, in this sitting and
// not in the next, and the new season greets the player and runs.
TEST_F(CollectionCardGameTest, BackAWeekAfterTheSeasonsEndItsEndIsToldOnceAndTheNextSeasonRuns) {
  Reach({InGameEventType::SeasonPass});
  options.now = DateTime::ParseIso("2025-12-30T10:00:00");
  InEarlierRun([this] {
    StartRun();
    Wait(2);
  });
  const auto endsTold = [this] {
    return TopScreen() == "PopupIntro" && Shows(Localizes::Get(LocalizedKey::ENDED)) && CanTap("Start");
  };
  options.now = DateTime::ParseIso("2026-01-06T10:00:00");
  InEarlierRun([&] {
    Start();
    UntilScene("Home");
    int told = 0;
    for (int move = 0; move < 80 && !(CanTap("SeasonPass") && TopScreen().empty() && CollectionCardHome::IsAlbumOpen());
         ++move) {
      Wait(0.5f);
      const std::string top = TopScreen();
      if (top == "PopupIntro" && CanTap("Start")) {
        told += endsTold();
        Tap("Start");
        Wait(1);
      } else if (top == "CollectionCardRewardScreen" && CanTap("Continue")) {
        Tap("Continue");
      } else if (!top.empty() && ScreenManager::TakesInput()) {
        Back();
      } else if (top.empty() && CanTap("HomeTab")) {
        // The new season's start left the album's tab open.
        Tap("HomeTab");
      }
    }
    EXPECT_EQ(told, 1) << "the ended season's popup";
    ASSERT_TRUE(CollectionCardHome::IsAlbumOpen()) << "the new season was not joined";
    EXPECT_TRUE(CanTap("SeasonPass"));
    const auto saved = Saved();
    EXPECT_TRUE(saved->in_collection_card_time);
    EXPECT_EQ(saved->collection_card_join_time, 1);
    EXPECT_EQ(saved->collection_card_last_started_time, DateTime(2026, 1, 1));
    EXPECT_EQ(saved->collection_card_last_ended_time, DateTime(2026, 3, 1));
    EXPECT_EQ(saved->collection_card_total_star, 0);
    EXPECT_EQ(saved->collection_card_current_card_quantity, OwnedCards());
    EXPECT_THAT(saved->finished_event_list,
                Each(Field(&EventData::inGameEventType, Ne(InGameEventType::CollectionCard))));
  });

  // Later that day the season that ended is not told again, and nothing greets the player.
  options.now = DateTime::ParseIso("2026-01-06T15:00:00");
  Start();
  UntilScene("Home");
  for (int look = 0; look < 10; ++look) {
    Wait(0.5f);
    EXPECT_FALSE(endsTold()) << "the ended season, told again";
  }
  EXPECT_EQ(TopScreen(), "");
  EXPECT_TRUE(CollectionCardHome::IsAlbumOpen());
}

}  // namespace
}  // namespace velmora
