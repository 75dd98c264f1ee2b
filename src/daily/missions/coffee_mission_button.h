#pragma once

#include "home/buttons/event_life_cycle.h"
#include "home/buttons/home_button.h"

namespace velmora {

/// The coffee missions' button on the home screen: the window's time or its finished state, a dot when something can
/// be claimed, and the stamp of the stage that the player is on. It opens the mission screen at that stage.
class CoffeeMissionButton : public HomeButton, public EventLifeCycle {
 public:
  void Build(Node& root);

  void RefreshEvent() override;
  void Redraw() override;
  void CheckAvailableQuest();
  void SetupFinishedState() override;
  void OnMissionStageButtonTap();
  /// The stage that the button opens: the first with a task left, else the last, whose grand chest is left.
  int StageToOpen() const;
  /// The toasts of the tasks reached since the last visit.
  bool HasNotices() const override;
  void ShowNotices(Node& panel, float interval) override;

 private:
  void OnEnable() override;
  void SetupTimeRemain();
  void SetupIconButton();
  void OnTimeUp() override { SetupFinishedState(); }

  RunFields Fields() const override;
  void ReportFinish() override;
  void JoinRun(const EventData& run) override;
  void Introduce() override;
  void ReportStart() override;
  bool HasRewardLeft() const override;

  int m_Index = 0;
};

}  // namespace velmora
