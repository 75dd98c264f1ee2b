/*
 * Fetches the localized word on enabling and rewrites the label on every update with zero to three
 * dots.
 */
#include "ui/screens/loading_controller.h"

#include "core/localizes.h"

namespace velmora {
namespace {

constexpr float kPeriod = 0.3f;
constexpr int kMostDots = 3;

}  // namespace

void LoadingController::OnEnable() {
  m_LoadingString = Localizes::Get("LOADING");
  m_LoadingText->SetText(m_LoadingString);
}

void LoadingController::OnUpdate() {
  m_Time += Time::Delta();
  // Wrapping at 1.2 s, before the division, rules out a fourth dot; 0.7 s gives two.
  if (m_Time >= kPeriod * (kMostDots + 1)) m_Time = 0;
  m_LoadingText->SetText(m_LoadingString + std::string(std::size_t(m_Time / kPeriod), '.'));
}

}  // namespace velmora
