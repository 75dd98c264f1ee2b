/*
 * Carries a booster button through a level: unlocking, introduction, look, use and purchase.
 * CheckUnlock has to run before Setup, which works from the flags that it sets. A click raises
 * m_IsOnClicking, which turns further clicks away until it is lowered at the end of the use or of
 * the claim animation. The count lives in User::data, and the badge only shows it.
 */
#include "boosters/booster.h"

#include "boosters/booster_supply.h"
#include "boosters/popups/claim_new_booster_controller.h"
#include "boosters/popups/popup_buy_booster_controller.h"
#include "config/remote/remote_manager.h"
#include "core/audio_manager.h"
#include "core/haptic_manager.h"
#include "core/localize_elements.h"
#include "core/play_facts.h"
#include "core/user.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/controller/queue_puzzle_coffee_controller.h"
#include "puzzle/cup/queue_coffee_controller.h"
#include "puzzle/list_coffee_pack_controller.h"
#include "puzzle/tutorial/tutorial_tap.h"
#include "services/analytics/vl_analytics.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr Color kDisableColor{0.7f, 0.66f, 0.62f, 0.6f};
/// With more slots than this the player is in no need of the hand.
constexpr size_t kMostSlotsForTutorial = 4;

// The types without a case of their own are reported as magicWand.
BoosterTypeForAnalytics ForAnalytics(BoosterType type) {
  switch (type) {
    case BoosterType::AddSlots: return BoosterTypeForAnalytics::moreTiles;
    case BoosterType::Sort: return BoosterTypeForAnalytics::reOrder;
    case BoosterType::Undo: return BoosterTypeForAnalytics::undo;
    default: return BoosterTypeForAnalytics::magicWand;
  }
}

}  // namespace

// Searches the level's canvas on each call. The handle is empty outside a level, and a button that
// is about to be destroyed does not count.
Handle<Booster> Booster::Find(BoosterType type) {
  if (!GameController::instance) return {};
  for (const auto& booster : GameController::instance->CanvasRoot().FindAllInChildren<Booster>()) {
    if (booster->boosterType == type && !booster->node.IsDoomed()) return booster;
  }
  return {};
}

std::string Booster::NameItem() const { return EnumName(boosterType); }

int Booster::BoosterCount() const { return User::data->GetUsageCountBooster(boosterType); }

// Reads the GameController without a check, so it may be called only while a level exists.
bool Booster::IsNothingFlying() {
  const GameController& game = *GameController::instance;
  return game.IsGameReady && !game.IsGameOver && game.m_TotalObjIsFlying <= 0;
}

// Stricter than IsNothingFlying: the queue must be idle too, and no booster may be playing.
bool Booster::IsBoardAtRest() {
  const GameController& game = *GameController::instance;
  return IsNothingFlying() && !game.Queue().IsProcessing && !game.IsPlayingBooster();
}

// ---- Unlocking

bool Booster::CheckUnlock(int level) {
  m_LevelUnlock = RemoteManager::GetBoosterStartLevel(boosterType);
  m_IsUnLock = level >= m_LevelUnlock;
  // New means exactly at the unlock level and not yet in the record. With an unlock level of 7,
  // the first visit to level 7 is new; a replay of 7, or level 8, finds the booster merely
  // unlocked.
  m_IsNewUnlock = level == m_LevelUnlock && !User::data->IsBoosterUnlocked(boosterType);
  return m_IsNewUnlock;
}

void Booster::Setup(bool isShowPopupClaimNewBooster) {
  ShowLock(!m_IsUnLock);
  if (m_IsNewUnlock) {
    ClaimNewBooster(isShowPopupClaimNewBooster);
    if (RemoteManager::GetBoosterIntroLevel() && HasIntroduction()) CreateTutorialBooster();
    // Claimed without the popup, the booster refreshes its look once the icons have landed, so
    // this path leaves it alone.
    return;
  }
  if (m_IsUnLock && GameController::instance->IsReplayLevelIntroBooster && HasIntroduction()) {
    // The introduction is played again on a replay, and with an empty stock the hand would point
    // at a button that only offers a purchase.
    if (BoosterCount() == 0) BoosterSupply::GrantFreeAmount(boosterType, "LvIntroAgain");
    CreateTutorialBooster();
  }
  RefreshUI();
}

void Booster::ShowLock(bool locked) {
  icon->node.SetActive(!locked);
  objLock->SetActive(locked);
  m_Button->SetInteractable(!locked);
  if (locked) m_TextLevelUnlock->SetText(LocalizedKey::LEVEL_NUMBER_FORMAT, m_LevelUnlock);
}

void Booster::ClaimNewBooster(bool isShowPopupClaimBooster) {
  // Recorded before anything is shown, so the next CheckUnlock no longer takes the booster for
  // new.
  User::data->UnlockBooster(boosterType);
  if (!isShowPopupClaimBooster) return ClaimBooster(BoosterSupply::GrantFreeAmount(boosterType, "FreeAmount"));
  ScreenManager::Add<ClaimNewBoosterController>({.waitUntilNoScreen = true},
                                                Bind([this](ClaimNewBoosterController& popup) { popup.Init(*this); }));
}

bool Booster::HasIntroduction() const {
  // Undo never has an introduction; the others have one only while the level to show is their
  // unlock level.
  return m_LevelUnlock == User::data->level_to_show && boosterType != BoosterType::Undo;
}

void Booster::CreateTutorialBooster() {
  GameController& game = *GameController::instance;
  tutorialTap = Templates::Make<TutorialTap>(TutorialTap::NAME, game.Animation());
  HideTutorial();
  game.QueuePuzzleCoffee().EventOneSlotFree.Add(this, [this, &game] {
    // The exchange lets only the first such event through. It uses the flag up even when the bar
    // has more than four slots and the hand stays hidden.
    if (std::exchange(IsShowTutorialTap, true)) return;
    if (game.Board().PackSlots().size() <= kMostSlotsForTutorial) tutorialTap->Play(node.Position());
  });
  // With more than one slot free again the hint is out of place, so the hand goes away.
  game.QueuePuzzleCoffee().EventMoreThanOneFreeSlots.Add(this, &Booster::HideTutorial);
}

void Booster::HideTutorial() {
  if (tutorialTap) tutorialTap->Hide(true);
}

// ---- The look

void Booster::RefreshUI(bool immediately) {
  HideTutorial();
  // A locked button keeps the look that ShowLock gave it.
  if (!m_IsUnLock) return;
  const bool usable = ConditionAvailable();
  m_Button->SetInteractable(usable);
  icon->SetTint(usable ? kWhite : kDisableColor).SetGrey(usable ? 0 : 0.7f);
  // kDisableColor has an alpha of 0.6, which suits the icon; the badge takes the same colour at
  // full alpha, so its number stays solid.
  m_Badges->SetTint(usable ? kWhite : kDisableColor.WithAlpha(1));
  m_Badges->Show(BoosterCount(), immediately);
}

void Booster::BoosterHint() { boosterAnim->Play("Hint"); }

void Booster::StopHint() { boosterAnim->Play("Idle"); }

// ---- Using and buying

void Booster::OnClick() {
  if (m_IsOnClicking || !m_IsUnLock) return;
  HideTutorial();
  HapticManager::Vibrate();
  AudioManager::PlaySfx("Haptic");
  m_IsOnClicking = true;
  // With an empty stock the click becomes a purchase, and the click guard stays up meanwhile.
  if (BoosterCount() <= 0) return OnClickBuyBooster();
  OnClickBooster(Bind(&Booster::OnSupportCanComplete), Bind(&Booster::OnSupportComplete));
}

// The boosters call this only after their checks have passed, so a refused click costs nothing.
void Booster::OnSupportCanComplete() {
  User::data->ConsumeBooster(boosterType, BoosterSupply::kCategory);
  m_Badges->Show(BoosterCount(), false);
  VL_Analytics::OnConsumeBooster(ForAnalytics(boosterType));
  PlayFacts::Report(BoosterUsed{boosterType});
}

// Reached after a refused click as well as after a finished use. The board may have changed in
// between, so the look is worked out anew.
void Booster::OnSupportComplete() {
  m_IsOnClicking = false;
  RefreshUI();
}

void Booster::OnClickBuyBooster() {
  // A video may end after the level has, and its reward is still due.
  const auto buy = [self = Handle(this), type = boosterType](auto screen, int price, int total, bool isRV) {
    // The type was copied into the lambda because boosterType cannot be read once the booster is
    // gone.
    self ? self->BuyBooster(screen, price, total, isRV) : BoosterSupply::GrantPurchase(type, price, total, isRV);
  };
  ScreenManager::Add<PopupBuyBoosterController>(
      {.animationObjectName = "Animation"}, Bind([this, buy](PopupBuyBoosterController& popup) {
        popup.Init(boosterType, buy, {}, Bind([this] { m_IsOnClicking = false; }));
      }));
}

void Booster::BuyBooster(Handle<PopupBuyBoosterController> screen, int price, int totalBoosterSold, bool isRV) {
  // Granted before the animation, so the purchase does not depend on the icons reaching the
  // button.
  BoosterSupply::GrantPurchase(boosterType, price, totalBoosterSold, isRV);
  if (!screen) return RefreshUI();
  // The icons will set off from where the popup showed them.
  transformBoosterDatas = screen->boosterPosition;
  ClaimBooster(totalBoosterSold);
}

void Booster::ClaimBooster(int totalSold) { StartTask(coClaimBooster(totalSold)); }

Routine Booster::coClaimBooster(int totalSold) {
  // Taking the positions out of the member keeps a later claim from reusing them.
  auto starts = std::exchange(transformBoosterDatas, {});
  // At most one icon flies for each booster: 5 positions and 3 boosters give 3 icons, 2 positions
  // and 3 boosters give 2. A negative total counts as 0; converted to size_t as it is, it would
  // become a huge number.
  starts.resize(std::min<size_t>(starts.size(), std::max(totalSold, 0)));
  co_await BoosterSupply::CoFlyIcons(boosterType, std::move(starts), icon->node);
  // The badge counts up only now, when the icons have arrived.
  RefreshUI();
  boosterAnim->Play("ScaleOutInNoLoop");
  co_await Seconds(0.5f);
  // The button takes clicks again only after the half second that follows the start of the
  // animation.
  m_IsOnClicking = false;
}

}  // namespace velmora
