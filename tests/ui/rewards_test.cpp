/*
 * Plays reward claims from start to finish: the reward screen with its optional chest, sprays of
 * coins and single flights to the widgets on the stage. Flying items borrow those widgets, lifting
 * them above the screens and putting them back afterwards, so the tests compare places and parents
 * before and after and look for leftovers in the top layer. Callbacks add to two counters in the
 * fixture, which run on through a test. Several tests interrupt a flight on purpose to see that
 * its claim still ends.
 */
#include "stage_test.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/reward_manager.h"
#include "ui/rewards/reward_screen_controller.h"

namespace velmora {
namespace {

using Type = InGameItemType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec3 kMiddle{360, 800, 0};

class RewardsTest : public StageTest {
 protected:
  // Replaces any completion callback in the options with one that counts, so a test reads the
  // outcome from `completions`.
  void Present(std::vector<InGameItem> items, RewardScreenOptions options = {}) {
    options.onClaimComplete = [this] { ++completions; };
    RewardManagerV2::instance->ClaimMultiReward({"Test", std::move(items)}, std::move(options));
  }
  // The hint tells that the screen is ready for a tap; one made sooner may come while the items
  // are still arriving.
  void TapWhenAsked(const std::string& hint = "Tap to continue") {
    WaitUntil(hint, [&] { return Shows(hint); });
    Tap("Continue");
  }
  void Spray() {
    RewardManagerV2::instance->ClaimMultiCoin(
        TweenOwner::CoinAnimation, kMiddle, 8, 250, [this] { ++completions; }, [this] { ++kills; });
  }

  int completions = 0;
  int kills = 0;
};

TEST_F(RewardsTest, TheScreenFliesItsItemsAndPutsEveryWidgetBack) {
  // The balance is noted because this screen only presents the 500 coins: it must read the same at
  // the end.
  const int money = User::data->money;
  const Rect coinsPlace = coins->node.WorldRect(), livesPlace = lives->WorldRect(), playPlace = play->WorldRect();
  Present({{Type::coins, 500},
           {Type::boosterSort, 1},
           {Type::boosterUndo, 2},
           {Type::infinityLives, 900},
           {Type::coffeeToken, 5}},
          {.useAnim = true});
  UntilScreen("RewardScreen");
  // A tap and the back key this early must neither close the screen nor keep the items from their
  // places.
  Tap("Continue");
  Back();
  Wait(2);
  std::vector<Vec2> places;
  for (const auto& item : Scenes::FindAll<RewardScreenItem>()) places.push_back(item->node.AnchoredPosition());
  // Five items make rows of three and two, 200 apart and each centred: x is -200, 0, 200 above and
  // -100, 100 below.
  EXPECT_THAT(places, ElementsAre(Vec2(-200, 100), Vec2(0, 100), Vec2(200, 100), Vec2(-100, -100), Vec2(100, -100)));

  TapWhenAsked();
  Wait(1);
  // While the items fly, all three targets hang in the top layer, so that they are seen above the
  // reward screen.
  for (const auto& widget : {Handle(coins->node), lives, play}) EXPECT_TRUE(widget->IsWithin(ScreenManager::Top()));
  UntilNoScreen();
  Wait(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(User::data->money, money);
  EXPECT_THAT(Leftovers(), IsEmpty());
  EXPECT_LT(glm::distance(coins->node.WorldRect().min, coinsPlace.min), 0.1f);
  EXPECT_LT(glm::distance(lives->WorldRect().min, livesPlace.min), 0.1f);
  EXPECT_LT(glm::distance(play->WorldRect().min, playPlace.min), 0.1f);
}

TEST_F(RewardsTest, AChestOpensOnATapOrByItselfAndIsUsedUp) {
  for (const bool isAutoOpen : {false, true}) {
    const Handle chest = kit::Box(*stage).Chest("icons/chest_red");
    Present({{Type::coins, 50}}, {.chest = chest, .isAutoOpen = isAutoOpen});
    // Only the chest that does not open by itself asks for a tap first; both then ask for the
    // usual one.
    if (!isAutoOpen) TapWhenAsked("Tap to open");
    TapWhenAsked();
    UntilNoScreen();
    Step();
    EXPECT_FALSE(chest);
  }
  EXPECT_EQ(completions, 2);
}

TEST_F(RewardsTest, AnEmptyOrOversizedBundleStillEnds) {
  // An empty bundle has nothing to show and must close without a tap; 14 items must still reach
  // the hint.
  for (const int count : {0, 14}) {
    const Handle chest = kit::Box(*stage).Chest("icons/gift_red");
    Present(std::vector<InGameItem>(count, {Type::boosterSort, 1}), {.chest = chest});
    Wait(0.5f);
    EXPECT_FALSE(chest);
    if (count > 0) TapWhenAsked();
    UntilNoScreen();
  }
  EXPECT_EQ(completions, 2);
}

TEST_F(RewardsTest, TheScreenClosesWhenItsFlightsAreCutShort) {
  Present({{Type::coins, 500}, {Type::boosterSort, 1}, {Type::infinityLives, 900}}, {.useAnim = true});
  TapWhenAsked();
  Wait(0.3f);
  // The flights are cut in three ways: two targets are destroyed at different moments, and the
  // coin tweens are killed by their owner. Each must still count as ended, or the screen would
  // wait for it forever.
  play->Destroy();
  Wait(0.6f);
  lives->Destroy();
  TweenManager::instance->KillTweenByOwner(TweenOwner::CoinAnimation);
  UntilNoScreen();
  Wait(1);
  EXPECT_EQ(completions, 1);
  EXPECT_THAT(Leftovers(), IsEmpty());
}

TEST_F(RewardsTest, OverlappingSpraysReturnTheCounterAfterTheLast) {
  Spray();
  Wait(1);
  EXPECT_TRUE(Shows("+250"));
  EXPECT_FALSE(CanTap("PlayButton"));
  // The second spray starts one second after the first. At two seconds the first has completed but
  // the counter stays lifted for the other; at three it is back and the shield is gone. No kill is
  // counted, so the new spray does not stop the old one.
  Spray();
  Wait(1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(coins->node.IsWithin(*stage));
  Wait(1);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(kills, 0);
  EXPECT_TRUE(coins->node.IsWithin(*stage));
  EXPECT_TRUE(CanTap("PlayButton"));
}

TEST_F(RewardsTest, AChangeOfSceneLeavesNothingAboveTheScreens) {
  Spray();
  ScreenManager::Load("Empty");
  Wait(0.1f);
  // This claim is made while the scene is changing, to one without a coin counter.
  RewardManager::instance->ClaimMultiCoin(kMiddle, 8, 10);
  Wait(3);
  EXPECT_FALSE(coins);
  EXPECT_THAT(Leftovers(), IsEmpty());
  // With no counter to fly to, a spray completes within the call: no frame passes before the
  // check.
  Spray();
  EXPECT_EQ(completions, 2);
}

TEST_F(RewardsTest, AFlyingCoinIsCreditedOnlyWhenItArrives) {
  const int money = User::data->money;
  // The callback stores the balance it sees, and the check finds the old one: it runs before the 3
  // coins are credited.
  RewardManager::instance->ClaimCoin(kMiddle, kNoRotation, 3, {.onComplete = [&] { completions = User::data->money; }});
  Wait(1);
  EXPECT_EQ(completions, money);
  EXPECT_EQ(User::data->money, money + 3);
  EXPECT_EQ(coins->Icon().LocalScale(), kOne);

  RewardManager::instance->ClaimCoin(kMiddle, kNoRotation, 3);
  Wait(0.2f);
  // Losing the counter in mid-flight drops the second credit, so the balance keeps only the first
  // 3.
  coins->node.Destroy();
  Wait(1);
  EXPECT_EQ(User::data->money, money + 3);
  EXPECT_THAT(Leftovers(), IsEmpty());
}

TEST_F(RewardsTest, CustomFlightsReportTheirEndAndDropTheShield) {
  auto& manager = *RewardManagerV2::instance;
  const Callback onComplete = [this] { ++completions; }, onKill = [this] { ++kills; };
  // Both calls share the counters, so the expected two completions and one kill are totals. The
  // shield must hold until the flights end, between 0.9 and 1.2 seconds.
  manager.ClaimCustomItem(stage->Child("Item"), lives, kOne, kOne, {.onComplete = onComplete, .onKill = onKill});
  manager.ClaimFlyAndFade(TweenOwner::DiggingEvent, {"Test", {{Type::coins, 1}, {Type::boosterSort, 1}}}, kMiddle,
                          {.onClaimComplete = onComplete, .onKill = onKill});
  Wait(0.9f);
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(CanTap("PlayButton"));
  Wait(0.3f);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(kills, 1);
  EXPECT_THAT(Leftovers(), IsEmpty());

  // The path leaves sideways and arrives upright: halfway in x at the starting height, then the
  // final x at half the height.
  EXPECT_THAT(RewardManagerV2::CalculatePath(kZero, {10, 100, 0}),
              ElementsAre(kZero, Vec3(5, 0, 0), Vec3(10, 50, 0), Vec3(10, 100, 0)));
}

}  // namespace
}  // namespace velmora
