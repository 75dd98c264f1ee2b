/*
 * Emits, ages and draws particles that store only an origin, a rotation, an age, a lifetime and a
 * seed. Each late update first ages the living ones and drops the expired, then turns the frame's
 * slice of time and the node's movement into new ones. Painting rolls a `Dice` from the seed
 * afresh each frame, so heading, size, colour and the rest come out the same each time, and
 * position is computed from the age instead of being stepped. That holds only while the rolls keep
 * their order.
 */
#include "engine/render/particles.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/frame.h"
#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

constexpr size_t kMostParticles = 600;
constexpr float kNoDrag = 0.01f;

// Random numbers that are the same for the same seed, and leave the game's own sequence alone.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : m_State(seed * 0x85ebca6bu) {}

  // The top 24 bits are kept because a float holds them exactly; the result reaches from 0 to just
  // below 1.
  float Unit() {
    std::uint32_t bits = m_State += 0x9e3779b9u;
    bits = (bits ^ bits >> 16) * 0x21f0aaadu;
    bits = (bits ^ bits >> 15) * 0x735a2d97u;
    return static_cast<float>((bits ^ bits >> 15) >> 8) / (1 << 24);
  }
  float Within(Spread spread) { return Lerp(spread.min, spread.max, Unit()); }
  // Braces evaluate from left to right, so x, y and z take their rolls in a fixed order; the box
  // is centred on zero.
  Vec3 InBox(Vec3 size) { return size * (Vec3{Unit(), Unit(), Unit()} - 0.5f); }

  Vec3 InFan(Vec3 direction, float degrees) {
    const float angle = std::atan2(direction.y, direction.x) + glm::radians(Within({-degrees, degrees}));
    return {std::cos(angle), std::sin(angle), 0};
  }
  // Rolling the cosine evenly, not the angle, spreads headings evenly over the sphere: 180 degrees
  // gives -1 to 1, the whole of it. The cone is built around z, then turned.
  Vec3 InCone(Vec3 direction, float degrees) {
    const float ahead = Within({std::cos(glm::radians(degrees)), 1});
    const float around = 2 * kPi * Unit(), aside = std::sqrt(std::max(1 - ahead * ahead, 0.0f));
    return LookRotation(direction) * Vec3(aside * std::cos(around), aside * std::sin(around), ahead);
  }

 private:
  std::uint32_t m_State;
};

// Solves the motion for any age. With drag 3 and no gravity, half a second carries a particle (1 -
// e^-1.5) / 3, about 0.26 times its starting speed.
Vec3 Travelled(const ParticleEffect& effect, Vec3 velocity, float age) {
  if (effect.drag < kNoDrag) return velocity * age + effect.gravity * (age * age / 2);
  const Vec3 terminal = effect.gravity / effect.drag;
  return terminal * age + (velocity - terminal) * ((1 - std::exp(-effect.drag * age)) / effect.drag);
}

float Ramp(float progress, float share) { return share > 0 ? Clamp01(progress / share) : 1; }

}  // namespace

void ParticleEmitter::Play() {
  for (const auto& emitter : node.FindAllInChildren<ParticleEmitter>()) emitter->Restart();
}

void ParticleEmitter::Stop() {
  for (const auto& emitter : node.FindAllInChildren<ParticleEmitter>(Inactive::Include)) emitter->m_Emitting = false;
}

void ParticleEmitter::Clear() {
  Stop();
  for (const auto& emitter : node.FindAllInChildren<ParticleEmitter>(Inactive::Include)) emitter->m_Particles.clear();
}

void ParticleEmitter::Restart() {
  m_Emitting = true;
  m_Elapsed = 0;
}

void ParticleEmitter::OnEnable() {
  Drawable::OnEnable();
  if (effect.autoPlay) Restart();
}

void ParticleEmitter::OnDisable() {
  Drawable::OnDisable();
  m_Emitting = false;
  m_Particles.clear();
}

void ParticleEmitter::OnLateUpdate() {
  if (!IsPlaying()) return;
  for (Particle& particle : m_Particles) particle.age += Time::Delta();
  // The expired go before new ones are emitted, which frees their places under `kMostParticles`.
  std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

  const float before = m_Elapsed - effect.delay;
  // Until the delay has passed, the path's start follows the node, so movement during the wait
  // leaves no particles.
  if (before <= 0) m_LastEmitPosition = node.Position();
  m_Elapsed += Time::Delta();
  const float now = m_Elapsed - effect.delay;
  if (m_Emitting && now > 0) {
    EmitOver(std::max(before, 0.0f), effect.loop ? now : std::min(now, effect.duration));
    EmitAlongPath();
    m_Emitting = effect.loop || now < effect.duration;
  }
  if (!IsPlaying() && effect.destroyWhenDone) node.Destroy();
}

void ParticleEmitter::EmitOver(float from, float to) {
  // How often something that happens at time 0 and then so many times a second falls into this frame.
  const auto times = [&](float perSecond) {
    // Counts the moments k / perSecond from `from` up to but not including `to`. At 10 a second, 0
    // to 0.016 gives 1 and 0.016 to 0.033 gives 0; adjoining frames neither repeat nor skip one.
    return static_cast<int>(std::ceil(to * perSecond) - std::ceil(from * perSecond));
  };
  const int bursts = effect.loop && effect.duration > 0 ? times(1 / effect.duration) : from == 0;
  for (int count = bursts * effect.burst + times(effect.rate); count > 0; --count) Emit(node.Position());
}

void ParticleEmitter::EmitAlongPath() {
  const float spacing = effect.spacing * node.WorldScale().x;
  if (spacing <= 0) return;
  const Vec3 way = node.Position() - m_LastEmitPosition;
  const auto steps = static_cast<int>(std::min<float>(glm::length(way) / spacing, kMostParticles));
  // Advancing by whole steps carries the remainder over: 2.5 moved at spacing 1 emits two and
  // leaves 0.5 for the next frame.
  for (int i = 0; i < steps; ++i) Emit(m_LastEmitPosition += Normalized(way) * spacing);
}

void ParticleEmitter::Emit(Vec3 origin) {
  static std::uint32_t emitted = 0;
  if (m_Particles.size() >= kMostParticles) return;
  // All emitters share the counter. The lifetime is rolled from `~seed`, apart from the sequence
  // that painting rolls from `seed`.
  const std::uint32_t seed = ++emitted;
  m_Particles.push_back({origin, node.Rotation(), 0, Dice(~seed).Within(effect.lifetime), seed});
}

void ParticleEmitter::Submit(DrawList& list) const {
  if (!m_OnScreen && !m_Particles.empty()) list.AddFlat(*this, node.Position(), FlatLayer::World);
}

void ParticleEmitter::PaintFlat(Painter& painter, const CameraView& view) const {
  PaintParticles(painter, view.Facing(kZero, Vec2(1)), Tint());
}

void ParticleEmitter::PaintOnScreen(Painter& painter, Color tint) const {
  PaintParticles(painter, Mat4(1), tint * Tint());
}

void ParticleEmitter::PaintParticles(Painter& painter, const Mat4& facing, Color tint) const {
  const float unit = node.WorldScale().x;
  const Vec2 native = effect.picture.NativeSize();
  const Vec2 shape{1, effect.aspect * (native.x > 0 ? native.y / native.x : 1)};
  Mat4 transform{facing[0] * unit, facing[1] * unit, facing[2], facing[3]};
  for (const Particle& particle : m_Particles) {
    // Adding, removing or reordering a roll below changes every later value of the particle. The
    // flutter's roll happens only when flutter is above 0.
    Dice dice(particle.seed);
    const Quat rotation = effect.followNode ? node.Rotation() : particle.rotation;
    const Vec3 heading = rotation * (m_OnScreen ? dice.InFan(effect.direction, effect.cone)
                                                : dice.InCone(effect.direction, effect.cone));
    Vec3 offset = heading * dice.Within(effect.radius);
    offset += rotation * dice.InBox(effect.area);
    offset += Travelled(effect, heading * dice.Within(effect.speed), particle.age);
    transform[3] = Vec4((effect.followNode ? node.Position() : particle.origin) + offset * unit, 1);

    const float progress = particle.age / particle.lifetime;
    const Vec2 fullSize = shape * dice.Within(effect.size);
    Vec2 scale(Ramp(progress, effect.growIn) * Lerp(1.0f, effect.endScale, progress));
    if (effect.flutter > 0) scale.y *= std::abs(std::cos(2 * kPi * (effect.flutter * particle.age + dice.Unit())));
    float angle = dice.Within(effect.angle);
    angle += dice.Within(effect.spin) * particle.age;
    Color color = effect.colors.empty() ? tint : tint * effect.colors[particle.seed % effect.colors.size()];
    // With `fadeOut` 0.35 the alpha stays full until 0.65 of the life, then falls evenly to 0.
    color.a *= Ramp(1 - progress, effect.fadeOut);

    painter.SetTransform(transform);
    painter.DrawParticle(effect.picture, {0, 0}, fullSize * scale, angle, {.tint = color, .additive = effect.additive});
  }
}

}  // namespace engine
