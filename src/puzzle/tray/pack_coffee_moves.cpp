// A tray in play: the tap, the flight to a slot, filling, leaving and the way back.
#include "config/remote/remote_manager.h"
#include "core/audio_manager.h"
#include "core/haptic_manager.h"
#include "core/play_facts.h"
#include "obstacles/keys/key_element.h"
#include "obstacles/keys/lock_element.h"
#include "obstacles/pack_glue.h"
#include "obstacles/pack_rope.h"
#include "obstacles/spawn_tray.h"
#include "puzzle/anim_speed.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/controller/queue_puzzle_coffee_controller.h"
#include "puzzle/cup/cup_coffee.h"
#include "puzzle/list_coffee_pack_controller.h"
#include "puzzle/look/materials.h"
#include "puzzle/slots/slot.h"
#include "puzzle/tray/pack_coffee.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {
namespace {

constexpr Vec3 kFlightLift{0, 5, 0};
constexpr Vec3 kRestInSlot{0, 0.01f, 0};
constexpr float trayScaleInQueue = 0.98f;
constexpr float kGrowTime = 0.1f;
constexpr float kSwingAngle = 30;
constexpr float kSwingTime = 0.15f;
constexpr float kSwingBackTime = 0.05f;
constexpr float kUndoFlightTime = 0.35f;

constexpr float kFakeMoveScale = 1.2f;
constexpr float kFakeMoveTime = 0.25f;
constexpr float kFakeReturnTime = 0.2f;

constexpr float kPulseScale = 1.15f;
constexpr float kPulseTime = 0.05f;

constexpr float kDoneHeight = 6.75f;
constexpr float kDoneZ = -12.1f;
constexpr float kDoneSoundDelay = 0.75f;
constexpr float kLeaveTilt = 20;
constexpr float kLeaveTiltTime = 0.1f;
constexpr float kExitX = 30;

}  // namespace

// ---- The tap

void PackCoffee::Selected() {
  // Ice and boxes swallow the tap without a sign. A tray that is covered, locked or in the middle
  // of an effect shakes instead.
  if (m_IsIceBlock || m_IsMysteryBox) return;
  if (!IsReady()) return Shake();
  if (linkedPack) return SelectRopePair();

  const Handle<Slot> slot = ListCoffeePack()->AddPackToListCurrent(*this);
  HapticManager::Vibrate();
  AudioManager::PlaySfx("Box");
  // The board may have no slot to give; the tap is still heard and felt, but the tray stays.
  if (slot) MoveToPackSlot(*slot, 0, true, true);
}

void PackCoffee::SelectRopePair() {
  // The board is asked only once the partner is ready too. If either refuses and a slot is free,
  // this tray sets off towards it and turns back.
  if (linkedPack->IsReady() && ListCoffeePack()->CheckMovePackCoffeeContraints(*this, *linkedPack)) return;
  if (const Handle<Slot> slot = ListCoffeePack()->FindRemainSlot()) {
    MoveToPackSlotFalse(*slot);
    slot->Waring();
  }
}

void PackCoffee::Shake() {
  // Taps during a shake are ignored, so that shakes don't pile up on the same node.
  if (!m_TweenShake.IsActive()) m_TweenShake = Tweens().ShakeRotation(tray, Vec3(10), 0.1f, {.vibrato = 30});
}

void PackCoffee::MoveToPackSlotFalse(const Slot& slot) { StartRoutine(CoFakeMove(slot.node.Position())); }

Routine PackCoffee::CoFakeMove(Vec3 slotPosition) {
  // Only `m_Animation` travels. The root keeps its parent, collider and home, so there is nothing
  // to restore but this node's local pose.
  m_IsPlayingEffect = true;
  const Vec3 lifted = m_Animation->Position() + kFlightLift;
  Tweens().Scale(m_Animation, kFakeMoveScale, kGrowTime);
  Tweens().Rotate(m_Animation, kNoRotation, kSwingTime);
  // Turns back halfway between the lifted point and the slot: from x = 0 towards a slot at x = 8
  // it gets to 4. Out and back take 0.25 + 0.2 = 0.45 seconds, during which the tray is not ready.
  co_await Tweens().Path(m_Animation, {lifted, Lerp(lifted, slotPosition, 0.5f)}, kFakeMoveTime).Eased(Ease::Linear);
  Tweens().MoveLocal(m_Animation, kZero, kFakeReturnTime);
  Tweens().Scale(m_Animation, 1, kFakeReturnTime);
  co_await Tweens().RotateLocal(m_Animation, kNoRotation, kFakeReturnTime);
  m_IsPlayingEffect = false;
}

// ---- The flight

void PackCoffee::MoveToPackSlot(Slot& slot, float delay, bool isCheckAllPack, bool isShowHint) {
  // Set before the routine's first wait, so CurrentSlot can name the slot while the tray is still
  // on its way.
  m_LastSlot = slot;
  StartRoutine(coMoveToSlot(delay, slot, isCheckAllPack, isShowHint));
}

Routine PackCoffee::coMoveToSlot(float delay, Handle<Slot> slot, bool isCheckAllPack, bool isShowHint) {
  StopHintAnimation();
  // Switched off before the cover tests further down, so that this tray no longer counts as lying
  // on those beneath it.
  m_BoxCollider->SetEnabled(false);
  co_await Until([this] { return !m_IsPlayingEffect; });

  GameController& game = *GameController::instance;
  m_FakeShadow->node.SetActive(true);
  // OnArriveInSlot takes this back. A flight that ended before its landing would leave the count
  // too high.
  ++game.m_TotalObjIsFlying;
  game.OnPackMoveToSlot();
  onPackMoveToSlot();
  game.QueuePuzzleCoffee().CancelCheckLose();
  IsMoving = true;
  // From here on the flight runs in the slot's space, so the tray lands in the right place even if
  // the slot moves.
  node.SetParent(slot->node);
  if (delay > 0) co_await Seconds(delay);

  // No outline off the board, whatever is asked for meanwhile. PackUndo allows it again.
  m_OutlineEnabled = false;
  RefreshOutline();
  Tweens().Scale(node, geometry::kTrayScaleInSlot, kGrowTime);
  // Works on `tray`, not on the root, so it doesn't fight the scaling above. It starts when that
  // one ends, at 0.1 seconds, and is done at 0.35.
  Tweens().Scale(tray, trayScaleInQueue, kScaleInTime).Delayed(kGrowTime);
  TurnWithSwing(kNoRotation);
  if (isCheckAllPack) {
    game.Board().CheckIceBreak();
    game.Board().AllPackCheckAbove(true);
    game.Board().CheckSpawNewTray();
  }
  if (isShowHint && RemoteManager::IsHintCup()) game.QueuePuzzleCoffee().HintCups();

  // The lift is added in world space and converted afterwards, so it points straight up however
  // the slot is turned or scaled.
  const Vec3 lifted = slot->node.ToLocal(node.Position() + kFlightLift);
  co_await Tweens().PathLocal(node, {lifted, kRestInSlot}, AnimSpeed::GetTimePackMoveToQueue()).Eased(Ease::Linear);
  OnArriveInSlot();
}

// Swings 30 degrees past the goal in 0.15 seconds and settles in 0.05. The symbols turn along with
// the tray, so they are set upright only at the end.
void PackCoffee::TurnWithSwing(Quat localRotation) {
  Tweens()
      .Chain()
      .Append(Tweens().RotateLocal(node, FromEuler({0, kSwingAngle, 0}) * localRotation, kSwingTime))
      .Append(Tweens().RotateLocal(node, localRotation, kSwingBackTime))
      .OnComplete([this] { RefreshSymbolRotation(); });
}

void PackCoffee::OnArriveInSlot() {
  GameController& game = *GameController::instance;
  QueuePuzzleCoffeeController& puzzle = game.QueuePuzzleCoffee();
  m_Animation->SetLocalScale({1.12f, 0.6f, 1.08f});
  // Kept in a handle so that the pulse of an early cup can stop it; both scale the same node.
  tweenPackScale = Tweens().Scale(m_Animation, 1, 0.2f).Eased(Ease::OutBack);

  if (m_KeyObj) m_KeyObj->Fly();
  puzzle.CreateSnapshot(*this);
  if (puzzle.IsComplete3TrayAtOnce(*this)) PlayFacts::Report(ThreeTraysAtOnce{});
  // The count and `IsMoving` are settled before the queue and the keys are checked, so that those
  // find a tray at rest.
  --game.m_TotalObjIsFlying;
  IsMoving = false;
  puzzle.CheckWarning();
  puzzle.CheckQueue();
  game.CheckKey();
  VL_Analytics::UsingTray();
}

// ---- Filling

void PackCoffee::TakeAwayASlot(const ElementSlot& place) {
  // `slots` holds the free places, so this is true only for the first cup, before its place is
  // taken out. If all cups jump back, the next one takes a snapshot again.
  if (std::ssize(slots) == countSlot) GameController::instance->QueuePuzzleCoffee().TakeSnapshot(*this);
  std::erase(slots, &place);
  if (!slots.empty()) return;

  IsFullSlot = true;
  if (!linkedPack) {
    IsPackComlete = true;
    m_OnFullSlots(*this);
  } else if (linkedPack->IsFullSlot) {
    // Of a roped pair, the first tray to fill up only marks itself. The second then raises the
    // signal for both.
    m_OnFullSlots(*this);
    linkedPack->m_OnFullSlots(*linkedPack);
  }
}

void PackCoffee::ReturnSlot(ElementSlot& place) {
  isPackDone = false;
  IsFullSlot = false;
  // The place becomes the first of the free ones. With `IsFullSlot` cleared above, a rope partner
  // that fills up now doesn't count this tray as full.
  slots.emplace(slots.begin(), place);
  AnimVibration();
}

void PackCoffee::AnimVibration() {
  tweenPackScale.Kill();
  // A cup may land in the middle of the last pulse. Starting from the enlarged scale would make
  // the yoyo return to that, and the tray would stay too big. A pulse goes from 1 to 1.15 and back
  // in 0.1 seconds.
  m_Animation->SetLocalScale(1);
  tweenPackScale = Tweens().Scale(m_Animation, kPulseScale, kPulseTime).Looped(2, LoopMode::Yoyo);
}

void PackCoffee::OnAddElementComplete(bool isPickPackUp) {
  if (isPackDone) return;
  AnimVibration();
  HapticManager::Vibrate();
  const auto cups = node.FindAllInChildren<CupCoffee>(Inactive::Include);
  // Counts cups that have landed, not places reserved: `IsFullSlot` may have been set while the
  // last ones were in the air. A tray of six goes on only when the sixth is down.
  if (std::ranges::count_if(cups, [](const auto& cup) { return cup->MoveDone; }) != countSlot) return;

  isPackDone = true;
  // The first tray of a pair to be done waits here. The second starts the leaving of both, each as
  // a routine of its own tray.
  if (linkedPack && !linkedPack->isPackDone) return;
  StartRoutine(MoveOut(isPickPackUp));
  if (linkedPack) linkedPack->StartRoutine(linkedPack->MoveOut(isPickPackUp));
}

// ---- Leaving

bool PackCoffee::BeginLeaving() {
  if (!GameController::instance || !listPackElement) return false;
  // The counter is not set back, so a tray gets past this point once in its life.
  if (++moveOut > 1) {
    Log::Warning("MoveOut > 1");
    return false;
  }
  if (m_PackGlue) m_PackGlue->DestroyComponent();
  IsPackComlete = true;
  OnPackComplete();
  listPackElement->PackComplete(*this);
  return true;
}

Routine PackCoffee::MoveOut(bool isPickPackUp) {
  if (!BeginLeaving()) co_return;
  // Reads the cups from the nodes below the tray, so it has to come before the tray is destroyed.
  ReportLeaving();
  GameController::instance->OnPackComplete(*this);
  StartRoutine(coPlayAnim());
  FadeShadow(0, AnimSpeed::GetTimePackUp());

  const float step = AnimSpeed::GetTimePackUp();
  if (isPickPackUp) Tweens().Move(node, {node.Position().x, kDoneHeight, kDoneZ}, step);
  // With a step of 0.2 seconds, a tray that is picked up starts its exit after 0.2 + 0.2 = 0.4
  // seconds, and one that stays in its slot after 0.5 + 0.2 = 0.7.
  co_await Seconds(isPickPackUp ? step : 2.5f * step);
  co_await Seconds(step);
  TweenMoveOut();
}

void PackCoffee::ReportLeaving() const {
  std::vector<ElementColor> cups;
  for (const auto& cup : node.FindAllInChildren<CupCoffee>(Inactive::Include)) cups.push_back(cup->GetColor());
  PlayFacts::Report(TrayLeft{.tray = node,
                             .slots = countSlot,
                             .color = m_PackColor,
                             .isMultiColor = IsMultiColorInPack(),
                             .cups = std::move(cups),
                             .colors = elementColors});
}

Routine PackCoffee::coPlayAnim() {
  // Painted only now, because the tray's colour can change after Build. The carton is still
  // hidden, so the search must include inactive nodes.
  for (const auto& part : m_CartonBox->FindAllInChildren<Model>(Inactive::Include)) {
    part->material.color = Swatch(m_PackColor);
  }
  m_CartonBox->SetActive(true);
  m_Anim->Play(AnimSpeed::GetAnimPackDone());
  // Longer than either clip as built, 0.46 and 0.575 seconds, so the seal is on before the sound
  // and the slot's burst.
  co_await Seconds(kDoneSoundDelay);
  AudioManager::PlaySfx("Done");
  PlaySlotEffect();
}

void PackCoffee::PlaySlotEffect() {
  if (m_LastSlot) m_LastSlot->PlayEffect();
}

void PackCoffee::TweenMoveOut() {
  const Vec3 angles = node.Euler();
  Tweens().Rotate(node, angles + Vec3(0, 0, kLeaveTilt), kLeaveTiltTime).OnComplete([this, angles] {
    AudioManager::PlaySfx("Out");
    Tweens().Rotate(node, angles, kLeaveTiltTime).Eased(Ease::OutBack);
    Tweens().Move(node, Axis::X, kExitX, AnimSpeed::GetTimePackMoveout()).Eased(Ease::OutQuart).OnComplete([this] {
      // Takes along all that hangs below the node, the cups included, and OnDestroy removes the
      // rope.
      node.Destroy();
    });
  });
}

// ---- Undo

Routine PackCoffee::PackUndo() {
  // Holds back the cover tests of this tray until it has landed.
  isUndo = true;
  if (m_KeyObj) m_KeyObj->ResetToPack();
  if (m_PackRope) m_PackRope->IsComplete = false;
  listPackElement->RemovePackFromListPackElement(*this);
  // The home pose is local to this parent, so the tray has to be back under it before the flight
  // is worked out.
  node.SetParent(m_OldParent);

  // A tray that goes back into its spawner must not be in the middle of unlocking.
  Handles<LockElement> locks;
  for (const auto& spawner : listSpawnTrayIsBlocked) {
    if (spawner && spawner->packBlockSpawnTray && spawner->packBlockSpawnTray->m_LockObj) {
      locks.push_back(spawner->packBlockSpawnTray->m_LockObj);
    }
  }
  co_await Until([&] {
    return locks.empty() || std::ranges::any_of(locks, [](const auto& lock) { return !lock || lock->IsBroking <= 0; });
  });
  // Loops over a copy, so a change to the tray's own list during Undo can't upset the loop.
  for (const auto& spawner : Handles<SpawnTray>(listSpawnTrayIsBlocked)) {
    if (spawner) spawner->Undo(*this);
  }

  TurnWithSwing(m_Home.LocalRotation());
  Tweens().Scale(node, m_Home.LocalScale(), kGrowTime);
  Tweens().Scale(tray, 1, kGrowTime);
  const Vec3 lifted = m_OldParent->ToLocal(node.Position() + kFlightLift);
  co_await Tweens().PathLocal(node, {lifted, m_Home.LocalPosition()}, kUndoFlightTime).Eased(Ease::Linear);
  GameController::instance->OnPackUndo();
  // Lets waiting cover tests go on, and must come before AllPackCheckAbove, whose test of this
  // tray would wait as well.
  isUndo = false;

  IsMoving = true;
  m_OutlineEnabled = true;
  RefreshOutline();
  RefreshShadow();
  // Back on before the cover test, or the trays beneath would not find this one above them.
  m_BoxCollider->SetEnabled(true);
  ListCoffeePack()->AllPackCheckAbove(true);
  co_await NextFrame();
}

// ---- Hints and the level's opening

void PackCoffee::PlayHint() {
  if (m_AnimHint->IsPlaying()) return;
  // A glued tray leaves the hint to its glue. A roped one passes it to its partner, unless
  // something covers that.
  if (m_PackGlue) return m_PackGlue->PlayHint();
  PlayHintAnimation();
  if (linkedPack && !linkedPack->HasObstacleAbove) linkedPack->PlayHintAnimation();
}

void PackCoffee::StopHint() {
  if (m_PackGlue) return m_PackGlue->StopHint();
  StopHintAnimation();
  if (linkedPack) linkedPack->StopHintAnimation();
}

void PackCoffee::PlayHintAnimation() { m_AnimHint->Play("PackHint"); }

void PackCoffee::StopHintAnimation() {
  m_AnimHint->Stop();
  // Stopping can leave the node at any scale or angle of the clip, so its rest pose is put back by
  // hand.
  m_AnimHint->node.Scaled(1).Turned(0, 0, 0);
}

void PackCoffee::ScaleAnimOnStart() {
  // The flag stays set, so later calls do nothing.
  if (std::exchange(IsScaling, true)) return;
  Tweens().Scale(node, 1, kScaleInTime).Eased(Ease::OutBack).OnComplete([this] {
    // Both trays of a pair get here when they have grown. If the partner has not begun, its scale
    // is still zero, and the rope is left to the partner's own callback.
    if (m_PackRope && linkedPack && linkedPack->node.LocalScale() != kZero) m_PackRope->ShowRope();
  });
}

}  // namespace velmora
