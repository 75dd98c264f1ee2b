#pragma once

#include "core/localized_key.h"
#include "liveops/season_pass/season_pass_data.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

/// The walk through the very first season: the overlay darkens all but one control, an arrow swings beside it, and a
/// tap there takes the next step: the home button, the first free reward, then the gold reward and its offer.
class SeasonPassTutorialController : public Component, public IKeyBack, public Arranger {
 public:
  static constexpr std::string_view NAME = "SeasonPassTutorial";

  /// Queues the step over the screen below, which stays unless `options` destroys it.
  static void Open(SeasonPassTutorialType type, Handle<Node> target, ScreenOptions options = {});

  void Build(Node& root);

  void Init(SeasonPassTutorialType seasonPassTutorialType, Handle<Node> targetRect);
  void OnKeyBack() override;
  /// Keeps the hole, the arrow and the words on the target wherever its layout or a scroll moves it.
  bool Arrange() override;

 private:
  void Highlight(const Node& target);
  void Place();
  void SetupArrow(bool isOnTheLeft, Vec2 position);
  void SetupDescription(const TextId& key, Vec2 position);
  void OnTargetTap();
  Routine CoAfterFirstClaim();

  std::array<Handle<Node>, 4> m_Dimmers;
  Handle<Node> m_TargetTransformHolder;
  Handle<Node> m_DescriptionTransform;
  Handle<Label> m_DescriptionText;
  Handle<Node> m_ArrowHolder;
  Handle<ClipPlayer> m_ArrowAnimation;
  Handle<Image> m_ArrowImage;

  SeasonPassTutorialType m_Type = SeasonPassTutorialType::None;
  Handle<Node> m_Target;
  // Where the target was when the overlay was last placed around it.
  std::optional<Rect> m_PlacedAround;
  bool m_IsTapped = false;
};

}  // namespace velmora
