/*
 * Leads the player through a list of trays, one hand at a time, driven by the game controller's
 * onPackSelected. Init turns indices into nodes, Setup subscribes and starts a delay, and each
 * selection of a listed tray removes it and moves on to the next. An empty list completes the
 * lesson and ends the subscription.
 */
#include "puzzle/tutorial/tutorial_game_play.h"

#include "core/user.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/puzzle_rules.h"
#include "puzzle/tray/pack_coffee.h"
#include "puzzle/tutorial/tutorial_tap.h"
#include "services/analytics/vl_analytics.h"

namespace velmora {
namespace {

constexpr float kOpeningWait = 1.5f;

}  // namespace

void TutorialGamePlay::Init(const TutorialGamePlayData& data) {
  const auto trays = node.FindAllInChildren<PackCoffee>();
  for (const int index : data.indexTargetForTutorial) {
    if (index >= 0 && index < std::ssize(trays)) {
      allTargetForTutorial.emplace_back(trays[index]->node);
    } else {
      Log::Warning("The tutorial points at tray {}, which the level does not have", index);
    }
  }
  isLockControl = data.IsLockControl;
}

void TutorialGamePlay::Setup() {
  GameController::instance->onPackSelected.Add(this, &TutorialGamePlay::OnPlayTutorialComplete);
  m_Opening = Tweens().After(kOpeningWait, [this] { PlayTutorial(); });
}

void TutorialGamePlay::PlayTutorial() {
  // The wand may have cleared a marked tray away.
  std::erase(allTargetForTutorial, nullptr);
  if (allTargetForTutorial.empty()) {
    MarkFirstTutorialComplete();
    return GameController::instance->onPackSelected.Remove(this);
  }
  ReportStep("Start");
  currentTutorial = Templates::Make<TutorialTap>(TutorialTap::NAME, GameController::instance->Animation());
  currentTutorial->Play(*allTargetForTutorial.front());
}

void TutorialGamePlay::OnPlayTutorialComplete(Node& target) {
  // Any tray still listed counts, not just the one under the hand; others are ignored.
  if (std::erase(allTargetForTutorial, &target) == 0) return;
  // A tap during the opening wait already starts the next step, so the delayed start must not
  // follow it.
  m_Opening.Kill();
  Hide();
  ReportStep("Complete");
  // Raised between the two reports, so a step's Start and Complete share one index.
  ++tapIndex;
  PlayTutorial();
}

void TutorialGamePlay::Hide() {
  if (currentTutorial) currentTutorial->Hide();
}

void TutorialGamePlay::ReportStep(const std::string& status) const {
  VL_Analytics::NexaTutorialStep("Tut_Lv_1", tapIndex, StepType::mandatory, "ClickTray", status);
}

}  // namespace velmora
