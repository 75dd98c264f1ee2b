#pragma once

#include "competitions/battle_royale/battle_royale_rules.h"
#include "home/buttons/event_life_cycle.h"
#include "home/buttons/progress_home_button.h"

namespace velmora {

/// The Gold Rush's button at home: whether the player can join, how long the battle or the wait for the next lasts,
/// the step won since the last visit, and the result that waits to be seen.
class LiveOpsBattleRoyaleButton : public ProgressHomeButton, public EventLifeCycle {
 public:
  /// Shared with the stones screen: the seconds of the player's event, and of the wait for the next battle.
  static inline int remainTime = 0;
  static inline int waitingTime = 0;

  void Build(Node& root);

  void RefreshEvent() override;
  void OnHomeEntered() override;
  void OnClickBattleRoyaleButton();
  void OnClickJoinButton();
  void OnFinishBattle();
  void StartBattle();
  /// After the stones screen has closed outside a battle.
  void FinishBattle();
  void GainProgress() override;

 protected:
  bool CheckIfRunProgress() const override;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDestroy() override;

  // A battle is joined from its intro, and a run is greeted once it is shown, while the player may still battle.
  bool IsOpen(InGameEventType kind, int unlockLevel) const override { return IsUnlocked(kind, unlockLevel); }
  void Close(HomeButton&) override;
  RunFields Fields() const override;
  void ReportFinish() override {}
  void SetupFinishedState() override;
  void WithoutRun(HomeButton&) override { HideUntilNextRun(); }
  void JoinRun(const EventData& run) override { TakeBattleRoyaleRun(run); }
  void HoldBack(HomeButton&) override { HideUntilNextRun(); }
  void ShowRun(HomeButton&, const EventData& run) override;
  void Introduce() override;
  // The battle's look shows the dot.
  void Remind(HomeButton&) override {}
  void ReportStart() override {}
  void HideUntilNextRun();

  void InBattle(bool inBattle, bool isNotify);
  void SetFinishState();
  void OnTick();
  void ShowTime(int seconds);
  void OpenIntro(int remain, bool isJoin, bool isWaiting, bool onTheGate = false);

  bool m_IsResetData = false;
  bool m_IsReady = false;
};

}  // namespace velmora
