/*
 * Moves a node around the pose it woke with, or runs a particle stream from it. OnWake stores that
 * pose and, for the two particle kinds, adds the emitter that Play later fetches from the node.
 * OnUpdate does nothing until Play has reset the clock, and then advances it by Ambient::Delta.
 */
#include "home/maps/map_animation.h"

#include "engine/motion/ambient.h"

namespace velmora {

void MapAnimation::OnWake() {
  m_RestPosition = node.LocalPosition();
  m_RestRotation = node.LocalRotation();
  if (m_Kind == Kind::Petals) {
    node.Add<ParticleEmitter>(ParticleEffect{.picture = "shape:disc",
                                             .colors = {m_Color, Lerp(m_Color, kWhite, 0.4f)},
                                             .rate = 6,
                                             .loop = true,
                                             .lifetime = {2.2f, 3},
                                             .size = {0.12f, 0.2f},
                                             .aspect = 0.6f,
                                             .speed = {0.1f, 0.3f},
                                             .area = {1.6f, 0.4f, 1.6f},
                                             .gravity = {0, -0.5f, 0},
                                             .drag = 1,
                                             .spin = {-120, 120},
                                             .flutter = 200,
                                             .fadeOut = 0.3f});
  }
  if (m_Kind != Kind::Puffs) return;
  node.Add<ParticleEmitter>(ParticleEffect{.picture = "shape:disc",
                                           .colors = {m_Color, m_Color.Shaded(0.92f)},
                                           .rate = 5,
                                           .loop = true,
                                           .lifetime = {1.6f, 2.2f},
                                           .size = {0.35f, 0.55f},
                                           .speed = {0.6f, 0.9f},
                                           .cone = 12,
                                           .area = {0.15f, 0, 0.15f},
                                           .growIn = 0.2f,
                                           .endScale = 2.4f,
                                           .fadeOut = 0.6f});
}

void MapAnimation::Play() {
  m_Time = 0;
  m_IsPlaying = true;
  node.SetLocalPosition(m_RestPosition);
  node.SetLocalRotation(m_RestRotation);
  if (m_Kind == Kind::Puffs || m_Kind == Kind::Petals) node.Get<ParticleEmitter>()->Play();
}

void MapAnimation::OnUpdate() {
  if (!m_IsPlaying) return;
  m_Time += Ambient::Delta();
  // Puffs and Petals are made with a period of 0, which leaves this value without meaning; their
  // cases below do not read it.
  const float wave = std::sin(2 * kPi * m_Time / m_Period);
  // Each pose is worked out from the rest pose and the whole time played, not added to the last
  // frame's, so rounding cannot build up. A Spin of 40 stands at 80 degrees after 2 seconds; a
  // Sway of 2.5 with period 3.2 reaches its full 2.5 degrees at 0.8 seconds.
  switch (m_Kind) {
    case Kind::Spin: node.SetLocalRotation(m_RestRotation * FromEuler(m_Axis * (m_Amount * m_Time))); break;
    case Kind::Bob: node.SetLocalPosition(m_RestPosition + kUp * (m_Amount * wave)); break;
    case Kind::Sway: node.SetLocalRotation(m_RestRotation * FromEuler(m_Axis * (m_Amount * wave))); break;
    case Kind::Puffs:
    case Kind::Petals: break;
  }
}

}  // namespace velmora
