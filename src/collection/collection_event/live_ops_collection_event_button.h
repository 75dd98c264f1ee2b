#pragma once

#include "collection/collection_event/collection_event_data.h"
#include "home/buttons/event_life_cycle.h"
#include "home/buttons/progress_home_button.h"

namespace velmora {

/// The collection event's home button: a countdown, and a ring that fills with the cups or trays counted since it was
/// last shown. Every run opens with the intro.
class LiveOpsCollectionEventButton : public ProgressHomeButton, public EventLifeCycle {
 public:
  void Build(Node& root);

  void RefreshEvent() override;
  void Init();
  void UpdateUI();
  void CheckAvailableReward();
  void SetNotifyIcon(bool notify) { SetNotify(notify); }
  void LiveOpsCollectionEventTap();

 private:
  void OnEnable() override;
  void OnDisable() override;

  RunFields Fields() const override;
  void ReportFinish() override;
  void SetupFinishedState() override;
  void JoinRun(const EventData& run) override;
  void Introduce() override;
  void ReportStart() override;
  std::optional<EventData> CurrentRun(InGameEventType kind) const override;
  bool IsIntroducedEveryRun() const override { return true; }

  /// A copy: a refresh of the tables may replace the themes.
  std::optional<LiveOpsCollectionEventRewardData> m_LiveOpsCollectionEventRewardData;
  DateTime m_EndedTime;
};

}  // namespace velmora
