#pragma once

#include "home/buttons/event_life_cycle.h"
#include "home/buttons/progress_home_button.h"

namespace velmora {

class LiveOpsWinStreakEventData;
class WinstreakProgressBar;
namespace kit {
class Plate;
}

/// The win streak on the home screen: the streak, the ring towards the next floor, the drone in the colour of the
/// drones left, and the window's countdown. It opens the tower; its dot tells of a floor to claim.
class LiveOpsWinStreakButton : public ProgressHomeButton, public EventLifeCycle {
 public:
  void Build(Node& root);

  void RefreshEvent() override;
  void Init();
  void CheckAvailableReward();
  void UpdateUI();
  void SetupDroneColor();
  void SetupFinishedState() override;
  void OnLiveOpsWinStreakButtonTap();
  void OnWinStreakFirstAppear();
  /// The play button's bar, set up again or hidden; for the tower as it closes.
  void SetupPlayButtonProgressingBar();
  void HidePanelStreak();

 protected:
  bool CheckIfRunProgress() const override;
  void TokenJumpDone() override;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void CountStreak();

  RunFields Fields() const override;
  void ReportFinish() override;
  void JoinRun(const EventData& run) override;
  void Introduce() override { OnWinStreakFirstAppear(); }
  void ReportStart() override;

  Handle<Label> m_WinstreakCount;
  Handle<Node> m_WinstreakBadge;
  Handle<Image> m_DroneIcon;
  Handle<WinstreakProgressBar> m_WinstreakPlayButtonProgress;
  bool m_IsFinish = false;
};

}  // namespace velmora
