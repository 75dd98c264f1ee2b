#pragma once

#include "collection/collection_event/collection_event_data.h"
#include "ui/kit/countdown.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

class LiveOpsCollectionEventController;
class RewardRow;
namespace kit {
class MeterBar;
class PushButton;
}  // namespace kit

/// One milestone of the screen: what it asks for, what it pays, and a tick once it is claimed. Its point on the bar
/// lights up with it.
class LiveOpsCollectionEventItem : public Component {
 public:
  void Build(Node& root, int index);
  void Setup(const LiveOpsReward& reward, int index, Handle<Node> point, Picture icon, int lastClaimed);

  const LiveOpsReward& EventReward() const { return m_EventReward; }
  Handle<Node> ProgressPoint() const { return m_ProgressPoint; }
  int Index() const { return m_IndexItem; }

  void SetupUI(Picture icon, int lastClaimed);
  void ClaimReward();
  void OpenClaimPopup();
  void SetClaimedStateUI();

 protected:
  Handle<Label> m_ConditionText;
  Handle<Group> m_ClaimedStatus;
  Handle<Image> m_Icon;
  Handle<RewardRow> m_RewardContainer;
  LiveOpsReward m_EventReward;
  Handle<Node> m_ProgressPoint;
  int m_IndexItem = 0;
};

/// The collection event's screen: the count on a bar with a point for each milestone, and the milestones below it.
/// Opening it claims the next milestone that the count has reached.
class LiveOpsCollectionEventController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "LiveOpsCollectionEvent";
  static constexpr char PROCESSING_FORMAT[] = "{0} / {1}";
  static constexpr int kMostItems = 5;

  static void Open(const LiveOpsCollectionEventRewardData& entry);

  void Build(Node& root);
  virtual void Init(const LiveOpsCollectionEventRewardData& entry);
  void OnKeyBack() override;
  virtual void OnTutorialTap();
  void GoToGame();
  /// Shows the milestone on the reward screen, which takes this screen's place.
  void OpenClaimPopup(const LiveOpsReward& reward);
  /// Marks, pays and reports the milestone.
  virtual void ClaimMilestone(int index);
  /// Moves the bar on to the next milestone that the count has reached and claims it there, or to the count.
  void ClaimNextReached();

 protected:
  /// The counters that the screen shows: the collection event's, or another event's that borrows the screen.
  virtual int Progress() const;
  /// How far the bar was last shown filled, and the rule that keeps how far it is now.
  virtual int LastOpenScreen() const;
  virtual void MarkScreenShown(int count) const;
  virtual int LastClaimed() const;
  /// What is left to do once the reward screen has closed, whether or not this screen is still open.
  virtual Callback ClaimComplete() const;

  /// Lays out the milestones and starts the bar towards the one within reach.
  void SetupItems(const std::vector<LiveOpsReward>& milestones, Picture icon);
  void SetupLooks(const std::string& title, Picture titleSprite, Picture itemSprite,
                  const std::vector<std::string>& background);
  virtual void SetupProgressingBar(int value, Handle<LiveOpsCollectionEventItem> item);
  virtual void SetupTimeRemain();
  void HandleButtonWhenAnim(bool notAnimating);

  Handle<Label> m_TimeRemainText;
  kit::Countdown m_Countdown;
  Handle<Label> m_ProgressText;
  Handle<kit::PushButton> m_PlayButton;
  Handle<kit::PushButton> m_ExitButton;
  Handle<kit::PushButton> m_TutorialButton;
  Handle<kit::PushButton> m_EndedCloseButton;
  Handle<Label> m_TitleText;
  Handle<Image> m_Title;
  Handle<Image> m_CupImage;
  Handle<Image> m_Background;
  Handle<Node> m_ProgressContainer;
  Handle<kit::MeterBar> m_FilledProgress;
  Handles<LiveOpsCollectionEventItem> m_ItemList;
  Handles<Node> m_ProgressPointList;
  DateTime m_EndedEventTime;
  int maxConditionValue = 0;
  kit::MilestoneTrack m_Track;

 private:
  LiveOpsCollectionEventRewardData m_EventRewardData;
};

/// Opens a run of the collection event, and closes it on the home screen once it has ended.
class LiveOpsCollectionEventIntroController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "LiveOpsCollectionEventIntro";
  static constexpr float kDescriptionSize = 34;

  static void Open(const LiveOpsCollectionEventSkin& skin, ScreenOptions options = {});
  /// Tells of the end of a run that has ended, and pays what its count reached and the player never claimed.
  static void OpenEnded(const LiveOpsCollectionEventRewardData& theme);

  void Build(Node& root);
  void Setup(const LiveOpsCollectionEventSkin& skin);
  void SetupFinishedUI(const LiveOpsCollectionEventSkin& skin);
  void PayWhatWasReached(const LiveOpsCollectionEventRewardData& theme);
  void OpenLiveOpsCollectionEvent();
  void OnKeyBack() override;

 private:
  Handle<Image> m_Background;
  Handle<Image> m_TitleImage;
  Handle<Label> m_TitleText;
  /// What counts, in its colour.
  Handle<Image> m_ItemImage;
  Handle<Label> m_DesciptionText;
  Handle<kit::PushButton> m_PlayButton;
  bool isFinished = false;
};

}  // namespace velmora
