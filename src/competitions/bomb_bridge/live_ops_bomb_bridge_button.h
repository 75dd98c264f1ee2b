#pragma once

#include "competitions/bomb_bridge/bomb_bridge_rules.h"
#include "home/buttons/event_life_cycle.h"
#include "home/buttons/progress_home_button.h"

namespace velmora {

/// The bomb bridge's button at home: the running duel's countdown, the wait for the next one, the points won since the
/// last visit, and the finish of a decided duel.
class LiveOpsBombBridgeButton : public ProgressHomeButton, public EventLifeCycle {
 public:
  /// Seconds until the next duel may begin; shared with the intro popup.
  static inline int waitingTime = 0;

  void Build(Node& root);

  void RefreshEvent() override;
  void OnClickBombBridge();
  void GainProgress() override;

 protected:
  bool CheckIfRunProgress() const override;
  void GainProgressBar(int) override {}

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // A duel is joined from the intro, and a run is greeted once it is shown, while it lasts.
  bool IsOpen(InGameEventType kind, int unlockLevel) const override { return IsUnlocked(kind, unlockLevel); }
  void Close(HomeButton&) override;
  RunFields Fields() const override;
  void ReportFinish() override {}
  void SetupFinishedState() override;
  void WithoutRun(HomeButton&) override;
  void JoinRun(const EventData& run) override { TakeBombBridgeRun(run); }
  void HoldBack(HomeButton&) override { node.SetActive(false); }
  void ShowRun(HomeButton&, const EventData& run) override;
  void Introduce() override;
  // The duel's look shows the dot.
  void Remind(HomeButton&) override {}
  void ReportStart() override {}

  void InBombEvent(bool inEvent, bool isNotify);
  void SetFinishState();
  void ShowTime(int seconds);
  void OnTick();
  // Follows the event's time left each second.
  void CountDown();

  int m_BombRemainTime = 0;
  int m_RemainTime = 0;
  bool m_IsResetData = false;
  bool m_IsClickBomb = false;
  bool m_IsReady = false;
};

}  // namespace velmora
