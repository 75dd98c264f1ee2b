#pragma once

#include "collection/cinema/coffee_cinema_rules.h"
#include "engine/engine.h"

namespace velmora {

class CoffeeCinemaController;
class PackInGameItem;

/// A cup: its model with a lid, and the prize inside, which shows while it is open.
class CinemaCupItem : public Component {
 public:
  /// The model's height in its place, once it has come down.
  static constexpr float kRestY = -50;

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

}  // namespace velmora
