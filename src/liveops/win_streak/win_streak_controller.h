#pragma once

#include "liveops/win_streak/win_streak_data.h"
#include "ui/kit/countdown.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

class DroneController;
class LiveOpsWinStreakFloor;
namespace kit {
class Plate;
}

/// The win streak's tower: a floor for each reward from the bottom up, and the bar beside them with the streak on its
/// arrow and the drones beside it. Each opening replays what changed since the last: drones lost or back, the climb or
/// the fall, and the floors newly reached lighting up one by one.
class LiveOpsWinStreakController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "LiveOpsWinStreak";

  /// Queues the tower of the player's run.
  static void Open(ScreenOptions options);

  void Build(Node& root);

  void Init(const LiveOpsWinStreakEventData& data);
  void OnKeyBack() override;
  void TutorialButtonTap();
  void ActiveBlockRaycastShield(bool isActive);
  /// The bar's fill for a streak.
  float GetCurrentValueFillAmount(int value) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SetupData(const LiveOpsWinStreakEventData& data);
  void SetupLevelOfTower();
  void SetupTimeRemain();
  void SetupPorgressBarLine();
  void PlaceMarkers(float fill);
  void FollowArrow();
  void UpdateBackgroundPosition(float scrollPosition);
  Routine CoSetupProgressingBar();
  Routine CoDroneMoveUp();

  Handle<ScrollView> m_ScrollRect;
  Handle<Node> m_Content;
  Handle<Node> m_Floors;
  Handle<Image> m_Background;
  Handle<Node> m_ProgressParent;
  Handle<Image> m_FilledProgress;
  Handle<Node> m_ProgressArrow;
  Handle<Label> m_ProgressArrowText;
  Handle<Node> m_LineParent;
  Handle<DroneController> m_DronzeObject;
  Handle<kit::Plate> m_RemainTime;
  Handle<Label> m_DesciptionText;
  kit::Countdown m_Countdown;
  Handle<Node> m_TutorialButton;
  Handle<Node> m_BlockRaycastShield;

  std::shared_ptr<const LiveOpsWinStreakEventData> m_WinStreakEventData;
  /// Bottom first.
  Handles<LiveOpsWinStreakFloor> m_FloorList;
  bool m_IsFinish = false;
  int m_LastTargetValue = 0;
};

}  // namespace velmora
