/*
 * Runs the board of trays and the slot bar. A tray sent to the bar takes its slot at once through
 * AddPackToListCurrent, before its flight is over, so there are two counts: occupied slots, for
 * giving out slots, and settled trays, for the lose tests. Cups then claim places in settled trays
 * through GetTarget, and OnListPackChange frees a slot when its tray is no longer in use. Build
 * comes before Setup, and Setup before the board searches, because it stores the m_AllPack they
 * walk. For the opening, ScaleAllPack hides the trays, and ScaleOnStart brings them back and ends
 * with a cover test.
 */
#include "puzzle/list_coffee_pack_controller.h"

#include "boosters/booster.h"
#include "config/remote/remote_manager.h"
#include "core/audio_manager.h"
#include "core/haptic_manager.h"
#include "levels/layer.h"
#include "obstacles/keys/lock_element.h"
#include "obstacles/pack_glue.h"
#include "obstacles/pack_rope.h"
#include "obstacles/spawn_tray.h"
#include "puzzle/check_pack_overlap.h"
#include "puzzle/geometry.h"
#include "puzzle/slots/slot.h"
#include "puzzle/slots/transform_layout_horizontal.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora {
namespace {

using namespace geometry;

constexpr int kRevealBands = 6;
constexpr float kRevealStep = 0.1f;
constexpr float kRopePartnerDelay = 0.12f;
constexpr float kRopeRefusalTime = 0.8f;
constexpr float kGlueRefusalTime = 0.4f;

// Takes the list by value and returns the filtered copy in the same order. Empty handles are
// dropped before `test` runs, so a test can use its argument without a check.
template <class T, class Test>
Handles<T> Where(Handles<T> items, Test test) {
  std::erase_if(items, [&](const Handle<T>& item) { return !item || !test(*item); });
  return items;
}

// It is ready, or only waits for an effect to end or for keys that are on their way.
bool IsFreeOrUnlocking(const PackCoffee& pack) {
  // A locked tray passes once its lockCount is 0 or less. A cover or ice rules it out whatever the
  // lock says, and m_LockObj is read only while IsLocking is true.
  return !pack.HasObstacleAbove && !pack.m_IsIceBlock && (!pack.IsLocking() || pack.m_LockObj->lockCount <= 0);
}

// The tray that has to go to the bar with it, if any.
Handle<PackCoffee> Mate(const PackCoffee& pack) {
  // Glue is asked first, and only a tray without glue falls back to its rope partner. With neither
  // the result is null, which CanMove reads as a single tray.
  return pack.m_PackGlue ? pack.m_PackGlue->GetRemainingPack(pack) : pack.linkedPack;
}

// `freeSlots` is tested only for pairs, so callers pass at least 1. With 1, a free single can move
// and every pair is refused; with 2, a pair passes if both of its trays are free.
bool CanMove(const PackCoffee& pack, size_t freeSlots) {
  const Handle<PackCoffee> mate = Mate(pack);
  return IsFreeOrUnlocking(pack) && (!mate || (freeSlots >= 2 && IsFreeOrUnlocking(*mate)));
}

}  // namespace

void ListCoffeePackController::Build(Node& root) {
  const bool seven = RemoteManager::GetSevenSlotsMode();
  packSlotPosition = root.Child("SlotPositions")
                         .At(0, 0, kSlotBarZ)
                         .Add<TransformLayoutHorizontal>(kStartSlots, kStartSlots + kSupportSlots + (seven ? 1 : 0),
                                                         seven ? TransformLayoutHorizontal::SPACING7SLOTS
                                                               : TransformLayoutHorizontal::SPACINGDEFAULT);
  // MakeSlot reads its position from packSlotPosition, so the layout has to exist before this
  // loop.
  for (int i = 0; i < kStartSlots; ++i) packSlots.emplace_back(MakeSlot())->isReady = true;

  // Bands from the slot bar towards the player. Trays outside them come in one by one afterwards.
  const Vec3 band(2 * kBoardWidth, 100, (kBoardDepth + 4) / kRevealBands);
  for (int i = 0; i < kRevealBands; ++i) {
    // The centres are one band depth apart, from +2.5 to -2.5 depths around the board's centre.
    // ScaleOnStart plays the bands in this order.
    const float z = kBoardCentreZ + band.z * ((kRevealBands - 1) / 2.f - static_cast<float>(i));
    checkPacks.emplace_back(root.Child("RevealBand").At(0, 0, z).Add<CheckPackOverlap>(band));
  }
}

Slot& ListCoffeePackController::MakeSlot() {
  // The index counts every Slot below this node, also those not yet in packSlots, so two slots
  // made before either joins the bar still get different positions. Scale 0 hides the new slot
  // until it is scaled up, as Setup does.
  const auto index = static_cast<int>(node.FindAllInChildren<Slot>().size());
  return node.Child("Slot").At(packSlotPosition->Position(index)).Scaled(0).Build<Slot>();
}

void ListCoffeePackController::Setup(TypeTheme typeTheme, Node& allPackFromLevel) {
  // Stored before the layers are set up, because they receive this controller and AllPack is empty
  // until then.
  m_AllPack = allPackFromLevel;
  for (const auto& layer : m_AllPack->FindAllInChildren<Layer>()) layer->Setup(*this);
  for (const auto& slot : packSlots) slot->Setup(typeTheme, TraySlotMode::none, RemoteManager::GetSevenSlotsMode());

  Handles<Slot> shown = packSlots;
  // In any mode but `none`, slots that are not in packSlots are laid out and shown as well.
  // OpenAllSlot comes before PlaceSlots, which reads the positions from the layout.
  if (RemoteManager::GetTraySlotMode() != TraySlotMode::none) {
    packSlotPosition->OpenAllSlot();
    shown = node.FindAllInChildren<Slot>();
  }
  PlaceSlots(shown, true);
  for (const auto& slot : shown) slot->node.SetLocalScale(1);
}

// ---- The slot bar

void ListCoffeePackController::PlaceSlots(const Handles<Slot>& slots, bool isImmediately) const {
  for (int i = 0; i < std::ssize(slots); ++i) slots[i]->MoveNewPosition(packSlotPosition->Position(i), isImmediately);
}

void ListCoffeePackController::AddNewSlotToList(Slot& newSlot, bool updatePackPosition) {
  packSlotPosition->AddNewSlot();
  packSlots.emplace_back(newSlot);
  // FindRemainSlot and GetCurrentColors take the first match in packSlots, and this order is what
  // makes that the leftmost one.
  std::ranges::stable_sort(packSlots, {}, [](const auto& slot) { return slot->node.LocalPosition().x; });
  if (updatePackPosition) PlaceSlots(packSlots, false);
}

Handles<PackCoffee> ListCoffeePackController::SlottedPacks() const {
  Handles<PackCoffee> packs;
  for (const auto& slot : packSlots) {
    if (slot->Occupant()) packs.push_back(slot->Occupant());
  }
  return packs;
}

// Leaves out trays in flight, so in the lose tests a slot still waiting for its tray counts as
// free, although FreeSlotCount calls it taken.
Handles<PackCoffee> ListCoffeePackController::SettledPacks() const {
  return Where(SlottedPacks(), [](const PackCoffee& pack) { return !pack.IsMoving; });
}

int ListCoffeePackController::FreeSlotCount() const {
  return static_cast<int>(packSlots.size() - SlottedPacks().size());
}

// A tray whose `slots` list is empty has no place left to give out. With 5 slots and 3 trays, one
// of them full, the result is 2 + 1 = 3.
int ListCoffeePackController::GetFreeSlotForAnalytics() const {
  const auto full = Where(SlottedPacks(), [](const PackCoffee& pack) { return pack.slots.empty(); });
  return FreeSlotCount() + static_cast<int>(full.size());
}

Handle<Slot> ListCoffeePackController::FindRemainSlot() const {
  const auto found = std::ranges::find_if(packSlots, [](const auto& slot) { return slot->IsFree(); });
  return found == packSlots.end() ? nullptr : *found;
}

Handle<Slot> ListCoffeePackController::OnlyOneSlotFree() const {
  return FreeSlotCount() == 1 ? FindRemainSlot() : nullptr;
}

// The slot's occupant and the base class's list have to agree, because OnListPackChange clears
// each slot whose tray is not in use. Without a free slot the tray joins neither, and the result
// is null.
Handle<Slot> ListCoffeePackController::AddPackToListCurrent(PackCoffee& pack) {
  const Handle<Slot> slot = FindRemainSlot();
  if (slot) {
    slot->SetOccupant(pack);
    AddPackToListPackElement(pack);
  }
  return slot;
}

bool ListCoffeePackController::CheckMovePackCoffeeContraints(PackCoffee& firstPack, PackCoffee& secondPack) {
  // Tested before anything changes, so that a pair is never split. The lines below count on
  // finding a slot for both trays.
  if (FreeSlotCount() < 2) return false;
  HapticManager::Vibrate();
  AudioManager::PlaySfx("Box");
  const Handle<Slot> firstSlot = AddPackToListCurrent(firstPack);
  const Handle<Slot> secondSlot = AddPackToListCurrent(secondPack);
  firstPack.OnCompletePackRope();
  // Both are off the board before the first one's flight tests what is still covered.
  secondPack.Box()->SetEnabled(false);
  secondPack.node.SetParent(secondSlot->node);
  firstPack.MoveToPackSlot(*firstSlot, 0, true, false);
  secondPack.MoveToPackSlot(*secondSlot, kRopePartnerDelay, true, true);
  return true;
}

void ListCoffeePackController::OnListPackChange() {
  for (const auto& slot : packSlots) {
    if (std::ranges::count(PacksInUse(), slot->Occupant().Get()) == 0) slot->SetOccupant(nullptr);
  }
  // `exchange` stores the new state and returns the old one, so Undo is refreshed only when the
  // bar goes from empty to in use or back, not for each further tray.
  if (std::exchange(m_HadPack, IsHavePack()) == IsHavePack()) return;
  if (const auto undo = Booster::Find(BoosterType::Undo)) undo->RefreshUI();
}

Handle<ElementSlot> ListCoffeePackController::GetTarget(ElementColor color) {
  for (const auto& element : PacksInUse()) {
    const auto pack = element.As<PackCoffee>();
    if (!pack || pack->IsMoving || pack->IsFullSlot) continue;
    const auto found = std::ranges::find(pack->slots, color, [](const auto& place) { return place->color; });
    if (found == pack->slots.end()) continue;
    const Handle<ElementSlot> place = *found;
    // Reserves the place at once, so that the next cup of this colour looks further. The handle is
    // copied out beforehand because `found` points into the tray's own list, which this call may
    // change.
    pack->TakeAwayASlot(*place);
    return place;
  }
  return nullptr;
}

std::vector<ElementColor> ListCoffeePackController::GetCurrentColors() const {
  // Trays in flight count here, unlike in GetTarget. The rope partner's colours are appended as
  // they are, so a colour can appear more than once.
  const auto unfinished = Where(SlottedPacks(), [](const PackCoffee& pack) { return !pack.isPackDone; });
  if (unfinished.empty()) return {};
  std::vector<ElementColor> colors = unfinished.front()->FreeColors();
  if (const auto partner = unfinished.front()->linkedPack) {
    std::ranges::copy(partner->FreeColors(), std::back_inserter(colors));
  }
  return colors;
}

// ---- The board

Handles<PackCoffee> ListCoffeePackController::AllPack() const {
  // A tray holds no tray, and every tap asks: its cups and parts need no search.
  return m_AllPack ? m_AllPack->FindOutermostInChildren<PackCoffee>() : Handles<PackCoffee>();
}

// Trays held by a PackContainer are left out. The callers handle glue as a whole in a loop of its
// own.
Handles<PackCoffee> ListCoffeePackController::LoosePacks() const {
  return Where(AllPack(), [](const PackCoffee& pack) { return !pack.node.FindInParents<PackContainer>(); });
}

void ListCoffeePackController::AllPackCheckAbove(bool isPlayEffect) {
  for (const auto& pack : LoosePacks()) pack->CheckAbove(isPlayEffect, true);
  // Neither lies inside a tray, nor glue inside glue.
  for (const auto& glue : m_AllPack->FindOutermostInChildren<PackGlue, PackCoffee>()) glue->CheckAbove(isPlayEffect);
  for (const auto& rope : m_AllPack->FindOutermostInChildren<PackRope, PackCoffee>()) {
    if (!rope->IsComplete) rope->CheckAbove(isPlayEffect);
  }
}

void ListCoffeePackController::CheckIceBreak() {
  const auto iced =
      Where(AllPack(), [](const PackCoffee& pack) { return pack.m_IsIceBlock && !pack.HasObstacleAbove; });
  // The list is complete before the first block breaks, so a break cannot change which trays this
  // pass picks. Only the first tray gets true.
  for (const auto& pack : iced) pack->IceBreaking(pack == iced.front());
}

void ListCoffeePackController::CheckSpawNewTray() {
  for (const auto& spawner : ListSpawn) {
    if (spawner) spawner->CheckSpamPack();
  }
}

void ListCoffeePackController::CheckPackBlockSpawnMachine() {
  // The spawners need to know the single trays on their exits, not the pairs.
  const auto glues = m_AllPack->FindAllInChildren<PackGlue>();
  // Glued trays show their own colliders while the layers test, and the last loop gives the same
  // glues their shared collider back. Without it they would stay in pieces for later tests.
  for (const auto& glue : glues) glue->EnableBoundColliderAndDisablePacksCollider(false);
  for (const auto& layer : m_AllPack->FindAllInChildren<Layer>()) layer->CheckPackBlockSpawnMachine();
  for (const auto& glue : glues) glue->EnableBoundColliderAndDisablePacksCollider(true);
}

void ListCoffeePackController::ScaleAllPack() {
  for (const auto& pack : LoosePacks()) pack->node.SetLocalScale(0);
  for (const auto& glue : m_AllPack->FindAllInChildren<PackGlue>()) glue->node.SetLocalScale(0);
}

Routine ListCoffeePackController::ScaleOnStart() {
  RoutineHandle glues = StartRoutine(CoScaleGlues());
  // `exchange` empties checkPacks first, so the loop owns the bands that it destroys between its
  // waits. Six bands take 0.6 seconds.
  for (const auto& band : std::exchange(checkPacks, {})) {
    band->ScalePackCoffeeOverlap();
    band->node.Destroy();
    co_await Seconds(kRevealStep);
  }
  for (const auto& rope : m_AllPack->FindAllInChildren<PackRope>()) rope->ShowRope();
  for (const auto& pack : LoosePacks()) {
    // A scale other than zero shows that a band has already started this tray.
    if (pack->node.LocalScale() != kZero) continue;
    pack->ScaleAnimOnStart();
    co_await Seconds(kRevealStep);
  }
  // The cover test needs every collider at its true size.
  co_await glues;
  // The last tray to start has already had one kRevealStep of its scaling time in the loops above,
  // so only the rest is waited for.
  co_await Seconds(PackCoffee::kScaleInTime - kRevealStep);
  co_await NextFrame();
  AllPackCheckAbove(false);
}

Routine ListCoffeePackController::CoScaleGlues() {
  for (const auto& glue : m_AllPack->FindAllInChildren<PackGlue>()) {
    Tweens().Scale(glue, 1, PackCoffee::kScaleInTime).Eased(Ease::OutBack);
    co_await Seconds(kRevealStep);
  }
}

// ---- The lose test

bool ListCoffeePackController::IsSpaceAvailableFor2Packs(float& delayShowPopupLose) {
  delayShowPopupLose = 0;
  // With 5 slots, 4 settled trays lead on to the pair test. With 3 there is room for a pair, and
  // with 5 the question is left to CheckFullListPack.
  if (packSlots.size() - SettledPacks().size() != 1) return true;
  const auto ready = Where(AllPack(), [](const PackCoffee& pack) { return pack.IsReady(); });
  // CanMove with one free slot fails for every tray that has a mate, so only singles remain,
  // including those whose lock is about to open.
  const auto singles = Where(AllPack(), [](const PackCoffee& pack) { return CanMove(pack, 1); });
  if (ready.empty() || !singles.empty()) return true;

  PackCoffee& first = *ready.front();
  // No single can move here, so the ready tray is taken to be half of a pair, held by glue if it
  // has no rope partner. The delay reported to the caller is 0.8 seconds for a rope and 0.4 for
  // glue.
  first.linkedPack ? first.Selected() : first.m_PackGlue->Selected();
  delayShowPopupLose = first.linkedPack ? kRopeRefusalTime : kGlueRefusalTime;
  return false;
}

bool ListCoffeePackController::CheckFullListPack(bool& forceGameOver) const {
  const auto board = AllPack();
  // `all_of` is true for an empty list, hence the first test. An empty board gives false for both
  // results; a board with nothing but ice blocks gives true for both, whatever the bar holds.
  forceGameOver = !board.empty() && std::ranges::all_of(board, [](const auto& pack) { return pack->m_IsIceBlock; });
  if (board.empty() || forceGameOver) return forceGameOver;

  const auto settled = SettledPacks();
  if (const size_t freeSlots = packSlots.size() - settled.size(); freeSlots > 0) {
    return std::ranges::none_of(board, [&](const auto& pack) { return CanMove(*pack, freeSlots); });
  }
  // With no free slot, one settled tray that is full together with its partner is enough to keep
  // the level going.
  return std::ranges::none_of(settled, [](const auto& pack) { return pack->IsFullWithPartner(); });
}

}  // namespace velmora
