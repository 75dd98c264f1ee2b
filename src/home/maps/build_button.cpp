/*
 * Sends build tokens off while the player holds the button, at most one each tick, and in fast
 * mode once the hold is long enough. A press starts CoHold; letting go stops it and starts
 * CoRelease, which brings the close button back when no token is left in flight. Map and token
 * count are read through the build panel.
 */
#include "home/maps/build_button.h"

#include "core/haptic_manager.h"
#include "core/pool_manager.h"
#include "core/ui_utils.h"
#include "core/user.h"
#include "home/maps/build_panel.h"
#include "home/maps/build_rules.h"
#include "home/maps/build_tutorial.h"
#include "home/maps/currency_model.h"
#include "home/maps/map.h"
#include "home/maps/map_holder_controller.h"
#include "home/maps/map_item.h"

namespace velmora {
namespace {

// Tokens set off this far in front of the camera, behind the button.
constexpr float kGemDepth = 24;
constexpr int kPooledTokens = 12;
constexpr float kLastLandingPause = 0.1f;

}  // namespace

void BuildButton::OnWake() {
  // The pool outlives one waking of the button, so the template is added only if it is not there
  // yet.
  if (!PoolManager::instance->Has(CurrencyModel::NAME)) {
    PoolManager::instance->AddTemplate(CurrencyModel::NAME, kPooledTokens);
  }
}

void BuildButton::OnDisable() {
  // Hiding the button ends a hold.
  isHolding = false;
  holdTime = 0;
  m_Hold.Stop();
  HideParticle();
}

void BuildButton::OnPointerDown() {
  isHolding = true;
  if (m_BuildPanel->Tutorial().IsShown()) m_BuildPanel->Tutorial().CloseTutorial();
  // A release may still be waiting for its tokens; left running, it could show the close button
  // again during the new hold.
  m_Release.Stop();
  m_Hold.Stop();
  m_Hold = StartRoutine(CoHold());
}

void BuildButton::OnPointerUp() {
  isHolding = false;
  holdTime = 0;
  m_Hold.Stop();
  m_Release = StartRoutine(CoRelease());
  HideParticle();
  KeepBricksLaid();
}

Routine BuildButton::CoHold() {
  HapticManager::VibrateRepeat(0.1f, 0);
  m_Particle->SetActive(true);
  if (const Handle<Map> map = m_BuildPanel->MapHolder().CurrentMap(); map && map->CurrentItem()) {
    m_BuildPanel->ZoomInItem(map->CurrentItem()->node);
  }
  while (true) {
    m_BuildPanel->ToggleCloseButton(false);
    if (!isHolding) co_return;
    // Looked up on each pass, since the map or its condition can change during the wait. When
    // nothing can be launched the loop goes on ticking, and holdTime still grows.
    const Handle<Map> map = m_BuildPanel->MapHolder().CurrentMap();
    const bool canLaunch = map && map->BuildCondition() && m_BuildPanel->CurrentTokenAmount() > 0;
    const bool isFastBuild = holdTime >= kFastBuildAfter;
    if (canLaunch) CreateGem(isFastBuild);
    co_await Seconds(kTick);
    // Stops growing once fast mode is reached, which then lasts until a release or OnDisable sets
    // it back to 0.
    if (!isFastBuild) holdTime += kTick;
  }
}

Routine BuildButton::CoRelease() {
  m_BuildPanel->ToggleCloseButton(false);
  co_await Until([] { return CurrencyModel::InstanceCount() <= 0; });
  co_await Seconds(kLastLandingPause);
  // Counted again after the 0.1 second pause: if tokens are in flight by then, the close button
  // stays hidden.
  if (CurrencyModel::InstanceCount() <= 0) m_BuildPanel->ToggleCloseButton(true);
}

void BuildButton::CreateGem(bool isFastBuild) {
  m_GemHolder->SetPosition(UIUtils::GetWorldPositionByRectTransformPosition(node, kGemDepth));
  const Handle<CurrencyModel> token =
      PoolManager::instance->PullFromPool<CurrencyModel>(CurrencyModel::NAME, m_GemHolder);
  // An empty handle skips this launch, and the hold tries again on its next tick.
  if (token) token->StartMoving(m_BuildPanel, isFastBuild, kFastTokenUse);
}

void BuildButton::HideParticle() {
  m_Particle->SetActive(false);
  HapticManager::VibrateStop();
}

}  // namespace velmora
