/*
 * Carries a cup from the belt into a tray and back again. ItemCanCollect reserves a place,
 * CollectItem sends the cup there through Jump, and ForceCollectItem flies it to a given place
 * without waiting for the front. Both flights go through LeaveQueue, BoardCarrier and Land, which
 * keep the game's count of flying objects balanced. JumpBack reverses a landing for undo.
 */
#include "puzzle/cup/cup_coffee.h"

#include "core/audio_manager.h"
#include "core/user_settings.h"
#include "levels/resources_controller.h"
#include "puzzle/anim_speed.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/cup/cup_color.h"
#include "puzzle/cup/ed_cup.h"
#include "puzzle/cup/queue_coffee_controller.h"
#include "puzzle/look/materials.h"
#include "puzzle/tray/pack_coffee.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {
namespace {

constexpr float kCollectInterval = 0.1f;
constexpr float kJumpHeight = 5;
constexpr float kResizeTime = 0.25f;
constexpr float kJumpLean = 22;

constexpr float kForcedSpeed = 40;
constexpr float kForcedStartTime = 0.1f;
constexpr Vec3 kForcedLift{0, 3.5f, 0};
constexpr Vec3 kOutOfMachineSide{-1.5f, 0, 0};
constexpr Vec3 kOutOfMachineFront{0, 0, -3};

// Closes half the gap on every step, so that a cup still lands in a tray that moves.
void Follow(Node& carrier, const Handle<ElementSlot>& place) {
  if (place) carrier.SetPosition(Lerp(carrier.Position(), place->node.Position(), 0.5f));
}

}  // namespace

void CupCoffee::Build(Node& root) { content = root.Child("Content").Scaled(geometry::kCupScaleOnBelt); }

void CupCoffee::Setup(QueueCoffeeController& queue, ElementColor cupColor) {
  queueCoffeeController = queue;
  color = cupColor;
  m_ModelCup = MakeModel();
  // Looked up only after the model is made, since CupColor::Build is what adds an EDCup.
  if (const auto express = EDCup::Of(node)) express->Attach(*this);
}

Node& CupCoffee::MakeModel() {
  CupType type = GameController::instance->IsInGame() ? CupType::Cups : CupType::MiniGameCups;
  if (UserSettings::data->IsOnColorBlind && color != ElementColor::ED) type = CupType::ColorBlindCups;
  return Templates::Make(ResourcesController::GetCupWithColor(color, type), content);
}

// The first call builds the second model from the current setting; later calls just swap the two.
// It must therefore run once per change of the setting, after the setting has changed.
void CupCoffee::OnChangeColorBlindSetup() {
  if (color == ElementColor::ED) return;
  if (!m_TempCup) m_TempCup = MakeModel();
  std::swap(m_ModelCup, m_TempCup);
  m_ModelCup->SetActive(true);
  m_TempCup->SetActive(false);
}

bool CupCoffee::IsCupDone() const {
  const auto pack = node.FindInParents<PackCoffee>();
  return pack && pack->IsFullWithPartner();
}

bool CupCoffee::ItemCanCollect() {
  Target = queueCoffeeController->GetTargetForCup(*this);
  return static_cast<bool>(Target);
}

Routine CupCoffee::CollectItem(bool isFirstItem) {
  // The jump runs as a routine of its own, so the next item may follow after a tenth of a second
  // while this cup is still in the air.
  StartRoutine(Jump(Target, AnimSpeed::GetTimeCupJump(), isFirstItem));
  queueCoffeeController->CollectCup();
  co_await Seconds(kCollectInterval);
}

void CupCoffee::SetScale(Vec3 value, float time, Ease ease) {
  ConveyorItem::SetScale(value, time, ease);
  StopAnim();
}

Routine CupCoffee::Jump(Handle<ElementSlot> place, float time, bool isFirstCup) {
  LeaveQueue();
  const auto pack = place->node.FindInParents<PackCoffee>();
  // The cup already counts as flying here, but its slides go on until BoardCarrier cancels them.
  // That is what lets a cup behind the first still reach the front.
  co_await Until([&] { return !pack->IsMoving && (isFirstCup || HasReachedFront()); });

  const Handle<Node> carrier = BoardCarrier(*place);
  const float lean = carrier->Position().x > node.Position().x ? -kJumpLean : kJumpLean;
  Tweens().RotateLocal(content, Vec3(0, 0, lean), time / 2).Looped(2, LoopMode::Yoyo);
  // The carrier stands at the place, so a jump to local zero ends there even if the tray shifts on
  // the way.
  co_await Tweens().JumpLocal(node, kZero, kJumpHeight, time).OnUpdate([=] { Follow(*carrier, place); });
  Land(*place, true);
  VL_Analytics::UsingCup();
}

void CupCoffee::ForceCollectItem(ElementSlot& place) {
  queueCoffeeController->CollectCup();
  queueCoffeeController->RemoveCup(*this);
  LeaveQueue();
  StartRoutine(CoForcedFlight(place));
}

Routine CupCoffee::CoForcedFlight(Handle<ElementSlot> place) {
  const Handle<Node> carrier = BoardCarrier(*place);
  const Handle<Trail> trail =
      node.Child("Trail").At(0, geometry::kCupHeight / 2, 0).Add<Trail>(1.1f, 0.22f, Lerp(Swatch(color), kWhite, 0.4f));

  // All points are relative to the carrier, so zero is the place itself. A cup on the belt first
  // rises 3.5, while one in the machine first moves 1.5 sideways.
  const Vec3 start = node.LocalPosition() + (IsOutMachine() ? kForcedLift : kOutOfMachineSide);
  std::vector<Vec3> path{kForcedLift, kZero};
  // A cup in the machine also comes 3 forward and then rises, before it heads for the point above
  // its place.
  if (!IsOutMachine())
    path.insert(path.begin(), {start + kOutOfMachineFront, start + kOutOfMachineFront + kForcedLift});
  co_await Tweens().MoveLocal(node, start, kForcedStartTime);
  co_await Tweens().PathLocal(node, path, kForcedSpeed).BySpeed().Eased(Ease::Linear).OnUpdate([=] {
    Follow(*carrier, place);
  });

  trail->emitting = false;
  // The trail's node outlives the flight by the trail's own duration, so the tail can run out.
  trail->node.Destroy(trail->seconds);
  Land(*place, false);
}

void CupCoffee::LeaveQueue() {
  // Land takes this back, so each call must end in a landing or the count stays too high.
  ++GameController::instance->m_TotalObjIsFlying;
  OnJump();
  node.SetParent(nullptr);
}

// The cup flies in the space of a stand-in for its place, which has the place's size and keeps up with it.
Node& CupCoffee::BoardCarrier(const ElementSlot& place) {
  // Cancels the slides before isJumping is set; from then on UpdatePosition ignores the belt's
  // moves, which would pull the cup off its flight.
  CancelSlides();
  tweenJump.Kill();
  isJumping = true;
  Node& carrier = Node::Create("Cup carrier").At(place.node.Position()).Scaled(place.node.WorldScale());
  node.SetParent(carrier);
  StopAnim();
  Resize(1, kResizeTime);
  return carrier;
}

void CupCoffee::Resize(float modelScale, float time) {
  // Brings the node to scale 1 and leaves the difference in size between belt and tray to content.
  ConveyorItem::SetScale(kOne, time);
  m_Resize.Kill();
  m_Resize = Tweens().Scale(content, modelScale, time);
}

void CupCoffee::Land(ElementSlot& place, bool isPickPackUp) {
  // Fetched before the cup changes parent, and destroyed only after, or the cup would go with it.
  const Handle<Node> carrier = node.Parent();
  node.SetParent(place.node, Keep::LocalPose);
  node.SetLocalPosition(kZero);
  node.SetRotation(kNoRotation);
  carrier->Destroy();
  isJumping = false;
  MoveDone = true;
  --GameController::instance->m_TotalObjIsFlying;

  node.SetLocalScale({1.15f, 0.7f, 1.15f});
  ConveyorItem::SetScale(kOne, 0.18f, Ease::OutBack);
  AudioManager::PlaySfx("CupToBox");
  // Comes last, so the tray finds the cup in place and marked as done.
  place.node.FindInParents<PackCoffee>()->OnAddElementComplete(isPickPackUp);
}

void CupCoffee::JumpBack(Node& queue, Vec3 target, float time) {
  MoveDone = false;
  OnBackJump();
  // Has to run before the new parent is set, because both the place and its tray are found through
  // the cup's parents.
  if (const auto place = node.FindInParents<ElementSlot>()) node.FindInParents<PackCoffee>()->ReturnSlot(*place);
  node.SetParent(queue);
  node.SetLocalRotation(kNoRotation);
  Resize(geometry::kCupScaleOnBelt, time);
  tweenJump = Tweens().Jump(node, target, kJumpHeight, time);
}

void CupCoffee::AnimHint() {
  // Includes inactive parts so that the spare colour-blind model lights up too. A cup that is
  // itself inactive gets the light without the hop.
  for (const auto& part : node.FindAllInChildren<CupColor>(Inactive::Include)) {
    node.IsActive() ? part->PlayTweenInnerGlow() : part->PlayTweenInnerGlowImmediately();
  }
}

void CupCoffee::StopAnim() {
  for (const auto& part : node.FindAllInChildren<CupColor>(Inactive::Include)) part->StopTweenInnerGlow();
}

void CupCoffee::CountSlide(int change) {
  // This total is what coUndo waits on. The check covers cups destroyed after the game controller,
  // as OnDestroy also ends up here.
  if (GameController::instance) GameController::instance->m_TotalCupIsMoving += change;
}

// A slide and a jump back would both set the position, so the slide ends the jump.
void CupCoffee::OnSlideStart() { tweenJump.Kill(); }

}  // namespace velmora
