/*
 * Plays one clip that fades a tooltip in, lifts it, fades it out and then deactivates its node.
 * Each showing sets the text and lays it out first, because the start position depends on the
 * node's new width.
 */
#include "ui/screens/tooltip_controller.h"

namespace velmora {
namespace {

constexpr float kFadeInTime = 0.15f;
constexpr float kRiseTime = 0.5f;
constexpr float kFadeOutStart = 1.7f;
constexpr float kLifeTime = 2;

}  // namespace

void TooltipBaseController::OnWake() {
  m_Animation = node.GetOrAdd<UnscaledAnimation>();
  // Added once at wake. The lambda reads m_StartPosition and m_TargetY as it plays, so a showing
  // only has to change those two.
  m_Animation->Add("Tooltip", kLifeTime)
      .Alpha(node.GetOrAdd<Group>(), {{0, 0}, {kFadeInTime, 1}, {kFadeOutStart, 1}, {kLifeTime, 0}})
      .Value({{0, 0}, {kRiseTime, 1, Ease::OutCubic}},
             [this](float rise) { node.SetAnchoredPosition(m_StartPosition + Vec2(0, rise * m_TargetY)); });
}

void TooltipBaseController::ShowTooltip(const std::string& text, Vec3 worldPosition, float targetY) {
  if (const auto canvas = node.FindInParents<Canvas>())
    ShowTooltip(text, Vec2(canvas->node.ToLocal(worldPosition)), targetY);
}

void TooltipBaseController::ShowTooltip(const std::string& text, Vec2 anchoredPosition, float targetY) {
  const auto canvas = node.FindInParents<Canvas>();
  if (!canvas) return;
  SetText(text);
  RebuildLayout(node);
  // A canvas 1000 wide, a tooltip 400 wide and a padding of 10 leave 290 to either side of the
  // centre, so an x of 450 becomes 290. The floor of 0 centres a tooltip wider than the canvas and
  // keeps the clamp's bounds in order.
  const float room = std::max((canvas->node.Size().x - node.Size().x) / 2 - padding, 0.f);
  m_StartPosition = {std::clamp(anchoredPosition.x, -room, room), anchoredPosition.y};
  m_TargetY = targetY;
  node.SetActive(true);
  m_Animation->Play("Tooltip", [this] { HideToolTip(); });
}

void TooltipController::SetText(const std::string& text) { contentText->SetText(text); }

}  // namespace velmora
