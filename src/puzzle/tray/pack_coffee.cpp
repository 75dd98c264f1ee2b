// A tray at rest: its set-up, colours, cover and obstacles. What it does once tapped is in pack_coffee_moves.cpp.
#include "puzzle/tray/pack_coffee.h"

#include "levels/layer.h"
#include "obstacles/ice_block.h"
#include "obstacles/keys/key_element.h"
#include "obstacles/keys/lock_element.h"
#include "obstacles/mystery_box.h"
#include "obstacles/pack_glue.h"
#include "obstacles/pack_rope.h"
#include "obstacles/spawn_tray.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/list_coffee_pack_controller.h"
#include "puzzle/slots/slot.h"
#include "puzzle/tools.h"
#include "puzzle/tray/block.h"

namespace velmora {
namespace {

constexpr Color kBuilderSelection = Color::Hex(0xf04343);
constexpr float kBuilderSelectionScale = 1.1f;
// A whole punch lasts 0.15 + 0.1 + 0.15 = 0.4 seconds, and its first callback comes after 0.15.
constexpr float kPunchDownScale = 0.8f;
constexpr float kPunchUpScale = 1.02f;
constexpr float kPunchDownTime = 0.15f;
constexpr float kPunchUpTime = 0.1f;
constexpr float kPunchResetTime = 0.15f;
constexpr float kBoxUnderIceTime = 0.2f;
constexpr float kBoxRevealTime = 0.25f;

}  // namespace

// ---- Set-up

void PackCoffee::Init(const PackCoffeeData& data) {
  PackId = data.packId.value_or("");
  LinkedPackId = data.packLink.value_or("");
  m_IsMysteryBox = data.mysBox;
  m_IceCount = data.iceCount;
  m_IsKey = data.isKey;
  m_IsLocked = data.isLocked;
  m_LockCount = data.lockCount;
  m_KeyLockType = data.keyLockType;
  if (data.trans) data.trans->ApplyTo(node);
  if (data.ropeHookTrans) RopeHookLocalTransform = *data.ropeHookTrans;
  // The qualified name calls this class's own overload, even where a subclass overrides it. The
  // pose is already applied here, so RememberHome below records the level's pose.
  PackCoffee::Init(data.colors, data.iceBlock);
  RememberHome();
}

void PackCoffee::Init(const std::vector<ElementColor>& colors, bool isIceBlock) {
  elementColors = colors;
  // An empty list leaves the tray the colour that it had.
  if (!colors.empty()) m_PackColor = colors.front();
  m_IsIceBlock = isIceBlock;
}

void PackCoffee::Setup(QueuePuzzle::ListPackElementController& board) {
  PackElement::Setup(board);
  SetColor();
  // SetColor has just filled one entry for each place. An override that fills fewer makes `at`
  // throw here.
  for (size_t i = 0; i < slots.size(); ++i) slots[i]->color = elementColors.at(i);

  // A square tray loses its turn altogether. A longer one keeps only the rest of a half turn: 270
  // degrees becomes 90, and 180 becomes 0. A roped tray keeps its angles, so its rope must be
  // attached before Setup.
  if (!m_PackRope) {
    const Vec3 angles = node.LocalEuler();
    node.SetLocalEuler(IsSquare() ? kZero : Vec3(angles.x, std::fmod(angles.y, 180.f), angles.z));
  }
  // The angles may have changed just above, so a home recorded by Init could be out of date.
  RememberHome();
  MakeObstacles();
  SetUpColorBlind();
  RefreshShadow();
  ShowHideOutline(!IsInsideSpawner() && !m_IsIceBlock);
}

// On a higher layer the shadow would hang in the air.
void PackCoffee::RefreshShadow() {
  const auto layer = node.FindInParents<Layer>();
  m_FakeShadow->node.SetActive(!layer || layer->node.LocalPosition().y <= 0);
}

void PackCoffee::MakeObstacles() {
  if (m_IsIceBlock) {
    m_IceBlock = m_Animation->Child("Ice").Build<IceBlock>(countSlot);
    m_IceBlock->Setup(m_IceCount, Bind(&PackCoffee::IceBreakComplete));
  }
  if (m_IsMysteryBox) {
    m_MysteryBox = m_Animation->Child("MysteryBox").Build<MysteryBox>(countSlot);
    m_MysteryBox->SetUp(node, Bind([this] { StartTask(CoMysteryBoxOpened()); }));
    // The model stays hidden under the box until CoMysteryBoxOpened shows it again.
    m_TrayModel->SetActive(false);
  }
  if (m_IsKey) {
    m_KeyObj = tray->Child("Key").Build<KeyElement>();
    m_KeyObj->Init(*this, m_KeyLockType);
  }
  if (m_IsLocked) {
    m_LockObj = tray->Child("Lock").Build<LockElement>();
    m_LockObj->Init(*this);
  }
  // Ice or a box hides the key and the lock too. IceBreakComplete and CoMysteryBoxOpened bring
  // them back.
  ShowHideKeyLock(!m_MysteryBox && !m_IceBlock);
}

// The pose is local to the parent, so the two are recorded together: PackUndo reads one in the
// space of the other.
void PackCoffee::RememberHome() {
  m_Home = LocalTransformData(node);
  m_OldParent = node.Parent();
}

void PackCoffee::OnDestroy() {
  if (m_PackRope) m_PackRope->node.Destroy();
}

// Goes by the flags, which fall as obstacles are cleared. A boxed tray under ice gives `TRAY`,
// `ICE_TRAY` and `MYSTERY_TRAY`, and once both are gone only `TRAY`, if it has one colour and no
// lock.
std::vector<GameElementType> PackCoffee::GameElementTypes() {
  std::vector types{GameElementType::TRAY};
  if (m_IsIceBlock) types.push_back(GameElementType::ICE_TRAY);
  if (m_IsMysteryBox) types.push_back(GameElementType::MYSTERY_TRAY);
  if (IsMultiColorInPack()) types.push_back(GameElementType::MULTICOLOR_TRAY);
  if (m_IsLocked) types.push_back(GameElementType::LOCKED_TRAY);
  return types;
}

PackType PackCoffee::GetPackType() const {
  return ByPlaceCount(PackType::fourSlots, PackType::sixSlots, PackType::eightSlots);
}

// Gives `unKnows` when none of the three has as many places as this tray.
PackType PackCoffee::ByPlaceCount(PackType four, PackType six, PackType eight) const {
  for (const PackType type : {four, six, eight}) {
    if (PlaceCount(type) == countSlot) return type;
  }
  return PackType::unKnows;
}

Handle<ListCoffeePackController> PackCoffee::ListCoffeePack() const {
  return listPackElement.As<ListCoffeePackController>();
}

// PackUndo leaves `m_LastSlot` set, so the slot's occupant decides whether the tray still belongs
// there.
Handle<Slot> PackCoffee::CurrentSlot() const {
  return m_LastSlot && m_LastSlot->Occupant() == this ? m_LastSlot : nullptr;
}

// ---- Colours

void PackCoffee::SetColor() {
  elementColors.assign(countSlot, m_PackColor);
  PaintBlocks();
}

void PackCoffee::SetColorFromEditor(ElementColor color) {
  m_PackColor = color;
  SetColor();
}

void PackCoffee::PaintBlocks() {
  size_t place = 0;
  for (const auto& block : m_Blocks) {
    // The list has an entry for each place, not for each block: blocks of 2 and 4 places read
    // entries 0 and 2.
    block->SetColor(elementColors.at(place));
    place += block->PlaceCount();
  }
}

// Setup does not run here, so the colours given to Init must reach the first place of each block,
// or PaintBlocks throws.
void PackCoffee::OnAppearInLevelBuilder() {
  PaintBlocks();
  MakeObstacles();
  SetUpColorBlind();
}

void PackCoffee::Select() {
  m_Outline->Get<Model>()->material.color = kBuilderSelection;
  // Wider than the play outline, so that it reads from straight above.
  m_Outline->SetLocalScale(Vec3(kBuilderSelectionScale, 1, kBuilderSelectionScale));
  // Switched on directly, past the conditions in RefreshOutline. DeSelect returns to them.
  m_Outline->SetActive(true);
}

void PackCoffee::DeSelect() {
  m_Outline->Get<Model>()->material.color = kWhite;
  m_Outline->SetLocalScale(1);
  RefreshOutline();
}

void PackCoffee::SetUpColorBlind() {
  for (const auto& block : m_Blocks) block->SetColorBlindMode();
}

void PackCoffee::RefreshSymbolRotation() {
  for (const auto& block : m_Blocks) block->RefreshSymbolRotation();
}

// ---- Cover

void PackCoffee::CheckAbove(bool isEffect, bool changeColor) { StartRoutine(coCheckAbove(isEffect, changeColor)); }

// Looks along the tray's own up direction and judges only the first hit. That must be another node
// which itself carries a GameElement, or the tray counts as uncovered.
bool PackCoffee::IsCoveredNow() const {
  const auto hit = Tools::CheckObstacle(*m_BoxCollider, node.Up());
  return hit && &hit->collider->node != &node && hit->collider->node.Get<GameElement>();
}

Routine PackCoffee::coCheckAbove(bool isEffect, bool changeColor) {
  // A tray on its way back to the board would cast from the middle of its flight, so the test
  // waits until it has landed.
  co_await Until([this] { return !isUndo; });
  const bool covered = IsCoveredNow();
  // This and the lock's colour come before the early exit below. `HasObstacleAbove` starts out
  // false, so a tray that was free from the beginning leaves there, and its box would otherwise
  // stay shut.
  if (!covered && m_MysteryBox && !m_IsIceBlock) StartRoutine(m_MysteryBox->Open());
  if (m_IsLocked) ChangeColor(covered);
  if (std::exchange(HasObstacleAbove, covered) == covered) co_return;

  if (!covered && !m_IsMysteryBox && !m_IsIceBlock && isEffect) {
    m_IsPlayingEffect = true;
    if (!linkedPack) {
      // Runs 0.15 seconds later, at the bottom of the punch. It reads `HasObstacleAbove` again, as
      // another test may have changed it meanwhile.
      const auto lightUp = [this, changeColor] {
        ApplyCover(changeColor);
        ShowHideOutline(!HasObstacleAbove);
      };
      co_return PlayPunchTrayAnimation(lightUp, [this] { m_IsPlayingEffect = false; });
    }
    // The rope punches both of its trays.
    co_await Seconds(kPunchDownTime);
  }
  // A roped tray gets here after the 0.15 seconds of the downward punch, so it lights up at the
  // same point as a single one. Trays that are covered, boxed, iced or tested without effect get
  // here at once.
  ApplyCover(changeColor);
  ShowHideOutline(isEffect && !HasObstacleAbove && !m_IsIceBlock);
  m_IsPlayingEffect = false;
}

void PackCoffee::ApplyCover(bool changeColor) {
  // For a glued tray the key and the lock are left as they are. SetAbove makes no such exception.
  if (!m_PackGlue) EnableLockKey(!HasObstacleAbove);
  if (changeColor) ChangeColor(HasObstacleAbove);
}

void PackCoffee::SetAbove(bool covered) {
  HasObstacleAbove = covered;
  EnableLockKey(!covered);
  ChangeColor(covered);
  ShowHideOutline(!covered);
}

void PackCoffee::SetAboveFromSpawnTray(bool covered) {
  HasObstacleAbove = covered;
  // The cover is only noted, not shown: without a lock the blocks stay lit even when something
  // lies above.
  ChangeColor(m_IsLocked);
}

void PackCoffee::ChangeColor(bool covered) {
  if (m_IceBlock) m_IceBlock->ChangeColor(covered);
  // A locked tray stays dark whatever the cover, while its ice follows the cover alone.
  for (const auto& block : m_Blocks) block->CheckAbove(covered || m_IsLocked);
  RefreshOutline();
}

// The wish is kept even when it can't be met now. A tray asked to show its outline while locked
// gets it at the first refresh after the lock has gone.
void PackCoffee::ShowHideOutline(bool shown) {
  m_OutlineWanted = shown;
  RefreshOutline();
}

// Nothing watches these three flags, so code that changes one must call this afterwards.
void PackCoffee::RefreshOutline() { m_Outline->SetActive(m_OutlineWanted && m_OutlineEnabled && !m_IsLocked); }

void PackCoffee::EnableLockKey(bool enabled) {
  if (m_IsKey && m_KeyObj) m_KeyObj->EnableKey(enabled);
  if (m_IsLocked && m_LockObj) m_LockObj->EnableLock(enabled);
}

void PackCoffee::ShowHideKeyLock(bool shown) {
  if (m_KeyObj) m_KeyObj->ShowHide(shown);
  if (m_LockObj) m_LockObj->ShowHide(shown);
}

void PackCoffee::FadeShadow(float alpha, float time) {
  // Without this, an earlier fade would go on and pull the shadow towards its own target. `alpha`
  // is a share of the full strength: 1 gives an opacity of 0.3, and 0.5 gives 0.15.
  m_TweenFadeShadow.Kill();
  m_TweenFadeShadow = Tweens().Fade(m_FakeShadow, alpha * kShadowStrength, time);
}

bool PackCoffee::IsReady() const { return !HasObstacleAbove && !m_IsPlayingEffect && !m_IsIceBlock && !IsLocking(); }

bool PackCoffee::IsLocking() const { return m_LockObj && m_LockObj->IsLocking(); }

// Unlike IsReady, this doesn't wait for a running punch.
bool PackCoffee::IsLockReady() const {
  return !HasObstacleAbove && !m_IsIceBlock && !m_IsMysteryBox && !IsInsideSpawner();
}

bool PackCoffee::IsInsideSpawner() const { return static_cast<bool>(node.FindInParents<SpawnTray>()); }

// A new punch stops the running one, whose remaining callbacks are then lost. The reset callbacks
// passed in this class all clear `m_IsPlayingEffect`, so the tray becomes ready again whichever
// punch gets to its end.
void PackCoffee::PlayPunchTrayAnimation(Callback onScalingDown, Callback onScalingReset) {
  m_Punch.Stop();
  tweenPunchTray.Kill();
  m_Punch = StartTask(CoPunch(std::move(onScalingDown), std::move(onScalingReset)));
}

Routine PackCoffee::CoPunch(Callback onScalingDown, Callback onScalingReset) {
  co_await (tweenPunchTray = Tweens().Scale(m_Animation, kPunchDownScale, kPunchDownTime));
  if (onScalingDown) onScalingDown();
  co_await (tweenPunchTray = Tweens().Scale(m_Animation, kPunchUpScale, kPunchUpTime));
  co_await (tweenPunchTray = Tweens().Scale(m_Animation, 1, kPunchResetTime).Eased(Ease::InBack));
  // Called without a test, so this callback must not be empty. The first one may be.
  onScalingReset();
}

// ---- Obstacles

void PackCoffee::ChangeKeyLockType(KeyLockType type) {
  m_KeyLockType = type;
  if (m_KeyObj) m_KeyObj->SetKeyLockType(type);
  if (m_LockObj) m_LockObj->SetKeyLockType(type);
  // Switches both on whatever the cover; a later change of cover sets them again.
  EnableLockKey(true);
}

void PackCoffee::IceBreaking(bool playSfx) {
  if (m_IsIceBlock && m_IceBlock) m_IceBlock->IceBreak(playSfx);
}

void PackCoffee::IceBreakComplete() {
  m_IsPlayingEffect = true;
  if (m_MysteryBox) {
    StartRoutine(m_MysteryBox->Open());
    // The box's flag falls after 0.2 seconds and the ice's at the end of the punch, after 0.4, so
    // the tray is rid of both when CheckKey runs.
    Tweens().After(kBoxUnderIceTime, [this] { m_IsMysteryBox = false; });
  } else {
    m_TrayModel->SetActive(true);
  }
  ShowHideKeyLock(true);
  ShowHideOutline(true);
  PlayPunchTrayAnimation({}, [this] {
    // Must fall before CheckKey, since IsLockReady is false while the tray counts as iced.
    m_IsIceBlock = false;
    m_IsPlayingEffect = false;
    GameController::instance->CheckKey();
  });
}

Routine PackCoffee::CoMysteryBoxOpened() {
  ShowHideKeyLock(true);
  // Until this wait is over the tray still counts as boxed, so Selected ignores taps and
  // IsLockReady refuses keys.
  co_await Seconds(kBoxRevealTime);
  m_IsMysteryBox = false;
  m_TrayModel->SetActive(true);
  // A lock that the box hid can take a stored key from now on.
  if (m_IsLocked) GameController::instance->CheckKey();
}

void PackCoffee::PackActive() {
  StartRoutine([this]() -> Routine {
    // Starting at once would cut off a punch in progress and lose its callbacks, such as the one
    // that ends the ice.
    co_await Until([this] { return !m_IsPlayingEffect; });
    m_IsPlayingEffect = true;
    PlayPunchTrayAnimation({}, [this] { m_IsPlayingEffect = false; });
  });
}

void PackCoffee::SetupPackInsideSpawnTray(Node& content) {
  m_FakeShadow->SetAlpha(0);
  node.SetParent(content, Keep::LocalPose);
  node.At(kZero).Turned(0, 0, 0);
  // Not at once: its layer has yet to find it among the active trays.
  StartTask([this]() -> Routine {
    co_await NextFrame();
    node.SetActive(false);
  });
}

void PackCoffee::OnSpawnFromTray(float time) {
  ShowHideOutline(true);
  FadeShadow(1, time);
  RefreshSymbolRotation();
}

void PackCoffee::ReInitFromSpawnTray(Node& parent, Vec3 target) {
  node.SetParent(parent);
  node.SetLocalScale(1);
  // Home is the target, not the place where the tray is now, so RememberHome would record the
  // wrong pose here.
  m_Home = {parent.ToLocal(target), node.LocalRotation(), kOne};
  m_OldParent = parent;
}

void PackCoffee::AddSpawnTray(SpawnTray& spawner) {
  if (std::ranges::count(listSpawnTrayIsBlocked, Handle(spawner)) == 0) listSpawnTrayIsBlocked.emplace_back(spawner);
}

void PackCoffee::clearListSpawnTrayIsBlockedByThisPack() {
  // The list is emptied first. A spawner that has another blocker by now keeps it; only one that
  // still names this tray is released.
  for (const auto& spawner : std::exchange(listSpawnTrayIsBlocked, {})) {
    if (spawner && spawner->packBlockSpawnTray == this) spawner->packBlockSpawnTray = nullptr;
  }
}

void PackCoffee::PackUndoToSpawnTray(float time) {
  FadeShadow(0, time);
  m_BoxCollider->SetEnabled(false);
  ShowHideOutline(false);
}

void PackCoffee::InitInsidePackGlue(const std::vector<ElementColor>& colors, Node& glueBody) {
  // This call is virtual, unlike the one in the Init that takes the level's data, so a subclass
  // can read the colours its own way.
  Init(colors, m_IsIceBlock);
  if (node.Parent() != &glueBody) node.SetParent(glueBody);
  RememberHome();
}

void PackCoffee::LinkPacksTogether(PackCoffee& other) {
  // Links one way only, so the partner needs a call of its own. A second call does not replace the
  // first partner.
  if (!linkedPack) linkedPack = other;
}

void PackCoffee::SetupRopeLocalTrasformData() {
  // The scale is one whatever the node has now, so a tray recorded while still growing comes back
  // at full size.
  m_Home = {node.LocalPosition(), node.LocalRotation(), kOne};
  m_OldParent = node.Parent();
  RefreshSymbolRotation();
}

void PackCoffee::OnCompletePackRope() {
  if (m_PackRope) m_PackRope->IsComplete = true;
}

}  // namespace velmora
