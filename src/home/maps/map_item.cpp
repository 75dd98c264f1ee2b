/*
 * Shows a part growing brick by brick and swaps it for its finished model at the last one. MapItem
 * holds the count; from it, it sets the share that each RevealRenderAmount leaves visible and the
 * height of the ItemProgressImage marker. Setup must come before bricks are laid, since it stores
 * the scale that the bounces return to and the model to hand over to. ShowUp blocks bricks until
 * its animation has ended.
 */
#include "home/maps/map_item.h"

#include "core/audio_manager.h"
#include "home/maps/map_scenery.h"

namespace velmora {
namespace {

constexpr float kBumpTime = 0.1f;
constexpr float kBump = 1.1f;
constexpr float kSquash = 0.8f;
constexpr float kPopScale = 1.2f;
constexpr float kPopGrowTime = 0.2f;
constexpr float kPopSettleTime = 0.1f;
constexpr float kPopLandTime = 0.2f;
// The outline is drawn a little inside the part, so that what is built covers it.
constexpr float kOutlineScale = 0.985f;
constexpr Color kOutlineColor{1, 1, 1, 0.3f};

// Without a model the box has no size and lies at the root's position.
Bounds WorldBoundsOf(const Node& root) {
  std::optional<Bounds> bounds;
  for (const auto& model : root.FindAllInChildren<Model>(Inactive::Include)) {
    if (!bounds) {
      bounds = model->WorldBounds();
    } else {
      bounds->Include(model->WorldBounds());
    }
  }
  return bounds.value_or(Bounds::Around(root.Position(), kZero));
}

}  // namespace

// ---- RevealRenderAmount

void RevealRenderAmount::SetRenderAmount(float p) {
  m_Amount = std::clamp(p, 0.f, 1.f);
  RefreshPosition();
}

// The cut is a world height, so it has to be worked out again whenever the mesh moves or is
// scaled; OnLateUpdate does so. A mesh from 0.5 to 2.5 with amount 0.25 is cut at 1.0.
void RevealRenderAmount::RefreshPosition() {
  const Handle<Model> model = node.Get<Model>();
  if (!model) return;
  if (m_Amount >= 1) {
    model->material.clipAbove = Material::kNoClip;
    return;
  }
  const Bounds bounds = model->WorldBounds();
  // Below the mesh at 0, so that not even its underside shows.
  model->material.clipAbove = m_Amount <= 0 ? bounds.min.y - 1 : Lerp(bounds.min.y, bounds.max.y, m_Amount);
}

// ---- ItemProgressImage

void ItemProgressImage::Build(Node& root) {
  m_Model = root.Child("Marker");
  m_Target = root.Child("Target");
}

// The target keeps the node's own x and z, so the marker climbs straight up.
void ItemProgressImage::Setup(float highestY) {
  const Vec3 own = node.Position();
  m_Target->SetPosition({own.x, highestY, own.z});
}

// Measured from the node and not from the marker, so the steps stay equal while the marker climbs.
float ItemProgressImage::Step(int maxProgress) const {
  return glm::distance(node.Position(), m_Target->Position()) / float(std::max(maxProgress, 1));
}

// Moves on from where the marker stands, so progress adds up over calls. A new part is first set
// up with progress 0, which moves nothing, and the saved progress can then be applied once. A
// climb of 2 over 40 bricks has steps of 0.05, so 10 bricks lift it by 0.5.
void ItemProgressImage::InitModelPosition(int maxProgress, int progress) {
  const Vec3 target = m_Target->Position();
  const Vec3 from = m_Model->Position();
  const float left = glm::distance(from, target);
  const float move = std::min(Step(maxProgress) * float(progress), left);
  if (left > 0) m_Model->SetPosition(from + (target - from) * (move / left));
}

void ItemProgressImage::MoveModelPosition(int maxProgress) {
  const Vec3 target = m_Target->Position();
  const Vec3 from = m_Model->Position();
  const float left = glm::distance(from, target);
  // The step is cut to the distance left, so the marker stops at the target, and a distance of 0
  // is never divided by.
  if (left > 0) m_Model->SetPosition(from + (target - from) * (std::min(Step(maxProgress), left) / left));
}

// ---- MapItem

void MapItem::Build(Node& root, const MapScenery& scenery, int part) {
  m_Built = root.Child("Built");
  scenery.parts[part](*m_Built);
  for (const auto& model : m_Built->FindAllInChildren<Model>(Inactive::Include)) model->node.Add<RevealRenderAmount>();

  m_Outline = root.Child("Outline");
  scenery.parts[part](*m_Outline);
  m_Outline->SetLocalScale(kOutlineScale);
  for (const auto& model : m_Outline->FindAllInChildren<Model>(Inactive::Include)) {
    // The source mesh is captured by value because model->mesh is replaced by this very outline.
    // The copied vertices keep position and normal alone, so the part's own colours do not tint
    // the pale material.
    model->mesh = Mesh(model->mesh.Name() + "/outline", [built = model->mesh] {
      Shape outline = built.Geometry();
      for (Shape::Vertex& vertex : outline.vertices) vertex = {.position = vertex.position, .normal = vertex.normal};
      return outline;
    });
    model->material = {.name = "Outline", .color = kOutlineColor, .unlit = true};
  }
  m_ItemProgress = root.Child("ItemProgress").Hidden().Build<ItemProgressImage>();
}

void MapItem::SetProgress(int progress) { m_Progress = std::clamp(progress, 0, m_MaxProgress + 1); }

float MapItem::HighestY() const { return WorldBoundsOf(*m_Built).max.y; }

// The order matters: the progress is clamped first, and the marker's target has to stand before
// the marker is moved towards it. ShowEffect comes last and switches the node off if the progress
// is already full.
void MapItem::Setup(int progressAmount, Handle<Node> completeModelObject, bool isReady) {
  SetProgress(progressAmount);
  m_CompleteModelObject = completeModelObject;
  m_OriginalScale = node.LocalScale();
  m_ItemProgress->Setup(HighestY());
  m_ItemProgress->node.SetActive(false);
  m_ItemProgress->InitModelPosition(m_MaxProgress, m_Progress);
  m_IsReady = isReady;
  SetRevealRendersWithProgress();
  ShowEffect();
}

// With 30 bricks, the tenth gives 33.3, cut to 33, so 0.33 of the height shows.
void MapItem::SetRevealRendersWithProgress() {
  // In whole percent steps, in single precision and in this order.
  const float amount = std::trunc((100.f / float(m_MaxProgress)) * float(m_Progress)) / 100.f;
  for (const auto& reveal : m_Built->FindAllInChildren<RevealRenderAmount>()) reveal->SetRenderAmount(amount);
}

void MapItem::ShowEffect() {
  if (m_Progress < m_MaxProgress) return;
  if (m_CompleteModelObject) m_CompleteModelObject->SetActive(true);
  node.SetActive(false);
}

void MapItem::IncreaseItemProgress() {
  if (!m_IsReady) return;
  SetProgress(m_Progress + 1);
  SetRevealRendersWithProgress();
  m_ItemProgress->MoveModelPosition(m_MaxProgress);

  // The stored scale is used, not the current one, so a brick that lands during a bounce cannot
  // make the part grow for good.
  const Vec3 scale = m_OriginalScale;
  if (m_Progress < m_MaxProgress) {
    Tweens()
        .Chain()
        .Append(Tweens().Scale(node, scale * kBump, kBumpTime).Eased(Ease::InBounce))
        .Append(Tweens().Scale(node, scale, kBumpTime).Eased(Ease::InBounce));
    return;
  }
  m_ItemProgress->node.SetActive(false);
  // The finished model takes the same bounce.
  if (m_CompleteModelObject) {
    const Handle<Node> finished = m_CompleteModelObject;
    const Vec3 finishedScale = finished->LocalScale();
    Tweens()
        .Chain()
        .Append(Tweens().Scale(finished, finishedScale * kBump, kBumpTime).Eased(Ease::InBounce))
        .Append(Tweens().Scale(finished, finishedScale * kSquash, kBumpTime).Eased(Ease::InBounce))
        .Append(Tweens().Scale(finished, finishedScale, kBumpTime).Eased(Ease::InBounce));
  }
  ShowEffect();
  // The flag is set on first use, so a part plays its sound once.
  if (!std::exchange(m_EndSoundPlay, true)) AudioManager::PlaySfx("Done");
}

// The part grows from nothing to 1.2 of its scale 2 units above its place, settles to full size
// and then drops: 0.2 + 0.1 + 0.2 = 0.5 seconds. Until the last call sets m_IsReady,
// IncreaseItemProgress ignores bricks.
void MapItem::ShowUp() {
  m_IsReady = false;
  node.SetLocalScale(0);
  const Vec3 rest = node.LocalPosition();
  node.SetLocalPosition(rest + kUp * m_FlyUpDistance);
  SetRevealRendersWithProgress();
  Tweens()
      .Chain()
      .Append(Tweens().Scale(node, m_OriginalScale * kPopScale, kPopGrowTime))
      .Append(Tweens().Scale(node, m_OriginalScale, kPopSettleTime))
      .Append(Tweens().MoveLocal(node, Axis::Y, rest.y, kPopLandTime))
      .Call(Bind([this] { m_IsReady = true; }));
}

}  // namespace velmora
