/*
 * Plays levels through the booster flows: unlocking, spending, buying and the effects seen during
 * play. The fixture's tests set remote values before the level begins, drive it with taps and
 * waits, and then read stock, board and screens. Newcomer() and GetStuck() prepare the player's
 * record and a board with no easy way on.
 */
#include "boosters/booster.h"
#include "boosters/hud/fever_controller.h"
#include "boosters/hud/gold_pass_slot.h"
#include "boosters/hud/gold_pass_tooltip.h"
#include "boosters/wand/clearable_groups.h"
#include "boosters/wand/magic_wand_booster.h"
#include "config/remote/remote_manager.h"
#include "core/string_extensions.h"
#include "drive/bot.h"
#include "levels/level.h"
#include "levels/level_json.h"
#include "obstacles/obstacle_test.h"
#include "puzzle/tutorial/tutorial_tap.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using enum BoosterType;
using testing::ElementsAre;

class BoostersTest : public ObstacleTest {
 protected:
  // Six trays, each of its own colour and without obstacles.
  static DataLevel Plain() {
    return Layers({{Tray(Red, 0), Tray(Blue, 1), Tray(Green, 2), Tray(Cyan, 3), Tray(Pink, 4), Tray(Liver, 5)}});
  }
  // Returns an edit that empties the four booster stocks and brings the balance to exactly `coins`
  // by booking the difference: with 300 in hand and 0 asked for, it books -300.
  static Edit Newcomer(int level, int coins = 0) {
    return [=](UserData& record) {
      record.SetLevelToShow(level);
      record.booster_add_slot = record.booster_sort = record.booster_undo = record.booster_magic_wand = 0;
      record.CoinTransaction(coins - record.money);
    };
  }
  // Three trays wait in the bar, and only a roped pair is left to tap.
  void GetStuck(const Edit& edit) {
    SetRemote("show_booster_recommendation", "true");
    Trays trays{Tray(Red, 0), Tray(Red, 1), Tray(Green, 2), Tray(Cyan, 3), Tray(Pink, 4)};
    Tie(trays[0], trays[1]);
    Begin(Layers({trays}), edit);
    // These fill three of the four slots, and the one left cannot take two trays tied together.
    for (const int tray : {2, 3, 4}) Send(tray);
    UntilScreen("BoosterRecommendation");
  }
};

// ---- Unlocking

TEST_F(BoostersTest, TheUnlockLevelIntroducesABoosterWithAGiftOnce) {
  Start();
  UntilReady();
  // The record is changed between the start and the load, so that the load meets a player at level
  // 3 who owns no boosters.
  Newcomer(3)(*User::data);
  LoadLevel(LevelToJson(Plain()));
  UntilScreen("ClaimNewBooster");
  EXPECT_TRUE(Shows("SORT"));
  // Back must leave the gift open, as the Claim button is still tapped after it.
  Back();
  Tap("Claim");
  UntilReady();
  const int gift = RemoteManager::GetBoosterFreeAmount(Sort);
  EXPECT_EQ(Stock(Sort), gift);
  EXPECT_EQ(Stock(AddSlots), 0) << "A level above the unlock level gives nothing.";
  EXPECT_TRUE(Shows("Level 4"));
  EXPECT_FALSE(CanTap("Undo"));

  // The same level again brings neither the popup nor a second gift.
  Play(Plain());
  EXPECT_TRUE(Screens().empty());
  EXPECT_EQ(Stock(Sort), gift);
}

TEST_F(BoostersTest, TheHandPointsAtANewBoosterWhenOneSlotIsLeft) {
  SetRemote("booster_intro_level", "true");
  Begin(Plain());
  Newcomer(2)(*User::data);
  LoadLevel(LevelToJson(Plain()));
  UntilScreen("ClaimNewBooster");
  Tap("Claim");
  UntilReady();
  // The hand may be inactive until it is needed, so the search has to include inactive nodes.
  const auto hand = Scenes::Find<TutorialTap>(Inactive::Include);
  Send(2);
  Send(3);
  // Two trays leave two of the four slots free, which is not yet tight enough for the hand; the
  // third tray leaves one.
  EXPECT_FALSE(hand->IsPlaying());
  Send(4);
  EXPECT_TRUE(hand->IsPlaying());
  // Using the booster that the hand points at puts the hand away.
  Use(AddSlots);
  EXPECT_FALSE(hand->IsPlaying());
}

// ---- Using

TEST_F(BoostersTest, AChargeIsSpentOnlyWhenTheBoosterActs) {
  Begin(Plain());
  EXPECT_FALSE(CanTap("Undo"));
  TapTray(2);
  // The boosters are tapped before Settle() lets the tray come to rest. None of them may act then,
  // so each stock stays whole.
  for (const char* name : {"AddSlots", "Sort", "Undo", "MagicWand"}) Tap(name);
  Settle();
  for (const BoosterType type : {AddSlots, Sort, Undo, MagicWand}) EXPECT_EQ(Stock(type), kStock);

  Use(Undo);
  EXPECT_TRUE(Bar().empty());
  Send(3);
  Use(Sort);
  EXPECT_EQ(Board().cups, 20);
  Use(AddSlots);
  Use(AddSlots);
  // Four slots and two added ones make six, and there the button closes.
  EXPECT_EQ(Board().slots, 6);
  EXPECT_FALSE(CanTap("AddSlots"));
  EXPECT_THAT((std::array{Stock(AddSlots), Stock(Sort), Stock(Undo)}), ElementsAre(kStock - 2, kStock - 1, kStock - 1));
}

TEST_F(BoostersTest, AddingASlotDuringASortDoesNotLetTapsIn) {
  Begin(Plain());
  Send(3);
  Tap("Sort");
  Tap("AddSlots");
  // By now the added slot could have given the taps back, but the sort is still to hold them off:
  // tray 4 must not get a slot.
  Wait(0.65f);
  TapTray(4);
  Settle();
  EXPECT_EQ(Board().slots, 5);
  EXPECT_FALSE(Pack(4)->CurrentSlot());
}

TEST_F(BoostersTest, TheBarStandsOnTheBannerThatWouldCoverIt) {
  SetRemote("banner_start_lv", "1");
  Begin(Plain());
  Wait(1);
  const Handle<Node> banner = Scenes::FindNode("Strip");
  ASSERT_TRUE(banner && banner->IsActive());
  // The bar's lower edge must lie on or above the banner's upper one, with half a unit allowed for
  // rounding.
  EXPECT_GE(Scenes::FindNode("Boosters")->WorldRect().min.y, banner->WorldRect().max.y - 0.5f);
  EXPECT_TRUE(CanTap("Sort"));
}

TEST_F(BoostersTest, ASlotThatCannotHelpDoesNotCallOffTheLoss) {
  Begin(Layers({{Tray(Red, 0), Locked(Tray(Blue, 1), 1)}}));
  Send(0);
  Use(AddSlots);
  // The added slot holds the loss back only for a moment. With just a locked tray left and no key
  // for it, the loss still comes within the next two seconds.
  EXPECT_FALSE(Board().over);
  Wait(2);
  EXPECT_TRUE(Board().over);
}

TEST_F(BoostersTest, TheWandStripsAndFillsWhateverItTouches) {
  // Tray 1 carries a key, a box and ice at once, tray 2 is locked and holds two colours, and trays
  // 3 and 4 are roped. The glued pair added below become trays 5 and 6.
  Trays trays{Tray(Red, 0), Keyed(Boxed(Iced(Tray(Blue, 1, 8), 9))), Locked(Tray(Green, 2), 5, KeyLockType::Silver),
              Tray(Cyan, 3), Tray(Pink, 4)};
  Tie(trays[3], trays[4]);
  trays[2].packType = PackType::halfHalf4;
  trays[2].colors = {Green, Green, Red, Red};
  DataLevel level = Layers({trays});
  level.layers[0].packGlueDatas = {Glued(Iced(Tray(Liver, 7), 9), Tray(Yellow, 7))};
  Begin(level);

  Tap("MagicWand");
  // The charge goes when the wand is picked up, not when it touches a tray.
  EXPECT_EQ(Stock(MagicWand), kStock - 1);
  // A tap on empty ground does not end the wand's wait: two seconds later the other boosters are
  // still closed.
  TapAt({0, 0, -8});
  Wait(2);
  EXPECT_FALSE(CanTap("Sort"));
  TapAt(Pack(1)->node.Position());
  Settle();
  // The key that tray 1 carried is kept, not lost with its tray.
  EXPECT_EQ(StoredKeys(), 1);

  // Three uses clear five trays, since a roped or glued tray takes its partner along: 4 goes with
  // 3, and 6 with 5.
  for (const int tray : {2, 4, 6}) Wand(tray);
  Wait(3);
  // Only the four red cups of tray 0 are left, so the cleared trays took cups of their own
  // colours, both colours in the case of tray 2.
  EXPECT_EQ(Queue(), "RRRR");
  EXPECT_EQ(Game().CurrentLevel()->TotalTray, 1);
  EXPECT_EQ(Scenes::FindAll<PackCoffee>().size(), 1);
}

// The hard level's banner lets taps through to the boosters, so a tap meant for it can leave the wand waiting: the
// bot spends it on a tray and plays on, where it waited for a board that took no tap.
TEST_F(BoostersTest, TheBotSpendsAWandThatWaitsForItsTrayAndPlaysOn) {
  Begin(Plain());
  Tap("MagicWand");
  // Makes sure that the wand really is waiting before the bot takes over.
  ASSERT_TRUE(Scenes::Find<MagicWandBooster>()->IsModeOn());
  EXPECT_TRUE(PlayLevel(*this).won);
  // The one charge is that of the tap above; the bot uses no second.
  EXPECT_EQ(Stock(MagicWand), kStock - 1);
}

TEST_F(BoostersTest, ALoseWarningEndsWandModeEveryTimeWithoutARefund) {
  Begin(Plain());
  // The second round shows that the first left nothing behind: after the revival the wand can be
  // picked up again, and its charge is lost again, so the stock falls by one each round.
  for (int round = 1; round <= 2; ++round) {
    Tap("MagicWand");
    Game().LoseWarning(FailureType::OutOfSpace, 0, false);
    Wait(1);
    EXPECT_FALSE(Game().IsPlayingBooster());
    Revive(FailureType::OutOfSpace);
    Wait(1);
    EXPECT_EQ(Stock(MagicWand), kStock - round);
  }
}

TEST(ClearedGlue, SnapsToTheNearestRightAngleAndToTheLowerOfTwo) {
  // 45 lies midway between 0 and 90, and 225 between 180 and 270; both go to the lower. 340 goes
  // up to 360 and not round to 0, so the full turn is an answer of its own.
  for (const auto& [angle, snapped] : {std::pair{44.f, 0.f}, {45, 0}, {46, 90}, {225, 180}, {340, 360}}) {
    EXPECT_EQ(ClearablePackGlue::FindNearestValue(angle), snapped) << angle;
  }
}

// ---- Buying

TEST_F(BoostersTest, AnEmptyButtonSellsThreeForExactlyTheirPrice) {
  Begin(Plain(), Newcomer(6));
  const int price = RemoteManager::Get3BoosterPrice(Sort);
  // The player had no coins and now has exactly the price, so a balance of 0 after the purchase
  // shows that it was charged in full and once.
  User::data->CoinTransaction(price);
  Tap("Sort");
  UntilScreen("PopupBuyBooster");
  // Going back buys nothing and must leave the button able to open the popup again.
  Back();
  UntilNoScreen();
  Step();
  Tap("Sort");
  UntilScreen("PopupBuyBooster");
  Tap("BuyThree");
  Wait(2);
  EXPECT_EQ(User::data->money, 0);
  EXPECT_EQ(Stock(Sort), 3);
  Use(Sort);
  EXPECT_EQ(Stock(Sort), 2);

  // The coins are gone by now, so the same purchase opens the coin store over the popup and gives
  // no wand.
  Tap("MagicWand");
  UntilScreen("PopupBuyBooster");
  Tap("BuyThree");
  Wait(1);
  EXPECT_THAT(Screens(), ElementsAre("PopupBuyBooster", "MiniCoinStore"));
  EXPECT_EQ(Stock(MagicWand), 0);
}

TEST_F(BoostersTest, ALockedSlotSellsItselfOrThreeBoosters) {
  SetRemote("tray_slot_mode", "coin");
  SetRemote("buy_1_booster", "coin");
  Begin(Plain(), Newcomer(6, 20000));
  // Three boosters go into stock and leave the slot locked, so the second pass still finds four
  // slots and the same popup. Buying one opens the slot itself and adds nothing to the stock.
  for (const char* option : {"BuyThree", "BuyOne"}) {
    EXPECT_EQ(Board().slots, 4);
    TapAt(Scenes::FindNode("UnlockSlot")->Position());
    UntilScreen("PopupBuyBooster");
    Tap(option);
    UntilNoScreen();
  }
  EXPECT_EQ(Board().slots, 5);
  EXPECT_EQ(Stock(AddSlots), 3);
  EXPECT_EQ(User::data->money,
            20000 - RemoteManager::Get3BoosterPrice(AddSlots) - RemoteManager::Get1BoosterPrice(AddSlots));
}

TEST_F(BoostersTest, TheRecommendationSellsABoosterAndThenUsesIt) {
  GetStuck(Newcomer(6, 20000));
  Tap("UseAddSlots");
  UntilScreen("PopupBuyBooster");
  Tap("BuyThree");
  Wait(2);
  // The purchase leads back to the recommendation and does not use the booster by itself. The next
  // tap does, which leaves two of the three.
  EXPECT_EQ(TopScreen(), "BoosterRecommendation");
  Tap("UseAddSlots");
  Wait(4);
  EXPECT_EQ(Stock(AddSlots), 2);
  EXPECT_EQ(Board().slots, 5);
  EXPECT_FALSE(Board().over);
}

TEST_F(BoostersTest, AVideoPaysEvenWhenItsPopupHasGoneAndGivingUpLoses) {
  SetRemote("buy_1_booster", "rv");
  Set("advertOutcome", R"("reward")");
  GetStuck(Newcomer(6));
  Tap("UseUndo");
  UntilScreen("PopupBuyBooster");
  // With the single booster set to be paid by video, its coin button cannot be tapped.
  EXPECT_FALSE(CanTap("BuyOne"));
  Scenes::FindNode("BuyByVideo")->Get<Button>()->onClick();
  // The popup goes before the video has paid, and the reward must reach the stock without it.
  ScreenManager::Destroy();
  Wait(2);
  EXPECT_EQ(Stock(Undo), 1);

  Tap("GiveUp");
  EXPECT_TRUE(Board().over);
}

// ---- In-level effects

TEST_F(BoostersTest, TraysFinishedInQuickSuccessionArePraised) {
  Begin(Plain());
  const auto praise = Scenes::Find<FeverController>();
  // The first finish earns no word, each later one the next word up, and the last word repeats.
  for (const char* word : {"", "Nice!", "Cool!", "Great!", "Awesome!", "Epic!", "Epic!"}) {
    praise->CheckFever();
    Wait(0.3f);
    if (*word) EXPECT_TRUE(Shows(word)) << word;
    Wait(1.6f);
  }
  // Calls in the loop lie 0.3 + 1.6 = 1.9 seconds apart and keep the streak going. This wait makes
  // the gap 2.1, which ends it, so the next call earns no word again.
  Wait(0.2f);
  praise->CheckFever();
  Wait(0.3f);
  EXPECT_FALSE(Shows("Epic!") || Shows("Nice!"));
}

TEST_F(BoostersTest, TheCoinCounterEndsAtTheBalance) {
  Begin(Plain(), Newcomer(6, 1000));
  User::data->CoinTransaction(500);
  // Comes straight after the first change, so the counter has to end at 1000 + 500 - 123 = 1377
  // and not at the 1500 it first set out for.
  User::data->CoinTransaction(-123);
  Wait(0.3f);
  EXPECT_TRUE(Shows(StringExtensions::FormatCoin(1377)));
}

TEST_F(BoostersTest, TheGoldPassSlotTellsItsTimeInTheTwoLargestUnits) {
  Reach({InGameEventType::SeasonPass});
  SetRemote("gold_pass_extra_slot", "true");
  Begin(Plain(), [](UserData& record) {
    record.SetLevelToShow(100);
    record.season_pass_gold_pass_unlocked = true;
  });
  const auto tooltip = Scenes::Find<GoldPassTooltip>(Inactive::Include);
  // The second tap comes while the tooltip still stands from the first. It must be fully shown
  // again after that tap, and gone a second later.
  for (int tap = 0; tap < 2; ++tap) {
    TapAt(Scenes::Find<GoldPassSlot>()->node.Position());
    Wait(1.5f);
    EXPECT_TRUE(tooltip->IsShowComplete());
  }
  Wait(1);
  EXPECT_FALSE(tooltip->node.IsActive());

  // Units of zero are passed over, so a day and 12 seconds reads "1d 12s", but seconds stand even
  // at zero when only one larger unit is there, as in "1h 0s". What follows the second unit is
  // dropped, such as the 61 seconds of the first case, and a time already past reads "0s".
  for (const auto& [seconds, time] : {std::pair{2 * 86400 + 5 * 3600 + 61, "2d 5h"},
                                      {86400 + 12, "1d 12s"},
                                      {3600, "1h 0s"},
                                      {187, "3m 7s"},
                                      {45, "45s"},
                                      {-3, "0s"}}) {
    EXPECT_EQ(GoldPassTooltip::Describe(seconds), fmt::format("Gold Pass slot: {} left", time));
  }
}

}  // namespace
}  // namespace velmora
