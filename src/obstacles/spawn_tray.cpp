/*
 * Feeds a queue of trays onto the board through an exit box, one at a time. m_Packs lists the
 * trays made for the spawner, while stackPack holds those still inside and gives them out from its
 * back. CheckSpamPack waits for a running push to end, then pushes out the next tray if the exit
 * is free, or else notes the tray in the way as packBlockSpawnTray. Undo uses that note to decide
 * whether a tray has to go back inside. Init comes before Setup, which fills the stack from the
 * trays that Init made.
 */
#include "obstacles/spawn_tray.h"

#include "core/audio_manager.h"
#include "devtools/builder/create_level_manager.h"
#include "levels/resources_controller.h"
#include "obstacles/element_kinds.h"
#include "obstacles/express/express_delivery_pack.h"
#include "obstacles/geometry.h"
#include "obstacles/pack_glue.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/list_coffee_pack_controller.h"
#include "puzzle/tools.h"

namespace velmora {
namespace {

constexpr float kPushTime = 0.25f;
constexpr float kPeekTime = 0.1f;
constexpr float kRecallTime = 0.2f;

bool IsTrayOrGlue(const BoxCollider& collider) {
  // A single tray is found through its own box, a glued group through the box on the group's node.
  return collider.node.FindInParents<PackCoffee>() || collider.node.Get<PackGlue>();
}

Handles<PackCoffee> TraysOf(const Handles<BoxCollider>& colliders) {
  Handles<PackCoffee> trays;
  for (const auto& collider : colliders) {
    // The box of a glued group has no tray above it and is dropped here, so the result can be
    // empty although something blocks the exit.
    if (auto tray = collider->node.FindInParents<PackCoffee>()) trays.push_back(std::move(tray));
  }
  return trays;
}

}  // namespace

void SpawnTray::Init(const SpawnTrayData& data) {
  node.SetLocalPosition(data.trans.LocalPosition());
  node.SetLocalRotation(data.trans.LocalRotation());

  MakeTrays(data.packs);
  int longest = 0;
  // The body is as long as the longest tray needs: with trays of 4, 8 and 6 places it is built for
  // 8.
  for (const PackCoffeeData& record : data.packs) longest = std::max(longest, PlaceCount(record.packType));
  BuildBody(longest);

  data.targetSpawnTray.targetSpawn.ApplyTo(m_BoxCheckOverlap->node);
  m_BoxCheckOverlap->center = data.targetSpawnTray.boxCenter;
  m_BoxCheckOverlap->size = data.targetSpawnTray.boxSize;
  // Sets the world rotation, so the number reads the same way however the spawner is turned.
  m_Text->node.SetRotation(kNoRotation);
}

void SpawnTray::MakeTrays(const std::vector<PackCoffeeData>& records) {
  for (const PackCoffeeData& record : records) {
    auto& pack = Templates::Make<PackCoffee>(ResourcesController::GetPackWithPackType(record.packType), m_Content);
    pack.wasBornInTraySpawner = true;
    pack.Init(record.colors, record.iceBlock);
    pack.m_IsKey = record.isKey;
    pack.m_IsLocked = record.isLocked;
    pack.m_LockCount = record.lockCount;
    pack.ChangeKeyLockType(record.keyLockType);
    // A waiting tray can be neither tapped nor found by overlap tests; OnPackArrived switches its
    // box on again.
    pack.m_BoxCollider->SetEnabled(false);
    pack.onPackMoveToSlot.Add(this, [this, &pack] { OnCurrentPackMove(pack); });
    if (const auto express = Handle(pack).As<ExpressDeliveryPack>()) express->SetCountDownTime(record.countDownTime);
    m_Packs.emplace_back(pack);
  }
}

// The builder asks the exit nothing: its trays do not play.
void SpawnTray::OnStart() {
  if (CreateLevelManager::instance) m_BoxCheckOverlap->SetEnabled(false);
}

void SpawnTray::OnAppearInLevelBuilder() {
  const float length = geometry::SpawnerLength(PlaceCount(PackType::eightSlots));
  // The box is long enough for the largest tray and reaches back from the node, not to both sides
  // of it.
  node.Add<BoxCollider>(Vec3(geometry::kTrayWidth, geometry::kTrayHeight, length),
                        Vec3(0, geometry::kTrayHeight / 2, -length / 2));
  const Handle<CreateLevelManager> builder = CreateLevelManager::instance;
  if (!builder || builder->IsInPointer(node)) return;
  // Made once and reused when this runs again.
  if (!m_Outline) m_Outline = builder->SpawnerOutline(node, {geometry::kSpawnerWidth, m_BodyLength});
  m_Outline->SetActive(false);
  Node& exit = m_BoxCheckOverlap->node;
  exit.SetLocalPosition({exit.LocalPosition().x, 0, exit.LocalPosition().z});
}

void SpawnTray::Select() {
  if (m_Outline) m_Outline->SetActive(true);
}

void SpawnTray::DeSelect() {
  if (m_Outline) m_Outline->SetActive(false);
}

std::vector<PackCoffeeData> SpawnTray::QueueRecords() const {
  std::vector<PackCoffeeData> records;
  for (const Handle<PackCoffee>& pack : m_Packs) {
    // Only type, colours and ice are copied; the record's other fields keep their defaults.
    if (pack)
      records.push_back(
          {.packType = pack->GetPackType(), .colors = pack->elementColors, .iceBlock = pack->m_IsIceBlock});
  }
  return records;
}

void SpawnTray::ReplaceQueue(const std::vector<PackCoffeeData>& trays) {
  for (const Handle<PackCoffee>& pack : m_Packs) {
    if (pack) pack->node.Destroy();
  }
  m_Packs.clear();
  MakeTrays(trays);
  for (const Handle<PackCoffee>& pack : m_Packs) pack->OnAppearInLevelBuilder();
}

void SpawnTray::Setup() {
  // Setup needs at least one tray, as it reads the front of the stack below.
  stackPack = m_Packs;
  UpdateText();
  SetSizeBox(*stackPack.front());
  for (const auto& pack : stackPack) pack->SetupPackInsideSpawnTray(*m_Content);
}

std::vector<GameElementType> SpawnTray::GameElementTypes() {
  return KindsOfContainer(GameElementType::TRAY_SPAWNER, node.FindAllInChildren<PackCoffee>());
}

void SpawnTray::SetSizeBox(const PackCoffee& pack) {
  // Converts the tray's size into the exit's own units: 2 units at scale 1 become 4 for an exit at
  // scale 0.5. The exit keeps its height.
  const Vec3 size = pack.m_BoxCollider->size * pack.node.WorldScale() / m_BoxCheckOverlap->node.WorldScale();
  m_BoxCheckOverlap->size = {size.x, m_BoxCheckOverlap->size.y, size.z};
}

Handles<BoxCollider> SpawnTray::GetPacksBlock() const {
  OrientedBox exit = m_BoxCheckOverlap->WorldBox();
  exit.halfSize *= geometry::kCoverShare;
  auto colliders = Physics::OverlapBox(exit);
  // Other colliders do not block the exit, only trays and glued groups.
  std::erase_if(colliders, [](const auto& collider) { return !IsTrayOrGlue(*collider); });
  return colliders;
}

void SpawnTray::CheckPackBlock() {
  for (const auto& tray : TraysOf(GetPacksBlock())) tray->AddSpawnTray(*this);
}

float SpawnTray::PeekDepth(const PackCoffee& pack) const {
  // Solves for the tray's centre so that its front edge ends at kSpawnerPeek. With a peek of 0.5,
  // a length of 4 and the content at z = -3, the centre goes to 1.5, and 1.5 + 2 - 3 is 0.5 again.
  return geometry::kSpawnerPeek - pack.m_BoxCollider->size.z / 2 - m_Content->LocalPosition().z;
}

void SpawnTray::SpawnPackInQueue() {
  if (stackPack.empty()) return;
  // The tray only shows itself here and stays on the stack until SpawnPack takes it.
  PackCoffee& next = *stackPack.back();
  next.m_BoxCollider->SetEnabled(false);
  next.node.SetActive(true);
  next.SetAboveFromSpawnTray(true);
  // A recall may still be drawing this tray back in, and would hide it at the end.
  Tweener::KillTarget(next.node);
  Tweens().MoveLocal(next, {0, 0, PeekDepth(next)}, kPeekTime);
}

void SpawnTray::CheckSpamPack() { StartTask(coCheckSpawmPack()); }

Routine SpawnTray::coCheckSpawmPack() {
  // A tray being pushed has its box off, so the exit would look free if it were tested now.
  co_await Until([this] { return !m_Push.IsActive(); });
  if (stackPack.empty()) co_return;
  const auto colliders = GetPacksBlock();
  if (colliders.empty()) {
    SpawnPack();
  } else if (const auto trays = TraysOf(colliders); !trays.empty()) {
    // Of several trays in the way, the nearest to the spawner is noted. If only a glued group
    // blocks, the earlier note stays.
    packBlockSpawnTray = *std::ranges::min_element(
        trays, {}, [&](const auto& tray) { return glm::distance(tray->node.Position(), node.Position()); });
  }
}

void SpawnTray::SpawnPack() {
  PackCoffee& pack = *stackPack.back();
  stackPack.pop_back();
  // Once out, the tray itself stands in the exit and blocks the next one until it moves.
  packBlockSpawnTray = pack;
  SetSizeBox(pack);
  UpdateText();

  const Vec3 exit = m_BoxCheckOverlap->node.Position();
  Tweener::KillTarget(pack.node);
  pack.ReInitFromSpawnTray(*node.Parent(), exit);
  pack.AddSpawnTray(*this);
  // For the length of the push the tray hangs under the spawner itself; TakePack recognises a
  // running push by this.
  pack.node.SetParent(node);
  pack.node.SetActive(true);
  // Tests for a cover at the exit, where the tray will lie, not where it is now.
  const auto above = Tools::IsObstacle(exit, *pack.m_BoxCollider, pack.node.Up());
  pack.SetAbove(above && IsTrayOrGlue(*above->collider));
  pack.OnSpawnFromTray(kPushTime);

  AudioManager::PlaySfx("SpawnerSFX");
  m_Anim->Play("Push");
  m_Push = Tweens().Move(pack, exit, kPushTime).OnComplete([this, &pack] { OnPackArrived(pack); });
  // The next tray starts to peek at 0.1 s, while the push goes on until 0.25 s.
  m_NextPeek = Tweens().After(kPeekTime, [this] { OnPackTaken(); });
}

void SpawnTray::OnPackArrived(PackCoffee& pack) {
  pack.m_BoxCollider->SetEnabled(true);
  // Back on its layer first, so that the cover test includes it: its cover may have left during the push.
  pack.node.SetParent(node.Parent());
  GameController::instance->Board().AllPackCheckAbove(false);
  GameController::instance->CheckKey();
}

void SpawnTray::OnCurrentPackMove(const PackCoffee& pack) {
  // By now another tray may be the one in the way, and its note must stay.
  if (packBlockSpawnTray == &pack) packBlockSpawnTray = nullptr;
}

void SpawnTray::Undo(PackCoffee& packCoffee) {
  // Completed, not killed, so that OnPackArrived still runs and puts the tray on the spawner's
  // layer, which the test below asks for. The pending peek is dropped, as the queue is about to
  // change.
  m_Push.Complete();
  m_NextPeek.Kill();
  const Handle<PackCoffee> pushed = std::exchange(packBlockSpawnTray, packCoffee);
  const bool isOwn = pushed && std::ranges::find(m_Packs, pushed) != m_Packs.end();
  // Only a tray of this spawner that still lies on the board goes back in. One that belongs
  // elsewhere, has left, or is itself being undone does not.
  if (isOwn && pushed != &packCoffee && pushed->node.Parent() == node.Parent()) {
    Recall(*pushed);
  } else {
    SpawnPackInQueue();
  }
}

void SpawnTray::Recall(PackCoffee& pack) {
  if (!stackPack.empty()) {
    const auto peeking = stackPack.back();
    Tweens().MoveLocal(peeking, kZero, kRecallTime).OnComplete([peeking] { peeking->node.SetActive(false); });
  }
  // OnPackTaken switches the exit off when the queue runs empty, and now there is a tray to let
  // out again.
  m_BoxCheckOverlap->SetEnabled(true);
  pack.StopHint();
  // The parent changes before the move, because PeekDepth is measured inside m_Content.
  pack.node.SetParent(m_Content);
  pack.PackUndoToSpawnTray(kRecallTime);
  pack.SetAboveFromSpawnTray(true);
  Tweens().MoveLocal(pack, {0, 0, PeekDepth(pack)}, kRecallTime);
  // Goes to the back of the stack, so it is the next to come out again.
  stackPack.emplace_back(pack);
  UpdateText();
}

void SpawnTray::TakePack(PackCoffee& pack) {
  // A tray taken in mid-push must not arrive later, which would put it back on the board.
  if (pack.node.Parent() == &node) m_Push.Kill();
  std::erase(stackPack, &pack);
  Tweener::KillTarget(pack.node);
  pack.node.SetActive(true);
}

void SpawnTray::OnPackTaken() {
  SpawnPackInQueue();
  UpdateText();
  // An empty spawner has nothing to let out, so its exit is switched off.
  m_BoxCheckOverlap->SetEnabled(!stackPack.empty());
}

void SpawnTray::UpdateText() { m_Text->SetText(std::to_string(PackCount())); }

}  // namespace velmora
