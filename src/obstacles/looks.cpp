/*
 * Supplies the shared materials, text style, orientation and effects that give the ice, the keys
 * and the locks their look.
 */
#include "obstacles/looks.h"

namespace velmora {

Material ObstacleMaterial(std::string_view name, Color color, bool lit) {
  // The prefix keeps the lit and the dark twin apart, as in Colors/Ice and Colors_Dark/Ice.
  return {.name = fmt::format("{}/{}", lit ? "Colors" : "Colors_Dark", name),
          .color = lit ? color : color.Shaded(kCoveredShade),
          .gloss = lit ? 0.7f : 0.2f};
}

TextStyle CounterStyle(float size, Color outline) {
  return {.size = size, .outline = size * 0.11f, .outlineColor = outline};
}

void OrientOnTray(Node& object, const Node& tray) {
  // For a tray at 90 degrees the quarter turn adds 90, the world yaw of 180 falls between 90 and
  // 270, and taking 180 off leaves 0. At 270 the quarter turn alone gets there. This takes the
  // object to be a child of the tray.
  const float trayYaw = std::abs(DeltaAngle(0, tray.Euler().y));
  if (trayYaw > 35 && trayYaw < 145) object.SetLocalEuler({0, 90, 0});
  const Vec3 angles = object.Euler();
  if (angles.y > 90 && angles.y < 270) object.SetEuler(angles - Vec3(0, 180, 0));
}

ParticleEffect SparkleBurst(std::vector<Color> colors, int count, float speed) {
  return {.colors = std::move(colors),
          .burst = count,
          .duration = 0.1f,
          .lifetime = {0.45f, 0.8f},
          .size = {0.6f, 1.2f},
          .speed = {speed * 0.5f, speed},
          .cone = 85,
          .drag = 3,
          .spin = {-180, 180},
          .endScale = 0.3f};
}

void PlayEffectAt(Vec3 position, ParticleEffect effect) {
  // Set on the parameter's own copy, so the caller's effect stays unchanged.
  effect.destroyWhenDone = true;
  Node::Create("Effect").At(position).Add<ParticleEmitter>(std::move(effect)).Play();
}

namespace KeyLockMaterialMap {

Color GetColor(KeyLockType type) {
  switch (type) {
    case KeyLockType::Silver: return Color::Hex(0xd9e3ee);
    case KeyLockType::Bronze: return Color::Hex(0xdd7a3c);
    default: return Color::Hex(0xffcf33);
  }
}

Material GetMaterial(KeyLockType type) {
  Material metal = ObstacleMaterial(EnumName(type), GetColor(type), true);
  // The outline keeps gold apart from a yellow tray and bronze from a brown one.
  metal.outline = 0.09f;
  metal.outlineColor = kObstacleInk;
  return metal;
}

Material GetDarkMaterial(KeyLockType type) { return ObstacleMaterial(EnumName(type) + "_D", GetColor(type), false); }

}  // namespace KeyLockMaterialMap
}  // namespace velmora
