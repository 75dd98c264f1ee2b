#include "devtools/builder/pack_pointer.h"

#include "levels/resources_controller.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora {
namespace {

// The element that the pointer starts with: the commonest tray of the shipped levels.
constexpr PackType kFirstElement = PackType::sixSlots;
constexpr float kGhostAlpha = 0.55f;
// The share of the element's box that must stay clear: neighbours may touch at their rims.
constexpr float kClearShare = 0.4f;

constexpr Color kRubber = Color::Hex(0xff8fc4);
constexpr Color kSleeve = Color::Hex(0x3f9cf5);
constexpr Vec3 kEraserSize{1.3f, 1.1f, 2.4f};
constexpr float kEraserTurn = 30;

Shape EraserShape() {
  const float sleeve = kEraserSize.z * 0.55f;
  const float rubber = kEraserSize.z - sleeve;
  return Shape::RoundedBox({kEraserSize.x, kEraserSize.y, rubber}, 0.16f)
             .At(0, 0, -sleeve / 2)
             .Colored(kRubber.Shaded(0.85f), kRubber) +
         Shape::RoundedBox({kEraserSize.x + 0.06f, kEraserSize.y + 0.06f, sleeve}, 0.08f)
             .At(0, -0.03f, rubber / 2)
             .Colored(kSleeve.Shaded(0.8f), kSleeve);
}

}  // namespace

void PackPointer::Build(Node& root) {
  auto& pack = Templates::Make<PackCoffee>(ResourcesController::GetPackWithPackType(kFirstElement), root);
  pack.Init(std::vector(PlaceCount(kFirstElement), ElementColor::Green), false);
  pack.OnAppearInLevelBuilder();
  // The ghost is never hit: the builder's rays look through it at the tiles and elements beneath.
  pack.m_BoxCollider->SetEnabled(false);
  for (const Handle<Model>& model : pack.node.FindAllInChildren<Model>(Inactive::Include)) {
    model->material.color.a = kGhostAlpha;
  }
  m_Template = pack.node;
  root.SetPosition(kParked);
}

GameElement* PackPointer::Template() const { return m_Template ? m_Template->Get<GameElement>().Get() : nullptr; }

// The palette's entries have never reached the pointer: its lookup finds no template by their names, so the ghost keeps
// the one it has. Placing is not a step of the builder either; it edits what a level file brings.
void PackPointer::ChangeTemplate(std::string_view /*templateName*/) {}

bool PackPointer::CheckIsInteracable() {
  GameElement* const element = Template();
  const Handle<BoxCollider> box = element ? element->Box() : nullptr;
  if (!box) return false;
  OrientedBox space = box->WorldBox();
  space.halfSize = space.halfSize * 2.f * kClearShare;
  IsOverlap = false;
  for (const Handle<BoxCollider>& collider : Physics::OverlapBox(space)) {
    if (collider->node.IsWithin(node)) continue;
    if (collider->node.FindInParents<GameElement>()) {
      IsOverlap = true;
      break;
    }
  }
  SetInteracable(!IsOverlap);
  return IsOverlap;
}

void PackPointer::SetInteracable(bool isInteracable) {
  if (m_Template) m_Template->SetActive(isInteracable);
}

void PackPointer::Park() { node.SetPosition(kParked); }

void ErasePointer::Build(Node& root) {
  root.Child("Eraser")
      .Turned(0, kEraserTurn, 0)
      .Add<Model>(Mesh("builder/eraser", EraserShape), Material{.gloss = 0.5f});
  root.SetActive(false);
}

void ErasePointer::Follow(Vec2 point) { node.SetPosition(Camera::Main()->RayThrough(point).At(kDistance)); }

}  // namespace velmora
