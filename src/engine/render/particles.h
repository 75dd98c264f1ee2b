#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/picture.h"

namespace engine {

/// Each particle draws its own value from between the two.
struct Spread {
  Spread(float value) : min(value), max(value) {}
  Spread(float min, float max) : min(min), max(max) {}

  float min, max;
};

/// Describes an effect. Lengths are in the units of the emitter's node: world units, or canvas units in the UI.
struct ParticleEffect {
  /// No picture gives plain rectangles, as for confetti.
  Picture picture = "shape:sparkle";
  /// Each particle takes one of these.
  std::vector<Color> colors{kWhite};
  bool additive = false;

  /// Particles at the start, and at the start of every loop.
  int burst = 0;
  /// Particles a second for as long as the duration.
  float rate = 0;
  /// One more particle whenever the node has moved this far, for a wake; 0 for none.
  float spacing = 0;
  float delay = 0;
  float duration = 1;
  bool loop = false;
  /// Plays whenever its node becomes active.
  bool autoPlay = false;
  /// Destroys its node when it has played out.
  bool destroyWhenDone = false;

  Spread lifetime{0.5f, 0.8f};
  /// A particle's width. Its height follows the picture's shape, times `aspect`.
  Spread size = 1;
  float aspect = 1;
  Spread speed = 0;
  /// Particles leave within `cone` degrees of `direction`, which turns with the node; 180 is every way.
  Vec3 direction = kUp;
  float cone = 180;
  /// They start this far out along their way, plus anywhere in a box of size `area`.
  Spread radius = 0;
  Vec3 area{0};
  Vec3 gravity{0};
  /// How quickly the air stops them; at 3 they lose most of their speed in half a second.
  float drag = 0;
  /// In degrees, and degrees a second.
  Spread angle = 0;
  Spread spin = 0;
  /// Turns a second about its own axis, as a falling scrap of paper or a coin makes.
  float flutter = 0;

  /// The share of its life in which a particle grows in, its scale at the end, and the share in which it fades out.
  float growIn = 0.1f;
  float endScale = 1;
  float fadeOut = 0.35f;
  /// Particles move along with the node instead of staying behind.
  bool followNode = false;
};

/// Plays a particle effect in the world; `CanvasParticles` shows one in the UI. Playing and stopping reach the emitters
/// on the nodes below too, so that an effect may have several layers. Particles have their own random numbers, and
/// cost next to nothing while they are not drawn.
class ParticleEmitter : public Drawable {
 public:
  explicit ParticleEmitter(ParticleEffect effect) : effect(std::move(effect)) {}

  /// Starts from the beginning; living particles stay. On an inactive node it starts when that becomes active.
  void Play();
  /// Emits no more; living particles finish.
  void Stop();
  /// Stops, and removes the living particles.
  void Clear();
  /// It is emitting, or some of its particles live.
  bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }
  /// Seconds since `Play`.
  float Elapsed() const { return m_Elapsed; }
  size_t ParticleCount() const { return m_Particles.size(); }

  void Submit(DrawList& list) const override;
  void PaintFlat(Painter& painter, const CameraView& view) const override;

  /// From now on its particles fly in the x-y plane, and only `PaintOnScreen` shows them.
  void MoveToScreen() { m_OnScreen = true; }
  void PaintOnScreen(Painter& painter, Color tint) const;

  ParticleEffect effect;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Everything else about a particle follows from its seed and its age.
  struct Particle {
    Vec3 origin;
    Quat rotation;
    float age;
    float lifetime;
    std::uint32_t seed;
  };

  void OnLateUpdate() override;
  void Restart();
  void EmitOver(float from, float to);
  void EmitAlongPath();
  void Emit(Vec3 origin);
  void PaintParticles(Painter& painter, const Mat4& facing, Color tint) const;

  std::vector<Particle> m_Particles;
  Vec3 m_LastEmitPosition{0};
  float m_Elapsed = 0;
  bool m_Emitting = false;
  bool m_OnScreen = false;
};

}  // namespace engine
