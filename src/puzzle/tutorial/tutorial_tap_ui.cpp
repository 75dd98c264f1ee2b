/*
 * Points the hand at the button of the booster that matches nameItem. Setup reports the gift and
 * starts a routine, which waits, shows the hand and subscribes Hide to the button's click. The
 * button handle also serves as the state: Hide acts only while it is set.
 */
#include "puzzle/tutorial/tutorial_tap_ui.h"

#include "boosters/booster.h"
#include "core/user.h"
#include "engine/host/prefs.h"
#include "levels/level_data.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/tutorial/tutorial_tap.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {
namespace {

constexpr float kOpeningWait = 1;

}  // namespace

void TutorialTapUI::Init(const TutorialTapUIData& data) {
  nameItem = data.NameItem;
  isLockControl = data.IsLockControl;
}

// Null when no booster carries the name; Setup then skips its report and PlayTutorial ends without
// a hand.
Handle<Booster> TutorialTapUI::FindBooster() const {
  for (const auto& booster : Scenes::FindAll<Booster>()) {
    if (booster->NameItem() == nameItem) return booster;
  }
  return nullptr;
}

void TutorialTapUI::Setup() {
  const std::string key = "RECEIVE_BOOSTER" + nameItem;
  // Only the key's presence matters, not the stored 0, so the gain is reported once per booster
  // name.
  if (const auto booster = FindBooster(); booster && !Prefs::HasKey(key)) {
    Prefs::SetInt(key, 0);
    VL_Analytics::NexaBoosterTransaction(Action_Booster::gain, booster->BoosterCount(), booster->BoosterCount(),
                                         "FreeBooster", booster->GetBoosterType(), "InGame");
  }
  StartRoutine(PlayTutorial());
}

Routine TutorialTapUI::PlayTutorial() {
  co_await Seconds(kOpeningWait);
  const auto booster = FindBooster();
  if (!booster) co_return;
  button = booster->GetButton();
  currentTutorial = Templates::Make<TutorialTap>(TutorialTap::NAME, GameController::instance->Animation());
  currentTutorial->Play(button->node.Position());
  button->onClick.Add(this, &TutorialTapUI::Hide);
  VL_Analytics::NexaTutorialStep("Tut_" + nameItem, 0, StepType::mandatory, "ShowTut: " + nameItem, "Start");
}

void TutorialTapUI::Hide() {
  if (!button) return;
  Prefs::SetInt(fmt::format("TUTTORIAL{}", User::data->level), 0);
  currentTutorial->Hide();
  // The member is emptied before unsubscribing, so a further Hide returns at the top and
  // completion is not reported twice.
  std::exchange(button, nullptr)->onClick.Remove(this);
  VL_Analytics::NexaTutorialStep("Tut_" + nameItem, 1, StepType::mandatory, "EndTut: " + nameItem, "Complete");
}

}  // namespace velmora
