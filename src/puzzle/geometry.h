#pragma once

/// The puzzle's measures in world units: x runs right, y up, z away from the player. The models, the scene and the
/// level generator all take them from here.
namespace velmora::geometry {

// A tray at scale 1: two columns of places, its long axis along z, its pivot at the centre of its base.
inline constexpr float kPlacePitch = 1.2f;
inline constexpr float kTrayWidth = 2.5f;
/// The height of the tray's model and of its collider, which stands on the pivot.
inline constexpr float kTrayHeight = 0.45f;

/// 2.5, 3.7 and 4.9 for 4, 6 and 8 places.
constexpr float TrayLength(int places) { return kTrayWidth + kPlacePitch * static_cast<float>(places / 2 - 2); }

/// Places are numbered row by row from the far end, left before right.
constexpr float PlaceX(int place) { return (place % 2 == 0 ? -0.5f : 0.5f) * kPlacePitch; }
constexpr float PlaceZ(int place, int places) {
  return (0.5f * static_cast<float>(places / 2 - 1) - static_cast<float>(place / 2)) * kPlacePitch;
}

inline constexpr float kCupWidth = 1.05f;
inline constexpr float kCupHeight = 1.3f;

// The board. Levels are scaled through their root, by about the reference scale; what stands on the table must then
// stay within the board's area.
inline constexpr float kBoardCentreZ = -22.7f;
inline constexpr float kBoardWidth = 28;
inline constexpr float kBoardDepth = 19;
/// The mat under the board, a little nearer than the board's centre, and a little larger.
inline constexpr float kMatCentreZ = kBoardCentreZ - 0.9f;
inline constexpr float kMatDepth = 19.8f;
inline constexpr float kReferenceScale = 1.4f;
/// Between one layer and the next, before the root's scale.
inline constexpr float kLayerDistance = 0.7f;
/// The share of a collider that the cover test casts upward, and the stricter share of the designers' checks.
inline constexpr float kCoverShare = 0.8f;
inline constexpr float kDesignCoverShare = 0.9f;
/// How far along x a rope's second tray stands from the first while the rope is laid.
inline constexpr float kRopePartnerOffset = 2.67f;

// The slot bar.
inline constexpr float kSlotBarZ = -8.2f;
inline constexpr int kStartSlots = 4;
inline constexpr int kSupportSlots = 2;
inline constexpr float kTrayScaleInSlot = 1.5f;

// The belt. Index 0 is its front.
inline constexpr int kBeltPoints = 36;
inline constexpr int kLastVisibleBeltIndex = 31;
/// The index of an item that has no belt point and waits at the machine's entry.
inline constexpr int kOffBeltIndex = 36;
inline constexpr float kCupScaleOnBelt = 1.5f;

/// The camera looks down by this many degrees, so one unit of height moves a thing about half a unit up the screen.
inline constexpr float kCameraPitch = 62;
/// The width that the camera shows at the slot bar, on every screen.
inline constexpr float kViewWidth = 31;

}  // namespace velmora::geometry
