#pragma once

#include "collection/collect_token/collect_token_data.h"
#include "ui/kit/countdown.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

class LiveOpsCollectTokenController;
class LiveOpsCollectTokenOfferButton;
namespace kit {
class MeterBar;
class PushButton;
}  // namespace kit

/// One milestone on the version-1 screen's bar: its chest, and a tick once it is claimed.
class LiveOpsCollectTokenItem : public Component {
 public:
  void Build(Node& root, int index);
  void Setup(const LiveOpsReward& reward, int index, Picture icon);

  const LiveOpsReward& Reward() const { return m_Reward; }
  int RewardIndex() const { return m_RewardIndex; }
  ParticleEmitter& ClaimParticle() const { return *m_ClaimParticle; }
  Image& Icon() const { return *m_Icon; }

  /// Shows what the milestone pays, in a bubble.
  void OnClickRewardButton();
  void AnimWhenRewardClaimed();
  void ShowClaimed();

 private:
  Handle<Image> m_Icon;
  Handle<Node> m_Checkmark;
  Handle<Label> m_Condition;
  Handle<ParticleEmitter> m_ClaimParticle;
  LiveOpsReward m_Reward;
  int m_RewardIndex = 0;
};

/// The version-1 screen's themed object, which grows one part with each milestone. The part that the player is
/// collecting for stands faint on top; once the tokens reach it, it fills in and pays its milestone.
class ThumbObject : public Component {
 public:
  void Build(Node& root);
  /// One picture for each part, from the bottom up.
  void SetupParts(const std::vector<std::string>& parts);
  void Init();
  /// Shows the milestone of the tracked row on the reward screen, in place of the event screen.
  void OpenClaimPopup();

 private:
  void OnDisable() override;
  Routine CoSpawn();
  void ClaimReward();

  Handles<Image> m_ThumbObjectList;
  /// Hidden once every part is done.
  Handles<Node> m_OtherObjectList;
  Handle<Node> m_Parts;
  Handle<ParticleEmitter> m_Sparks;
  Handle<LiveOpsCollectTokenItem> m_LiveOpsCollectTokenItem;
  Handle<LiveOpsCollectTokenController> m_LiveOpsCollectTokenController;
  RoutineHandle m_Spawn;
};

/// The collect-token event's version-1 screen: the themed object, the milestones on a bar, and the way to play.
class LiveOpsCollectTokenController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "LiveOpsCollectToken";

  /// Queues the screen for the theme; a finished one also says that the event has ended.
  static void Open(const LiveOpsTokenEventRewardData& theme, bool isFinished, ScreenOptions options = {});

  void Build(Node& root);
  void Init(const LiveOpsTokenEventRewardData& entry);
  void SetupFinishedUI();
  void OnKeyBack() override;
  void OnTutorialTap();
  void GoToGame();

  const Handles<LiveOpsCollectTokenItem>& RewardList() const { return m_RewardList; }
  const LiveOpsTokenEventRewardData& Theme() const { return m_LiveOpsTokenEventRewardData; }
  void HandleButtonWhenAnim(bool notAnimating);

 private:
  void OnDisable() override;
  Handle<LiveOpsCollectTokenItem> NextReachedRow() const;
  void SetupInstruction();
  void SetupTextProgressing(int missing, const LiveOpsTokenAsset& asset);
  void SetupProgressingBar(int value, Handle<LiveOpsCollectTokenItem> row);
  void SetupTheme(const LiveOpsTokenAsset& asset);
  void SetupTimeRemain();
  void SetupPackOfferButton(const LiveOpsTokenEventRewardData& entry);

  Handle<Label> m_ProcessingText;
  Handle<Label> m_TimeRemainText;
  kit::Countdown m_Countdown;
  Handle<Label> m_ProgressTextMidleBar;
  Handle<Label> m_Title;
  Handle<Image> m_TitleImage;
  Handle<Image> m_BackgroundTheme;
  Handle<Image> m_ForegroundTheme;
  Handle<Image> m_Token;
  Handle<Image> m_TokenInPlayButton;
  Handle<Node> m_ThumbObjectParent;
  Handle<Node> m_RewardContainer;
  Handle<Node> m_PackOfferButtonContainer;
  Handle<kit::PushButton> m_PlayButton;
  Handle<kit::PushButton> m_EndedCloseButton;
  Handle<kit::PushButton> m_TutorialButton;
  Handle<kit::PushButton> m_ExitButton;
  Handle<kit::MeterBar> m_FilledProgress;
  Handles<LiveOpsCollectTokenItem> m_RewardList;
  Handle<LiveOpsCollectTokenOfferButton> m_TokenOfferButton;
  Handle<ThumbObject> m_ThumbObject;

  LiveOpsTokenEventRewardData m_LiveOpsTokenEventRewardData;
  int maxConditionValue = 0;
  kit::MilestoneTrack m_Track;
  int rewardCount = 0;
  bool isFinished = false;
};

}  // namespace velmora
