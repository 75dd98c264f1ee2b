/*
 * Gives an icon a short swell and a burst of seven glitter particles, which `Play` starts
 * together. `Build` sets up both on the icon's own node and must come first.
 */
#include "boosters/hud/counter_flourish.h"

#include "ui/kit/style.h"

namespace velmora {

void CounterFlourish::Build(Node& icon) {
  m_Anim = icon.Add<ClipPlayer>();
  // The clip begins and ends at scale 1, so an icon returns to its normal size after each pop.
  m_Anim->Add("Pop", 0.3f).Scale(icon, {{0, 1}, {0.08f, 1.25f}, {0.3f, 1}});
  m_Eff = icon.Child("Glitter")
              .Add<CanvasParticles>(ParticleEffect{.colors = {kWhite, kit::kGold},
                                                   .burst = 7,
                                                   .duration = 0.1f,
                                                   .lifetime = {0.3f, 0.5f},
                                                   .size = {18, 32},
                                                   .speed = {110, 220},
                                                   .radius = 20,
                                                   .drag = 3,
                                                   .endScale = 0.2f})
              .Emitter();
}

void CounterFlourish::Play() {
  m_Anim->Play("Pop");
  m_Eff->Play();
}

}  // namespace velmora
