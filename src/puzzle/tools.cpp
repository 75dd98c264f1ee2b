/*
 * Gives the board its geometry: pointer rays, box casts for obstacles, poses carried from one
 * node's space to another's, and the placing of a level. FixCenter brings the trays to the board's
 * centre in world space, while FitToBoard shrinks and shifts the level's node to suit what the
 * main camera sees. Both measure the trays by the world bounds of their colliders. Nothing is
 * remembered between calls.
 */
#include "puzzle/tools.h"

#include <glm/gtc/quaternion.hpp>

#include "levels/level.h"
#include "obstacles/spawn_tray.h"
#include "puzzle/geometry.h"
#include "puzzle/tray/pack_coffee.h"

namespace velmora::Tools {
namespace {

// Carries one part of the child's pose up through its ancestors; `neutral` when `root` is not one of them.
template <class Value, class Step>
Value ConvertChain(const Node& root, const Node& child, Value value, Value neutral, Step step) {
  // The walk starts at the child's parent and stops before root's own pose is applied, so the
  // result is in root's space. A child that is `root` itself therefore counts as not found.
  for (Handle<Node> above = child.Parent(); above; above = above->Parent()) {
    if (above == &root) return value;
    value = step(*above, value);
  }
  Log::Error("Transform 'a' is not an ancestor of 'a_n'");
  return neutral;
}

}  // namespace

std::string_view GetColorCode(ElementColor color) {
  // Indexed by the enum's value, so the codes must stay in the order of ElementColor.
  constexpr std::array<std::string_view, kElementColorNames.size()> kCodes = {
      "#00D653", "#A4DE26", "#FBAE33", "#FBACFF", "#BC6EFE", "#D69F69", "#E83A3B", "#3CBDFF", ""};
  return kCodes.at(static_cast<size_t>(color));
}

OrientedBox CastBox(const BoxCollider& collider, Vec3 center, float share) {
  // The box takes half extents, hence the 2: a side of 4 at scale 0.5 and share 0.9 gives 0.9. The
  // x scale stands for all three axes, so the node has to be scaled evenly.
  return {center, collider.size * (collider.node.WorldScale().x * share / 2), collider.node.Rotation()};
}

std::optional<Hit> CheckObstacle(const BoxCollider& collider, Vec3 direction) {
  return IsObstacle(collider.WorldBox().center, collider, direction);
}

// The position is separate from the collider, so a place can be tested without moving anything
// there; CheckObstacle passes the place where the collider is now.
std::optional<Hit> IsObstacle(Vec3 position, const BoxCollider& collider, Vec3 direction) {
  return Physics::BoxCast(CastBox(collider, position, geometry::kCoverShare), direction);
}

bool IsPointerOverUIObject(Vec2 screenPosition) { return IsOverUi(screenPosition); }

Ray PointerRay() { return Camera::Main()->RayThrough(Input::PointerPosition()); }

// The depth that the camera returns is dropped, which leaves a flat point with z 0.
Vec3 ScreenPoint(Vec3 worldPoint) { return {Vec2(Camera::Main()->WorldToScreen(worldPoint)), 0}; }

Vec3 ConvertLocalPositionChain(const Node& root, const Node& child) {
  return ConvertChain(root, child, child.LocalPosition(), kZero, [](const Node& above, Vec3 position) {
    // Scale, then rotation, then offset, the order in which a parent acts on its children. A child
    // at x 1 under an unturned parent at x 5 with scale 2 comes out at x 7.
    return above.LocalPosition() + above.LocalRotation() * (position * above.LocalScale());
  });
}

Quat ConvertLocalRotationChain(const Node& root, const Node& child) {
  return ConvertChain(root, child, child.LocalRotation(), kNoRotation,
                      [](const Node& above, Quat rotation) { return above.LocalRotation() * rotation; });
}

Vec3 ConvertLocalScaleChain(const Node& root, const Node& child) {
  // Multiplied axis by axis without regard to rotation, so the result is exact only where turned
  // nodes sit under evenly scaled ones.
  return ConvertChain(root, child, child.LocalScale(), kOne,
                      [](const Node& above, Vec3 scale) { return scale * above.LocalScale(); });
}

Quat WorldToLocalRotation(Quat worldRotation, const Node& reference) {
  // Solves reference * local = world for the local rotation.
  return glm::inverse(reference.Rotation()) * worldRotation;
}

// Divides axis by axis, so no axis of the reference may have scale 0.
Vec3 LossyToLocalScale(Vec3 worldScale, const Node& reference) { return worldScale / reference.WorldScale(); }

void CreateSurroundingBoxCollider(BoxCollider& box, const BoxCollider& first, const BoxCollider& second) {
  // The sizes go in as stored, without the nodes' scale or rotation. Two boxes 2 wide whose
  // centres are 3 apart give a width of 5. Only the size of `box` is set; its position stays with
  // the caller.
  Bounds both = Bounds::Around(first.WorldBox().center, first.size);
  both.Include(Bounds::Around(second.WorldBox().center, second.size));
  box.size = both.Size();
}

Handles<BoxCollider> GetOverlap(const Level& level, BoxCollider& box, bool ignoreSpawnTray) {
  const auto colliders = level.node.FindAllInChildren<BoxCollider>();
  if (colliders.empty()) {
    Log::Warning("The level {} has no collider", level.node.Name());
    return {};
  }
  Bounds all = colliders.front()->WorldBounds();
  for (const auto& collider : colliders) {
    const Handle<Node> parent = collider->node.Parent();
    // With the flag, colliders on a node that is itself a SpawnTray stay out. Without it, those
    // beneath a SpawnTray stay out, while the spawn tray's own collider counts because the search
    // starts at the parent.
    const bool leftOut =
        ignoreSpawnTray ? bool(collider->node.Get<SpawnTray>()) : parent && parent->FindInParents<SpawnTray>();
    if (!leftOut) all.Include(collider->WorldBounds());
  }
  // The box is moved and sized to the same region that the overlap query covers.
  box.node.SetPosition(all.Center());
  box.size = all.Size();
  return Physics::OverlapBox({all.Center(), all.Size() / 2.f});
}

void FixCenter(Level& level) {
  const auto trays = level.node.FindAllInChildren<PackCoffee>();
  if (trays.empty()) return Log::Warning("The level {} has no tray to centre", level.node.Name());
  Bounds all = trays.front()->Box()->WorldBounds();
  for (const auto& tray : trays) all.Include(tray->Box()->WorldBounds());

  Node& root = *level.m_AllPack;
  // Taking the shift off the layers puts the trays' centre on the root, and moving the root then
  // carries it to the board. With the centre at (3, 1, 2) and the root at (1, 0, 0), the layers
  // move by (-2, -1, -2) and the root goes to x 0 at height 1, so the trays keep their height.
  const Vec3 shift = all.Center() - root.Position();
  for (const auto& layer : root.FindAllInChildren<Layer>()) layer->node.SetPosition(layer->node.Position() - shift);
  root.SetPosition({0, all.Center().y, geometry::kBoardCentreZ});
}

void FitToBoard(Level& level, float coveredBelow) {
  constexpr float kMargin = 0.8f;
  const auto trays = level.node.FindAllInChildren<PackCoffee>();
  const Handle<Camera> camera = Camera::Main();
  if (trays.empty() || !camera) return;
  // Measured anew at each call, because the steps below scale and move the trays between calls.
  const auto bounds = [&trays] {
    Bounds all = trays.front()->Box()->WorldBounds();
    for (const auto& tray : trays) all.Include(tray->Box()->WorldBounds());
    return all;
  };
  // The stacks stand up towards the camera, which sees them higher than their footprint: it is the picture of the
  // board that must lie within the picture of the mat.
  const auto screenY = [&camera](Vec3 point) { return camera->WorldToScreen(point).y; };
  const auto extent = [&] {
    const Bounds all = bounds();
    std::pair<float, float> topAndBottom{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of the number choose max or min per axis: corner 5 is max x, min y, max z.
      // All eight are needed, as any of them may be the outermost in a tilted view.
      const float y = screenY(
          {corner & 1 ? all.max.x : all.min.x, corner & 2 ? all.max.y : all.min.y, corner & 4 ? all.max.z : all.min.z});
      topAndBottom = {std::max(topAndBottom.first, y), std::min(topAndBottom.second, y)};
    }
    return topAndBottom;
  };
  const float matCentre = screenY({0, 0, geometry::kMatCentreZ});
  // Screen distance per unit of depth at the mat's centre. Its sign tells which way depth runs on
  // screen, so it is kept for the shift and dropped for sizes.
  const float perUnit = screenY({0, 0, geometry::kMatCentreZ + 1}) - matCentre;
  const float matHalf = std::abs(perUnit) * (geometry::kMatDepth / 2 - kMargin);
  // The part of the mat that is seen: the controls at the foot of the view may stand over its lower edge.
  const float floor = std::max(matCentre - matHalf, coveredBelow + std::abs(perUnit) * kMargin);
  // With matCentre 500, matHalf 300, perUnit 50 and coveredBelow 250, the floor is max(200, 290) =
  // 290, the centre 545 and half 255.
  const float centre = (floor + matCentre + matHalf) / 2;
  const float half = (matCentre + matHalf - floor) / 2;
  const Vec3 size = bounds().Size();
  // Capped at 1, so a small level is not enlarged.
  const float fit =
      std::min({1.f, (geometry::kBoardWidth - 2 * kMargin) / size.x, (geometry::kBoardDepth - 2 * kMargin) / size.z});
  const auto [top, bottom] = extent();
  if (fit >= 1 && top <= centre + half && bottom >= centre - half) return;

  // Through the level's own node, so that the board's stored placing stays as its file has it.
  Node& holder = level.node;
  holder.SetLocalScale(holder.LocalScale() * fit);
  // Scaling works about the node's origin and so shifts the trays sideways; the fresh bounds bring
  // them back to x 0.
  holder.SetPosition(holder.Position() - Vec3(bounds().Center().x, 0, 0));
  // A view along the depth axis has next to no screen distance per unit, and the division below
  // would throw the level far off.
  if (std::abs(perUnit) < 1e-3f) return;
  // Under perspective a move changes the picture's size and perUnit holds only near the mat's
  // centre, so one correction is not exact and the step is repeated. A picture centred on 600 with
  // a target of 545 and perUnit 50 moves by -1.1 in z.
  for (int step = 0; step < 4; ++step) {
    const auto [high, low] = extent();
    if (high - low > 2 * half) holder.SetLocalScale(holder.LocalScale() * (2 * half / (high - low)));
    const auto [newHigh, newLow] = extent();
    holder.SetPosition(holder.Position() - Vec3(0, 0, ((newHigh + newLow) / 2 - centre) / perUnit));
  }
}

Bounds ScaleBounds(const Bounds& box, Vec3 factor) { return Bounds::Around(box.Center(), box.Size() * factor); }

std::optional<Penetration> ComputeBoundsPenetrationXZ(const Bounds& a, const Bounds& b) {
  if (!a.Intersects(b)) return std::nullopt;
  const Vec3 overlap = glm::min(a.max, b.max) - glm::max(a.min, b.min);
  // Takes the axis with the smaller overlap, the shortest way out, and points the way `a` must
  // move to leave `b`. If `a` spans x 0 to 4, `b` 3 to 7 and they share 2 in z, the answer is 1 to
  // the left. A tie goes to z, and height matters only for the test above.
  if (overlap.x < overlap.z) return Penetration{b.Center().x > a.Center().x ? -kRight : kRight, overlap.x};
  return Penetration{b.Center().z > a.Center().z ? -kForward : kForward, overlap.z};
}

}  // namespace velmora::Tools
