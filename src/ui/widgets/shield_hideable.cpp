/*
 * Fades the panel together with the screen manager's shields; a new fade replaces the one still
 * running, so quick changes do not fight.
 */
#include "ui/widgets/shield_hideable.h"

#include "ui/screens/screen_manager.h"

namespace velmora {

void ShieldHideable::HideShield() {
  FadeTo(0);
  ScreenManager::HideShield();
}

void ShieldHideable::ShowShield() {
  FadeTo(1);
  ScreenManager::ShowShield();
}

void ShieldHideable::FadeTo(float alpha) {
  constexpr float kFadeTime = 0.25f;
  m_TweenFadeBoard.Kill();
  m_TweenFadeBoard = Tweens().Fade(node.GetOrAdd<Group>(), alpha, kFadeTime);
}

}  // namespace velmora
