/*
 * Runs the second stage of the boot. The remote-ready event and the timeout in OnUpdate both lower
 * one flag, m_WaitingRemote, and CoStart sleeps until either has done so. It then runs the
 * migrations, ahead of the set-up steps and notices that read the player's record, and last of all
 * loads the next scene.
 */
#include "app/boot/main_controller.h"

#include "app/boot/migration.h"
#include "competitions/base/rival_files.h"
#include "competitions/league/league_rules.h"
#include "config/registry/so_manager.h"
#include "config/remote/remote_config_helper.h"
#include "config/remote/remote_manager.h"
#include "core/audio_manager.h"
#include "core/countries.h"
#include "core/user.h"
#include "economy/lucky_wheel/lucky_wheel_rules.h"
#include "engine/host/prefs.h"
#include "platform/settings.h"
#include "services/analytics/vl_analytics.h"
#include "ui/popups/save_failure_notice.h"
#include "ui/popups/start_notice.h"
#include "ui/screens/screen_manager.h"

namespace velmora {
namespace {

constexpr float kShieldAlpha = 0.98f;

void CacheBGM() {
  AudioManager::CacheBgm("BGM");
  // Silent until the first scene that wants music raises it.
  AudioManager::PlayBgm("BGM_Main", 0);
  AudioManager::CacheSfx("Done");
  AudioManager::CacheSfx("CupToBox");
}

void LookUpCountry() {
  // Asked only while the record holds no known country, so a stored one is not looked up again.
  if (User::data->country_id <= Countries::kUnknown) Countries::Download(Settings::Get().countryServiceUrl);
}

// Reports an opened screen to the analytics, except for the intro. One opened by hand counts as a
// required click, any other as automatic.
void OnScreenAdded(const std::string& toScreen, const std::string& fromScreen, bool manually) {
  if (toScreen == "PopupIntro") return;
  VL_Analytics::NexaPopUp(toScreen, fromScreen, manually ? ActionType::requiredClick : ActionType::auto_, "");
}

void SetUpScreens() {
  ScreenManager::Set(
      {.screenShieldColor = kBlack.WithAlpha(kShieldAlpha), .loadingName = "Loading", .tooltipName = "Tooltip"});
  ScreenManager::OnScreenAdded().Add(&App(), OnScreenAdded);
}

// Home tells it among its greetings as it is built; any other first scene, once it is shown.
Routine CoTellInTheFirstScene() {
  // CoStart asks for the first scene at the end of the current frame. Without this wait the check
  // below could run before the change has begun, and tell too early.
  co_await NextFrame();
  co_await Until([] { return !ScreenManager::IsChangingScene(); });
  StartNotice::Tell();
}

// One message, the one that tells of the most that was lost.
void TellOfADamagedRecord() {
  // All four flags are cleared, whichever message wins, so none is told a second time. With both
  // restored and corrected set, the player reads only MESSAGE_RECORD_RESTORED.
  const bool lost = std::exchange(User::recordWasLost, false);
  const bool restored = std::exchange(User::recordWasRestored, false);
  const bool damaged = std::exchange(User::recordWasDamaged, false);
  const bool corrected = std::exchange(User::recordWasCorrected, false);
  const char* message = lost        ? "MESSAGE_RECORD_LOST"
                        : restored  ? "MESSAGE_RECORD_RESTORED"
                        : damaged   ? "MESSAGE_RECORD_DAMAGED"
                        : corrected ? "MESSAGE_RECORD_CORRECTED"
                                    : nullptr;
  if (!message) return;
  StartNotice::Hold("TITLE_RECORD_DAMAGED", message);
  // The task belongs to the application and not to this component, as it has to wait past the end
  // of this scene.
  App().StartTask(CoTellInTheFirstScene());
}

void UpdateEventData() {
  UpdateLuckyWheelAtStart();
  User::openGameTime = Clock::Now();
}

void GoHomeOrGameByLive() {
  // One heart is enough to go straight into a level; a player with none, and without unlimited
  // hearts, lands at home.
  ScreenManager::Load(User::data->heart_unlimited || User::data->heart > 0 ? "Game" : "Home");
}

}  // namespace

void MainController::OnEnable() {
  OV_RemoteConfigHelper::OnRemoteReady.Add(this, [this] { m_WaitingRemote = false; });
  // The configuration may have become ready before this subscription, and then the event has
  // already gone by, so the state is read as well.
  if (OV_RemoteConfigHelper::instance && OV_RemoteConfigHelper::instance->isRemoteReady) m_WaitingRemote = false;
}

void MainController::OnDisable() { OV_RemoteConfigHelper::OnRemoteReady.Remove(this); }

void MainController::OnUpdate() {
  if (!m_WaitingRemote) return;
  // The time counts only while the flag is up, so a configuration that arrives in time also stops
  // the clock.
  m_Time += Time::Delta();
  if (m_Time < TIME_OUT) return;
  m_WaitingRemote = false;
  // Only the timeout refreshes the tables here; the event does no more than lower the flag.
  if (SOManager::instance) SOManager::instance->Refresh();
}

Routine MainController::CoStart() {
  co_await Until([this] { return !m_WaitingRemote; });
  Guarded("MigrationData", MigrationData);
  Guarded("MigrationLeagueData", MigrationLeagueData);
  Guarded("MigrationRaceData", MigrationRaceData);
  Guarded("CacheBGM", CacheBGM);
  Guarded("LookUpCountry", LookUpCountry);
  Guarded("SetUpScreens", SetUpScreens);
  Guarded("SaveFailureNotice", SaveFailureNotice::Listen);
  Guarded("TellOfADamagedRecord", TellOfADamagedRecord);
  Guarded("LeagueDataJsonToDb", LeagueDataJsonToDb);
  Guarded("UpdateLeagueData", UpdateLeagueData);
  Guarded("UpdateEventData", UpdateEventData);

  // By then every manager has started, and a new player has been given lives.
  co_await EndOfFrame();
  // A scene set beforehand wins over both the remote switch and the heart check.
  if (!startScene.empty()) co_return ScreenManager::Load(startScene);
  // With the switch on, level 2 opens "Home", while level 1 still goes through the heart check.
  if (RemoteManager::GetStartAtHome() && User::data->level_to_show > 1) {
    ScreenManager::Load("Home");
  } else {
    GoHomeOrGameByLive();
  }
}

}  // namespace velmora
