// A level from its loading into play. Its end is in game_controller_end.cpp.
#include "puzzle/controller/game_controller.h"

#include "boosters/booster.h"
#include "boosters/hud/fever_controller.h"
#include "boosters/hud/token_status.h"
#include "config/remote/remote_manager.h"
#include "core/audio_manager.h"
#include "core/play_facts.h"
#include "core/user.h"
#include "economy/double_reward/time_double_reward_controller.h"
#include "engine/host/clock.h"
#include "levels/easing_mechanism.h"
#include "levels/level.h"
#include "levels/resources_controller.h"
#include "levels/vl_level_controller.h"
#include "obstacles/express/express_delivery_popup.h"
#include "obstacles/keys/lock_element.h"
#include "puzzle/anim_speed.h"
#include "puzzle/controller/queue_puzzle_coffee_controller.h"
#include "puzzle/cup/queue_coffee_controller.h"
#include "puzzle/list_coffee_pack_controller.h"
#include "puzzle/tools.h"
#include "puzzle/tray/pack_coffee.h"
#include "schedule/event_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/vl_analytics.h"
#include "ui/rewards/reward_manager.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kSetupPause = 0.1f;
constexpr float kFadeTime = 0.1f;
constexpr float kCountUpTime = 1;
constexpr float kCoinDelay = 0.75f;
constexpr float kFreeSlotReportDelay = 0.5f;
constexpr float kExpressLossDelay = 0.5f;
constexpr float kBarsReturnTime = 0.25f;
constexpr float kBannerTime = 0.25f;
constexpr float kHardLabelTime = 0.5f;
constexpr Color colorTextLevelHard = Color::Hex(0xff8a7a);

template <class T>
Handles<T> FindOnHits(const std::vector<Hit>& hits) {
  // Keeps the order of the hits, and matches only a component on the collider's own node, not on a
  // parent.
  Handles<T> found;
  for (const Hit& hit : hits) {
    if (!hit.collider) continue;
    if (auto match = hit.collider->node.Get<T>()) found.push_back(std::move(match));
  }
  return found;
}

}  // namespace

QueuePuzzleCoffeeController& GameController::QueuePuzzleCoffee() const { return *queuePuzzleCoffeeController; }
QueueCoffeeController& GameController::Queue() const { return queuePuzzleCoffeeController->Queue(); }
ListCoffeePackController& GameController::Board() const { return queuePuzzleCoffeeController->Board(); }

// ---- The start

void GameController::OnWake() {
  instance = this;
  // The board is set up behind the scene change's cover, and shows only once it is in place.
  ScreenManager::KeepCovered([self = Handle<GameController>(*this)] {
    // True lets the cover go. CoRevealBoard brings that about by deactivating the shield; a
    // controller or shield that is gone also releases it, so the cover cannot stay for good after
    // the scene is left.
    return !self || !self->shieldGame || !self->shieldGame->node.IsActive();
  });
}
void GameController::OnEnable() { AudioManager::PlayBgmFadeVolume("BGM", 1); }
void GameController::OnStart() { StartTask(CoStartLevel()); }
// The game may not return from a pause, so progress is saved and the coins earned so far are
// reported now.
void GameController::OnPause() { CoinEventTransaction("ClearPackInGame_AppPause"); }

Routine GameController::CoStartLevel() {
  if (EventManager::instance) EventManager::instance->RemoveAllEventFromFinishedList();
  EasingMechanism::OnPlayLevel(User::data->level);
  // Read once per level, so that the tap rule in ReadTap and the shared durations follow the same
  // choice.
  m_IsQuickAnim = AnimSpeed::IsQuickAnim = RemoteManager::IsQuickAnim();

  // A level already present in the scene takes precedence; only without one is the level
  // controller asked.
  m_CurrentLevel = Scenes::Find<Level>();
  if (!m_CurrentLevel) m_CurrentLevel = (co_await m_LevelController->GetLevel()).value_or(nullptr);
  // Without a level the board is never set up: the shield stays up and IsGameReady is not set, so
  // taps stay ignored.
  if (!m_CurrentLevel) co_return;
  // Not awaited, so GetRewardAmount does not wait for the board to be revealed.
  StartRoutine(CoSetupBoard());
  GetRewardAmount();
}

Routine GameController::CoSetupBoard() {
  Level& level = *m_CurrentLevel;
  m_Theme = Scenes::Find<Theme>();
  if (!m_Theme) m_Theme = m_LevelController->GetCurrentTheme();
  m_KeyBox = m_Theme->m_ItemContainer;
  Board().Setup(m_Theme->m_TypeTheme, *level.m_AllPack);
  if (level.noRandomQueue) {
    // The colours must be handed over before Queue().Setup below. If the level lists none,
    // GetRandomSeed is called before they are copied.
    if (level.m_CoffeeCupColors.empty()) level.GetRandomSeed();
    Queue().m_Colors = level.m_CoffeeCupColors;
  }
  if (IsInGame()) OfferTimedDoubleReward();
  level.Setup();
  SetupBooster();
  co_await Seconds(kSetupPause);

  // The returned count is kept as the target of the count-up in CoRevealBoard.
  m_CupCount = Queue().Setup(level);
  co_await QueuePuzzleCoffee().Setup(m_Theme->m_TypeTheme);
  if (IsInGame()) {
    VL_Analytics::OnNewLevel(level, m_LevelController->CurrentLevelToShow);
  } else {
    VL_Analytics::OnNewMiniGameLevel(level);
  }
  // Inactive locks are included, since a plain search could pass over them.
  m_LockElements = Scenes::FindAll<LockElement>(Inactive::Include);
  co_await Seconds(kSetupPause);
  co_await CoRevealBoard();
}

Routine GameController::CoRevealBoard() {
  // Under the scene change's cover the board shows as the cover fades; otherwise its own shield fades.
  if (!ScreenManager::IsChangingScene()) co_await Tweens().Fade(shieldGame, 0, kFadeTime);
  // Needed on both paths: under a scene change nothing has faded yet, and the cover waits for
  // exactly this.
  shieldGame->node.SetActive(false);
  // The handle is kept so that UpdateText can stop the count if a real number arrives within the
  // second it takes.
  m_CountUp = Tweens().Count(0, m_CupCount, kCountUpTime,
                             [this](int count) { m_Theme->m_TextCountCup->SetText(std::to_string(count)); });
  Queue().UpdateCoffeeCupPositionOnStart();
  co_await Board().ScaleOnStart();
  Board().CheckPackBlockSpawnMachine();
  // Set only after the trays have finished scaling in, because OnUpdate drops taps until then.
  IsGameReady = true;
  Log::Info("The level takes taps");
  Log::Flush();
}

void GameController::OfferTimedDoubleReward() {
  if (!AdsManager::IsHighECPM(eCPMEvent::TimedDoubleRewards) || User::data->is_in_double_reward_time) return;
  // The time is recorded before the offer opens, so it counts as shown whatever the player
  // answers.
  User::data->last_appear_double_reward_offer = Clock::Now();
  TimeDoubleRewardController::Open();
}

// ---- Boosters

void GameController::SetupBooster() {
  boosters = m_BoostersCanvasGroup->node.FindAllInChildren<Booster>();
  if (!RemoteManager::EnableMagicWandBooster()) {
    const Handle<Booster> wand = Booster::Find(BoosterType::MagicWand);
    // Taken off the list before its node is destroyed, since later loops call every booster on the
    // list.
    std::erase(boosters, wand);
    wand->node.Destroy();
  }
  const int level = m_LevelController->CurrentLevelToShow;
  const auto unlockedNow =
      std::ranges::count_if(boosters, [&](const auto& booster) { return booster->CheckUnlock(level); });
  // The total has to be known first, hence two passes. With none or one counted, each booster gets
  // true; with two or more, each gets false.
  for (const auto& booster : boosters) booster->Setup(unlockedNow < 2);
}

void GameController::EndBooster(BoosterType type) {
  // Matching resumes only if this booster was marked as playing, so ending it twice has no further
  // effect.
  if (m_PlayingBoosters.erase(type) > 0) Queue().ResumeMatching();
}

void GameController::RefreshUI() {
  for (const auto& booster : boosters) booster->RefreshUI();
}

void GameController::ShowUIOnClearTrayMode(bool isShow, Sequence sequence) {
  const float time = isShow ? kBarsReturnTime : kFadeTime;
  // Input changes at once, while the fades run with the caller's sequence: 0.25 seconds to return
  // and 0.1 to leave. The boosters stay half visible when the top bar is gone.
  m_BoostersCanvasGroup->SetInteractable(isShow);
  m_TopUICanvasGroup->SetInteractable(isShow);
  sequence.Join(Tweens().Fade(m_BoostersCanvasGroup, isShow ? 1 : 0.5f, time))
      .Join(Tweens().Fade(m_TopUICanvasGroup, isShow ? 1 : 0, time));
}

// ---- Taps

void GameController::OnUpdate() {
  // A booster in play also blocks ordinary taps.
  if (!IsGameReady || IsGameOver || IsPlayingBooster()) return;
  if ((Input::PointerDown() || Input::PointerUp()) && !Tools::IsPointerOverUIObject(Input::PointerPosition()))
    ReadTap();
}

Handle<GameElementInteracable> GameController::ElementAt(Vec2 screenPoint) {
  const auto elements =
      FindOnHits<GameElementInteracable>(Physics::RaycastAll(Camera::Main()->RayThrough(screenPoint)));
  if (elements.empty()) return nullptr;
  // Where elements lie on top of each other, the highest takes the tap: of two at heights 1 and 3,
  // the one at 3.
  return *std::ranges::max_element(elements, {}, [](const auto& element) { return element->Obj().Position().y; });
}

void GameController::ReadTap() {
  if (Input::PointerDown()) gameElementCurrent = ElementAt(Input::PointerPosition());
  // In quick mode the press itself selects. Otherwise the press only remembers the element, and
  // the release decides.
  if (!(m_IsQuickAnim ? Input::PointerDown() : Input::PointerUp())) return;

  const std::vector<Hit> hits = Physics::RaycastAll(Tools::PointerRay());
  // Taken and cleared in one step, so one press selects at most once.
  const auto pressed = std::exchange(gameElementCurrent, nullptr);
  // The remembered element must still be under the pointer, so sliding off it before the release
  // cancels the selection.
  if (pressed && std::ranges::count(FindOnHits<GameElementInteracable>(hits), pressed) > 0) {
    pressed->Selected();
    onPackSelected(pressed->Obj());
  }
  // This check does not depend on the one above. Of several slots on the ray, only the first in
  // the list is clicked.
  if (const auto widgets = FindOnHits<ISlotBehaviour>(hits); !widgets.empty()) widgets.front()->OnClick();
}

// ---- Play

void GameController::OnPackMoveToSlot() {
  // Incremented first, so the first tray moved is reported as 1.
  EasingMechanism::OnInteractPack(++interactedPackCount);
  HasPlayed = true;
  OnPackLeaveBoard();
}

void GameController::OnPackLeaveBoard() {
  // The last tray to leave takes the count from 1 to 0 and blocks the input; OnPackUndo raises it
  // again and lifts the block.
  if (--m_CurrentLevel->TotalTray == 0) BlockInput(true);
}

void GameController::OnPackUndo() {
  ++m_CurrentLevel->TotalTray;
  BlockInput(false);
}

// With the board empty, only undo still has a use.
void GameController::BlockInput(bool blocked) {
  m_BlockRaycast->SetActive(blocked);
  for (const auto& booster : boosters) {
    // The group is added on first use, for a booster whose node has none yet.
    if (booster->GetBoosterType() != BoosterType::Undo) booster->node.GetOrAdd<Group>()->SetInteractable(!blocked);
  }
}

void GameController::OnPackComplete(const PackCoffee& pack) {
  feverController->CheckFever();
  // Counted now for the next CoinEventTransaction, though the coin itself is claimed 0.75 seconds
  // later.
  ++CoinRewardClearPack;
  // The screen point is worked out now and carried along, so the delayed coin does not depend on
  // the tray still being there.
  Tweens().After(kCoinDelay, [origin = Tools::ScreenPoint(pack.node.Position())] {
    PlayFacts::Report(CoinsEarned{1});
    RewardManager::instance->ClaimCoin(origin, kNoRotation, 1, {.isFade = false, .isPlayAudio = false});
  });
}

void GameController::UpdateText(int cupsLeft) {
  // Otherwise the next step of the opening count-up would overwrite this number.
  m_CountUp.Kill();
  m_Theme->m_TextCountCup->SetText(std::to_string(cupsLeft));
}

void GameController::CoinEventTransaction(std::string_view source) {
  User::Save();
  // Reading and zeroing together puts each coin in one report only: three trays and then a pause
  // report 3, and the next report starts from 0.
  VL_Analytics::NexaCurrencyTransaction(std::exchange(CoinRewardClearPack, 0), User::data->money, std::string(source),
                                        "Coin", "InGame");
}

void GameController::AnalyticsMatchingSpaceAvaliable(bool hasCollection) {
  // The slots are counted when the note runs, not when it is requested. Readings of 3 and then 2
  // append ",3,2".
  const auto note = [this] { matching_Space_Available += fmt::format(",{}", Board().GetFreeSlotForAnalytics()); };
  if (!hasCollection) return note();
  // With a collection the reading waits half a second, so it shows the slots as they are after
  // that delay.
  Tweens().After(kFreeSlotReportDelay, note);
}

void GameController::DebugSeed(int seed) { Queue().m_SeedDebug = seed; }
void GameController::DebugLevel(const std::string& levelNameDebug) {
  m_LevelController->levelNameDebug = levelNameDebug;
}

void GameController::StartHint() {
  if (!IsGameReady || IsGameOver) return;
  Handle<Booster> richest;
  for (const auto& booster : boosters) {
    // The comparison is strict, so the first of equals stays: with counts of 2, 5 and 5, the
    // second booster is chosen.
    if (booster->IsAvailable() && (!richest || booster->BoosterCount() > richest->BoosterCount())) richest = booster;
  }
  // A booster is suggested only when exactly one slot is free. In any other case, or when no
  // booster is available, the automatic hint runs instead.
  itemSupportIsHintActive = Board().FreeSlotCount() == 1 ? richest : nullptr;
  itemSupportIsHintActive ? itemSupportIsHintActive->BoosterHint() : QueuePuzzleCoffee().AutoHint();
}

void GameController::StopHint() {
  // Clearing the handle as it is read makes a repeated stop harmless for the booster.
  if (const auto booster = std::exchange(itemSupportIsHintActive, nullptr)) booster->StopHint();
  QueuePuzzleCoffee().StopHint();
}

void GameController::OnCollectTokenEvent() {
  ++eventToken;
  // Banked tokens are reported and saved one by one, and the label shows the stored total alone.
  // Unbanked ones are only added for display: 10 stored and 3 collected show 13.
  if (m_IsEventTokenBanked) {
    PlayFacts::Report(EventTokensBanked{1});
    User::Save();
  }
  m_TokenStatus->UpdateUI(
      std::to_string(SaturatingAdd(User::data->live_ops_token, m_IsEventTokenBanked ? 0 : eventToken)));
}

void GameController::OnCollectStrawberryJuiceEvent(int amount) { sbjEventCollectedAmount += amount; }

void GameController::SetupExpressDeliveryPopup(int countDownTime) {
  m_ExpressDeliveryPopup =
      Templates::Make<ExpressDeliveryPopup>(ResourcesController::ExpressDeliveryPopup, m_Animation);
  // Must run before OnDeliveryCupAppear, which does nothing while there is no popup.
  m_ExpressDeliveryPopup->Setup(countDownTime,
                                Bind([this] { LoseWarning(FailureType::EDTimeOut, kExpressLossDelay, false); }));
}

void GameController::OnDeliveryCupAppear(Node& cup) {
  if (m_ExpressDeliveryPopup) m_ExpressDeliveryPopup->Show(cup);
}

// ---- The bars

void GameController::WarningHardLevelAnimation() {
  const Handle<Node> banner = WarningHardLevelImage;
  // Without a banner the label and the tint are skipped as well, so the whole change to the hard
  // look hangs on it.
  if (!banner) return;
  Tweens().Scale(banner, banner->LocalScale() * 0.6f, kBannerTime);
  // The lambda holds its own copy of the handle, and the banner is destroyed only once it has
  // faded out.
  Tweens().Fade(banner->GetOrAdd<Group>(), 0, kBannerTime).OnComplete([banner] { banner->Destroy(); });
  m_HardLevelLabel->node.SetActive(true);
  Tweens().Fade(m_HardLevelLabel, 1, kHardLabelTime);
  Tweens().Tint(m_TextLevel, colorTextLevelHard, kHardLabelTime);
}

void GameController::ShowUI() { FadeUI(1); }
void GameController::HideUI() { FadeUI(0); }

void GameController::FadeUI(float alpha) {
  // Stops the fade in progress, so that hiding right after showing does not leave two fades
  // pulling at the same alpha.
  tweenUI.Kill();
  tweenUI = Tweens().Fade(m_CanvasGroup, alpha, kFadeTime);
}

}  // namespace velmora
