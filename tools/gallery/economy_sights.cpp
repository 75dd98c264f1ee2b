// The economy's pictures: lives, the store and its small stores, the piggy bank, the offers, the wheels, the reward
// chain and a reward chest.

#include "config/const.h"
#include "core/localizes.h"
#include "core/user.h"
#include "economy/mini_stores/mini_ticket_store_controller.h"
#include "economy/offers/starter_pack_controller.h"
#include "economy/reward_chain/joy_bundle_item.h"
#include "economy/store/store_controller.h"
#include "gallery/sights.h"
#include "ui/kit/kit.h"
#include "ui/rewards/chest.h"
#include "ui/rewards/reward_manager_v2.h"

namespace velmora {
namespace {

// Shared by HomeShop, PurchaseDialog and RewardPopup. The tab is given a fixed second instead of a
// screen name to wait for, and a caller that needs a purchase outcome sets it before calling.
void OpenShop(Visit& visit) {
  visit.StartAtHome(kLevel);
  visit.Tap("ShopTab");
  visit.Wait(1);
}

// A chest of five kinds of reward, waiting to be opened.
void OfferChest(Visit& visit) {
  // Home comes first because the chest is built inside the HomePage node, whose lookup is
  // dereferenced at once: with no such node there would be nothing to build on.
  visit.StartAtHome(kLevel);
  const Handle chest = kit::Box(*Scenes::FindNode("HomePage")).Chest("icons/chest_purple");
  // The chest handle goes along with the rewards, so the claim works with the chest just placed on
  // the page. ChestOpen carries on from the RewardScreen that this ends on.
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
    // A last spin one day back leaves today's free spin unused. SuperWheel sets the same field to
    // the present moment to get the opposite.
    record.last_spin_time = Clock::Now().AddDays(-1);
  });
  visit.Tap("Spin");
  visit.UntilScreen("LuckyWheel");
}

// The reward chain at its first step, as it greets a player of a week when the league's week is under way.
void OpenChain(Visit& visit) {
  // Both offers unlock far above the starting level, so neither greets the player in place of the
  // chain. This has to come before the start, which is when the greeting is chosen.
  Const::LEVEL_UNLOCK_THEMATIC_OFFER = Const::LEVEL_UNLOCK_DEAL_EVENT = 1000;
  visit.Start(Const::LEVEL_UNLOCK_JOY_BUNDLE,
              [](UserData& record) { record.league_weekly_number = Clock::Now().IsoWeek(); });
  visit.UntilScreen("JoyBundles");
}

}  // namespace

// Each entry pairs a picture's name with the steps that lead to it, and some add a number for how
// long to let the scene run on. Nothing is played here: the steps run only when a sight is
// visited. The lambdas in the table capture nothing, so they stay valid after this function
// returns.
void AddEconomySights(std::vector<Sight>& sights) {
  const std::vector<Sight> economy{
      // ---- Lives
      {"OutOfLives",
       [](Visit& visit) {
         // With no lives left, the play button leads to OutOfLives instead of a level.
         visit.StartAtHome(kLevel, [](UserData& record) { record.heart = 0; });
         visit.Tap("PlayButton");
         visit.UntilScreen("OutOfLives");
       }},
      {"PopupNotification",
       [](Visit& visit) {
         visit.StartAtHome(kLevel, [](UserData& record) { record.heart = 0; });
         visit.Tap("PlayButton");
         visit.UntilScreen("OutOfLives");
         // The notification follows from closing OutOfLives, so that popup has to be up before the
         // tap.
         visit.Tap("Close");
         visit.UntilScreen("PopupNotification");
       }},
      {"MiniLivesStore",
       [](Visit& visit) {
         visit.StartAtHome(kLevel, [](UserData& record) {
           record.heart = 2;
           // Takes away the whole balance, whatever the record starts with: 750 coins give a
           // transaction of -750. With nothing to pay with, Refill leads on to the small store.
           record.CoinTransaction(-record.money);
         });
         visit.Tap("LivesPill");
         visit.UntilScreen("OutOfLives");
         visit.Tap("Refill");
         visit.UntilScreen("MiniLivesStore");
       }},

      // ---- The store
      {"HomeShop", OpenShop},
      {"Store",
       [](Visit& visit) {
         visit.StartAtHome(kLevel);
         // Opened directly by its controller's type, whereas HomeShop reaches the shop through its
         // tab.
         visit.OpenScreen<StoreController>();
       },
       2},
      {"MiniCoinStore",
       [](Visit& visit) {
         // Brings the balance to 100 from either side: 750 coins give a transaction of -650, and
         // 40 give +60. That is too little for PlayOn, which then opens the coin store.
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
         // No purchase outcome is set here, so the dialog itself is the picture. RewardPopup taps
         // the same pack with the outcome already decided.
         visit.Tap("Buy pack.medium");
       }},
      {"RewardPopup",
       [](Visit& visit) {
         // The inner quotes are part of the value, since the raw string keeps them. It is set
         // before the shop opens, so the purchase finds it in place.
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
         // The saving is the same 1200 as in PiggyBank; only this tap on Buy makes the picture
         // different.
         visit.Tap("Buy");
       },
       0.6f},
      {"NoAds",
       [](Visit& visit) {
         Interstitial(visit);
         // The advert comes first, and the NoAds offer follows once its Continue button has
         // appeared and been tapped.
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
         // Moves the clock on by two days, 172800 seconds, before the game starts. HomeWithOffers
         // does the same.
         visit.Skip(2 * 86400);
         visit.Start(Const::LEVEL_UNLOCK_THEMATIC_OFFER);
         visit.UntilScreen("ThematicOffer");
       }},
      {"ItalyDeal",
       [](Visit& visit) {
         // The thematic offer would otherwise be able to greet the player first at this level.
         Const::LEVEL_UNLOCK_THEMATIC_OFFER = 1000;
         visit.Start(Const::LEVEL_UNLOCK_DEAL_EVENT);
         visit.UntilScreen("ItalyDeal");
       }},
      {"FranceDeal",
       [](Visit& visit) {
         Const::LEVEL_UNLOCK_THEMATIC_OFFER = 1000;
         // Six levels past the deals' unlock: an unlock at 20 would start the player on 26. The
         // edit also clears the notify flag under the text key "1".
         visit.Start(Const::LEVEL_UNLOCK_DEAL_EVENT + 6, [](UserData& record) { record.deal_notify["1"] = false; });
         visit.UntilScreen("FranceDeal");
       }},

      // ---- The wheels and the reward chain
      {"LuckyWheel", OpenWheel},
      {"LuckyWheelSpinning",
       [](Visit& visit) {
         OpenWheel(visit);
         // LuckyWheelStopped takes the same steps; only the closing number differs, 1.2 here for a
         // wheel in motion and 9 there for one at rest.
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
           // A spin made just now uses up the free one, and the zero above uses up the rest. Both
           // are needed for the button to pass over the lucky wheel.
           record.last_spin_time = Clock::Now();
         });
         // With the day's spins used, the button opens the super wheel.
         visit.Tap("Spin");
         visit.UntilScreen("SuperWheel");
         visit.TapWhenShown("Buy");
         // Waits for the wheel a second time, now after the purchase, so that the closing 1.3 is
         // counted from its return.
         visit.UntilScreen("SuperWheel");
       },
       1.3f},
      {"JoyBundles", OpenChain},
      // Once the claimed coins have flown off and the chain has moved on to its next step.
      {"JoyBundlesClaim",
       [](Visit& visit) {
         OpenChain(visit);
         visit.Tap("Claim 1");
         visit.WaitUntil("the claim's flight and the chain's step", [] {
           // A cell named "Claimed" marks a flight still going on. With no cells at all any_of
           // gives false, and then the shield alone decides whether the wait goes on.
           const bool isFlying = std::ranges::any_of(Scenes::FindAll<JoyBundleRewardItem>(),
                                                     [](const auto& cell) { return cell->node.Name() == "Claimed"; });
           return !isFlying && !Scenes::FindNode("InvisibleShield");
         });
       },
       0.2f},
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
         // The chain opened by itself at the start. It is closed and gone before the record
         // changes, so that the tap below opens it afresh with the new milestone.
         visit.Back();
         visit.UntilNoScreen();
         // Steps count from zero, so the last of 10 is number 9.
         User::data->joy_bundle_last_claimed_milestone = User::data->joy_bundle_total_milestones - 1;
         visit.Tap("JoyBundle");
         visit.UntilScreen("JoyBundles");
       }},

      // ---- A reward chest
      {"Chest", OfferChest},
      {"ChestOpen",
       [](Visit& visit) {
         OfferChest(visit);
         // Once the chest has landed and asks to be opened.
         visit.WaitUntil("the chest", [&] { return visit.Shows(Localizes::Get(LocalizedKey::TAP_TO_OPEN)); });
         visit.Tap("Continue");
       },
       3},
  };
  sights.insert(sights.end(), economy.begin(), economy.end());
}

}  // namespace velmora
