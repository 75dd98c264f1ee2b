#pragma once

#include "core/prelude.h"

namespace velmora {

/// The height of a pocket's floor, where a cup stands.
inline constexpr float kPocketFloor = 0.32f;
inline constexpr float kTrayCornerRadius = 0.45f;
inline constexpr float kCartonWidth = 2.7f;
inline constexpr float kCartonHeight = 1.7f;

/// A whole tray, or the far end of one that has two colours.
enum class BlockCut { Whole, FarEnd };

/// A block of places, centred on them. The lit one has real pockets. The dark one only paints them on, because most
/// of a full board is covered.
Mesh LitBlockMesh(int places, BlockCut cut);
Mesh DarkBlockMesh(int places, BlockCut cut);
/// The rim that shows around a tray that can be tapped.
Mesh TrayOutlineMesh(int places);

/// The carton's walls and one of its two flaps, hinged at x 0. Both are 1 long, to be stretched over the tray.
Mesh CartonWallsMesh();
Mesh CartonFlapMesh();
Mesh CartonSealMesh();

}  // namespace velmora
