/*
 * Drives an event token counter that waits 300 units to the right of its place, slides in to take
 * tokens, and slides out again after a pause.
 */
#include "boosters/hud/token_status.h"

#include "boosters/hud/counter_flourish.h"
#include "config/registry/live_events.h"
#include "core/user.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kOffScreenX = 300;
constexpr float kSlideTime = 0.3f;
constexpr float kLingerTime = 2;

}  // namespace

void TokenStatus::Build(Node& root) {
  root.Anchored(Anchor::TopRight).At(-125, -190);
  m_Slider = root.Child("Slider").At(kOffScreenX, 0);
  const kit::Plate& pill = kit::Box(*m_Slider).Pill("icons/token");
  m_Text = pill.Caption();
  m_Icon = pill.Icon();
  m_Flourish = pill.Icon().node.Build<CounterFlourish>();
}

void TokenStatus::OnStart() {
  m_Text->SetText(std::to_string(User::data->live_ops_token));
  for (const LiveEvent& event : LiveEvents::All()) {
    if (!event.counterPicture) continue;
    // Each picture found replaces the one before it, so the last event with a non-empty one
    // decides the icon.
    if (const std::string picture = event.counterPicture(); !picture.empty()) m_Icon->SetPicture(picture);
  }
  node.SetActive(User::data->inCollectTokenEventTime);
}

void TokenStatus::UpdateUI(const std::string& text) {
  m_Text->SetText(text);
  m_Flourish->Play();
}

void TokenStatus::MoveBackPositon() { Slide(0, 0); }

void TokenStatus::GoToPosition() { Slide(kOffScreenX, kLingerTime); }

void TokenStatus::Slide(float x, float delay) {
  // A new slide kills the pending one, so coming back during the two-second linger cancels the
  // departure.
  m_Slide.Kill();
  m_Slide = Tweens().MoveAnchored(m_Slider, Axis::X, x, kSlideTime).Delayed(delay);
}

}  // namespace velmora
