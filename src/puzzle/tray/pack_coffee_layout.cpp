/*
 * Builds a tray's nodes, models, places and clips in code. Build stores the place count first,
 * because the blocks, the outline, the places and the carton's length all derive from it. The
 * nested nodes keep movements apart: the root flies, the hint's node pulses and `m_Animation`
 * punches, so their scales multiply instead of overwriting one another. The carton and its clips
 * stay hidden and unused until the tray leaves.
 */
#include "boosters/wand/clearable_tray.h"
#include "puzzle/geometry.h"
#include "puzzle/look/materials.h"
#include "puzzle/tray/block.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora {
namespace {

using namespace geometry;

constexpr float kFlapOpenAngle = 130;

// Only the times change: with a factor of 1.25 a key at 0.3 moves to 0.375 and keeps its value and
// ease.
Keys<float> Slowed(Keys<float> keys, float factor) {
  for (Key<float>& key : keys) key.time *= factor;
  return keys;
}

}  // namespace

void PackCoffee::Build(Node& root, int places) {
  countSlot = places;
  const Vec3 size(kTrayWidth, kTrayHeight, TrayLength(places));
  // Raised by half its height, so that the box stands on the root's origin.
  m_BoxCollider = root.Add<BoxCollider>(size, Vec3(0, kTrayHeight / 2, 0));

  Node& hint = root.Child("Hint");
  m_AnimHint = hint.Add<ClipPlayer>();
  m_AnimHint->Add("PackHint", 1).Scale(hint, {{0, 1}, {0.2f, 1.13f}, {0.4f, 1}, {0.6f, 1.13f}, {0.8f, 1}}).Looping();
  m_AnimHint->Add("PackShake", 1.2f)
      .Rotation(hint, Axis::Y, {{0, 0}, {0.07f, 7}, {0.2f, -7}, {0.33f, 5}, {0.46f, -3}, {0.55f, 0}})
      .Looping();

  m_Animation = hint.Child("Animation");
  tray = m_Animation->Child("Tray");
  m_TrayModel = tray->Child("Model");
  BuildBlocks();
  m_Outline = m_TrayModel->Child("Outline").At(0, 0.04f, 0).Hidden();
  m_Outline->Add<Model>(TrayOutlineMesh(places), Material{.unlit = true});
  m_FakeShadow =
      tray->Child("Shadow").At(0.14f, 0.01f, -0.14f).Add<BlobShadow>(Vec2(size.x, size.z) + 0.2f, kTrayCornerRadius);
  m_FakeShadow->SetTint(Color::Hex(0x4a2616, kShadowStrength));

  for (int i = 0; i < places; ++i) {
    // The order matters: Setup gives the slot at index i the colour at index i.
    slots.emplace_back(m_TrayModel->Child("Place").At(PlaceX(i), kPocketFloor, PlaceZ(i, places)).Add<ElementSlot>());
  }

  m_CartonBox = tray->Child("Carton").Hidden();
  m_Anim = tray->Add<ClipPlayer>();
  BuildDoneAnimation();
  AddClearable();
}

void PackCoffee::AddClearable() { node.Add<ClearableTray>(); }

void PackCoffee::BuildBlocks() {
  const std::vector<int> sizes = BlockSizes();
  const BlockCut cut = sizes.size() == 1 ? BlockCut::Whole : BlockCut::FarEnd;
  int first = 0;
  for (const int size : sizes) {
    // The block's origin lies midway between its first and last place. With sizes 2 and 4, the
    // blocks centre between places 0 and 1 and between places 2 and 5.
    const float middle = (PlaceZ(first, countSlot) + PlaceZ(first + size - 1, countSlot)) / 2;
    // Blocks of a divided tray share one kind of cut, so those after the first are turned round to
    // face the other end.
    m_Blocks.emplace_back(
        m_TrayModel->Child("Block").At(0, 0, middle).Turned(0, first == 0 ? 0 : 180, 0).Build<Block>(size, cut));
    first += size;
  }
}

// The walls rise around the cups, two flaps fold shut, and a seal is stamped on them.
void PackCoffee::BuildDoneAnimation() {
  Node& box = m_CartonBox->Child("Box");
  // Adds to the tray's length what the carton has over it in width. The seal hangs under `box`
  // instead, so it is not stretched.
  Node& stretched = box.Child("Stretched").Scaled({1, 1, TrayLength(countSlot) + kCartonWidth - kTrayWidth});
  stretched.Add<Model>(CartonWallsMesh());
  Handles<Node> flaps;
  for (const float side : {0.f, 180.f}) {
    Node& flap = stretched.Child("Side").Turned(0, side, 0).Child("Flap").At(-kCartonWidth / 2, kCartonHeight, 0);
    flap.Add<Model>(CartonFlapMesh());
    flaps.emplace_back(flap);
  }
  Node& seal = box.Child("Seal").At(0, kCartonHeight + 0.08f, 0);
  seal.Add<Model>(CartonSealMesh());

  // At a pace of 1.25 the walls stand at 0.2 seconds, the flaps are shut at 0.375, the seal sits
  // at 0.525 and the clip ends at 0.575.
  for (const auto& [name, pace] : {std::pair{"DoneQuick", 1.f}, {"Done", 1.25f}}) {
    Clip& clip = m_Anim->Add(name, 0.46f * pace);
    clip.ScaleAxes(box, {{0, {1, 0.05f, 1}}, {0.16f * pace, kOne, Ease::OutBack}});
    for (const auto& flap : flaps) {
      clip.Rotation(flap, Axis::Z, Slowed({{0.14f, kFlapOpenAngle}, {0.3f, 0, Ease::InQuad}}, pace));
    }
    clip.Scale(seal, Slowed({{0.3f, 0}, {0.42f, 1, Ease::OutBack}}, pace));
  }
}

}  // namespace velmora
