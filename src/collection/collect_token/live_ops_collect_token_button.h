#pragma once

#include "collection/collect_token/collect_token_data.h"
#include "home/buttons/event_life_cycle.h"
#include "home/buttons/progress_home_button.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

/// The collect-token event's home button: a countdown, and a ring that fills towards the next milestone as the won
/// levels' tokens fly in. Its theme decides which screens it opens; version 2 has no offer.
class LiveOpsCollectTokenButton : public ProgressHomeButton, public EventLifeCycle {
 public:
  void Build(Node& root);

  void RefreshEvent() override;
  /// Takes the run's theme and what it has gained since the button was last shown.
  void Init();
  void UpdateUI();
  void CheckAvailableReward();
  void SetNotifyIcon(bool notify) { SetNotify(notify); }
  void LiveOpsCollectTokenTap();

  /// Null while no run is shown.
  const LiveOpsTokenEventRewardData* Theme() const { return m_Theme ? &*m_Theme : nullptr; }
  /// Opens the screen of the theme's version.
  static void OpenScreen(const LiveOpsTokenEventRewardData& theme, bool isFinished, ScreenOptions options = {});

 private:
  void OnEnable() override;
  void OnDisable() override;
  bool IsVer2() const { return m_Theme && m_Theme->eventAsset.typeUI == TypeCollectTokenUI::ver2; }
  bool IsOver() const;

  RunFields Fields() const override;
  void ReportFinish() override;
  void SetupFinishedState() override;
  void JoinRun(const EventData& run) override;
  void Introduce() override;
  void ReportStart() override;
  std::optional<EventData> CurrentRun(InGameEventType kind) const override;

  /// A copy: a refresh of the tables may replace the themes.
  std::optional<LiveOpsTokenEventRewardData> m_Theme;
};

}  // namespace velmora
