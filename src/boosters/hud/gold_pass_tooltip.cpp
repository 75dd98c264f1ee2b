/*
 * Shows how long the gold pass still lasts, in a bubble that hides after two seconds. The text is
 * renewed on every update, and the bubble is kept inside the view while its arrow stays on the
 * target.
 */
#include "boosters/hud/gold_pass_tooltip.h"

#include "core/localizes.h"
#include "schedule/event_manager.h"
#include "ui/kit/kit.h"

namespace velmora {
namespace {

constexpr float kShowTime = 2;
constexpr Vec2 kSize{360, 104};
constexpr float kMargin = 12;

}  // namespace

// Gives the two leading units and skips zero days, hours and minutes: 90061 becomes 1d and 1h,
// 3605 becomes 1h and 5s. Seconds are added even at zero, so 0 or less gives 0s and `parts` is
// never empty.
std::string GoldPassTooltip::Describe(int seconds) {
  seconds = std::max(seconds, 0);
  std::vector<std::string> parts;
  for (const auto& [length, unit] : {std::pair{86400, 'd'}, {3600, 'h'}, {60, 'm'}}) {
    if (seconds >= length) parts.push_back(fmt::format("{}{}", seconds / length, unit));
    seconds %= length;
  }
  parts.push_back(fmt::format("{}s", seconds));
  return parts.size() == 1 ? Localizes::Get(LocalizedKey::COUNT_DOWN_GOLD_PASS_2, parts[0])
                           : Localizes::Get(LocalizedKey::COUNT_DOWN_GOLD_PASS, parts[0], parts[1]);
}

void GoldPassTooltip::Build(Node& root) {
  m_Body = root.Child("Body").Sized(kSize).Pivoted(Anchor::Bottom).At(0, 16);
  m_Body->Add<Image>("kit/bubble");
  root.Child("Arrow").Pivoted(Anchor::Bottom).Add<Image>("kit/bubble_arrow");
  m_Text = m_Body->Child("Text").Stretched(20, 10, 20, 16).Add<Label>("", kit::Wrapped(kit::Inked(28)));
}

void GoldPassTooltip::Show(bool immediately) {
  CanvasGroupTransition::Show(immediately);
  OnUpdate();
  // Showing it again restarts the two seconds.
  m_AutoHide.Kill();
  m_AutoHide = Tweens().After(kShowTime, [this] { Hide(false); });

  const float x = node.Position().x / Canvas::PixelsPerUnit();
  const float half = kSize.x / 2 + kMargin;
  // `half` is 192, so a target at x = 100 moves the body 92 to the right. The clamp needs a view
  // at least 384 wide.
  m_Body->At(std::clamp(x, half, Canvas::ViewSize().x - half) - x, m_Body->AnchoredPosition().y);
}

void GoldPassTooltip::Hide(bool immediately) {
  m_AutoHide.Kill();
  CanvasGroupTransition::Hide(immediately);
}

void GoldPassTooltip::OnUpdate() {
  m_Text->SetText(Describe(EventManager::instance->GetRemainTime(InGameEventType::SeasonPass)));
}

}  // namespace velmora
