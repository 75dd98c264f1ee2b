// The level's pictures: its start, play and end, the popups on the way in, the boosters, a win and a loss, and the
// adverts.

#include "core/user.h"
#include "drive/bot.h"
#include "gallery/sights.h"
#include "puzzle/controller/game_controller.h"
#include "services/ads/ads_manager.h"

namespace velmora {
namespace {

// The first levels that introduce the mystery tray and announce a hard level.
constexpr int kMysteryLevel = 8;
constexpr int kHardLevel = 11;

// PlayLevel gets no limit here, so the level is played through to its win. GameWin and
// GameWinLeague share these steps and differ only in how long they stay, 3 and 6.
void Win(Visit& visit) {
  visit.StartLevel(kLevel);
  PlayLevel(visit);
  visit.UntilScreen("GameWin");
}

}  // namespace

// Sights of the popups on the way in start at home and tap PlayButton, because StartLevel goes to
// the level itself. Those about play start in the level and use PlayLevel or Jam to bring it to
// the wanted state.
void AddLevelSights(std::vector<Sight>& sights) {
  const std::vector<Sight> level{
      {"LevelStart", [](Visit& visit) { visit.StartLevel(kLevel); }},
      {"LevelMidPlay",
       [](Visit& visit) {
         visit.StartLevel(kLevel);
         // The second argument stops the play early; LevelEnd leaves it out and plays to the end.
         PlayLevel(visit, 8);
       }},
      {"LevelEnd",
       [](Visit& visit) {
         visit.StartLevel(kLevel);
         PlayLevel(visit);
       },
       1},
      // The first level's pointing hand, an express delivery's countdown, and a roped pair.
      {"LevelTutorial",
       [](Visit& visit) {
         // Clearing the flag makes the first level teach again. UntilReady then holds the picture
         // until the level can be played.
         visit.Start(1, [](UserData& record) { record.IsTutorial1Complete = false; });
         visit.UntilReady();
       }},
      {"LevelExpress", [](Visit& visit) { visit.StartLevel(43); }, 3},
      {"LevelRoped",
       [](Visit& visit) {
         visit.StartLevel(38);
         PlayLevel(visit, 4);
       }},
      {"ClaimPopup",
       [](Visit& visit) {
         // The tray must still be locked in the record, or its popup would have nothing to
         // announce on this level.
         visit.StartAtHome(kMysteryLevel, [](UserData& record) { record.isMysteryTrayUnlocked = false; });
         visit.Tap("PlayButton");
         visit.UntilScreen("ClaimPopup");
       }},
      {"HardLevelWarning",
       [](Visit& visit) {
         visit.StartAtHome(kHardLevel);
         visit.Tap("PlayButton");
         visit.UntilScreen("HardLevelWarning");
       },
       0.8f},
      {"TimeDoubleReward",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         // Set after home has started and before the tap, since the tap is what brings the offer
         // up.
         AdsManager::nextRVeCPM = 1000;
         visit.Tap("PlayButton");
         visit.UntilScreen("TimeDoubleReward");
       }},
      {"ClaimNewBooster",
       [](Visit& visit) {
         visit.StartAtHome(3, [](UserData& record) {
           record.isSortUnlocked = false;
           // With no sort boosters and the booster still locked, the way into level 3 stops to
           // hand it out.
           record.booster_sort = 0;
         });
         visit.Tap("PlayButton");
         visit.UntilScreen("ClaimNewBooster");
       }},
      {"PopupBuyBooster",
       [](Visit& visit) {
         // With none left, tapping Sort offers to sell the booster instead of using it.
         visit.StartLevel(kLevel, [](UserData& record) { record.booster_sort = 0; });
         visit.Tap("Sort");
         visit.UntilScreen("PopupBuyBooster");
       }},
      {"BoosterRecommendation",
       [](Visit& visit) {
         // It comes when only tied trays are left to tap and one slot is free.
         visit.StartLevel(kLevel);
         PlayLevel(visit, 8);
         // Called directly, so the play before it need not reach that state. The controller's
         // instance is there because a level has been started.
         GameController::instance->ShowBoosterRecommendation();
         visit.UntilScreen("BoosterRecommendation");
       }},
      // The rewards and the piggy bank, and then the league's board.
      {"GameWin", Win, 3},
      {"GameWinLeague", Win, 6},
      {"LoseWarning",
       [](Visit& visit) {
         visit.StartLevel(kLevel);
         Jam(visit);
       }},
      {"GameLose",
       [](Visit& visit) {
         visit.StartLevel(kLevel);
         Jam(visit);
         // Turning down the lose warning is what loses the level; MiniCoinStore taps PlayOn at the
         // same point.
         visit.Tap("Close");
         visit.UntilScreen("GameLose");
       }},
      {"LevelSettings",
       [](Visit& visit) {
         visit.StartLevel(kLevel);
         visit.Tap("Settings");
         visit.UntilScreen("Settings");
       }},
      {"WarningHeart",
       [](Visit& visit) {
         visit.StartLevel(kLevel);
         // One step of play comes first, so that Quit leaves a level already under way and the
         // warning about the heart appears.
         PlayLevel(visit, 1);
         visit.Tap("Settings");
         visit.UntilScreen("Settings");
         visit.Tap("Quit");
         visit.UntilScreen("WarningHeart");
       }},
      {"AdvertVideo",
       [](Visit& visit) {
         visit.Set("advertOutcome", R"("ask")");
         visit.StartLevel(kLevel);
         Jam(visit);
         visit.Tap("Video");
       },
       0.5f},
      {"AdvertBanner",
       [](Visit& visit) {
         // Remote values are given as text, numbers and booleans included, and before the level
         // starts.
         visit.SetRemote("banner_start_lv", "2");
         visit.StartLevel(kLevel);
       }},
      {"AdvertInterstitial", Interstitial, 1},
      {"RvLimit",
       [](Visit& visit) {
         visit.SetRemote("rv_limit", "true");
         visit.SetRemote("rv_limit_amount", "1");
         visit.SetRemote("rv_limit_time", "100");
         visit.Set("advertOutcome", R"("reward")");
         visit.StartAtHome(kLevel);
         // The limit is one advert: the first pass uses it up, and the second meets the limit and
         // brings the popup.
         for (int i = 0; i < 2; ++i) {
           AdsManager::ShowRewardAds("Gallery", [](bool) {});
           visit.Wait(0.5f);
         }
         visit.UntilScreen("RvLimit");
       }},
      {"Message",
       [](Visit& visit) {
         // With no advert ready, the Video button answers with a message instead of the advert
         // that AdvertVideo shows.
         visit.Set("advertsReady", "false");
         visit.StartLevel(kLevel);
         Jam(visit);
         visit.Tap("Video");
         visit.UntilScreen("Popup");
       }},
  };
  sights.insert(sights.end(), level.begin(), level.end());
}

}  // namespace velmora
