#pragma once

#include "home/buttons/event_life_cycle.h"
#include "home/buttons/progress_home_button.h"

namespace velmora {

/// The digging event's button on the home screen: the run's time, the pickaxes won since the last visit as a gain,
/// and a dot when there are pickaxes enough for the stage or a chest to claim. It opens the digging screen.
class DiggingEventButton : public ProgressHomeButton, public EventLifeCycle {
 public:
  void Build(Node& root);

  void RefreshEvent() override;
  void GainProgress() override;
  void CheckNotify();
  void SetupFinishedState() override;
  void OnDiggingEventButtonTap();

 private:
  void OnEnable() override;
  void OnDestroy() override;
  void SetupTimeRemain();
  bool CheckIfRunProgress() const override;
  void GainProgressBar(int /*numOfCompleteBar*/) override {}
  void OnTimeUp() override { SetupFinishedState(); }

  RunFields Fields() const override;
  void ReportFinish() override;
  void JoinRun(const EventData& run) override;
  void Introduce() override;
  void ReportStart() override;
  bool HasRewardLeft() const override;
  bool WaitsForNewWindow() const override;
};

}  // namespace velmora
