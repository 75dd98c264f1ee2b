#pragma once

#include <optional>
#include <string_view>

#include "core/element_color.h"
#include "core/prelude.h"
#include "puzzle/forward.h"

/// Casts, picking and pose arithmetic that the board, the obstacles and the level tools share.
namespace velmora::Tools {

/// "#RRGGBB" for reports; empty for the express colour.
std::string_view GetColorCode(ElementColor color);

/// The collider's box at this share of its size, for a cast from `center`. The x scale serves all three axes.
OrientedBox CastBox(const BoxCollider& collider, Vec3 center, float share);
/// The first thing that the collider, at the cover test's share of its size, meets along `direction`.
std::optional<Hit> CheckObstacle(const BoxCollider& collider, Vec3 direction);
/// The same cast from another place.
std::optional<Hit> IsObstacle(Vec3 position, const BoxCollider& collider, Vec3 direction);

bool IsPointerOverUIObject(Vec2 screenPosition);
/// From the main camera through the pointer.
Ray PointerRay();
/// Where the main camera shows a point, as a position for a node of the UI.
Vec3 ScreenPoint(Vec3 worldPoint);

// The child's pose in the space of `root`, which must lie above it.
Vec3 ConvertLocalPositionChain(const Node& root, const Node& child);
Quat ConvertLocalRotationChain(const Node& root, const Node& child);
Vec3 ConvertLocalScaleChain(const Node& root, const Node& child);
Quat WorldToLocalRotation(Quat worldRotation, const Node& reference);
Vec3 LossyToLocalScale(Vec3 worldScale, const Node& reference);

/// Sizes `box` to enclose the other two; its centre stays.
void CreateSurroundingBoxCollider(BoxCollider& box, const BoxCollider& first, const BoxCollider& second);
/// Fits `box` around the level's colliders and gives all that overlap it. Left out of the fit are the spawners' own
/// colliders with `ignoreSpawnTray`, and those inside spawners without.
Handles<BoxCollider> GetOverlap(const Level& level, BoxCollider& box, bool ignoreSpawnTray);
/// Moves a built level so that its trays are centred on the board.
void FixCenter(Level& level);
/// Shrinks a board that reaches past the board's area, keeping a margin to the mat's edges, and centres it there.
/// `coveredBelow` is how far up from the bottom of the view, in pixels, the screen's controls cover the mat.
void FitToBoard(Level& level, float coveredBelow = 0);

Bounds ScaleBounds(const Bounds& box, Vec3 factor);

struct Penetration {
  Vec3 direction = kZero;
  float distance = 0;
};
/// The shortest way along x or z that pushes `a` out of `b`; nothing when they do not touch.
std::optional<Penetration> ComputeBoundsPenetrationXZ(const Bounds& a, const Bounds& b);

}  // namespace velmora::Tools
