#pragma once

#include "core/user_data_types.h"
#include "daily/digging/digging_reward_status.h"
#include "ui/kit/countdown.h"
#include "ui/kit/milestone_track.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class DiggingItem3DController;
class DiggingStage;
namespace kit {
class Plate;
class PushButton;
}  // namespace kit

/// The digging screen: the stage being dug, its display, the chest of every stage on a bar, the pickaxes and the
/// time. It makes a run's first stage, slides the next one in when a stage is done, and shows the finale after the
/// last. The back key closes it.
class DiggingEventController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "DiggingEvent";
  /// The finale's place among the displays.
  static constexpr int kFinaleIndex = 6;

  void Build(Node& root);
  void OnKeyBack() override;

  DiggingStage* CurrentStage() const { return m_CurrentStage ? &*m_CurrentStage : nullptr; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  /// The record still holds the run that the screen was opened on. A resume after the window's end joins the next
  /// run under the open screen, which then closes: the player meets the new run at home.
  bool ShowsCurrentRun() const;
  void CreateWorld();
  void InitEvent();
  void InitReward();
  Handle<DiggingStage> CreateStage(bool isNewStage, float x);
  Handle<DiggingItem3DController> CreateDisplay(int stageIndex);
  Node& Anchor(int index);
  void PushMilestoneAnalytic();
  void UpdatePickaxeQuantityText();
  void SetupTimeRemain();
  void OnStageFinished();
  Routine CoNextStage();
  Routine CoFinishEvent();
  Routine CoWaitForClip(Handle<DiggingItem3DController> display);
  void BuildFinale();
  void ShowFinale(bool animate);
  void OnTutorialButtonTap();
  void OnRevealAllButtonTap();
  void OnSkipAnimButtonTap();
  void SetUpRevealAllButton(bool isActive);
  void SetUpSkipButton(bool isActive);
  float ChestX(int stageIndex) const;

  Handle<Node> m_StageParent;
  Handle<DiggingStage> m_CurrentStage;
  Handle<DiggingStage> m_NextStage;
  Handle<Node> m_World;
  Handle<Camera> m_Camera;
  Handle<Node> m_DisplayImage;
  Handle<Node> m_ShadowParent;
  std::map<int, Handle<Node>> m_Item3DParentDict;
  Handle<Node> m_ChestPanel;
  Handle<Image> m_Progress;
  Handle<Node> m_CurrentChest;
  Handle<kit::Plate> m_PickaxeQuantity;
  Handle<kit::Plate> m_TimeText;
  kit::Countdown m_Countdown;
  Handle<Node> m_FinishText;
  Handle<kit::PushButton> m_RevealAllButton;
  Handle<kit::PushButton> m_SkipAnimButton;
  Handle<kit::PushButton> m_TutorialButton;
  std::map<int, Handle<DiggingRewardStatus>> m_RewardStatusDict;
  kit::MilestoneTrack m_ChestTrack;
  bool m_IsItem3DAnimFinished = false;
  bool m_CanRevealAll = false;
  DateTime m_RunStart;
  bool m_IsLeaving = false;
};

}  // namespace velmora
