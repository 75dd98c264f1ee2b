/*
 * Gives the express tray its behaviour on top of the ordinary one: a fixed colour, a hint when the
 * countdown starts, and two ways to finish. When its last place is taken, it tells the popup,
 * which ends the countdown. After a revive, ClearPack takes it off the board if need be, flies it
 * to a clear spot and force-fills it from the queue. MoveOut plays the closing animation and
 * destroys the node, on moments shared with the "Done" clip.
 */
#include "obstacles/express/express_delivery_pack.h"

#include "core/audio_manager.h"
#include "obstacles/express/express_delivery_popup.h"
#include "obstacles/force_fill.h"
#include "obstacles/ice_block.h"
#include "obstacles/looks.h"
#include "obstacles/mystery_box.h"
#include "obstacles/spawn_tray.h"
#include "puzzle/anim_speed.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/cup/cup_coffee.h"
#include "puzzle/cup/ed_cup.h"
#include "puzzle/cup/queue_coffee_controller.h"
#include "puzzle/list_coffee_pack_controller.h"

namespace velmora {
namespace {

constexpr Vec3 kTargetToClear{0, 7, -12.8f};
constexpr float kClearFlightTime = 0.5f;
constexpr float kClearTurnTime = 0.25f;
constexpr float kDoneHeight = 6.75f;
constexpr float kDoneZ = -12.1f;

}  // namespace

std::vector<GameElementType> ExpressDeliveryPack::GameElementTypes() {
  std::vector types = PackCoffee::GameElementTypes();
  std::erase(types, GameElementType::LOCKED_TRAY);
  // Second place, right behind the kind that leads the base list: tray, lock, ice becomes tray,
  // express, ice. The list must still hold an entry after the erase.
  types.insert(types.begin() + 1, GameElementType::ED);
  return types;
}

PackType ExpressDeliveryPack::GetPackType() const { return ByPlaceCount(PackType::ed4, PackType::ed6, PackType::ed8); }

void ExpressDeliveryPack::SetColor() {
  // Set before the base call, which then works with the express colour whatever was there before.
  m_PackColor = ElementColor::ED;
  PackCoffee::SetColor();
}

void ExpressDeliveryPack::OnStartCoundDown() {
  // A tray already in a slot gets no shake; only one still on the board needs pointing out.
  if (!CurrentSlot()) m_AnimHint->Play("PackShake");
  for (const auto& cup : Cups) {
    if (cup && cup->node.IsActive() && !cup->MoveDone) EDCup::Of(cup->node)->PlayEffect();
  }
}

void ExpressDeliveryPack::StopAnimHint() { StopHintAnimation(); }

void ExpressDeliveryPack::OnEDPackFullSlots() {
  if (m_ExpressDeliveryPopup) m_ExpressDeliveryPopup->ExpressDeliveryPackComplete();
}

// ---- Clearing after a revive

void ExpressDeliveryPack::ClearPack() {
  // The flags and the disabled collider come first, before the clearing routine spreads over
  // several frames.
  IsFullSlot = true;
  IsPackComlete = true;
  m_BoxCollider->SetEnabled(false);
  StopAnimHint();
  clearListSpawnTrayIsBlockedByThisPack();
  if (!CurrentSlot()) LeaveBoard();
  StartTask(CoClear());
}

void ExpressDeliveryPack::LeaveBoard() {
  if (m_MysteryBox) std::exchange(m_MysteryBox, nullptr)->node.Destroy();
  if (m_IceBlock) std::exchange(m_IceBlock, nullptr)->node.Destroy();
  m_IsMysteryBox = m_IsIceBlock = false;

  // The spawner is looked up through the parents, so this must precede the detaching. It hears of
  // the tray twice: before the tray leaves its hierarchy and after.
  const auto spawner = node.FindInParents<SpawnTray>();
  if (spawner) spawner->TakePack(*this);
  node.SetParent(nullptr);
  if (spawner) spawner->OnPackTaken();

  SetAbove(false);
  m_TrayModel->SetActive(true);
  ShowHideKeyLock(true);
  ShowHideOutline(false);
  FadeShadow(0, kClearTurnTime);

  GameController& game = *GameController::instance;
  game.OnPackLeaveBoard();
  // The board is checked again only now that the tray is detached.
  game.Board().AllPackCheckAbove(true);
  game.Board().CheckSpawNewTray();
  game.CheckKey();
}

Routine ExpressDeliveryPack::CoClear() {
  GameController& game = *GameController::instance;
  if (!CurrentSlot()) {
    // Only ever enlarges; a tray at or above slot size keeps its scale.
    if (node.WorldScale().x < geometry::kTrayScaleInSlot)
      Tweens().Scale(node, geometry::kTrayScaleInSlot, kClearTurnTime);
    Tweens().Rotate(node, kNoRotation, kClearTurnTime);
    const Vec3 start = node.Position();
    // Counts the tray as flying for as long as the path lasts; the popup's time-out waits for this
    // count to reach zero. A return between the two lines would leave it raised.
    ++game.m_TotalObjIsFlying;
    // Straight up to height 7 first, then across to the target.
    co_await Tweens().Path(node, {{start.x, kTargetToClear.y, start.z}, kTargetToClear}, kClearFlightTime);
    --game.m_TotalObjIsFlying;
  }
  game.Queue().SortEDToTop();
  co_await CoForceFill(*this);
  game.Queue().CheckQueueToListPack();
}

// ---- Leaving

Routine ExpressDeliveryPack::MoveOut(bool isPickPackUp) {
  if (!BeginLeaving()) co_return;
  // Runs alongside this routine. The waits here add up to 1.85 + 0.15 = 2 seconds, the length of
  // the "Done" clip, so the node lives until the clip is over.
  StartRoutine(coPlayAnim());
  FadeShadow(0, AnimSpeed::GetTimePackUp());
  if (isPickPackUp) Tweens().Move(node, {node.Position().x, kDoneHeight, kDoneZ}, AnimSpeed::GetTimePackUp());
  co_await Seconds(kDepartureTime);
  AudioManager::PlaySfx("Out");
  co_await Seconds(kGoneTime - kDepartureTime);
  node.Destroy();
}

Routine ExpressDeliveryPack::coPlayAnim() {
  m_CartonBox->SetActive(true);
  m_Anim->Play("Done");
  co_await Seconds(kPackedTime);
  m_TrayModel->SetActive(false);
  co_await Seconds(kSealedTime - kPackedTime);
  PlayEffectAt(node.Position() + 3.f * kUp, SparkleBurst({kWhite, Color::Hex(0xffc929), Color::Hex(0xf0604a)}, 26, 20));
  AudioManager::PlaySfx("Done");
  PlaySlotEffect();
}

}  // namespace velmora
