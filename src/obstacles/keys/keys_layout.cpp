/*
 * Draws the key, the padlock and the chest, and records the clips that their classes play. The
 * three Build methods make the nodes and fill the handles that the other methods rely on, so Build
 * comes before Init, Show or BreakLock. Parts that move by themselves, such as the shackle, the
 * chain and the lid, get nodes of their own.
 */
#include "boosters/wand/sub_clearable_element.h"
#include "obstacles/keys/key_box.h"
#include "obstacles/keys/key_element.h"
#include "obstacles/keys/lock_element.h"
#include "obstacles/looks.h"

namespace velmora {
namespace {

constexpr float kTop = geometry::kTrayHeight;
constexpr float kThickness = 0.2f;
constexpr Color kShine = Color::Hex(0xfff3b0);

Shape KeyShape() {
  const Vec2 bow{-0.62f, 0};
  const Contour blade{{-0.2f, -0.14f}, {0.42f, -0.14f}, {0.42f, -0.48f}, {0.62f, -0.48f},
                      {0.62f, -0.26f}, {0.78f, -0.26f}, {0.78f, -0.48f}, {1.02f, -0.48f},
                      {1.08f, 0},      {1.02f, 0.14f},  {-0.2f, 0.14f}};
  // The bow spans -1.14 to -0.1 and the blade starts at -0.2, so the two overlap without a gap.
  // Lowering the key by half its thickness puts the pivot in its middle, around which it turns in
  // flight.
  return (Shape::Extrusion(CircleContour(0.52f, 14, bow), kThickness, 0.06f, {CircleContour(0.2f, 10, bow)}) +
          Shape::Extrusion(blade, kThickness * 0.9f, 0.04f))
      .At(0, -kThickness / 2, 0);
}

Shape ShackleShape() {
  constexpr float kRadius = 0.42f;
  std::vector<Vec3> path{{-kRadius, 0, 0}};
  // Step 0 gives (-0.42, 0, 0.3), step 3 the top at z 0.72 and step 6 (0.42, 0, 0.3). The points
  // added before and after make straight legs down to z 0.
  for (int step = 0; step <= 6; ++step) {
    const float angle = kPi * static_cast<float>(step) / 6;
    path.emplace_back(-kRadius * std::cos(angle), 0, 0.3f + kRadius * std::sin(angle));
  }
  path.emplace_back(kRadius, 0, 0);
  return Shape::Tube(path, 0.12f, 6).Shaded(0.9f);
}

// Two chains that cross under the lock, from corner to corner.
Shape ChainShape() {
  const Shape link = Shape::Torus(0.13f, 0.055f, 6, 3).Scaled({1.5f, 1, 1});
  // Three links moved 0.8 out make one arm; four arms make 12 links and leave the middle free for
  // the padlock.
  return link.Repeated(3, {0.33f, 0, 0}).At(0.8f, 0, 0).Turned(0, 45, 0).Around(4).Colored(Color::Hex(0xc9d1dc));
}

constexpr Vec3 kChestSize{3.2f, 1.3f, 2.4f};
constexpr Color kChestWood = Color::Hex(0x9c4f2a);
constexpr Color kChestGold = Color::Hex(0xffc929);

Shape ChestShape() {
  const Vec2 floor{kChestSize.x, kChestSize.z};
  // The hollow is 0.5 smaller than the floor, which leaves walls 0.25 thick. The lining is 0.4
  // smaller and so reaches 0.05 into them, without a gap.
  const Contour hollow = RoundedRectContour(floor - 0.5f, 0.15f, 2);
  return Shape::Extrusion(RoundedRectContour(floor, 0.3f, 2), kChestSize.y, 0, {hollow})
             .Colored(kChestWood.Shaded(0.7f), kChestWood) +
         Shape::Extrusion(RoundedRectContour(floor + 0.14f, 0.36f, 2), 0.22f, 0.05f, {hollow})
             .At(0, kChestSize.y - 0.2f, 0)
             .Colored(kChestGold) +
         Shape::Plane(floor - 0.4f).At(0, 0.3f, 0).Colored(Color::Hex(0x8e1f2f));
}

// Hinged at its far edge.
Shape ChestLidShape() {
  const Shape band = Shape::RoundedBox({0.36f, 0.74f, kChestSize.z + 0.2f}, 0.16f, 1).At(1.15f, 0, 0).MirroredInX();
  // The shift by half the depth puts the pivot on the hinge. Build places that pivot as far the
  // other way, so the closed lid sits over the chest.
  return (Shape::RoundedBox({kChestSize.x + 0.1f, 0.66f, kChestSize.z + 0.1f}, 0.3f).Colored(kChestWood.Shaded(1.15f)) +
          (band + KeyShape().Scaled(0.72f).At(0, 0.68f, 0)).Colored(kChestGold))
      .At(0, 0, -kChestSize.z / 2);
}

}  // namespace

void KeyElement::Build(Node& root) {
  m_KeyShadow = root.Child("Shadow").At(0.08f, kTop + 0.01f, -0.1f).Turned(0, kModelAtRest.y, 0);
  m_KeyShadow->Add<BlobShadow>(Vec2(2.1f, 0.7f)).SetAlpha(0.25f);

  Node& model = root.Child("Model").At(0, kTop + kThickness / 2 + 0.02f, 0).Turned(0, kModelAtRest.y, 0);
  m_KeyObj = model.Add<Model>(Mesh("key", KeyShape));

  // Hidden until Fly turns it on; EnableKey reads its state to tell whether the key hovers.
  m_KeyEffect = model.Child("Glitter").Hidden();
  m_KeyEffect->Add<ParticleEmitter>(ParticleEffect{.colors = {kWhite, kShine},
                                                   .rate = 7,
                                                   .loop = true,
                                                   .autoPlay = true,
                                                   .size = {0.4f, 0.7f},
                                                   .radius = {0.5f, 1.2f},
                                                   .growIn = 0.4f,
                                                   .endScale = 0,
                                                   .followNode = true});
  m_KeyEffectTrail = model.Child("Trail").Hidden();
  m_KeyEffectTrail->Add<Trail>(0.9f, 0.3f, kShine);
  root.Add<SubClearableKey>(*this);
}

void LockElement::Build(Node& root) {
  // The chain stays outside the padlock's node, because it turns with the tray and has its own
  // part in the unlocking clip.
  m_Chain = root.Child("Chain").At(0, kTop + 0.04f, 0).Add<Model>(Mesh("lock_chain", ChainShape));

  Node& padlock = root.Child("Padlock").At(0, kTop, 0);
  Node& shackle = padlock.Child("Shackle").At(0, 0.1f, 0.3f);
  const Mesh body("lock_body", [] { return Shape::Slab({1.55f, kThickness, 1.25f}, 0.32f, 0.07f).At(0, 0, -0.25f); });
  m_LockRenderers = {shackle.Add<Model>(Mesh("lock_shackle", ShackleShape)), padlock.Child("Body").Add<Model>(body)};
  m_LockText =
      padlock.Child("Count").At(0, kThickness + 0.02f, -0.22f).Add<WorldLabel>("", CounterStyle(1.05f), Facing::Up);
  m_LockEffects = root.Child("Sparks").At(0, 1, 0).Add<ParticleEmitter>(SparkleBurst({kWhite, kShine}, 10, 8));

  root.Add<SubClearableLock>(*this);

  m_LockBreakAnim = root.Add<ClipPlayer>();
  // It ends in the pose where it starts, so it can play again for the next key.
  m_LockBreakAnim->Add("anim_break", 0.35f)
      .Scale(padlock, {{0, 1}, {0.08f, 1.25f}, {0.35f, 1}})
      .Rotation(padlock, Axis::Y, {{0, 0}, {0.08f, 14}, {0.18f, -10}, {0.27f, 5}, {0.35f, 0}});
  // The clip lasts as long as BreakLockComplete waits before it destroys the node. Its first keys
  // repeat the built pose, such as z 0.3 for the shackle, so that nothing jumps.
  m_LockBreakAnim->Add("anim_unlock", kOpeningTime)
      .Position(shackle, Axis::Z, {{0, 0.3f}, {0.15f, 0.65f, Ease::OutBack}})
      .Rotation(shackle, Axis::Y, {{0.12f, 0}, {0.3f, -28}})
      .Position(padlock, Axis::Y, {{0, kTop}, {0.35f, kTop + 0.9f}})
      .Scale(padlock, {{0, 1}, {0.38f, 1.4f}, {kOpeningTime, 0.4f, Ease::InQuad}})
      .Scale(m_Chain, {{0.1f, 1}, {0.2f, 1.15f}, {0.4f, 0, Ease::InQuad}});
}

void KeyBox::Build(Node& root) {
  constexpr float kLidOpen = 105;
  m_Collider = root.Add<BoxCollider>(Vec3(kChestSize.x, 2, kChestSize.z), kUp);
  m_Collider->SetEnabled(false);
  m_Container = root.Child("Container").At(0, 0.4f, 0);

  // The chest is hidden rather than the root, and the first key of keybox_show turns it on.
  Node& chest = root.Child("Chest").Hidden();
  chest.Child("Shadow").At(0.2f, 0.02f, -0.1f).Add<BlobShadow>(Vec2(3.8f, 3), 0.6f).SetAlpha(0.3f);
  chest.Child("Body").Add<Model>(Mesh("key_box", ChestShape));
  Node& lid = chest.Child("Lid").At(0, kChestSize.y, kChestSize.z / 2);
  lid.Add<Model>(Mesh("key_box_lid", ChestLidShape), Material{.gloss = 0.6f});

  m_ShowAnim = root.Add<ClipPlayer>();
  m_ShowAnim->Add("keybox_show", 0.4f).Active(chest, {{0, true}}).Scale(chest, {{0, 0}, {0.4f, 1, Ease::OutBack}});
  m_Anim = lid.Add<ClipPlayer>();
  // Both lid clips share kLidOpen, so closing starts at the angle where opening ended.
  m_Anim->Add("keybox_open", 0.3f).Rotation(lid, Axis::X, {{0, 0}, {0.3f, kLidOpen, Ease::OutBack}});
  m_Anim->Add("keybox_close", 0.35f).Rotation(lid, Axis::X, {{0, kLidOpen}, {0.35f, 0, Ease::OutBounce}});
}

}  // namespace velmora
