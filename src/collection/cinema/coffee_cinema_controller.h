#pragma once

#include "collection/cinema/coffee_cinema_data.h"
#include "home/buttons/home_button.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

class CoffeeCinemaController;
class PackInGameItem;
namespace kit {
class PushButton;
}  // namespace kit

/// The coffee cinema's way in from the home screen, while videos pay well or the cinema is in use.
class CoffeeCinemaButton : public HomeButton {
 public:
  void Build(Node& root);
  void Redraw() override;
  void OnCoffeeCinemaButtonTap();
  /// Only ever turns the badge on.
  void CheckAvailableAds();

 private:
  void OnStart() override { CheckAvailableAds(); }
};

/// A cup: its model with a lid, and the prize inside, which shows while it is open.
class CinemaCupItem : public Component {
 public:
  void Build(Node& root);

  PackInGameItem* Item() const { return m_Item ? &*m_Item : nullptr; }
  Node& ModelTransform() const { return *m_ModelTransform; }

  // The looks.
  void SetupOpenableUI();
  void SetupRewardUI();
  void SetupEmptyUI();
  void SetupIntroStateUI();
  /// Puts the prize, if any, into the cup, and remembers the slot that the cup belongs to.
  void SetupReward(Handle<Node> slot, const CoffeeCinemaRewardData* prize);

  // What the cup's motions call.
  void EnterChangeRewardState();
  void RefreshTransformParent();
  void EnableButton();
  void OnStartTapRewardCup();
  void OnStartTapEmptyCup();
  void StopAnim();
  void ActiveAnimator(bool active);
  bool IsAnimatorActive() const { return m_IsAnimatorActive; }

  // The motions.
  void PlayStart();
  void PlayEnd();
  Routine PlayCloseNap();
  void PlayShake();
  void PlaySuccess();
  void PlayFail();

 private:
  Routine CoPresent();
  Routine CoOpen(bool isSuccess);

  Handle<Node> m_RewardContainer;
  Handle<Group> m_RewardContainerCanvasGroup;
  Handle<PackInGameItem> m_Item;
  Handle<Node> m_ModelTransform;
  Handle<Group> m_ModelGroup;
  Handle<Image> m_CupColorImage;
  Handle<Image> m_Nap;
  Handle<Node> m_Empty;
  Handle<Node> m_QuestionIcon;
  Handle<Node> m_CheckMark;
  Handle<Node> m_ParentTransform;
  Color m_OriginalColor = kWhite;
  bool m_IsAnimatorActive = false;
  Tween m_Wiggle;
};

/// One place of the cinema, and the cup that stands in it.
class CoffeeCinemaReward : public Component {
 public:
  void Build(Node& root, int index);
  void Setup(int index, Handle<CoffeeCinemaController> controller);
  void SetupUI();
  void OnCupTap();
  void CollectReward();

  CinemaCupItem& CoffeeCup() const { return *m_CoffeeCup; }
  CoffeeCinemaController& Controller() const { return *m_CoffeeCinemaController; }
  int Index() const { return m_Index; }
  void SetButtonEnabled(bool enabled);
  /// Shows the prize that this cup has drawn.
  void PresentPrize();

 private:
  Handle<CinemaCupItem> m_CoffeeCup;
  Handle<Button> m_Button;
  std::optional<CoffeeCinemaRewardData> m_CoffeeCinemaReward;
  Handle<CoffeeCinemaController> m_CoffeeCinemaController;
  int m_Index = 0;
};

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
