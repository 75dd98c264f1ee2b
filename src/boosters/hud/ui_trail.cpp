/*
 * Flies a one-shot comet across the effects layer in half a second, from a screen point to a scene
 * point projected onto the screen, then bursts, calls back and removes itself.
 */
#include "boosters/hud/ui_trail.h"

#include "puzzle/controller/game_controller.h"
#include "puzzle/tools.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kFlightTime = 0.5f;
constexpr float kWakeTime = 0.5f;

}  // namespace

void UITrail::Build(Node& root) {
  m_Wake = root.Child("Wake")
               .Add<CanvasParticles>(ParticleEffect{.colors = {kWhite, kit::kGold, Color::Hex(0xffe9a0)},
                                                    .spacing = 12,
                                                    .loop = true,
                                                    .lifetime = {0.25f, kWakeTime},
                                                    .size = {22, 46},
                                                    .speed = {10, 70},
                                                    .spin = {-200, 200},
                                                    .endScale = 0.1f})
               .Emitter();
  m_Head = root.Child("Head").Add<Image>("obstacles/comet").node;
  kit::Spin(m_Head, -540);
}

void UITrail::PlayUITrail(Vec3 anchorStart, Vec3 worldTarget, Callback callback) {
  Node& root = GameController::instance->Animation().Child("UITrail");
  // The position is set before the wake plays, so that no sparks appear where the new node was
  // made.
  root.SetPosition(anchorStart);
  auto& trail = root.Build<UITrail>();
  trail.m_Wake->Play();
  // The target is projected once, at launch, so the comet does not follow a thing that moves
  // during the flight.
  const Vec3 target = Tools::ScreenPoint(worldTarget);
  trail.Tweens()
      .Move(root, target, kFlightTime)
      .Eased(Ease::InCirc)
      .OnComplete([&trail, callback = std::move(callback)] {
        trail.m_Head->SetActive(false);
        kit::Burst(trail.node);
        // The node outlives the head by 0.5 s, the longest life of a spark, so the last ones can
        // fade out.
        trail.node.Destroy(kWakeTime);
        if (callback) callback();
      });
}

}  // namespace velmora
