/*
 * Plays a pooled particle emitter at the pointer and keeps an idle clock in m_TimeTap. OnUpdate
 * takes one of three branches per frame, and all of them restart the clock. Build must have filled
 * the queue before the first tap, because front() needs an element.
 */
#include "puzzle/tutorial/tap_screen_controller.h"

#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr int totalParticle = 5;
constexpr double kThresholdInactivity = 5;

}  // namespace

void TapScreenController::Build(Node& root) {
  const ParticleEffect sparkle{.colors = {kWhite, Color::Hex(0xfff0b3)},
                               .burst = 6,
                               .lifetime = {0.25f, 0.4f},
                               .size = {18, 32},
                               .speed = {180, 280},
                               .radius = 12,
                               .drag = 5,
                               .endScale = 0.2f};
  for (int i = 0; i < totalParticle; ++i) {
    Node& effect = root.Child("ParticleScreenTap");
    effect.Add<CanvasParticles>(sparkle);
    queueParticle.push_back(effect.Get<ParticleEmitter>());
  }
}

void TapScreenController::OnUpdate() {
  if (!ScreenManager::IsNoMoreScreen()) {
    m_TimeTap = Time::Now();
  } else if (Input::PointerDown()) {
    m_TimeTap = Time::Now();
    OnTapScreen();
    queueParticle.front()->node.SetPosition({Input::PointerPosition(), 0});
    queueParticle.front()->Play();
    // The emitter just used goes to the back, so five quick taps use five different emitters
    // before the first is restarted.
    std::ranges::rotate(queueParticle, queueParticle.begin() + 1);
  } else if (Time::Now() - m_TimeTap >= kThresholdInactivity) {
    // Without this restart the signal would fire on every idle frame instead of every five
    // seconds.
    m_TimeTap = Time::Now();
    OnInactivityTimeout();
  }
}

}  // namespace velmora
