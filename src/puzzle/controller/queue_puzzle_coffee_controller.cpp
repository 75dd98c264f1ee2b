/*
 * Ties the board of trays to the queue of cups for one level and runs what touches both: extra
 * slots, sorting, hints and the low-space warning. Build makes both sides and fills slotsSupport,
 * and Setup, which needs that list, prepares them over several frames. Extra slots all pass
 * through TakeSupportSlot, which moves them from slotsSupport to the board. Booster actions first
 * cancel the lose check, so that it can't fire while the board or queue is changing.
 */
#include "puzzle/controller/queue_puzzle_coffee_controller.h"

#include "boosters/hud/ui_trail.h"
#include "config/remote/remote_manager.h"
#include "core/audio_manager.h"
#include "core/user.h"
#include "levels/resources_controller.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/cup/cup_coffee.h"
#include "puzzle/cup/queue_coffee_controller.h"
#include "puzzle/list_coffee_pack_controller.h"
#include "puzzle/slots/slot.h"
#include "puzzle/tools.h"
#include "puzzle/tray/pack_coffee.h"
#include "schedule/event_manager.h"
#include "services/analytics/vl_analytics.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kCoverTestDelay = 0.1f;

constexpr float kWarningDrop = 80;
constexpr float kWarningFadeIn = 0.2f;
constexpr float kWarningStay = 1;
constexpr float kWarningFadeOut = 0.1f;

constexpr size_t kShortestHintedRun = 8;
constexpr float kHintWaveStep = 0.02f;

bool HasGoldPassSlot() {
  return EventManager::instance && EventManager::instance->GetRemainTime(InGameEventType::SeasonPass) > 0 &&
         User::data->season_pass_gold_pass_unlocked && RemoteManager::GoldPassExtraSlot();
}

}  // namespace

void QueuePuzzleCoffeeController::Build(Node& root, Node& warningParent) {
  listCoffeePackController = root.Child("Board").Build<ListCoffeePackController>();
  queueCoffeeController = root.Child("Queue").Build<QueueCoffeeController>(*this);
  const int count = geometry::kSupportSlots + (RemoteManager::GetSevenSlotsMode() ? 1 : 0);
  for (int i = 0; i < count; ++i) slotsSupport.emplace_back(Board().MakeSlot());

  Node& warning = kit::Box(warningParent).Named("OneSlotWarning").Tag("TEXT_ONE_SLOT_LEFT").node;
  warningOneSlot = warning.Add<Group>(0.f);
}

void QueuePuzzleCoffeeController::OnWake() {
  // A second controller destroys its own node and leaves the first one registered as the instance.
  if (instance) return node.Destroy();
  instance = this;
}

ListCoffeePackController& QueuePuzzleCoffeeController::Board() const { return *listCoffeePackController; }
QueueCoffeeController& QueuePuzzleCoffeeController::Queue() const { return *queueCoffeeController; }

Routine QueuePuzzleCoffeeController::Setup(TypeTheme typeTheme) {
  for (const auto& slot : slotsSupport) {
    slot->Setup(typeTheme, RemoteManager::GetTraySlotMode(), RemoteManager::GetSevenSlotsMode());
  }
  co_await Seconds(kCoverTestDelay);
  Board().AllPackCheckAbove(false);
  co_await Frames(2);
  Board().ScaleAllPack();
  // Comes last, because it uses up the front support slot, which must have been set up by the loop
  // above.
  if (HasGoldPassSlot()) AddGoldPassSlot();
}

void QueuePuzzleCoffeeController::CheckQueue() { Queue().CheckQueueToListPack(); }
void QueuePuzzleCoffeeController::CancelCheckLose() { Queue().CancelCheckLose(); }

// Plays the match through on copies of the trays' free colours, so nothing is reserved. With needs
// {red, red}, {blue} and {green}, the cups red, blue, red, green empty the lists of blue, red and
// green in turn, and the third gives true. A yellow cup before that gives false.
bool QueuePuzzleCoffeeController::IsComplete3TrayAtOnce(const PackCoffee& packCurrent) const {
  const auto cups = Queue().AllCupInQueue();
  if (cups.empty() || std::ranges::count(packCurrent.FreeColors(), cups.front()->GetColor()) == 0) return false;

  std::vector<std::vector<ElementColor>> needs;
  for (const auto& pack : Board().SlottedPacks()) needs.push_back(pack->FreeColors());
  int completed = 0;
  for (const auto& cup : cups) {
    const auto taker = std::ranges::find_if(needs, [&](auto& colors) { return TakeColor(colors, cup->GetColor()); });
    if (taker == needs.end()) return false;
    // A tray that was full from the start can't be a taker, so only trays that these cups finish
    // are counted.
    if (taker->empty() && ++completed == 3) return true;
  }
  return false;
}

// ---- Slots

void QueuePuzzleCoffeeController::TakeSupportSlot(Slot& slot) {
  // While locked slots are on show, every slot stands in its place from the start.
  Board().AddNewSlotToList(slot, RemoteManager::GetTraySlotMode() == TraySlotMode::none);
  slot.isReady = true;
  // Once erased, the slot can't be handed out again, and IsNewSlotAvailable turns false with the
  // last one.
  std::erase(slotsSupport, &slot);
}

// Expects slotsSupport to hold at least one slot. It skips addNewSlotComplete, so this slot ends
// no booster and restarts no lose check.
void QueuePuzzleCoffeeController::AddGoldPassSlot() {
  Slot& slot = *slotsSupport.front();
  TakeSupportSlot(slot);
  slot.OnUnlockComplete();
  Templates::Make(ResourcesController::GoldPassSlot, slot.node);
}

void QueuePuzzleCoffeeController::AddNewSlot(Vec3 uiPosition, bool isTrailEffect) {
  if (slotsSupport.empty()) return;
  // Held as a handle of its own, because TakeSupportSlot erases the list's entry while the trail
  // still needs the slot.
  const Handle<Slot> slot = slotsSupport.front();
  VL_Analytics::NewTile();
  CancelCheckLose();
  // The slot is taken before the trail flies, so a second call during the flight gets the next
  // slot and not this one.
  TakeSupportSlot(*slot);
  if (!isTrailEffect) return addNewSlotComplete(*slot);
  UITrail::PlayUITrail(uiPosition, slot->Destination(), Bind([this, slot] { addNewSlotComplete(*slot); }));
}

void QueuePuzzleCoffeeController::AddNewSlot(Slot& slot) {
  VL_Analytics::NewTile();
  CancelCheckLose();
  TakeSupportSlot(slot);
  addNewSlotComplete(slot);
  GameController::instance->RefreshUI();
}

// The shared end of both AddNewSlot paths. The lose check they cancelled comes back only here, so
// with a trail it stays off for the whole flight.
void QueuePuzzleCoffeeController::addNewSlotComplete(Slot& slot) {
  AudioManager::PlaySfx("BoosterComplete");
  slot.PlayEffect();
  slot.OnUnlockComplete();
  GameController::instance->EndBooster(BoosterType::AddSlots);
  // A further slot does not help a board on which everything is iced or locked.
  Queue().RestartCheckLose();
}

void QueuePuzzleCoffeeController::CheckWarning() {
  const Handle<Slot> last = Board().OnlyOneSlotFree();
  if (!last) return EventMoreThanOneFreeSlots();
  last->Waring();
  ShowWarningUnder(*last);
  EventOneSlotFree();
}

void QueuePuzzleCoffeeController::ShowWarningUnder(const Slot& slot) {
  Node& label = warningOneSlot->node;
  const float unit = Canvas::PixelsPerUnit();
  const float halfWidth = (label.Size().x / 2 + 8) * unit;
  const Vec3 point = Tools::ScreenPoint(slot.node.Position());
  // Keeps the label inside the screen with a margin of 8 units. With a screen 1080 wide, a unit of
  // 3 and a label of 200, halfWidth is 324, so a slot at x 1000 puts the label at 756 and one at x
  // 50 puts it at 324. The outer max lets the left margin win if the label is too wide for both.
  label.SetPosition(
      {std::max(std::min(point.x, Display::Size().x - halfWidth), halfWidth), point.y - kWarningDrop * unit, 0});

  // While a warning is still showing, the label only moves to the new slot; its 1.3-second run is
  // not restarted.
  if (m_WarningFade.IsActive()) return;
  m_WarningFade = Tweens()
                      .Chain()
                      .Append(Tweens().Fade(warningOneSlot, 1, kWarningFadeIn))
                      .Interval(kWarningStay)
                      .Append(Tweens().Fade(warningOneSlot, 0, kWarningFadeOut))
                      .OnRealTime();
}

// ---- Sort and hints

void QueuePuzzleCoffeeController::SortCurrentQueue(Vec3 uiPosition, Callback callback) {
  CancelCheckLose();
  const Handle<CupCoffee> first = Queue().FirstCup();
  // With no cup there is nothing for the trail to fly to, so the sort starts at once and still
  // receives the callback.
  if (!first) return Queue().SortQueue(std::move(callback));
  UITrail::PlayUITrail(uiPosition, first->node.Position(), Bind([this, callback] { Queue().SortQueue(callback); }));
}

Handles<CupCoffee> QueuePuzzleCoffeeController::GetCupsNext() const {
  std::vector<ElementColor> room;
  for (const auto& pack : Board().SlottedPacks()) std::ranges::copy(pack->FreeColors(), std::back_inserter(room));
  Handles<CupCoffee> cups = CupsAmong(Queue().GetListCurrentConveyorItems());
  // The predicate uses up room as it goes, so the search ends at the first cup that finds no
  // place, and that cup and all behind it are cut. With room for red, red and blue, the cups red,
  // blue, red, red keep their first three.
  cups.erase(std::ranges::find_if(cups, [&](const auto& cup) { return !TakeColor(room, cup->GetColor()); }),
             cups.end());
  return cups;
}

void QueuePuzzleCoffeeController::HintCups() {
  if (auto cups = GetCupsNext(); cups.size() >= kShortestHintedRun) StartRoutine(CoHintCups(std::move(cups)));
}

Routine QueuePuzzleCoffeeController::CoHintCups(Handles<CupCoffee> cups) {
  // If matching is already under way, the glow runs without raising the flag that would make it
  // wait.
  if (!Queue().IsProcessing) IsHinting = true;
  for (const auto& cup : cups) {
    // Tested anew for each cup, since one may have gone or landed in a tray while the wave was on
    // its way.
    if (cup && !cup->MoveDone) cup->AnimHint();
    co_await Seconds(kHintWaveStep);
  }
  IsHinting = false;
}

void QueuePuzzleCoffeeController::AutoHint() {
  const Handle<CupCoffee> first = Queue().FirstCup();
  if (!first) return;
  for (const auto& pack : Board().AllPack()) {
    if (!pack->IsValidate(first->GetColor()) || !pack->IsReady()) continue;
    // A tray that is already pulsing is not stopped first. StopHint clears packCoffeeHint, so the
    // new tray has to be stored after it.
    if (pack != packCoffeeHint) StopHint();
    packCoffeeHint = pack;
    return pack->PlayHint();
  }
}

void QueuePuzzleCoffeeController::StopHint() {
  if (const auto pack = std::exchange(packCoffeeHint, nullptr)) pack->StopHint();
}

}  // namespace velmora
