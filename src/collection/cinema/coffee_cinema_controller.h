/*
 * Ties the places of the cup screen to their shared controls. Build creates the nodes and fills
 * the handles. A tapped place calls back through its controller handle: it walks Slots() to stop
 * the rocking, switches the controls with SetActiveButton, and hands a drawn prize to
 * OpenClaimPopup.
 */
#pragma once

#include "collection/cinema/coffee_cinema_button.h"
#include "collection/cinema/coffee_cinema_cup.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

namespace kit {
class PushButton;
}  // namespace kit

/// The coffee cinema: closed cups that videos open, one prize or nothing in each.
class CoffeeCinemaController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "CoffeeCinema";

  static void Open(ScreenOptions options = {.showAnimation = "FadeShow", .hideAnimation = "FadeHide"});

  void Build(Node& root);
  void Setup();
  void OnWatchAdsButtonTap();
  void OnRefreshButtonTap();
  void OnTutorialTap();
  void OnKeyBack() override;
  void SetWatchAdsButton(bool active);

  void SetupButtonUI();
  void SetActiveButton(bool active);
  void OpenClaimPopup(const CoffeeCinemaRewardData& prize, int slot);
  void OnStartAnimationRandomCup();
  const Handles<CoffeeCinemaReward>& Slots() const { return m_RewardItem; }

 private:
  void OnDisable() override;
  Routine CoOpening();
  Routine CoClosing();
  void StopTipPulse();

  // Build appends the places row by row, so entry i is the place built with index i.
  Handles<CoffeeCinemaReward> m_RewardItem;
  Handle<kit::PushButton> m_WatchAdsButton;
  Handle<Group> m_WatchAdsGroup;
  Handle<Label> m_TipText;
  Handle<kit::PushButton> m_CloseButton;
  Handle<kit::PushButton> m_TutorialButton;
  Handle<Group> m_RefreshPopup;
  Handle<Label> m_LabelRefreshText;
  Handle<kit::PushButton> m_RefreshButton;
  Handle<Group> m_Shield;
  Tween m_TipPulse;
  int m_RewardIndex = -1;
};

}  // namespace velmora
