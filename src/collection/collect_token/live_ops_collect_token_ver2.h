#pragma once

#include "collection/collect_token/collect_token_data.h"
#include "collection/collection_event/live_ops_collection_event_controller.h"

namespace velmora {

/// The collect-token event's version-2 screen: the collection event's screen, over the run's tokens.
class LiveOpsCollectTokenVer2Controller : public LiveOpsCollectionEventController {
 public:
  static constexpr std::string_view EVENT_NAME = "LiveOpsCollectTokenVer2";
  static constexpr std::string_view NAME = EVENT_NAME;

  static void Open(const LiveOpsTokenEventRewardData& theme, ScreenOptions options = {});

  /// The collection event's screen, with the theme's bold panel under the milestones.
  void Build(Node& root);
  using LiveOpsCollectionEventController::Init;
  void Init(const LiveOpsTokenEventRewardData& entry);
  void OnKeyBack() override;
  void OnTutorialTap() override;
  /// Says that the run is over; nothing calls it yet.
  void SetupFinishedUI();

 private:
  int Progress() const override;
  int LastOpenScreen() const override;
  void MarkScreenShown(int count) const override;
  int LastClaimed() const override;
  void ClaimMilestone(int index) override;
  Callback ClaimComplete() const override;
  void SetupProgressingBar(int value, Handle<LiveOpsCollectionEventItem> item) override;
  void SetupTimeRemain() override;

  Handle<Image> m_PanelBold;
  LiveOpsTokenEventRewardData m_Theme;
  int m_RewardCount = 0;
  bool m_IsFinished = false;
};

/// Says that a version-2 run has ended, and pays what its tokens reached and the player never claimed; closing it
/// takes the run off the home screen.
class LiveOpsCollectTokenVer2FinishedController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "LiveOpsCollectTokenVer2Finished";

  static void Open(const LiveOpsTokenEventRewardData& theme);

  void Build(Node& root);
  void Init(const LiveOpsTokenAsset& asset);
  void PayWhatWasReached(const LiveOpsTokenEventRewardData& theme);
  void OnKeyBack() override;

 private:
  Handle<Image> m_Background;
  Handle<Image> m_TitleImage;
  Handle<Label> m_TitleText;
};

}  // namespace velmora
