// What the pointer and the keys do on the builder's board, mode by mode.
#include "devtools/builder/create_level_manager.h"
#include "devtools/builder/pack_pointer.h"
#include "devtools/builder/tray_builder.h"
#include "devtools/builder/tray_spawner_builder.h"
#include "levels/layer.h"
#include "obstacles/pack_glue.h"
#include "obstacles/pack_rope.h"
#include "obstacles/spawn_tray.h"
#include "puzzle/tools.h"
#include "puzzle/tray/pack_coffee.h"
#include "ui/kit/widgets.h"

namespace velmora {
namespace {

constexpr float kTurnStep = 15;
constexpr float kGridAway = 10;
// A spawner's ghost stands above the tile, as its body is taller than a tray.
constexpr float kSpawnerRaise = 0.6f;

/// The element that a press on this collider takes: a glued pair or a spawner as a whole, else the tray.
Handle<Node> ElementOf(const BoxCollider& collider) {
  if (const auto glue = collider.node.FindInParents<PackGlue>()) return glue->node;
  if (const auto spawner = collider.node.FindInParents<SpawnTray>()) return spawner->node;
  if (const auto tray = collider.node.FindInParents<PackCoffee>()) return tray->node;
  return {};
}

std::optional<Hit> HitUnder(Vec2 point) {
  const Camera& camera = *Camera::Main();
  return Physics::Raycast(camera.RayThrough(point));
}

Handle<Node> ElementUnder(Vec2 point) {
  const std::optional<Hit> hit = HitUnder(point);
  return hit && hit->collider ? ElementOf(*hit->collider) : Handle<Node>();
}

// The tray that a select-mode press picks. A glued pair answers with its own collider, for the tray of the two that
// lies under the press.
Handle<PackCoffee> TrayAt(const Hit& hit) {
  if (!hit.collider) return {};
  const auto glue = hit.collider->node.Get<PackGlue>();
  if (!glue) return hit.collider->node.FindInParents<PackCoffee>();
  Handle<PackCoffee> nearest;
  float best = std::numeric_limits<float>::max();
  for (const Handle<PackCoffee>& tray : glue->Packs()) {
    if (!tray) continue;
    const Vec3 apart = tray->node.Position() - hit.point;
    if (const float distance = glm::length(Vec2(apart.x, apart.z)); distance < best) {
      best = distance;
      nearest = tray;
    }
  }
  return nearest;
}

/// What a layer move takes with the tray, and so what shows as picked: its glued pair, its rope, or itself.
Handle<Node> HolderOf(const PackCoffee& tray) {
  if (tray.m_PackGlue) return tray.m_PackGlue->node;
  if (tray.m_PackRope) return tray.m_PackRope->node;
  return tray.node;
}

Handle<Node> TileUnder(Vec2 point) {
  for (const Hit& hit : Physics::RaycastAll(Camera::Main()->RayThrough(point))) {
    if (hit.collider && hit.collider->node.Get<Tile>()) return hit.collider->node;
  }
  return {};
}

}  // namespace

void CreateLevelManager::SetMode(bool& mode, bool isOn) {
  m_IsEdit = m_CustomEdit = m_IsSelectMode = m_IsErasing = false;
  mode = isOn;
  if (m_IsDragging) EndDrag();
  Repick(m_PackSelected, nullptr);
  if (!m_IsSelectMode) CloseSelectMode();
  // The eraser stands in for the pointer while erasing.
  m_ErasePointer->node.SetActive(m_IsErasing);
  m_PackPointer->Park();
  RefreshModeButtons();
}

void CreateLevelManager::Repick(Handle<Node>& picked, Handle<Node> element) {
  if (picked == element) return;
  if (picked) {
    if (const auto editable = picked->Get<GameElementCanEdit>()) editable->DeSelect();
  }
  picked = element;
  if (picked) {
    if (const auto editable = picked->Get<GameElementCanEdit>()) editable->Select();
  }
}

void CreateLevelManager::PickElement(bool isOn) {
  m_IsPicking = isOn;
  m_GameElementsTable->SetActive(isOn);
  m_LayerList->SetActive(!isOn);
  m_PickButton->SetTone(isOn ? kit::Tone::Go : kit::Tone::Neutral);
}

void CreateLevelManager::ChangePointerTemplate(std::string_view templateName) {
  m_PackPointer->ChangeTemplate(templateName);
}

bool CreateLevelManager::IsInPointer(const Node& element) const {
  return m_PackPointer && element.IsWithin(m_PackPointer->node);
}

void CreateLevelManager::EditLevel(bool isOn) { SetMode(m_IsEdit, isOn); }
void CreateLevelManager::CustomEdit(bool isOn) { SetMode(m_CustomEdit, isOn); }
void CreateLevelManager::SelectMode(bool isOn) { SetMode(m_IsSelectMode, isOn); }
void CreateLevelManager::OnToggleEraseValueChange(bool isOn) { SetMode(m_IsErasing, isOn); }

void CreateLevelManager::RefreshModeButtons() {
  const bool modes[] = {m_IsEdit, m_CustomEdit, m_IsSelectMode, m_IsErasing};
  for (std::size_t i = 0; i < m_ModeButtons.size(); ++i) {
    m_ModeButtons[i]->SetTone(modes[i] ? kit::Tone::Go : kit::Tone::Neutral);
  }
}

void CreateLevelManager::OnUpdate() {
  const Vec2 point = Input::PointerPosition();
  if (m_IsErasing) m_ErasePointer->Follow(point);
  const bool overPanels = Tools::IsPointerOverUIObject(point);
  if (overPanels) m_PackPointer->Park();
  if (Input::PointerDown() && overPanels) return;
  if (m_IsSelectMode) {
    if (Input::PointerDown()) SelectAt(point);
    return;
  }
  if (m_IsErasing) {
    if (Input::PointerHeld()) EraseAt(point);
    return;
  }
  if (!m_IsEdit && !m_CustomEdit) {
    if (!overPanels) MovePointer(point);
    return;
  }
  if (Input::PointerDown()) BeginDrag(point);
  if (m_IsDragging && Input::PointerHeld()) Drag(point);
  if (m_IsDragging && Input::PointerUp()) EndDrag();
  if (!m_IsRotating && Input::KeyDown(Input::kRightButton)) BeginTurn(point);
  if (m_IsRotating && !Input::KeyHeld(Input::kRightButton)) m_IsRotating = false;
  if (m_IsRotating) Turn(point);
  if (m_PackSelected && !TextInput::AnyIsEditing() && Input::KeyDown("R")) {
    // The layers stand unturned, so a turn about the local vertical is one about the world's.
    m_PackSelected->SetLocalEuler(m_PackSelected->LocalEuler() + Vec3(0, kTurnStep, 0));
  }
}

// Placement: the ghost stands on the tile under the pointer, shown only where the element would touch nothing. A press
// places nothing.
void CreateLevelManager::MovePointer(Vec2 point) {
  Node& pointer = m_PackPointer->node;
  if (!TextInput::AnyIsEditing() && Input::KeyDown("R")) pointer.SetEuler(pointer.Euler() + Vec3(0, kTurnStep, 0));
  if (const Handle<Node> tile = TileUnder(point)) {
    const bool isSpawner = dynamic_cast<SpawnTray*>(m_PackPointer->Template()) != nullptr;
    pointer.SetPosition(tile->Position() + kUp * (isSpawner ? kSpawnerRaise : 0));
  }
  m_PackPointer->CheckIsInteracable();
}

void CreateLevelManager::SelectAt(Vec2 point) {
  const std::optional<Hit> hit = HitUnder(point);
  if (const auto spawner = hit && hit->collider ? hit->collider->node.FindInParents<SpawnTray>() : nullptr) {
    m_PackMoved = nullptr;
    Repick(m_GameElementSelected, spawner->node);
    m_SelectMode->Close();
    for (const Handle<Node>& shown : m_ObjsOffOnSelectMode) shown->SetActive(false);
    m_Camera->SetPosition({spawner->node.Position().x, cameraPosition.y, spawner->node.Position().z});
    return m_TraySpawnerBuilder->Setup(*spawner);
  }
  const Handle<PackCoffee> tray = hit ? TrayAt(*hit) : nullptr;
  if (!tray) return;
  m_PackMoved = tray;
  Repick(m_GameElementSelected, HolderOf(*tray));
  for (const Handle<Node>& shown : m_ObjsOffOnSelectMode) shown->SetActive(false);
  m_Camera->SetPosition({tray->node.Position().x, cameraPosition.y, tray->node.Position().z});
  m_TraySpawnerBuilder->Close();
  m_SelectMode->Setup(*tray);
}

void CreateLevelManager::CloseSelectMode() {
  if (m_SelectMode) m_SelectMode->Close();
  if (m_TraySpawnerBuilder) m_TraySpawnerBuilder->Close();
  for (const Handle<Node>& shown : m_ObjsOffOnSelectMode) shown->SetActive(true);
  Repick(m_GameElementSelected, nullptr);
  m_PackMoved = nullptr;
  m_Camera->SetPosition(cameraPosition);
}

void CreateLevelManager::BeginDrag(Vec2 point) {
  const std::optional<Hit> hit = HitUnder(point);
  const Handle<Node> element = hit && hit->collider ? ElementOf(*hit->collider) : Handle<Node>();
  if (!element) return;
  Repick(m_PackSelected, element);
  m_IsDragging = true;
  dragPlane = hit->point.y;
  m_TargetTile = nullptr;
}

void CreateLevelManager::Drag(Vec2 point) {
  const Ray ray = Camera::Main()->RayThrough(point);
  if (m_IsEdit) {
    if (const Handle<Node> tile = TileUnder(point)) m_TargetTile = tile;
    if (m_TargetTile) {
      const Vec3 tile = m_TargetTile->Position();
      m_PackSelected->SetPosition({tile.x, m_PackSelected->Position().y, tile.z});
    }
    return;
  }
  // Custom edit: wherever the ray meets the drag's plane in front of the camera.
  if (std::abs(ray.direction.y) < 1e-6f) return;
  const float distance = (dragPlane - ray.origin.y) / ray.direction.y;
  if (distance <= 0) return;
  const Vec3 at = ray.At(distance);
  m_PackSelected->SetPosition({at.x, m_PackSelected->Position().y, at.z});
}

void CreateLevelManager::BeginTurn(Vec2 point) {
  const Handle<Node> element = ElementUnder(point);
  if (!element) return;
  Repick(m_PackSelected, element);
  m_IsRotating = true;
}

// The element faces where the pointer's ray meets what lies under it, taken at the element's own height.
void CreateLevelManager::Turn(Vec2 point) {
  const std::optional<Hit> hit = HitUnder(point);
  if (!m_PackSelected || !hit) return;
  const Vec3 at = m_PackSelected->Position();
  const Vec3 toward{hit->point.x - at.x, 0, hit->point.z - at.z};
  if (glm::length(toward) < 0.01f) return;
  m_PackSelected->SetRotation(LookRotation(toward));
}

void CreateLevelManager::EndDrag() {
  m_IsDragging = false;
  if (!m_PackSelected) return;
  Vec3 local = m_PackSelected->LocalPosition();
  local.y = 0;
  m_PackSelected->SetLocalPosition(local);
}

// A rope is not its trays' parent: the partner goes with the tray, and the rope with both.
void CreateLevelManager::EraseAt(Vec2 point) {
  const Handle<Node> element = ElementUnder(point);
  if (!element) return;
  if (const auto tray = element->Get<PackCoffee>(); tray && tray->m_PackRope) {
    for (const Handle<PackCoffee>& member : tray->m_PackRope->Packs()) {
      if (member) member->node.Destroy();
    }
    tray->m_PackRope->node.Destroy();
  }
  element->Destroy();
}

void CreateLevelManager::AutoShowLayer(bool isShow) {
  m_Tilemap->SetLocalPosition(isShow ? Vec3(0, -kGridAway, 0) : kZero);
}

void CreateLevelManager::MovePack(Node& layer) {
  if (!m_PackMoved) return;
  Handles<Node> moving;
  if (m_PackMoved->m_PackGlue) {
    moving.emplace_back(m_PackMoved->m_PackGlue->node);
  } else if (m_PackMoved->m_PackRope) {
    for (const Handle<PackCoffee>& member : m_PackMoved->m_PackRope->Packs()) moving.emplace_back(member->node);
  } else {
    moving.emplace_back(m_PackMoved->node);
  }
  for (const Handle<Node>& element : moving) {
    const Vec3 local = element->LocalPosition();
    element->SetParent(layer, Keep::LocalPose);
    element->SetLocalPosition({local.x, 0, local.z});
  }
}

}  // namespace velmora
