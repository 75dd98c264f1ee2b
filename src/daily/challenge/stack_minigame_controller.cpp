/*
 * Runs one attempt at a day's level, from the start of the scene to the return to the calendar.
 * OnEnable books the attempt on the day's entry, and Win or Lose ends it and opens a panel whose
 * buttons lead on. A win only marks the day complete; its reward is not paid here, and the result
 * goes home through ReturnToCalendar. User::currentChallengeIndex says which day is played and
 * must be set before the scene starts.
 */
#include "daily/challenge/stack_minigame_controller.h"

#include "core/audio_manager.h"
#include "core/user.h"
#include "daily/challenge/daily_challenge_rules.h"
#include "economy/store/store_controller.h"
#include "home/home_controller.h"
#include "levels/vl_level_controller.h"
#include "liveops/strawberry_juice/strawberry_juice_rules.h"
#include "services/analytics/vl_analytics.h"
#include "ui/kit/widgets.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kWinPanelDelay = 2;

}  // namespace

// An empty code falls back to kFallbackLevel. The code is kept because a retry passes it on to the
// next scene.
void StackMinigameController::Init(const std::string& levelCode) {
  m_LevelCode = levelCode.empty() ? kFallbackLevel : levelCode;
  GetLevelController()->levelNameDebug = m_LevelCode;
}

void StackMinigameController::OnEnable() {
  GameController::OnEnable();
  // Each start of the scene, a retry too, is an attempt of the day.
  if (DailyChallengeProgress* day = DayEntry(User::currentChallengeIndex)) {
    // Remembered before the flag is cleared, as the record can no longer tell afterwards. The save
    // follows at once, so an attempt broken off midway still counts.
    isPreFirstTry = day->isFirstTry;
    day->isFirstTry = false;
    ++day->missionAttempt;
    User::Save();
  }
  User::isGoChallenge = true;
}

void StackMinigameController::OnStart() {
  // A scene that nobody gave a level plays the one that stands in for every day.
  if (m_LevelCode.empty()) Init({});
  GameController::OnStart();
  ShowTickets();
  const DateTime now = Clock::Now();
  // The first three letters of the English month and the day from 1: index 9 in March shows "Mar
  // 10".
  LevelLabel().SetText(
      fmt::format("{} {}", EnglishMonthName(now.Month()).substr(0, 3), User::currentChallengeIndex + 1));
}

void StackMinigameController::ShowTickets() {
  m_ChallengeTicketText->SetText(std::to_string(User::data->challenge_ticket));
}

Routine StackMinigameController::Win(bool) {
  // Win and Lose both set IsGameOver, so a win after either one does nothing. No wait lies between
  // this test and the setting below, which keeps the juice and tokens from being added twice.
  if (IsGameOver) co_return;
  VL_Analytics::NexaMinigameMissionComplete();
  if (const int juice = StrawberryJuiceEventCollectedAmount(); juice > 0) AddStrawberryJuiceCollectedItem(juice);
  if (EventToken() > 0) BankEventTokens();
  if (DailyChallengeProgress* day = DayEntry(User::currentChallengeIndex)) day->isComplete = true;
  User::data->level_colors.clear();
  IsGameOver = true;
  CoinEventTransaction("daily_challenge");
  // Saved before the panel's two-second delay, so that closing the game during the wait does not
  // lose the win.
  User::Save();
  User::SaveToCloud();
  StartTask(CoShowWinPanel());
}

Routine StackMinigameController::CoShowWinPanel() {
  co_await Seconds(kWinPanelDelay);
  m_WinPanel->SetActive(true);
  AudioManager::PlaySfx("LevelComplete");
}

// Open store screens are closed before the popup shows. With a ticket left the player is offered a
// retry; with none, the plain lose popup appears.
void StackMinigameController::Lose(bool) {
  IsGameOver = true;
  CoinEventTransaction("daily_challenge");
  User::SaveToCloud();
  for (const auto& screen : ScreenManager::Screens()) {
    if (screen.As<StoreController>()) ScreenManager::Destroy(screen);
  }
  VL_Analytics::NexaStackMinigameMissionFail();
  (User::data->challenge_ticket <= 0 ? m_LosePopup : m_RetryPopup)->SetActive(true);
}

void StackMinigameController::OnPackMoveToSlot() {
  GameController::OnPackMoveToSlot();
  // Leaving costs nothing here, so the settings always offer the way home.
  HasPlayed = false;
}

void StackMinigameController::OnWinButtonTap() {
  m_WinPanel->SetActive(false);
  // Passes on whether the day's first try was still unused when this scene began, so a win after a
  // retry arrives as false.
  ReturnToCalendar(true, isPreFirstTry);
}

void StackMinigameController::OnLoseButtonTap() {
  m_LosePopup->SetActive(false);
  m_RetryPopup->SetActive(false);
  ReturnToCalendar(false, true);
}

void StackMinigameController::OnRetryButtonTap() {
  // The ticket is spent before the scene loads again. Without one, the tap ends like the lose
  // button. The new scene's OnEnable then books a further attempt.
  if (!UseATicket()) return OnLoseButtonTap();
  m_RetryPopup->SetActive(false);
  ShowTickets();
  // The level code is copied into the callback, which therefore does not depend on this scene
  // still being there when the new one is ready.
  ScreenManager::Load<StackMinigameController>(std::string(NAME),
                                               [code = m_LevelCode](Handle<StackMinigameController> game) {
                                                 if (game) game->Init(code);
                                               });
}

// The parameter hides the member of the same name, so the callback carries the caller's value.
// Both flags are captured by value, as this scene gives way to home.
void StackMinigameController::ReturnToCalendar(bool isWin, bool isPreFirstTry) {
  User::isGoChallenge = true;
  ScreenManager::Load<HomeController>(HomeController::HOME_SCENE_NAME,
                                      [isWin, isPreFirstTry](Handle<HomeController> home) {
                                        if (home) home->OpenDailyChallengeCalendarPopup(isWin, isPreFirstTry);
                                      });
}

}  // namespace velmora
