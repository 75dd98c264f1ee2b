/*
 * Lets a tap on a locked slot open it for coins or a rewarded video. Make builds the widget and
 * picks the subclass for the mode, OnClick lets a tap through to that subclass's Offer, and a
 * successful purchase of this slot ends in OnUnlockComplete. That has the slot join the bar and
 * reports the booster.
 */
#include "puzzle/slots/unlock_slot.h"

#include "boosters/booster.h"
#include "boosters/popups/popup_buy_booster_controller.h"
#include "config/remote/remote_manager.h"
#include "core/user.h"
#include "economy/store/store_location.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/cup/queue_coffee_controller.h"
#include "puzzle/puzzle_rules.h"
#include "puzzle/slots/slot.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/vl_analytics.h"
#include "ui/kit/style.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

int SlotPrice() { return RemoteManager::Get1BoosterPrice(BoosterType::AddSlots); }

// Through the add-slot booster's buy popup.
class UnlockSlotByCoin final : public UnlockSlot {
 public:
  UnlockSlotByCoin() : UnlockSlot(BoosterTypeForAnalytics::addSlot_coin) {}

 private:
  void Offer() override {
    ScreenManager::Add<PopupBuyBoosterController>(
        {}, [buy = Bind(&UnlockSlotByCoin::OnBuy)](auto& popup) { popup.Init(BoosterType::AddSlots, buy); });
  }

  // One opens this slot; more go into the player's stock.
  void OnBuy(Handle<PopupBuyBoosterController> screen, int price, int count, bool isRV) {
    // The lose check is called off ahead of both branches, so it is not left pending while the
    // purchase goes through.
    GameController::instance->Queue().CancelCheckLose();
    // A single one is spent on this slot at once. With a larger count the booster handles the
    // purchase, and this slot stays locked.
    if (count == 1) return PayAndUnlock(price);
    Booster::Find(BoosterType::AddSlots)->BuyBooster(screen, price, count, isRV);
  }
};

class UnlockSlotByCoinImmediately final : public UnlockSlot {
 public:
  UnlockSlotByCoinImmediately() : UnlockSlot(BoosterTypeForAnalytics::addSlot_coin) {}

 private:
  void Offer() override {
    // Holding exactly the price is enough: at a price of 100, 99 coins lead to the store and 100
    // open the slot.
    if (User::data->money < SlotPrice()) return StoreLocation::ShowStore("BuyBoosterInGame");
    PayAndUnlock(SlotPrice());
  }
};

class UnlockSlotByRv final : public UnlockSlot {
 public:
  UnlockSlotByRv() : UnlockSlot(BoosterTypeForAnalytics::addSlot_rv) {}

 private:
  void Offer() override {
    GameController::instance->Queue().CancelCheckLose();
    AdsManager::ShowRewardAds("UnlockSlot", Bind([this](bool success) {
                                if (success) OnUnlockComplete();
                                // Runs whether or not the video was completed, since the check was
                                // called off before it. It comes after the unlock, so that a new
                                // slot is asked for first.
                                GameController::instance->Queue().CheckLose();
                              }));
  }
};

}  // namespace

Node& UnlockSlot::Make(Node& slot, TraySlotMode mode, Vec2 size) {
  const BuildScope scope;
  Node& root = slot.Child("UnlockSlot");
  // The collider spans the whole face, so a tap anywhere on the slot counts. The size is flat,
  // which is why its y becomes the depth.
  root.Add<BoxCollider>(Vec3(size.x, 0.2f, size.y));
  root.Child("Frame").Add<WorldSprite>("puzzle/slot_locked", size, Facing::Up);
  root.Child("Plus").At(0, 1, 1).Add<WorldSprite>("icons/booster_add_slot", Vec2(2.6f));
  Node& cost = root.Child("Cost").At(0, 1, -1.9f);
  cost.Add<WorldSprite>(mode == TraySlotMode::rv ? "icons/video" : "icons/coin", Vec2(2));

  if (mode == TraySlotMode::rv) {
    root.Add<UnlockSlotByRv>();
  } else if (mode == TraySlotMode::coin) {
    root.Add<UnlockSlotByCoin>();
  } else {
    // Any mode other than `rv` and `coin` ends up here. Slot::Setup returns before calling Make
    // when the mode is `none`.
    root.Add<UnlockSlotByCoinImmediately>();
    // The coin moves up from -1.9 to -1.5 and shrinks, which makes room for the price beneath it.
    cost.At(0, 1, -1.5f).Scaled(0.8f);
    root.Child("Price")
        .At(0, 1, -3.2f)
        .Add<WorldLabel>(std::to_string(SlotPrice()),
                         TextStyle{.size = 1.15f, .outline = 0.13f, .outlineColor = kit::kInk});
  }
  return root;
}

// The result is dereferenced untested, so the widget must hang below a Slot, as it does when Make
// is given the slot's node.
Slot& UnlockSlot::GetSlot() const { return *node.FindInParents<Slot>(); }

void UnlockSlot::OnClick() {
  const GameController& game = *GameController::instance;
  if (game.m_TotalObjIsFlying <= 0 && !game.IsPlayingBooster() && !GetSlot().isReady) Offer();
}

void UnlockSlot::OnUnlockComplete() {
  // A popup or video ends some time after OnClick looked at the slot, which may have been opened
  // meanwhile. Leaving here keeps the booster from being reported again.
  if (GetSlot().isReady) return;
  GetSlot().Unlock();
  VL_Analytics::OnConsumeBooster(boosterTypeForAnalytics);
}

void UnlockSlot::PayAndUnlock(int price) {
  // No balance is looked at here, so the player must already hold the price. The payment is saved
  // before the slot opens.
  PayForSlot(price);
  OnUnlockComplete();
}

}  // namespace velmora
