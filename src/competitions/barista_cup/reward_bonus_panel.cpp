#include "competitions/barista_cup/reward_bonus_panel.h"

#include "core/time_utils.h"
#include "economy/lives/heart_manager.h"
#include "ui/kit/kit.h"
#include "ui/rewards/reward_manager.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// Towards the middle of the screen, and back behind the button.
constexpr float kOut = 110, kIn = -50;
constexpr float kSlideTime = 0.4f;
constexpr float kIconGrowth = 1.5f, kIconTime = 0.1f;
constexpr float kFlightDelay = 0.25f;
constexpr Vec2 kPanelSize{200, 76};
constexpr float kIconSize = 64;
// Beside the button the icon takes the far end and the time the rest, clear of the button; on the button's left, the
// other way round.
constexpr float kIconX = 60, kTextX = -8, kTextWidth = 70;

}  // namespace

void RewardBonusPanel::Build(Node& root) {
  const kit::Box holder(root);
  m_Panel = holder.Hidden().At(kIn, 0).Child("Panel", kPanelSize);
  const kit::Box panel(*m_Panel);
  panel.Stretched().Sprite("kit/capsule", kit::kInk.WithAlpha(0.85f));
  m_Effect = panel.Hidden().Child("Effect");
  kit::Box(*m_Effect).Glow(kIconSize * 2, kit::kGold);
  m_Icon = panel.Icon("icons/heart_unlimited", kIconSize).node;
  m_AmountText = panel.Sized(kTextWidth, 56).Label({}, kit::Outlined(32));
}

void RewardBonusPanel::Init(int amount) {
  m_AmountText->SetText(TimeUtils::FormatTime(amount));
  HeartManager::SetUnlimited(amount);
  StartRoutine(CoShow());
}

Routine RewardBonusPanel::CoShow() {
  const float side = node.Position().x > ScreenManager::CanvasNode().WorldRect().Center().x ? -1.f : 1.f;
  m_Panel->At(side * kIn, 0);
  m_Icon->At(side * kIconX, 0);
  m_Effect->At(side * kIconX, 0);
  m_AmountText->node.At(side * kTextX, 0);
  m_Panel->SetActive(true);
  m_Icon->SetActive(true);
  m_Icon->SetLocalScale(1);
  co_await Tweens().MoveLocal(m_Panel, Axis::X, side * kOut, kSlideTime);
  Tweens().Scale(m_Icon, kIconGrowth, kIconTime);
  m_Effect->SetActive(true);
  co_await Seconds(kFlightDelay);
  if (RewardManager::instance) RewardManager::instance->ClaimLive(*m_Icon);
  m_Icon->SetActive(false);
  m_Effect->SetActive(false);
  co_await Tweens().MoveLocal(m_Panel, Axis::X, side * kIn, kSlideTime);
  m_Panel->SetActive(false);
}

}  // namespace velmora
