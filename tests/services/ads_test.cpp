/*
 * Checks rewarded videos, interstitials and the banner on a booted game: who gets an answer, how
 * often, and what an advert holds up meanwhile. AskForVideo appends each answer to a shared list,
 * so its order and length show a missing or doubled answer. The advertOutcome and advertRevenue
 * settings decide how an advert ends and what it earns. Where no outcome is set, the test ends the
 * video itself with the back key or the Collect button.
 */
#include "services/ads/ads_manager.h"
#include "services/ads/banner_manager.h"
#include "services/publisher/publisher.h"
#include "support/booted_test.h"
#include "ui/popups/popup_controller.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

using namespace testing;

class AdsTest : public BootedTest {
 protected:
  void AskForVideo() {
    AdsManager::ShowRewardAds("Test", [this](bool rewarded) { answers.push_back(rewarded); });
    Wait(0.5f);
  }

  std::vector<bool> answers;
};

TEST_F(AdsTest, AVideoPaysOnceAndOnlyWhenWatchedToItsEnd) {
  StartAtLevel(5);
  PopupController::Open(LocalizedKey::WARNING, LocalizedKey::WARNING);
  UntilScreen("Popup");

  // While the video plays the sound is off, game time stands still and the popup below takes no
  // taps. Leaving before Collect can be tapped answers false.
  AskForVideo();
  EXPECT_EQ(Audio::MasterVolume(), 0);
  EXPECT_FALSE(CanTap("Collect"));
  EXPECT_FALSE(CanTap("OK"));
  EXPECT_EQ(Time::Delta(), 0);
  Back();
  EXPECT_GT(Time::Delta(), 0);
  EXPECT_THAT(answers, ElementsAre(false));

  AskForVideo();
  // This request is answered false at once while the first stays open, so the list grows by one
  // here and by the first's true only after Collect.
  AskForVideo();
  EXPECT_THAT(answers, ElementsAre(false, false)) << "A second video is refused while the first plays.";
  Wait(2);
  Tap("Collect");
  Wait(1);
  EXPECT_THAT(answers, ElementsAre(false, false, true));
  EXPECT_EQ(User::data->total_rv_watched, 1);
  EXPECT_EQ(Audio::MasterVolume(), 1);
  EXPECT_FALSE(User::isPauseByAction);
  EXPECT_EQ(TopScreen(), "Popup") << "The back key was the advert's alone.";
}

TEST_F(AdsTest, AVideoStartedFromAnothersAnswerGetsItsOwn) {
  Set("advertOutcome", R"("reward")");
  StartAtLevel(5);
  AdsManager::ShowRewardAds("First", [this](bool) {
    // Asked for from inside the first video's answer. Only the inner answer is recorded, so a
    // single true shows that the second request was not refused as coming during the first.
    AdsManager::ShowRewardAds("Second", [this](bool rewarded) { answers.push_back(rewarded); });
  });
  Wait(1);
  EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdsTest, WithoutAdvertsEveryShowStillAnswers) {
  StartAtLevel(5);
  PublisherServices::Replace(std::make_unique<PublisherServices>());
  int continued = 0;
  AdsManager::ShowInterstitial("levelEnd", [&] { ++continued; });
  // Checked without a wait, so the caller must have gone on within the call itself.
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(User::isPauseByAction);
  EXPECT_FALSE(PRPRewardedAds::Show("Test", [this](bool rewarded) { answers.push_back(rewarded); }));
  AskForVideo();
  EXPECT_THAT(answers, ElementsAre(false, false));
  UntilScreen("Popup");
}

TEST_F(AdsTest, TheCapRunsFromTheLastVideo) {
  SetRemote("rv_limit", "true");
  SetRemote("rv_limit_amount", "2");
  SetRemote("rv_limit_time", "100");
  Set("advertOutcome", R"("reward")");
  StartAtLevel(5);
  AskForVideo();
  Skip(90);
  AskForVideo();
  // The third request comes about 185 seconds after the first video but only about 95 after the
  // second. A cap of 100 seconds counted from the first would have let it through.
  Skip(94);
  AskForVideo();
  EXPECT_THAT(answers, ElementsAre(true, true, false));
  UntilScreen("RvLimit");
  // These six seconds carry the time since the second video past 100, so the next one plays and
  // the count starts again at 1.
  Wait(6);
  EXPECT_THAT(Screens(), IsEmpty());
  AskForVideo();
  EXPECT_TRUE(answers.back());
  EXPECT_EQ(User::data->current_rv_watched, 1);
}

TEST_F(AdsTest, TheNoAdsOfferFollowsTheFirstPaidInterstitialAndThenEveryThird) {
  Set("advertOutcome", R"("skip")");
  StartAtLevel(25);
  std::vector<bool> offers;
  // The unpaid first round brings no offer, the first paid one does, and the next comes three
  // rounds later, in the fifth.
  for (const char* revenue : {"0", "0.01", "0.01", "0.01", "0.01"}) {
    Set("advertRevenue", revenue);
    int continued = 0;
    AdsManager::ShowInterstitial("levelEnd", [&] { ++continued; });
    Wait(1);
    offers.push_back(TopScreen() == "NoAds");
    // An open offer holds the continuation back until it is closed, so the count is 0 here and 1
    // after the back key.
    EXPECT_EQ(continued, offers.back() ? 0 : 1);
    Back();
    UntilNoScreen();
    EXPECT_EQ(continued, 1);
  }
  EXPECT_THAT(offers, ElementsAre(false, true, false, false, true));
}

TEST_F(AdsTest, APlacementIsOfferedOnceVideosEarnItsThreshold) {
  Set("advertOutcome", R"("reward")");
  StartAtLevel(5);
  for (const auto& [revenue, offered] : {std::pair("0.1", false), {"0.1000001", true}}) {
    Set("advertRevenue", revenue);
    AskForVideo();
    EXPECT_EQ(AdsManager::IsHighECPM(eCPMEvent::RVx4Reward), offered) << revenue;
  }
  EXPECT_FALSE(AdsManager::IsHighECPM(eCPMEvent::TimedDoubleRewards));
  User::data->SetLevelToShow(1);
  EXPECT_FALSE(AdsManager::IsHighECPM(eCPMEvent::SweetCinema));
}

TEST_F(AdsTest, TheBannerShowsOnlyWhileNoScreenIsOpen) {
  SetRemote("banner_start_lv", "10");
  StartAtLevel(10);
  // The booted test's scenes are empty, so the banner's manager is added by hand. The player's
  // level equals banner_start_lv, which shows that the limit includes that level.
  Node& host = Node::Create("Host").Add<BannerManager>().node;
  const auto shownAfter = [this](float seconds) {
    Wait(seconds);
    return bool(Scenes::FindNode("Banner"));
  };
  // The banner is still absent after 0.4 seconds and there by 0.6.
  EXPECT_FALSE(shownAfter(0.4f));
  EXPECT_TRUE(shownAfter(0.2f));
  PopupController::Open(LocalizedKey::WARNING, LocalizedKey::WARNING);
  EXPECT_FALSE(shownAfter(1));
  Back();
  EXPECT_TRUE(shownAfter(1.5f));
  host.Destroy();
  EXPECT_FALSE(shownAfter(0.1f));
}

}  // namespace
}  // namespace velmora
