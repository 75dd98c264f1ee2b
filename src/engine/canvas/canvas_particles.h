#pragma once

#include "engine/canvas/graphic.h"
#include "engine/render/particles.h"

namespace engine {

// Shows a particle effect in the interface, at its node's place in the drawing order. Its lengths are canvas units.
//
//   m_Sparkles = row.Child("Sparkles").Add<CanvasParticles>(ParticleEffect{.burst = 12, .size = 30}).Emitter();
class CanvasParticles : public FluentGraphic<CanvasParticles> {
 public:
  // Adds the emitter to the same node.
  explicit CanvasParticles(ParticleEffect effect) : m_Emitter(node.Add<ParticleEmitter>(std::move(effect))) {
    m_Emitter->MoveToScreen();
  }

  ParticleEmitter& Emitter() const { return *m_Emitter; }

  void Draw(Painter& painter, const Paint& paint) const override {
    if (m_Emitter) m_Emitter->PaintOnScreen(painter, paint.tint);
  }
  bool KeepsToRect() const override { return false; }

 private:
  Handle<ParticleEmitter> m_Emitter;
};

}  // namespace engine
