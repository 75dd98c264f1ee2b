/*
 * Draws a switch from two stacked tracks and a knob, and keeps it in step with a Toggle. The
 * toggle's change event animates the look through OnSwitch(), while Setup() places it at once.
 */
#include "ui/widgets/switch_toggle_velmora.h"

#include "core/audio_manager.h"
#include "core/haptic_manager.h"
#include "ui/kit/box.h"

namespace velmora {
namespace {

constexpr float kSlideTime = 0.4f;
constexpr float kFadeTime = 0.6f;

Vec2 HandlePosition(bool on) { return {on ? 34 : -34, -1}; }

}  // namespace

void SwitchToggleVelmora::Build(Node& root) {
  const kit::Box box = root;
  box.Stretched().Sprite("kit/switch_off");
  handleImageOn = box.Stretched().Sprite("kit/switch_on");
  m_Handle = box.Named("Knob").Sprite("kit/knob").node;
  toggle = root.Add<Toggle>();
  toggle->onChanged.Add(this, &SwitchToggleVelmora::OnSwitch);
  root.Add<ToggleAudio>();
  SwitchWithoutNotification(false);
}

void SwitchToggleVelmora::Setup(bool isOn) {
  // The silent change does not reach OnSwitch(), so the look has to be set separately.
  toggle->SetOnSilently(isOn);
  SwitchWithoutNotification(isOn);
}

void SwitchToggleVelmora::SwitchWithoutNotification(bool on) {
  // A slide still under way would carry the knob off again after it has been placed.
  Tweens().Kill();
  m_Handle->At(HandlePosition(on));
  handleImageOn->SetAlpha(on ? 1 : 0);
}

void SwitchToggleVelmora::OnSwitch(bool on) {
  Tweens().Kill();
  Tweens().MoveAnchored(m_Handle, HandlePosition(on), kSlideTime).Eased(Ease::InOutBack);
  // Fading the upper picture is enough, as the off side lies unchanged beneath it.
  Tweens().Fade(handleImageOn, on ? 1 : 0, kFadeTime);
  // After the other listeners, so that the vibration's own switch is felt too.
  if (on) Tweens().After(0, HapticManager::Vibrate);
}

}  // namespace velmora
