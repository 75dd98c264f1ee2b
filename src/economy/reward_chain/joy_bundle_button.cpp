/*
 * Ties the home screen's button to the chain in use. Entering home closes the books on a joined
 * window that is over, joins a new one and then activates the node; OnEnable starts the countdown,
 * whose ticks keep the dot up to date, and the end of the window hides the button again.
 */
#include "economy/reward_chain/joy_bundle_button.h"

#include "config/const.h"
#include "core/localizes.h"
#include "core/user.h"
#include "economy/reward_chain/joy_bundle_rules.h"
#include "economy/reward_chain/joy_bundles_controller.h"
#include "home/main_panel.h"
#include "schedule/event_manager.h"

namespace velmora {

void JoyBundleButton::OnHomeEntered() {
  const UserData& user = *User::data;
  if (user.level_to_show < Const::LEVEL_UNLOCK_JOY_BUNDLE) return;
  if (user.inJoyBundleEventTime) {
    const auto event = EventManager::instance->GetCurrentEvent(InGameEventType::JoyBundle);
    // With no running event, or one that ends at another time, the joined window is over, and it
    // is reported as not finished.
    if (!event || event->EndedTime() != user.last_joined_joy_bundle_event_endedtime) {
      PushJoyBundleFinishedAnalytic(false);
    }
  }
  const JoyBundleData* chain = GetJoyBundleInUse();
  // Nothing is joined while the record's last play time is not in the past, as after the clock was
  // set back.
  if (!chain || user.last_play_time >= Clock::Now()) return;
  // A window is known by its end time, so a later visit in the same window neither refreshes the
  // data nor opens the chain again.
  if (user.last_joined_joy_bundle_event_endedtime != chain->eventData()->EndedTime()) {
    RefreshDataJoyBundleEvent(*chain);
    JoyBundlesController::Open({.addCondition = MainPanel::Gate(), .waitUntilNoScreen = true});
  }
  // As the record has it when the button comes, before anything else looks the chain up.
  buttonClicked = user.joy_bundle_total_milestones >= chain->StepCount() - 1;
  m_Button->Icon().SetPicture(chain->inGameButton);
  node.SetActive(true);
}

void JoyBundleButton::OnEnable() {
  const JoyBundleData* chain = GetJoyBundleInUse();
  if (!chain) return node.SetActive(false);
  m_EndedEventTime = chain->eventData()->EndedTime();
  // The dot follows the chain each second too: a gift may have come due.
  const auto show = [this](std::string text) {
    m_Button->SetText(std::move(text));
    UpdateUI();
  };
  m_Countdown.Start(*this, m_EndedEventTime, Bind(show),
                    {.finished = Localizes::Get(LocalizedKey::FINISH_TEXT), .onEnd = Bind(&JoyBundleButton::OnTimeUp)});
}

void JoyBundleButton::UpdateUI() {
  const JoyBundleData* chain = GetJoyBundleInUse();
  // Either reason is enough: a free or video step is next, or the chain has not been opened from
  // this button yet.
  SetNotify(chain && (chain->hasUnclaimedReward() || !buttonClicked));
}

void JoyBundleButton::OnTimeUp() { node.SetActive(false); }

void JoyBundleButton::OpenJoyBundle() {
  JoyBundlesController::Open();
  buttonClicked = true;
  UpdateUI();
}

}  // namespace velmora
