/*
 * Puts one stage of blocks and hidden items on screen and plays what digging does to it. InitStage
 * copies the stage's table row, has a new stage laid out on the record, then builds blocks and
 * pictures from that layout; Build has to come first, as it makes their parents. A tapped block is
 * matched against m_BlockArray, paid for and broken through BreakBlock, which writes to the record
 * and starts CoReceiveItem for an uncovered item. RevealAll breaks blocks the same way but pays
 * once at the end. The record decides what is dug, while m_BlockArray and m_CurrentItemDict hold
 * what still stands on screen.
 */
#include "daily/digging/digging_stage.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "core/event_dispatcher.h"
#include "core/localizes.h"
#include "core/subtractive_random.h"
#include "core/tween_manager.h"
#include "core/user.h"
#include "daily/digging/digging_block.h"
#include "daily/digging/digging_item_3d.h"
#include "daily/digging/digging_rules.h"
#include "daily/digging/digging_stage_data.h"
#include "ui/kit/kit.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr char kBreakBlockSFX[] = "GlueSFX";
constexpr char kClaimItemSFX[] = "PopTicket";
constexpr char kClaimItemDoneSFX[] = "Done";
constexpr float kFallbackSoundLength = 0.5f;
constexpr float kBusyPerBlock = 1;
// Outlasts an item's whole way: 0.5 delay + 0.2 pop + 0.3 hover + 0.5 flight = 1.5 seconds. If
// those grow, this has to grow too, or the busy count drops while the item is still in the air.
constexpr float kBusyPerItem = 1.6f;
constexpr float kFlightDelay = 0.5f;
constexpr float kPopTime = 0.2f;
constexpr float kPopScale = 1.5f;
constexpr float kHoverTime = 0.3f;
constexpr float kFlightTime = 0.5f;
// Shorter than the flight it runs beside, so the item has its final size 0.15 seconds before it
// lands.
constexpr float kShrinkTime = 0.35f;
constexpr float kNoticeGrowTime = 0.2f;
constexpr float kNoticeStay = 1;
constexpr float kNoticeLeaveTime = 0.5f;
constexpr float kNoticeRise = 100;

// These tweens belong to the manager and not to the stage, so a callback may run after the stage
// is gone and has to check its handles.
TweenManager& Owner() { return *TweenManager::instance; }

/// Moves the pivot and leaves the rectangle where it is.
void SetPivotWithoutMoving(Node& rect, Vec2 pivot) {
  // A 200 x 100 rectangle going from pivot (0, 0) to (0.5, 0.5) has its anchored position moved by
  // (100, 50). Scale is not counted in, so call it while the scale is still 1.
  const Vec2 shift = rect.Size() * (pivot - rect.Pivot());
  rect.Pivoted(pivot);
  rect.SetAnchoredPosition(rect.AnchoredPosition() + shift);
}

// A length of zero or less would free the sound's slot in PlaySFX at once, so the fallback stands
// in for it.
float SoundLength(const std::string& sound) {
  const float length = AudioManager::GetLength(sound);
  return length > 0 ? length : kFallbackSoundLength;
}

}  // namespace

// Siblings stack in the order they are added, which the shuffle in GenerateStage relies on too:
// blocks cover the items, and the notice lies over both.
void DiggingStage::Build(Node& root) {
  m_BlockShadowParent = kit::Box(root).Child("Shadows");
  m_ItemParent = kit::Box(root).Child("Items");
  m_BlockParent = kit::Box(root).Child("Blocks");
  m_NoPickaxeText = kit::Box(root).Hidden().Child("NoPickaxe", Vec2(560, 0));
  kit::Box(*m_NoPickaxeText).Stretched().Tooltip().Label("DIGGING_NO_PICKAXE", kit::kLightBody);
  m_NoPickaxeText->Add<Group>();
}

void DiggingStage::OnWake() {
  EventDispatcher::instance->RegisterListener(this, EventID::DiggingBlockSelected, Bind([this](const std::any& block) {
                                                // The cast throws unless the event carries exactly a
                                                // Handle<DiggingBlock>; a plain pointer to the block
                                                // would not do.
                                                OnBlockSelected(std::any_cast<Handle<DiggingBlock>>(block));
                                              }));
  EventDispatcher::instance->RegisterListener(this, EventID::DiggingBlockBroken, Bind([this](const std::any&) {
                                                PlaySFX(kBreakBlockSFX, SoundLength(kBreakBlockSFX));
                                              }));
}

void DiggingStage::OnDestroy() {
  // At shutdown the dispatcher may go first, and then there is nothing to unregister from.
  if (!EventDispatcher::instance) return;
  EventDispatcher::instance->RemoveListener(this, EventID::DiggingBlockSelected);
  EventDispatcher::instance->RemoveListener(this, EventID::DiggingBlockBroken);
}

void DiggingStage::InitStage(const DiggingData& data, bool isNewStage, Handle<DiggingItem3DController> display,
                             Node& silhouettes) {
  m_StageIndex = data.StageIndex;
  m_RunStart = User::data->last_digging_event_started_event_time;
  m_Display = display;
  const DiggingStageMasterData* master = DiggingStageData::Get().GetDiggingStageMasterData(data.StageIndex);
  if (!master) return Log::Warning("log-qzv: Digging Stage Master Data with index {} not found.", data.StageIndex);
  m_Master = *master;
  // GenerateStage reads `data` after this has rewritten the record, so for a new stage `data` has
  // to refer to the record's own layout and not to a copy.
  if (isNewStage) GenerateData();
  GenerateStage(data);
  std::set<int> uncollected;
  for (const auto& [item, cells] : data.ItemBlockDict) uncollected.insert(item);
  if (Display()) Display()->InitItem3D(uncollected, silhouettes);
}

const DiggingData* DiggingStage::Data() const {
  const UserData& record = *User::data;
  const auto& current = record.CurrentDiggingData;
  const bool isThisRun = record.last_digging_event_started_event_time == m_RunStart;
  // The index alone is not enough: a new run can stand at the same stage index as the old one, and
  // then only the start time tells them apart.
  return current && isThisRun && current->StageIndex == m_StageIndex ? &*current : nullptr;
}

// Needs the table row that InitStage copied. It changes the record alone; blocks and pictures
// already on screen are not rebuilt.
bool DiggingStage::GenerateData() {
  const bool placed = LayOutDiggingStage(*m_Master);
  placed ? Log::Info("log-qzv: GenerateData Success!") : Log::Warning("log-qzv: GenerateData Fail!");
  return placed;
}

Vec2 DiggingStage::CellPosition(DiggingCell cell) const {
  const Vec2 pitch{m_Master->BlockSizeX, m_Master->BlockSizeY};
  // The grid is centred on its parent, and the result is the cell's corner, matching the (0, 0)
  // pivot of blocks and pictures. With 4 x 3 cells of 100, cell (0, 0) lies at (-200, -150) and
  // cell (3, 2) at (100, 50).
  const Vec2 origin = -Vec2(float(m_Master->BlockCountX), float(m_Master->BlockCountY)) * pitch / 2.f;
  return origin + Vec2(float(cell.x), float(cell.y)) * pitch;
}

void DiggingStage::GenerateStage(const DiggingData& data) {
  const Vec2 pitch{m_Master->BlockSizeX, m_Master->BlockSizeY};
  std::vector<Handle<DiggingBlock>> blocks;
  for (int x = 0; x < m_Master->BlockCountX; ++x) {
    for (int y = m_Master->BlockCountY - 1; y >= 0; --y) {
      // Blocks broken earlier get no node, so m_BlockArray starts with the standing ones only.
      if (data.BlockBrokenSet.contains({x, y})) continue;
      auto& block = m_BlockParent->Child("Block").Pivoted({0, 0}).Build<DiggingBlock>();
      block.InitBlock(x, y, pitch.x, pitch.y, m_Master->BlockImageSizeX, m_Master->BlockImageSizeY);
      block.node.SetAnchoredPosition(CellPosition({x, y}));
      block.SetShadowParent(*m_BlockShadowParent);
      m_BlockArray[{x, y}] = block;
      blocks.push_back(block);
    }
  }
  // Overlapping pictures stack differently at each opening, as dug earth does.
  SubtractiveRandom random;
  // Each step swaps the last open place with a random one up to and including itself. The draw has
  // to stay below n, or the swap would run past the end.
  for (int n = int(blocks.size()); n > 1; --n) std::swap(blocks[n - 1], blocks[random.Next(n)]);
  // Adding each block to its parent again in the shuffled order is what restacks them; keeping the
  // local pose leaves each at its cell.
  for (const auto& block : blocks) block->node.SetParent(*m_BlockParent, Keep::LocalPose);

  for (const auto& [item, cells] : data.ItemBlockDict) {
    // Each item number on the record has to exist in the stage's row, or `at` throws.
    const DiggingItemData& look = m_Master->ItemDataList.at(item);
    Node& picture = m_ItemParent->Child(fmt::format("Item {}", item)).Pivoted({0, 0});
    picture.Sized(Vec2(float(look.BlockCountX), float(look.BlockCountY)) * pitch);
    picture.Add<Image>(look.Sprite).SetKeepAspect();
    const auto corner = data.ItemPosDict.find(item);
    // With no saved corner the first listed cell stands in, which needs `cells` not to be empty.
    picture.SetAnchoredPosition(CellPosition(corner == data.ItemPosDict.end() ? *cells.begin() : corner->second));
    // It scales and flies about its middle.
    SetPivotWithoutMoving(picture, {0.5f, 0.5f});
    m_CurrentItemDict[item] = picture;
  }
  const Vec2 grid = Vec2(float(m_Master->BlockCountX), float(m_Master->BlockCountY)) * pitch;
  // The grid is added to the size the node already has, so this may run only once per node.
  node.Sized(node.Size() + grid);
}

void DiggingStage::OnBlockSelected(Handle<DiggingBlock> block) {
  // Only this stage's standing blocks: during a change of stage two stages listen.
  // A stage whose run has given way to the next under the open screen takes no pickaxe and breaks nothing.
  if (!block || !m_Master || !Data()) return;
  // Two stages can both have a block at (2, 1), so the handle is compared as well as the cell. The
  // pickaxe is spent after these checks, and a refused tap costs nothing.
  const auto standing = m_BlockArray.find({block->BlockIndexX, block->BlockIndexY});
  if (standing == m_BlockArray.end() || standing->second != block) return;
  if (!GetAPickaxe()) return ShowNoPickaxe();
  BreakBlock(*block, false);
}

void DiggingStage::ShowNoPickaxe() {
  Node& notice = *m_NoPickaxeText;
  // While the notice is up, further taps leave it alone. It takes 0.2 + 1 + 0.5 = 1.7 seconds in
  // all.
  if (notice.IsActiveSelf()) return;
  notice.SetActive(true);
  notice.SetLocalScale(0);
  // The last showing left the notice raised and faded out, so place and alpha are set back.
  notice.SetAnchoredPosition({0, 0});
  notice.Get<Group>()->SetAlpha(1);
  const Handle<Node> shown = notice;
  Owner().AddTween(TweenOwner::DiggingEvent,
                   Tweens()
                       .Chain()
                       .Append(Tweens().Scale(notice, 1, kNoticeGrowTime))
                       .Append(Tweens().After(kNoticeStay, {}))
                       .Append(Tweens().MoveAnchored(notice, Axis::Y, kNoticeRise, kNoticeLeaveTime))
                       .Join(Tweens().Fade(*notice.Get<Group>(), 0, kNoticeLeaveTime))
                       .OnKill([shown] {
                         // Done on kill, so that a notice cut short is hidden too; left active, it
                         // would block each later one at the check above.
                         if (shown) shown->SetActive(false);
                       }));
}

void DiggingStage::BreakBlock(DiggingBlock& block, bool isRevealingAll) {
  if (!Data()) return;
  AddBusyObject(kBusyPerBlock);
  const DiggingCell cell{block.BlockIndexX, block.BlockIndexY};
  // The block leaves the map before the record is told, so a second tap on it finds nothing and no
  // cell is broken twice.
  if (m_BlockArray.erase(cell) > 0) {
    block.BreakBlock(!isRevealingAll);
    const DugBlock dug = BreakDiggingBlock(cell, int(m_Master->ItemDataList.size()));
    if (dug.item) {
      StartRoutine(CoReceiveItem(*dug.item, dug.isStageDone), Owner().GetCancellationToken(TweenOwner::DiggingEvent));
    }
  }
  // The first block broken by a tap withdraws the reveal-all offer. The flag keeps the event to
  // one post per stage.
  if (m_CanRevealAll && !isRevealingAll) {
    m_CanRevealAll = false;
    EventDispatcher::instance->PostEvent(EventID::RevealAllCancelled);
  }
}

Routine DiggingStage::CoReceiveItem(int item, bool isFinished) {
  AddBusyObject(kBusyPerItem);
  co_await Seconds(kFlightDelay);

  // Looked up after the wait, since the picture may have gone in the meantime.
  const auto found = m_CurrentItemDict.find(item);
  if (found == m_CurrentItemDict.end() || !found->second) co_return;
  Node& picture = *found->second;
  const Handle<DiggingItem3DController> display = m_Display;
  // Without a display the item pops and shrinks back to normal size where it lies.
  const Vec3 target = display ? display->TargetPosition(item) : picture.Position();
  // It lands as large as its place on the display.
  const float longest = std::max(picture.Size().x, picture.Size().y);
  // A picture 200 long bound for a place of 50 ends at scale 0.25. An empty picture keeps scale 1
  // instead of dividing by zero.
  const Vec3 endScale = Vec3(display && longest > 0 ? display->TargetSize(item) / longest : 1);
  // On the top layer the picture no longer goes away with the stage's nodes, so the OnKill below
  // has to destroy it.
  picture.SetParent(Handle<Node>(&ScreenManager::Top()));
  const Vec3 start = picture.Position();
  // Bends the path: from (0, 0) to (400, 600) it passes through (80, 360) and not (200, 300).
  const Vec3 middle = (start + target) / 2.f + Vec3(-120, 60, 0);
  const Handle<Node> flying = picture;
  Owner().AddTween(
      TweenOwner::DiggingEvent,
      Tweens()
          .Chain()
          .Append(Tweens().Scale(picture, kPopScale, kPopTime).Eased(Ease::OutBack).OnComplete(Bind([this] {
            PlaySFX(kClaimItemSFX, SoundLength(kClaimItemSFX));
          })))
          .Append(Tweens().After(kHoverTime, {}))
          .Append(Tweens().Path(picture, {middle, target}, kFlightTime, PathShape::CatmullRom).Eased(Ease::InQuad))
          .Join(Tweens().Scale(picture, endScale, kShrinkTime).Eased(Ease::InQuad))
          .OnComplete(Bind([this, target, isFinished] {
            PlaySFX(kClaimItemDoneSFX, SoundLength(kClaimItemDoneSFX));
            Node& aura = ScreenManager::Top().Child("Aura");
            aura.SetPosition(target);
            kit::Burst(aura);
            aura.Destroy(1);
            if (isFinished) BreakAllBlock();
          }))
          // However the flight ends, closing included, the item is in its place and the stage goes on.
          .OnKill([flying, display, item, isFinished, stage = Handle(this)] {
            if (flying) flying->Destroy();
            if (display) display->CollectItem(item);
            if (stage) stage->m_CurrentItemDict.erase(item);
            // Posted last, so that listeners find the item already collected on the display.
            if (isFinished) EventDispatcher::instance->PostEvent(EventID::DiggingStageFinished);
          }));
}

void DiggingStage::BreakAllBlock() {
  // For show only: the record is not told and no pickaxe is spent. Emptying the map first keeps
  // taps from finding these blocks.
  for (const auto& [cell, block] : std::exchange(m_BlockArray, {})) {
    if (block) block->BreakBlock(false);
  }
}

void DiggingStage::RevealAll() {
  if (!Data()) return;
  int count = 0;
  // BreakBlock erases from m_BlockArray, so the loop walks a copy; erasing under the iterator
  // would break it. Twelve standing blocks make one transaction of -12.
  for (const auto& [cell, block] : std::map(m_BlockArray)) {
    if (!block) continue;
    BreakBlock(*block, true);
    ++count;
  }
  if (count > 0) PickaxeTransaction(-count, "Reveal All");
}

void DiggingStage::PlaySFX(const std::string& sound, float length) {
  int& playing = m_SFXCountDict[sound];
  // A sound over the limit is dropped, not queued: with three still playing, a fourth start of the
  // same name is silent.
  if (playing >= kSFXAtSameTime) return;
  ++playing;
  AudioManager::PlaySfx(sound);
  Tweens().After(length, [this, sound] { m_SFXCountDict[sound] = std::max(0, m_SFXCountDict[sound] - 1); });
}

void DiggingStage::AddBusyObject(float duration) {
  // Each call takes back its own one, so three blocks broken within a second count as 3, and the
  // count is 0 again only when the last has run out.
  ++m_BusyObjectCount;
  Tweens().After(duration, [this] { m_BusyObjectCount = std::max(0, m_BusyObjectCount - 1); });
}

}  // namespace velmora
