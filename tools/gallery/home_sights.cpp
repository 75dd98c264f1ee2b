// The home's pictures: the home screen with its offers and events, its settings, the profile, and the maps.

#include "collection/cards/collection_card_rules.h"
#include "config/const.h"
#include "core/user.h"
#include "daily/challenge/daily_challenge_rules.h"
#include "gallery/sights.h"

namespace velmora {
namespace {

void OpenEditProfile(Visit& visit) {
  visit.StartAtHome(kLevel);
  visit.Tap("Avatar");
  visit.UntilScreen("Profile");
  visit.Tap("EditProfile");
  visit.UntilScreen("EditProfile");
}

// Home on map `map`, with `part` parts built, `progress` bricks of the next one laid, and `tokens` to spend.
void StartBuilding(Visit& visit, int map, int part, int progress, int tokens) {
  visit.StartAtHome(kLevel, [=](UserData& record) {
    record.current_map = map;
    record.current_map_item = part;
    record.current_map_item_progress = progress;
    record.token = tokens;
    record.build_feature_first_appear = true;
  });
}

}  // namespace

void AddHomeSights(std::vector<Sight>& sights) {
  const std::vector<Sight> home{
      {"Home", [](Visit& visit) { visit.StartAtHome(kLevel); }},
      {"HomeWithOffers",
       [](Visit& visit) {
         visit.Skip(2 * 86400);
         // The album's start popup waits for its button, and has pictures of its own.
         LEVEL_UNLOCK_COLLECTION_CARD = Const::LEVEL_UNLOCK_GLOBAL + 1;
         visit.Start(Const::LEVEL_UNLOCK_GLOBAL);
         visit.UntilScene("Home");
         visit.Wait(3);
         // What greets the player goes the way a player sends it.
         for (int i = 0; i < 8 && !visit.TopScreen().empty(); ++i) {
           visit.UntilScreen(visit.TopScreen());
           visit.Back();
           visit.Wait(1.5f);
         }
       }},
      {"HomeEveryEvent",
       [](Visit& visit) {
         visit.ReachEveryEvent();
         visit.MeetEveryEvent();
       }},
      // The same player back after four days away: what ended meanwhile shows as finished.
      {"HomeEveryEventEnded",
       [](Visit& visit) {
         visit.ReachEveryEvent();
         visit.MeetEveryEvent();
         visit.Pause();
         visit.Skip(4 * 86400);
         visit.Resume();
         visit.Wait(3);
         visit.CloseGreetings();
       }},
      {"HomeLockedTab",
       [](Visit& visit) {
         visit.Reach({InGameEventType::DailyChallenge});
         visit.StartAtHome(LEVEL_UNLOCK_DAILY_CHALLENGE - 1);
         visit.Tap("ChallengeTabLock");
       },
       0.8f},
      {"HomeSettings",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         visit.Tap("Settings");
         visit.UntilScreen("Settings");
       }},
      // The overlay while the game service answers.
      {"Connecting",
       [](Visit& visit) {
         visit.Set("signIn", R"("success")");
         visit.StartAtHome(kLevel);
         visit.Tap("Settings");
         visit.UntilScreen("Settings");
         visit.Tap("Connect");
       },
       0.1f},

      // ---- The profile
      {"Profile",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         visit.Tap("Avatar");
         visit.UntilScreen("Profile");
       }},
      {"EditProfile", OpenEditProfile},
      {"EditProfileFrames",
       [](Visit& visit) {
         OpenEditProfile(visit);
         visit.Tap("Frames");
       },
       0.8f},
      {"EditProfileBadges",
       [](Visit& visit) {
         OpenEditProfile(visit);
         visit.Tap("Badges");
       },
       0.8f},
      // Taken while the caret blinks on.
      {"EditName",
       [](Visit& visit) {
         OpenEditProfile(visit);
         visit.Tap("EditName");
       },
       2.2f},

      // ---- The maps
      {"HomeMapPartBuilt", [](Visit& visit) { StartBuilding(visit, 0, 2, 10, 0); }},
      {"BuildPanel",
       [](Visit& visit) {
         StartBuilding(visit, 0, 2, 10, 400);
         visit.Tap("Build");
         visit.PressWhenShown("Build");
       },
       0.8f},
      // A map past the list stands for everything built.
      {"HomeMapFinished", [](Visit& visit) { StartBuilding(visit, 1000, 0, 0, 0); }},
      {"MapViewer",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         visit.Tap("ViewMap");
         visit.Wait(1);
         visit.Tap("Next");
       }},
      {"MapViewerGift",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         visit.Tap("ViewMap");
         visit.Wait(1);
         visit.Tap("Gift");
       }},
  };
  sights.insert(sights.end(), home.begin(), home.end());
}

}  // namespace velmora
