#pragma once

#include "puzzle/geometry.h"

/// The obstacles' measures, in the units of a tray at scale 1.
namespace velmora::geometry {

// A glued pair: two trays end to end along z with the pivot between them, the first tray at the far end.
inline constexpr float kGlueGap = 0.3f;
/// From one tray's pivot to the other's.
constexpr float GluePitch(int places) { return TrayLength(places) + kGlueGap; }
constexpr float GlueLength(int places) { return GluePitch(places) + TrayLength(places); }

/// A rope's hook stands on the tray's top at x 0 and this z, where four places meet.
constexpr float RopeHookZ(int places) { return places == 6 ? kPlacePitch / 2 : 0; }

// A spawner: its pivot is the middle of its mouth, its body lies behind that and trays leave along +z. It is built to
// fit the longest tray it holds. It never goes away, so nothing may lie under its body.
inline constexpr float kSpawnerWidth = 3;
inline constexpr float kSpawnerHeight = 1;
constexpr float SpawnerLength(int places) { return TrayLength(places) + 0.2f; }
/// How far the next tray shows out of the mouth.
inline constexpr float kSpawnerPeek = 0.6f;
/// Where the exit box belongs, so that a tray there clears the one that peeks out.
constexpr float SpawnerExitZ(int places) { return kSpawnerPeek + 0.2f + TrayLength(places) / 2; }

}  // namespace velmora::geometry
