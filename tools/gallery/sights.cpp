// The gallery's pictures. A new screen takes one entry: its name, and how a new player's data folder reaches it.

#include "config/const.h"
#include "config/registry/so_manager.h"
#include "core/localizes.h"
#include "core/user.h"
#include "devtools/builder/create_level_manager.h"
#include "devtools/debug/level_name_pointer_handle.h"
#include "drive/board_view.h"
#include "drive/bot.h"
#include "economy/mini_stores/mini_ticket_store_controller.h"
#include "economy/offers/starter_pack_controller.h"
#include "economy/store/store_controller.h"
#include "engine/base/enum_names.h"
#include "gallery/visit.h"
#include "levels/layer.h"
#include "levels/level_files.h"
#include "obstacles/spawn_tray.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/tray/pack_coffee.h"
#include "services/ads/ads_manager.h"
#include "ui/kit/kit.h"
#include "ui/popups/information_controller.h"
#include "ui/popups/popup_intro_controller.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/reward_manager_v2.h"

namespace velmora {
namespace {

// A level of the middle of the game, with no obstacle to introduce.
constexpr int kLevel = 12;
// The first levels that introduce the mystery tray and announce a hard level.
constexpr int kMysteryLevel = 8;
constexpr int kHardLevel = 11;

// Holds the level label long, twice, as a developer does.
void OpenDebug(Visit& visit) {
  visit.StartLevel(kLevel);
  for (int press = 0; press < 2; ++press) {
    visit.PressWhenShown("Level");
    visit.Wait(LevelNamePointerHandle::SHOW_DEBUG_TIME + 0.1f);
    visit.Release();
  }
  visit.UntilScreen("Debug");
}

// Level 12 opened and imported in the level builder.
void OpenInBuilder(Visit& visit) {
  visit.StartAtHome(kLevel);
  ScreenManager::Load(std::string(CreateLevelManager::SCENE_NAME));
  visit.UntilScene(CreateLevelManager::SCENE_NAME);
  visit.Tap("numLevel");
  visit.Type(std::to_string(kLevel));
  visit.Key("Return");
  visit.Tap("CreateLevel");
  visit.Step();
  visit.Tap("ImportLevel");
  visit.Wait(0.5f);
}

// Fills the bar with the trays that the belt needs last, until the lose warning comes.
void Jam(Visit& visit, std::string_view until = "LoseWarning") {
  ClosePopups(visit);
  for (int taps = 0; visit.TopScreen() != until && taps < 20; ++taps) {
    const BoardView board = BoardView::Read();
    const auto need = [&](const TrayView& tray) {
      const auto found = std::ranges::find(board.queue, ColorName(tray.pack->PackColor()));
      return found - board.queue.begin();
    };
    std::optional<TrayView> last;
    for (const TrayView& tray : board.trays) {
      if (tray.tappable && (!last || need(tray) > need(*last))) last = tray;
    }
    if (!last) break;
    visit.TapTray(last->index);
    visit.Wait(1);
  }
  visit.UntilScreen(until);
}

void Win(Visit& visit) {
  visit.StartLevel(kLevel);
  PlayLevel(visit);
  visit.UntilScreen("GameWin");
}

// The advert between a loss and the next try.
void Interstitial(Visit& visit) {
  visit.Set("advertOutcome", R"("ask")");
  visit.SetRemote("interstitial_start_lv", "2");
  visit.StartLevel(kLevel);
  Jam(visit);
  visit.Tap("Close");
  visit.UntilScreen("GameLose");
  visit.Tap("Retry");
}

void OpenShop(Visit& visit) {
  visit.StartAtHome(kLevel);
  visit.Tap("ShopTab");
  visit.Wait(1);
}

void OpenLeague(Visit& visit, int level = kLevel) {
  visit.StartAtHome(level);
  visit.Tap("LeagueTab");
  visit.Wait(1);
}

void EndWeek(Visit& visit) {
  visit.Start(kLevel, [](UserData& record) {
    record.current_league = 1;
    record.league_weekly_number = Clock::Now().IsoWeek() - 1;
    record.league_score = 900;
  });
  visit.UntilScreen("Promoted");
}

// A chest of five kinds of reward, waiting to be opened.
void OfferChest(Visit& visit) {
  visit.StartAtHome(kLevel);
  const Handle chest = kit::Box(*Scenes::FindNode("HomePage")).Chest("icons/chest_purple");
  RewardManagerV2::instance->ClaimMultiReward({"Gallery",
                                               {{InGameItemType::coins, 500},
                                                {InGameItemType::boosterSort, 2},
                                                {InGameItemType::boosterUndo, 2},
                                                {InGameItemType::infinityLives, 3600},
                                                {InGameItemType::coffeeToken, 40}}},
                                              {.chest = chest});
  visit.UntilScreen("RewardScreen");
}

// The lucky wheel with its free spin of the day.
void OpenWheel(Visit& visit) {
  visit.StartAtHome(kLevel, [](UserData& record) {
    record.wheel_unlocked = true;
    record.last_spin_time = Clock::Now().AddDays(-1);
  });
  visit.Tap("Spin");
  visit.UntilScreen("LuckyWheel");
}

// The reward chain at its first step, as it greets a player of a week when the league's week is under way.
void OpenChain(Visit& visit) {
  Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = 1000;
  visit.Start(Const::LEVEL_UNLOCK_JOY_BUNDLE,
              [](UserData& record) { record.league_weekly_number = Clock::Now().IsoWeek(); });
  visit.UntilScreen("JoyBundles");
}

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

void AddTutorials(std::vector<Sight>& sights) {
  for (const IntroType type : EnumValues<IntroType>()) {
    sights.push_back({fmt::format("Intro{}", EnumName(type)), [type](Visit& visit) {
                        visit.StartAtHome(kLevel);
                        // The events that count levels say how many.
                        visit.OpenScreen<PopupIntroController>(
                            [=](auto& intro) { intro.Init(type, 2 * 86400, {.contentArg = "7"}); });
                      }});
  }
  for (const InformationType type : EnumValues<InformationType>()) {
    sights.push_back({fmt::format("HowItWorks{}", EnumName(type)),
                      [type](Visit& visit) {
                        visit.StartAtHome(kLevel);
                        visit.OpenScreen<InformationController>([=](auto& info) { info.Init(type); });
                      },
                      3});
  }
}

std::vector<Sight> MakeSights() {
  std::vector<Sight> sights{
      // ---- The level
      {"LevelStart", [](Visit& visit) { visit.StartLevel(kLevel); }},
      {"LevelMidPlay",
       [](Visit& visit) {
         visit.StartLevel(kLevel);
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
         AdsManager::nextRVeCPM = 1000;
         visit.Tap("PlayButton");
         visit.UntilScreen("TimeDoubleReward");
       }},
      {"ClaimNewBooster",
       [](Visit& visit) {
         visit.StartAtHome(3, [](UserData& record) {
           record.isSortUnlocked = false;
           record.booster_sort = 0;
         });
         visit.Tap("PlayButton");
         visit.UntilScreen("ClaimNewBooster");
       }},
      {"PopupBuyBooster",
       [](Visit& visit) {
         visit.StartLevel(kLevel, [](UserData& record) { record.booster_sort = 0; });
         visit.Tap("Sort");
         visit.UntilScreen("PopupBuyBooster");
       }},
      {"BoosterRecommendation",
       [](Visit& visit) {
         // It comes when only tied trays are left to tap and one slot is free.
         visit.StartLevel(kLevel);
         PlayLevel(visit, 8);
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
         for (int i = 0; i < 2; ++i) {
           AdsManager::ShowRewardAds("Gallery", [](bool) {});
           visit.Wait(0.5f);
         }
         visit.UntilScreen("RvLimit");
       }},
      {"Message",
       [](Visit& visit) {
         visit.Set("advertsReady", "false");
         visit.StartLevel(kLevel);
         Jam(visit);
         visit.Tap("Video");
         visit.UntilScreen("Popup");
       }},

      // ---- Lives
      {"OutOfLives",
       [](Visit& visit) {
         visit.StartAtHome(kLevel, [](UserData& record) { record.heart = 0; });
         visit.Tap("PlayButton");
         visit.UntilScreen("OutOfLives");
       }},
      {"PopupNotification",
       [](Visit& visit) {
         visit.StartAtHome(kLevel, [](UserData& record) { record.heart = 0; });
         visit.Tap("PlayButton");
         visit.UntilScreen("OutOfLives");
         visit.Tap("Close");
         visit.UntilScreen("PopupNotification");
       }},
      {"MiniLivesStore",
       [](Visit& visit) {
         visit.StartAtHome(kLevel, [](UserData& record) {
           record.heart = 2;
           record.CoinTransaction(-record.money);
         });
         visit.Tap("LivesPill");
         visit.UntilScreen("OutOfLives");
         visit.Tap("Refill");
         visit.UntilScreen("MiniLivesStore");
       }},

      // ---- Home
      {"Home", [](Visit& visit) { visit.StartAtHome(kLevel); }},
      {"HomeWithOffers",
       [](Visit& visit) {
         visit.Skip(2 * 86400);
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
      {"HomeLockedTab",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         visit.Tap("ChallengeTabLock");
       },
       0.8f},
      {"HomeShop", OpenShop},
      {"HomeSettings",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         visit.Tap("Settings");
         visit.UntilScreen("Settings");
       }},
      {"Store",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         visit.OpenScreen<StoreController>();
       },
       2},
      {"MiniCoinStore",
       [](Visit& visit) {
         visit.StartLevel(kLevel, [](UserData& record) { record.CoinTransaction(100 - record.money); });
         Jam(visit);
         visit.Tap("PlayOn");
         visit.UntilScreen("MiniCoinStore");
       },
       2},
      {"MiniTicketStore",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         visit.OpenScreen<MiniTicketStoreController>();
       },
       2},
      {"PurchaseDialog",
       [](Visit& visit) {
         OpenShop(visit);
         visit.Tap("Buy pack.medium");
       }},
      {"RewardPopup",
       [](Visit& visit) {
         visit.Set("purchaseOutcome", R"("completed")");
         OpenShop(visit);
         visit.Tap("Buy pack.medium");
         visit.UntilScreen("RewardPopup");
       }},
      {"PiggyBank",
       [](Visit& visit) {
         visit.StartAtHome(kLevel, [](UserData& record) { record.piggy_saving_amount = 1200; });
         visit.Tap("PiggyBank");
         visit.UntilScreen("PiggyBank");
       }},
      {"PiggyBankNotFull",
       [](Visit& visit) {
         visit.StartAtHome(kLevel, [](UserData& record) { record.piggy_saving_amount = 1200; });
         visit.Tap("PiggyBank");
         visit.UntilScreen("PiggyBank");
         visit.Tap("Buy");
       },
       0.6f},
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
      {"NoAds",
       [](Visit& visit) {
         Interstitial(visit);
         visit.TapWhenShown("Continue");
         visit.UntilScreen("NoAds");
       }},
      {"StarterPack",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         visit.OpenScreen<StarterPackController>(
             [](StarterPackController& popup) { popup.Setup(Const::STARTER_PACK_ITEM); });
       }},
      {"ThematicOffer",
       [](Visit& visit) {
         visit.Skip(2 * 86400);
         visit.Start(Const::LEVEL_UNLOCK_THEMATIC_OFFER);
         visit.UntilScreen("ThematicOffer");
       }},
      {"ItalyDeal",
       [](Visit& visit) {
         Const::LEVEL_UNLOCK_THEMATIC_OFFER = 1000;
         visit.Start(Const::LEVEL_UNLOCK_DEAL_EVENT);
         visit.UntilScreen("ItalyDeal");
       }},
      {"FranceDeal",
       [](Visit& visit) {
         Const::LEVEL_UNLOCK_THEMATIC_OFFER = 1000;
         visit.Start(Const::LEVEL_UNLOCK_DEAL_EVENT + 6, [](UserData& record) { record.deal_notify["1"] = false; });
         visit.UntilScreen("FranceDeal");
       }},

      // ---- The wheels, the reward chain and the profile
      {"LuckyWheel", OpenWheel},
      {"LuckyWheelSpinning",
       [](Visit& visit) {
         OpenWheel(visit);
         visit.Tap("FreeSpin");
       },
       1.2f},
      {"LuckyWheelStopped",
       [](Visit& visit) {
         OpenWheel(visit);
         visit.Tap("FreeSpin");
       },
       9},
      {"SuperWheel",
       [](Visit& visit) {
         visit.Set("purchaseOutcome", R"("completed")");
         visit.StartAtHome(kLevel, [](UserData& record) {
           record.spinRV_remain = 0;
           record.last_spin_time = Clock::Now();
         });
         // With the day's spins used, the button opens the super wheel.
         visit.Tap("Spin");
         visit.UntilScreen("SuperWheel");
         visit.TapWhenShown("Buy");
         visit.UntilScreen("SuperWheel");
       },
       1.3f},
      {"JoyBundles", OpenChain},
      {"JoyBundlesClaim",
       [](Visit& visit) {
         OpenChain(visit);
         visit.Tap("Claim 1");
       },
       0.6f},
      {"JoyBundlesClaimed",
       [](Visit& visit) {
         OpenChain(visit);
         visit.Tap("Claim 1");
       },
       4},
      // Once every step is claimed.
      {"JoyBundlesThankYou",
       [](Visit& visit) {
         OpenChain(visit);
         visit.Back();
         visit.UntilNoScreen();
         User::data->joy_bundle_last_claimed_milestone = User::data->joy_bundle_total_milestones - 1;
         visit.Tap("JoyBundle");
         visit.UntilScreen("JoyBundles");
       }},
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

      // ---- The league
      {"LeagueTutorial",
       [](Visit& visit) {
         visit.Start(Const::LEVEL_UNLOCK_LEAGUE, [](UserData& record) { record.tutorial_completed = false; });
         visit.UntilScreen("LeagueTutorial");
       },
       3},
      {"League", [](Visit& visit) { OpenLeague(visit); }},
      {"GlobalBoard",
       [](Visit& visit) {
         OpenLeague(visit, Const::LEVEL_UNLOCK_GLOBAL);
         for (const char* tab : {"TabWeekly", "TabGlobal"}) {
           visit.Tap(tab);
           visit.Wait(0.5f);
         }
       }},
      {"Promoted", EndWeek},
      {"RewardScreen",
       [](Visit& visit) {
         EndWeek(visit);
         visit.TapWhenShown("Claim");
         visit.UntilScreen("RewardScreen");
       },
       3},
      {"Chest", OfferChest},
      {"ChestOpen",
       [](Visit& visit) {
         OfferChest(visit);
         // Once the chest has landed and asks to be opened.
         visit.WaitUntil("the chest", [&] { return visit.Shows(Localizes::Get(LocalizedKey::TAP_TO_OPEN)); });
         visit.Tap("Continue");
       },
       3},
      // The developers' screens, reached by the hidden pattern on the level label.
      {"Debug", OpenDebug},
      {"DebugRemote",
       [](Visit& visit) {
         OpenDebug(visit);
         visit.Tap("OnRemoteButtonTap");
         visit.UntilScreen("DebugRemote");
         // The second shipped group, whose values differ from the built-in ones.
         visit.Tap("1");
       }},
      {"LevelBuilder", OpenInBuilder},
      {"LevelBuilderSpawner",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         ScreenManager::Load(std::string(CreateLevelManager::SCENE_NAME));
         visit.UntilScene(CreateLevelManager::SCENE_NAME);
         // The first level with a spawner.
         const auto& names = SOManager::instance->m_Levels;
         const auto found = std::ranges::find_if(names, [](const std::string& name) {
           return std::ranges::any_of(ReadShippedLevel(name)->layers,
                                      [](const LayerData& layer) { return !layer.spawnTrayDatas.empty(); });
         });
         visit.Tap("numLevel");
         visit.Type(std::to_string(found - names.begin() + 1));
         visit.Key("Return");
         visit.Tap("CreateLevel");
         visit.Step();
         visit.Tap("ImportLevel");
         visit.Wait(0.5f);
         const auto spawner = Scenes::Find<SpawnTray>();
         CreateLevelManager::instance->ChangeLayer(spawner->node.FindInParents<Layer>()->node);
         visit.Tap("SelectMode");
         visit.Tap(Visit::Flip(Vec2(Camera::Main()->WorldToScreen(spawner->node.Position() + Vec3(0, 0.45f, -1)))));
         visit.WaitUntil("the spawner panel", [&] { return visit.CanTap("SaveAndClose"); });
       }},
      {"LevelBuilderTray",
       [](Visit& visit) {
         OpenInBuilder(visit);
         visit.Tap("SelectMode");
         // The tray in the middle of the layer in front.
         const auto trays = CreateLevelManager::instance->CurrentLayer()->FindAllInChildren<PackCoffee>();
         visit.Tap(Visit::Flip(Vec2(Camera::Main()->WorldToScreen(trays.back()->node.Position()))));
         visit.WaitUntil("the tray panel", [&] { return visit.CanTap("CloseSelectMode"); });
       }},
      {"Demos",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         ScreenManager::Load("Demos");
         visit.UntilScene("Demos");
         visit.Tap("m_SecretKeyInputField");
         visit.Type("hidden");
         visit.Press({360, 500});
         visit.Move({420, 560});
       }},
  };
  AddTutorials(sights);
  return sights;
}

}  // namespace

const std::vector<Sight>& Sights() {
  static const std::vector<Sight> sights = MakeSights();
  return sights;
}

}  // namespace velmora
