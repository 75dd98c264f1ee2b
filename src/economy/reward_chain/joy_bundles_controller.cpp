/*
 * Shows a window of the chain that begins at the step after the last claimed one, and moves it on
 * after a claim. The position comes from the player record each time, so the widgets hold no
 * progress of their own. A claim on the front widget calls PlayClaimAnimation, whose routine
 * slides each widget to the place before it, then gives every widget its new step and puts it back
 * in its own holder.
 */
#include "economy/reward_chain/joy_bundles_controller.h"

#include "core/user.h"
#include "economy/reward_chain/joy_bundle_item.h"
#include "economy/reward_chain/joy_bundle_rules.h"
#include "ui/kit/widgets.h"

namespace velmora {
namespace {

constexpr float kArrowFadeTime = 0.2f;
constexpr float kThankYouAlpha = 0.8f;
constexpr float kSlideStartDelay = 0.2f;
constexpr float kSlideTime = 0.3f;
constexpr float kSlideInterval = 0.2f;
// The last slide has kSlideInterval + kSlideEndDelay = 0.32 s before the widgets are reset, which
// must not be less than kSlideTime, 0.3 s, or it would be cut short.
constexpr float kSlideEndDelay = 0.12f;

}  // namespace

void JoyBundlesController::Open(ScreenOptions options) {
  options.showAnimation = "ScaleShow";
  options.hideAnimation = "ScaleHide";
  ScreenManager::Add<JoyBundlesController>(std::move(options), [](JoyBundlesController& screen) { screen.Init(); });
}

// Runs from Open and again whenever the screen is enabled, so it must bear repeating: the callback
// is assigned, not added.
void JoyBundlesController::Init() {
  if (const JoyBundleData* chain = GetJoyBundleInUse()) m_JoyBundleData = std::make_shared<JoyBundleData>(*chain);
  if (!m_JoyBundleData) {
    Log::Warning("Reward chain: no chain runs, so its screen closes");
    return ScreenManager::Close(*this);
  }
  if (const auto event = m_JoyBundleData->eventData()) m_EndedEventTime = event->EndedTime();
  ShowRemainTime();
  ResetItemData();
  m_JoyBundleItemList.front()->OnJoyBundleFinishClaim = Bind(&JoyBundlesController::PlayClaimAnimation);
}

void JoyBundlesController::OnEnable() { Init(); }

void JoyBundlesController::ShowRemainTime() { m_Countdown.Start(*this, m_EndedEventTime, *m_TimerText); }

void JoyBundlesController::OnKeyBack() { ScreenManager::Close(); }

// With last claimed index 1 in a chain of 5, next is 2: the first three widgets show steps 2, 3
// and 4, the others hide, and arrows 0 and 1 stay.
void JoyBundlesController::ResetItemData() {
  if (!m_JoyBundleData) return;
  const auto& steps = m_JoyBundleData->joyBundleItemList;
  const int next = User::data->joy_bundle_last_claimed_milestone + 1;
  int shown = 0;
  for (int place = 0; place < int(m_JoyBundleItemList.size()); ++place) {
    JoyBundleItem& widget = *m_JoyBundleItemList[place];
    const int index = next + place;
    if (index < 0 || index >= int(steps.size())) {
      widget.node.SetActive(false);
      continue;
    }
    widget.SetupItem(steps[index], m_JoyBundleData);
    ++shown;
  }
  for (int arrow = int(m_ArrowList.size()) - 1; arrow >= 0; --arrow) {
    Node& node = *m_ArrowList[arrow];
    Group& group = *node.Get<Group>();
    // A fade left from an earlier call would otherwise work against the alpha set here.
    Tweener::KillTarget(group);
    if (arrow + 1 < shown) {
      node.SetActive(true);
      group.SetAlpha(1);
    } else if (node.IsActiveSelf()) {
      Tweens().Fade(group, 0, kArrowFadeTime).OnComplete([arrow = Handle(node)] { arrow->SetActive(false); });
    }
  }
  Tweener::KillTarget(*m_ThanhkYouText);
  if (shown == 0) {
    Tweens().Fade(*m_ThanhkYouText, kThankYouAlpha, kArrowFadeTime);
  } else {
    m_ThanhkYouText->SetAlpha(0);
  }
}

void JoyBundlesController::ResetItemTransform() {
  for (const auto& widget : m_JoyBundleItemList) {
    widget->node.At(0, 0);
    widget->node.Get<Group>()->SetAlpha(1);
  }
}

void JoyBundlesController::PlayClaimAnimation() {
  const int next = User::data->joy_bundle_last_claimed_milestone + 1;
  // The record has already moved on, so the second widget takes on the look of the next step
  // before it slides to the front. After the last claim, next equals the step count and there is
  // no such step.
  if (m_JoyBundleItemList.size() > 1 && next < m_JoyBundleData->StepCount()) {
    m_JoyBundleItemList[1]->SetupItem(m_JoyBundleData->joyBundleItemList[next], m_JoyBundleData);
  }
  // A task: the claim may end while a purchase's thank-you hides the screen.
  StartTask(CoSlide());
}

Routine JoyBundlesController::CoSlide() {
  co_await Until([this] { return node.IsActive(); });
  m_InvisibleShield->SetActive(true);
  co_await Seconds(kSlideStartDelay);
  for (size_t place = 0; place < m_JoyBundleItemList.size(); ++place) {
    const auto& widget = m_JoyBundleItemList[place];
    if (place >= m_DestinationTransformList.size() || !widget->node.IsActive()) continue;
    Tweens()
        .MoveAnchored(widget->node, m_DestinationTransformList[place]->AnchoredPosition(), kSlideTime)
        .Eased(Ease::InOutQuad);
    // The claimed step leaves the path.
    if (place == 0) Tweens().Fade(*widget->node.Get<Group>(), 0, kSlideTime);
    co_await Seconds(kSlideInterval);
  }
  co_await Seconds(kSlideEndDelay);
  // Each widget takes the step of the one after it and jumps back to its holder with no wait in
  // between, so the picture stays the same while the window moves on.
  ResetItemData();
  ResetItemTransform();
  m_InvisibleShield->SetActive(false);
}

}  // namespace velmora
