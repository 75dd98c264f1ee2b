/*
 * Keeps the tutorial's button hidden until the reading time is over and, when the screen is first
 * closed, marks the tutorial as read and leads to the leaderboard.
 */
#include "competitions/league/league_tutorial_controller.h"

#include "competitions/league/league_rules.h"
#include "core/user.h"
#include "home/navigation/home_navigation_bar.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

// Longer than the 2.7 seconds of the clip that Build makes, so the button follows the last step.
constexpr float kReadingTime = 3;

void CompleteTutorial() {
  if (!MarkLeagueTutorialRead()) return;
  if (const auto bar = Scenes::Find<HomeNavigationBar>()) bar->SetView(TopView::LEADERBOARD);
}

}  // namespace

void LeagueTutorialController::OnStart() {
  StartTask([this]() -> Routine {
    co_await Seconds(kReadingTime);
    m_HiddenButton->SetActive(true);
  });
}

void LeagueTutorialController::HideUnlock() {
  for (const auto& part : m_Unlock) part->SetActive(false);
}

void LeagueTutorialController::OnKeyBack() { ScreenManager::Close(*this, CompleteTutorial); }

}  // namespace velmora
