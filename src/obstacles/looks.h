#pragma once

#include "levels/level_data.h"
#include "puzzle/geometry.h"

// What the obstacles' models share.
namespace velmora {

/// Whatever sits on a tray stays below this, or it would show through the layer above.
inline constexpr float kObstacleCeiling = geometry::kLayerDistance - 0.02f;
inline constexpr Color kObstacleInk = Color::Hex(0x4a2616);
inline constexpr float kCoveredShade = 0.55f;

/// A glossy material of the "Colors" set, or its twin of the "Colors_Dark" set for what is covered.
Material ObstacleMaterial(std::string_view name, Color color, bool lit);
/// White figures with a dark outline, for the counters on the board.
TextStyle CounterStyle(float size, Color outline = kObstacleInk);

/// Turns something that sits on a tray by quarters, until its top points away from the player.
void OrientOnTray(Node& object, const Node& tray);

/// A one-off scatter of sparkles.
ParticleEffect SparkleBurst(std::vector<Color> colors, int count, float speed);
/// Plays an effect at a point of the world, on a node of its own that removes itself.
void PlayEffectAt(Vec3 position, ParticleEffect effect);

namespace KeyLockMaterialMap {

Color GetColor(KeyLockType type);
Material GetMaterial(KeyLockType type);
Material GetDarkMaterial(KeyLockType type);

}  // namespace KeyLockMaterialMap
}  // namespace velmora
