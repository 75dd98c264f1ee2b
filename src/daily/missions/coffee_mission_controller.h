#pragma once

#include "ui/kit/countdown.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class CoffeeMissionItem;
class CoffeeMissionNormalReward;
class CoffeeMissionReward;
namespace kit {
class Plate;
class PushButton;
class TabBar;
}  // namespace kit

/// The mission screen: one stage at a time, a row per drawn mission with its task of that stage, the stage chests with
/// a bulb per mission, and the grand chest. A claimed task's stamp flies into its bulb; the last stamp of a stage
/// opens that stage's chest, and the last stage chest offers the grand chest.
class CoffeeMissionController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "CoffeeMission";
  static constexpr int kMaxMissions = 4;

  void Build(Node& root);
  void Setup(int stage, bool isAutoTutorial);

  int CurrentStage() const { return m_CurrentStage; }
  Node& BalloonParent() const { return *m_BalloonParent; }
  bool IsOpenAllStageChest() const;
  /// The close and help buttons, and the stage tabs.
  void ActiveButtons(bool isActive);
  void ActiveTheLastChest();
  void AddFlyStamp() { ++m_FlyStampCount; }
  void RemoveFlyStamp() { m_FlyStampCount = std::max(0, m_FlyStampCount - 1); }
  void SetupNotifyButtonStage(int stage);
  void ClosePopup();
  void OnKeyBack() override;
  CoffeeMissionNormalReward& StageChest(int stage) const;

 private:
  void OnLateUpdate() override;
  void PlaceGrandClaim();
  void SetupReward();
  void InitQuest(int stage);
  void SetupTimeRemain();
  void SetupButtonStage();
  void SetupFinishedState();
  void ActiveStageButtonTap(bool isActive);
  void OnStageButtonTap(int stage);
  void OnClaimRewardButtonTap();
  void OnTutorialButtonTap();
  Routine CoShowRows();

  Handle<Node> m_BackgroundContainer;
  Handle<Node> m_BalloonParent;
  Handle<Node> m_MissionParent;
  Handle<kit::Plate> m_TimeText;
  kit::Countdown m_Countdown;
  Handle<Node> m_Shield;
  Handle<kit::PushButton> m_ClaimButton;
  Handle<kit::PushButton> m_CloseButton;
  Handle<kit::PushButton> m_TutorialButton;
  Handles<CoffeeMissionNormalReward> m_Rewards;
  Handle<CoffeeMissionReward> m_GrandReward;
  Handle<Node> m_StageChests;
  Handle<kit::TabBar> m_ButtonsStage;
  Handles<Node> m_StageDots;
  Handles<CoffeeMissionItem> m_MissionItemList;

  int m_CurrentStage = 0;
  int m_FlyStampCount = 0;
  bool m_IsFinish = false;
  bool m_IsTabsEnabled = true;
};

}  // namespace velmora
