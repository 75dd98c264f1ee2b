#pragma once

#include "economy/reward_chain/joy_bundle_data.h"
#include "ui/kit/countdown.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

class JoyBundleItem;
namespace kit {
class Plate;
}

/// The reward chain's screen: the next steps along a path, the first of them claimable. After each claim the steps
/// slide forward by one place.
class JoyBundlesController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "JoyBundles";
  /// Step widgets along the path, and the arrows between them.
  static constexpr int kPlaces = 6;

  /// Queues the screen. The animations of `options` are replaced by its own.
  static void Open(ScreenOptions options = {});

  void Build(Node& root);

  /// Takes the chain in use, and shows its next steps. A screen keeps the chain that it has once that has ended.
  void Init();
  void OnKeyBack() override;

  void ResetItemData();
  void ResetItemTransform();
  void PlayClaimAnimation();

 private:
  void OnEnable() override;
  void ShowRemainTime();
  Routine CoSlide();

  Handle<kit::Plate> m_TimerText;
  kit::Countdown m_Countdown;
  Handle<Node> m_InvisibleShield;
  Handles<Node> m_ArrowList;
  Handles<JoyBundleItem> m_JoyBundleItemList;
  /// Where each widget goes at a slide, in its own holder: the place of the widget before it.
  Handles<Node> m_DestinationTransformList;
  /// The thanks, with its picture.
  Handle<Group> m_ThanhkYouText;

  DateTime m_EndedEventTime;
  /// A copy, so that a refresh of the tables cannot pull it away.
  std::shared_ptr<const JoyBundleData> m_JoyBundleData;
};

}  // namespace velmora
