/*
 * Checks which level file and seed a play gets after retries, losses, absence and purchases.
 * Configure sets the mechanism up from a small table, and each Play counts as one attempt and
 * returns the choice made for it. Wins are reported through onComplete, losses and purchases
 * through direct calls, and they show in the next Play or in EasingLevelsAmount.
 */
#include "engine/host/clock.h"
#include "levels/easing_mechanism.h"
#include "support/booted_test.h"

namespace velmora {
namespace {

using namespace EasingMechanism;
using testing::AnyOf;
using testing::UnorderedElementsAre;

class EasingTest : public BootedTest {
 protected:
  // Only the files E11 and E15 exist.
  void Configure(EasingDataConfig config, DateTime lastPlay = DateTime::Epoch()) {
    // The game starts once, so a test can configure again over the same player.
    if (!HasStarted()) StartAtLevel(2);
    Initialize({{"A", {"E11", "GONE", "E15"}, {"7", "x"}, {"1", "2"}}, {"A", {}, {"99"}}, {"PLAIN", {}, {"8"}}},
               std::move(config), lastPlay);
  }

  // A play that moves one tray.
  EaseData Play(const std::string& name = "A", int number = 2) {
    // Drops the listeners of earlier plays, so that a win is reported for the latest alone.
    onComplete.Clear();
    OnPlayLevel(number);
    const EaseData data = TryGetEaseData(name, onComplete);
    OnInteractPack(1);
    OnInteractPack(2);
    return data;
  }

  Signal<> onComplete;
};

TEST_F(EasingTest, RetriesGoThroughTheEasyFilesThenTheEasySeedsUntilTheLevelIsWon) {
  Configure({.DDA_DefaultEasingMech = EaseMechMode::hand, .SolvableRateByRetry = {0, 100, 0}});
  for (int play = 0; play < 2; ++play) {
    const EaseData data = Play();
    EXPECT_FALSE(data.easeOn);
    EXPECT_EQ(data.seed, 7);
  }
  EXPECT_THAT((std::vector{Play().levelName, Play().levelName}), UnorderedElementsAre("E11", "E15"));
  // Two plays as designed and two from the easy files make attempt 4.
  EXPECT_EQ(User::data->EMTrackingAttemp, R"({"level":2,"attempt":4,"isOnEM":true})");
  for (int pass = 0; pass < 2; ++pass) {
    const EaseData data = Play();
    EXPECT_EQ(std::tuple(data.levelName, data.easeMechMode, data.triggerType),
              std::tuple("A", EaseMechMode::seed, TriggerType::attempts));
    // The two plays of a pass take seeds 1 and 2 in either order, and the second pass uses them
    // again.
    EXPECT_EQ(data.seed + Play().seed, 1 + 2);
  }
  onComplete();
  EXPECT_EQ(Play().easeMechMode, EaseMechMode::hand);
  EXPECT_FALSE(Play("A", 3).easeOn);
}

TEST_F(EasingTest, LossesFlipTheModeOnce) {
  Configure({.DDA_DefaultEasingMech = EaseMechMode::seed, .DDA_EasingMechSwitchAmount = 2});
  Play();
  OnGameFailed();
  EXPECT_EQ(Play().easeMechMode, EaseMechMode::seed);
  // The second loss flips the mode to the easy files. Four more do not flip it back, though the
  // switch amount is 2.
  for (int loss = 0; loss < 5; ++loss) {
    OnGameFailed();
    EXPECT_THAT(Play().levelName, AnyOf("E11", "E15"));
  }
}

TEST_F(EasingTest, AbsenceAndPurchasesGrantEasyLevelsThatOnlyAnEasedWinUsesUp) {
  const EasingDataConfig config{
      .DDA_DefaultEasingMech = EaseMechMode::seed, .AmountOfEasyLevel = 2, .DictIAPEasing = {{"big", 3}}};
  Configure(config);
  // 119 hours and 59 minutes away grant nothing; the full 120 grant two levels.
  Configure(config, Clock::Now().AddHours(-120).AddMinutes(1));
  EXPECT_EQ(EasingLevelsAmount(), 0);
  Configure(config, Clock::Now().AddHours(-120));
  EXPECT_EQ(Play().triggerType, TriggerType::inactivity);
  // Firing the signal twice for one play uses up one level, not two.
  onComplete();
  onComplete();
  EXPECT_EQ(EasingLevelsAmount(), 1);

  // One level is left, and "big" brings the amount to 3, not 4. "small" is not in the map and adds
  // nothing.
  OnPurchasesSuccess("big");
  OnPurchasesSuccess("small");
  EXPECT_FALSE(Play("PLAIN", 3).easeOn);
  onComplete();
  EXPECT_EQ(EasingLevelsAmount(), 3);
  EXPECT_EQ(Play("A", 4).triggerType, TriggerType::purchase);
}

}  // namespace
}  // namespace velmora
