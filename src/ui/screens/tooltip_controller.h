#pragma once

#include "core/prelude.h"
#include "ui/screens/screen_animation.h"

namespace velmora {

// A short message that rises from a point, stays inside the canvas's sides, and hides itself after one play of its
// clip.
class TooltipBaseController : public Component {
 public:
  // From a point on the screen, or from one in the canvas's own units.
  void ShowTooltip(const std::string& text, Vec3 worldPosition, float targetY = 100);
  void ShowTooltip(const std::string& text, Vec2 anchoredPosition, float targetY = 100);
  void HideToolTip() { node.SetActive(false); }

  float padding = 10;

 protected:
  void OnWake() override;
  virtual void SetText(const std::string& text) = 0;

 private:
  Handle<UnscaledAnimation> m_Animation;
  Vec2 m_StartPosition{0};
  float m_TargetY = 0;
};

// The tooltip that ScreenManager::ShowTooltip shares.
class TooltipController final : public TooltipBaseController {
 public:
  static constexpr std::string_view NAME = "Tooltip";

  void Build(Node& root);

 private:
  void SetText(const std::string& text) override;

  Handle<Label> contentText;
};

}  // namespace velmora
