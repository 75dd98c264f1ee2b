#pragma once

#include "competitions/race/race_rules.h"
#include "home/buttons/event_life_cycle.h"
#include "home/buttons/progress_home_button.h"

namespace velmora {

/// The race's button at home: the countdown of the event or of the player's race, the race's intro, the race screen,
/// the levels won since the last visit, and the finish, which opens the race screen by itself.
class LiveOpsRacingButton : public ProgressHomeButton, public EventLifeCycle {
 public:
  void Build(Node& root);

  void RefreshEvent() override;
  void OnClickRacing();
  /// After the race screen has ended a race.
  void ResetButton();
  void HideRacingNotify();
  void GainProgress() override;

 protected:
  bool CheckIfRunProgress() const override;

 private:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // A player in a race keeps the button after the schedule has stopped the event. A race is joined from its intro,
  // and a run is greeted once it is shown, while no race of the player's goes on.
  bool IsOpen(InGameEventType kind, int unlockLevel) const override;
  void Close(HomeButton&) override { node.SetActive(false); }
  RunFields Fields() const override;
  void ReportFinish() override {}
  void SetupFinishedState() override;
  void WithoutRun(HomeButton&) override { HideUntilNextRun(); }
  void JoinRun(const EventData& run) override { TakeRaceEventRun(run); }
  void HoldBack(HomeButton&) override { HideUntilNextRun(); }
  void ShowRun(HomeButton&, const EventData& run) override;
  void Introduce() override;
  // The race's look shows the dot.
  void Remind(HomeButton&) override {}
  void ReportStart() override {}
  void HideUntilNextRun();

  void InRace(bool inRace, bool isNotify);
  void SetFinishState();
  void RefreshRacing();
  void OnTick();
  // Follows the race's time left each second.
  void CountDown();
  void ShowCountdown(int seconds);
  void QueueIntro(bool isAutomatic);
  void QueueRaceScreen(bool isAutomatic);
  void OnClickPlayButton();
  void FinishRace();

  /// Seconds left in the event.
  int m_CdTime = 0;
  /// The event ended while the player was away.
  bool m_IsResetData = false;
  bool m_IsReady = false;
};

}  // namespace velmora
