/*
 * Shows short texts with pictures that rise from a board object and fade, using a pool of effects.
 * The controller takes an inactive effect, fills it with `Setup`, which also activates it, and
 * then starts the motion. The effect deactivates itself at the end and so becomes free again.
 */
#include "boosters/hud/floating_effect.h"

#include "puzzle/tools.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr int kPoolSize = 5;
constexpr float yOffset = 10;
constexpr float kAppearTime = 0.25f;
constexpr float kShowTime = 0.25f;
constexpr float kHideTime = 0.25f;

}  // namespace

void FloatingEffect::Build(Node& root) {
  m_CanvasGroup = root.Add<Group>(0);
  const auto row = kit::Box(root).Sized(300).Row(72, 6);
  m_Image = row.Icon({}, 64);
  m_Text = row.Label({}, kit::kTitle);
}

void FloatingEffect::Setup(const std::string& text, Picture sprite) {
  m_Text->SetText(text).node.SetActive(!text.empty());
  m_Image->SetPicture(sprite).node.SetActive(static_cast<bool>(sprite));
  node.SetActive(true);
}

void FloatingEffect::ShowFloatingEffect(const Node& trans, bool immediately) {
  // Set first, because the rise is reckoned from the anchored position that results.
  node.SetPosition(Tools::ScreenPoint(trans.Position()));
  const float appearTime = immediately ? 0 : kAppearTime;
  // Takes 0.75 s in all, or 0.5 s when `immediately` skips the rise. The group ends at alpha 0,
  // ready to fade in on the next use.
  Tweens()
      .Chain()
      .Append(Tweens().MoveAnchored(node, Axis::Y, node.AnchoredPosition().y + yOffset, appearTime))
      .Join(Tweens().Fade(m_CanvasGroup, 1, appearTime))
      .Interval(kShowTime)
      .Append(Tweens().Fade(m_CanvasGroup, 0, kHideTime))
      .OnComplete([this] { node.SetActive(false); });
}

void FloatingEffectController::Build(Node& /*root*/) {
  instance = this;
  for (int i = 0; i < kPoolSize; ++i) AddEffect();
}

FloatingEffect& FloatingEffectController::AddEffect() {
  return *m_ListFloatingEffect.emplace_back(node.Child("FloatingEffect").Hidden().Build<FloatingEffect>());
}

void FloatingEffectController::ShowFloatingEffect(const Node& trans, const std::string& text, Picture sprite,
                                                  bool immediately) {
  const auto idle =
      std::ranges::find_if(m_ListFloatingEffect, [](const auto& each) { return !each->node.IsActiveSelf(); });
  // When all are busy the pool grows by one, so a running text is not cut short.
  FloatingEffect& effect = idle == m_ListFloatingEffect.end() ? AddEffect() : **idle;
  effect.Setup(text, sprite);
  effect.ShowFloatingEffect(trans, immediately);
}

}  // namespace velmora
