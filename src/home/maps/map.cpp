/*
 * Turns the saved position in User::data into a map on its island, and carries that map forward
 * one brick at a time. Build lays the ground and a spawn point for each part; InstantiateMap then
 * fills each point with a finished model and a part under construction, and Setup chooses which of
 * them show. IncreaseCurrentItemProgress feeds bricks to the part at m_CurrentItemIndex and moves
 * the index on when that part is full. The brick sums rest on this index, so they describe the map
 * being built, not one already passed.
 */
#include "home/maps/map.h"

#include "core/localize_elements.h"
#include "core/user.h"
#include "home/maps/map_animation.h"
#include "home/maps/map_item.h"
#include "home/maps/map_scenery.h"

namespace velmora {
namespace {

// Maps not yet reached stand in the dusk.
constexpr float kLaterGround = 0.45f;

ParticleEffect CompleteEffect() {
  return {.colors = {kWhite, Color::Hex(0xffc929), Color::Hex(0xfff3b0)},
          .additive = true,
          .burst = 26,
          .duration = 0.6f,
          .lifetime = {0.6f, 1.0f},
          .size = {0.35f, 0.7f},
          .speed = {2.5f, 5},
          .direction = kUp,
          .cone = 70,
          .gravity = {0, -4, 0},
          .drag = 1.5f,
          .spin = {-180, 180}};
}

}  // namespace

void Map::Build(Node& root, const MapScenery* scenery) {
  m_Scenery = scenery;
  const MapScenery& look = scenery ? *scenery : ComingSoonScenery();
  m_BackgroundRenderer = {look.skyTop, look.skyBottom};
  BuildGround(root.Child("Ground"), look);
  // Gathered before the spawn points and their parts exist, so Setup dims the ground of a later
  // map but not its parts.
  m_PlatformRendererArray = root.FindAllInChildren<Model>(Inactive::Include);
  if (!scenery) return BuildComingSoon(root.Child("Site"));

  for (int i = 0; i < kPartsPerMap; ++i) {
    m_ItemSpawnPointList.push_back(root.Child(Format("Spawn{0}", i + 1)).At(scenery->spots[i]));
  }
  m_CompleteParticle = root.Child("CompleteParticle");
  m_CompleteParticle->Add<ParticleEmitter>(CompleteEffect());
}

// The index is compared first because the parts of a map already passed are set up with progress
// 0, so NeededProgress would still count the last part's bricks. The last buildable map can be
// full while current_map still points at it, so there the bricks decide.
bool Map::IsFinished(int mapIndex) const {
  const UserData& record = *User::data;
  return mapIndex < record.current_map ||
         (mapIndex == MapListData::Get().LastBuildable() && mapIndex == record.current_map && IsMapComplete());
}

void Map::InstantiateMap(int mapIndex) {
  const MapListData& list = MapListData::Get();
  if (!m_Scenery || mapIndex < 0 || mapIndex >= list.Placeholder()) return;
  m_MapData = list.mapDatas[mapIndex];
  for (const auto& animation : node.FindAllInChildren<MapAnimation>(Inactive::Include)) animation->SetEnabled(false);

  const std::string prefix = "Maps/" + std::string(m_Scenery->name);
  for (int i = 0; i < kPartsPerMap; ++i) {
    Node& complete = Templates::Make(Format("{0}/Complete{1}", prefix, i + 1), m_ItemSpawnPointList[i]);
    complete.SetActive(false);
    m_ListCompleteModelObjects.push_back(complete);
    Node& part = Templates::Make(Format("{0}/Part{1}", prefix, i + 1), m_ItemSpawnPointList[i]);
    const Handle<MapItem> item = part.Get<MapItem>();
    // The size must be known before MapItem::Setup, which clamps the progress and spaces the
    // marker's steps by it.
    item->SetMaxProgress(m_MapData->mapItemData[i].maxProgress);
    item->Setup(0, complete, false);
    part.SetActive(false);
    m_ListMapItems.push_back(item);
  }
  Setup(mapIndex);
  if (IsFinished(mapIndex)) StartCompleteAnimations();
}

void Map::Setup(int mapIndex) {
  const UserData& record = *User::data;
  const int last = int(m_ListMapItems.size()) - 1;
  if (mapIndex < record.current_map) {
    m_CurrentItemIndex = last;
    for (const auto& complete : m_ListCompleteModelObjects) complete->SetActive(true);
  } else if (mapIndex == record.current_map) {
    m_CurrentItemIndex = std::clamp(record.current_map_item, 0, last);
    for (int i = 0; i < m_CurrentItemIndex; ++i) m_ListCompleteModelObjects[i]->SetActive(true);
    const Handle<MapItem> current = m_ListMapItems[m_CurrentItemIndex];
    // Switched on before Setup, because Setup switches a part that is already full off again in
    // favour of its finished model.
    current->node.SetActive(true);
    current->Setup(record.current_map_item_progress, m_ListCompleteModelObjects[m_CurrentItemIndex], true);
  } else {
    m_CurrentItemIndex = 0;
    for (const auto& ground : m_PlatformRendererArray)
      ground->material.color = ground->material.color.Shaded(kLaterGround);
    for (const auto& item : m_ListMapItems) item->node.SetActive(true);
  }
}

void Map::StartCompleteAnimations() {
  for (const auto& animation : node.FindAllInChildren<MapAnimation>(Inactive::Include)) {
    animation->SetEnabled(true);
    animation->Play();
  }
}

int Map::TotalBrick() const {
  int total = 0;
  for (const auto& item : m_ListMapItems) total += item->MaxProgress();
  return total;
}

// With parts of 10, 20, 30, 40 and 50 bricks and 12 laid on the third, this is 150 - 12 - 10 - 20
// = 108. A map without parts needs 0 and so counts as complete.
int Map::NeededProgress() const {
  if (m_ListMapItems.empty()) return 0;
  int needed = TotalBrick() - m_ListMapItems[m_CurrentItemIndex]->Progress();
  for (int i = 0; i < m_CurrentItemIndex; ++i) needed -= m_ListMapItems[i]->MaxProgress();
  return needed;
}

// A map without parts fails the first test, so its null item is never asked.
bool Map::BuildCondition() const { return NeededProgress() != 0 && CurrentItem()->IsReady(); }

Handle<MapItem> Map::CurrentItem() const {
  return m_ListMapItems.empty() ? Handle<MapItem>() : m_ListMapItems[m_CurrentItemIndex];
}

// 42 bricks of 150 give 4200 / 150 = 28; the fraction is dropped, so 100 means that no brick is
// missing.
int Map::GetProgressToPercent() const { return (TotalBrick() - NeededProgress()) * 100 / std::max(TotalBrick(), 1); }

void Map::IncreaseCurrentItemProgress() {
  const Handle<MapItem> current = CurrentItem();
  if (!current || current->Progress() >= current->MaxProgress()) return;
  current->IncreaseItemProgress();
  // A part that is still popping up refuses the brick, so its progress has not moved and nothing
  // is handed over.
  if (current->Progress() != current->MaxProgress() || !current->IsReady()) return;

  if (const Handle<Camera> camera = Camera::Main()) m_CompleteParticle->LookAt(camera->node.Position());
  m_CompleteParticle->SetPosition(current->ItemProgress().ModelPosition());
  m_CompleteParticle->Get<ParticleEmitter>()->Play();
  // The index stays on the last part, whose full progress brings NeededProgress to 0.
  if (m_CurrentItemIndex == int(m_ListMapItems.size()) - 1) return StartCompleteAnimations();
  ++m_CurrentItemIndex;
  const Handle<MapItem> next = CurrentItem();
  next->node.SetActive(true);
  next->ShowUp();
}

void Map::ShowTitle(Label& label, std::string localizeKey, std::string name) {
  label.node.GetOrAdd<LocalizedKeyText>()->Compose([key = std::move(localizeKey), name = std::move(name)] {
    return key.empty() ? name : Localizes::GetString(TextId(key));
  });
}

}  // namespace velmora
