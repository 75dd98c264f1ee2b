#pragma once

#include "economy/purchase/iap_item_base.h"
#include "ui/screens/screen_controller.h"

namespace velmora {

class CoinStatus;
class PiggyFigure;
namespace kit {
class Box;
class MeterBar;
class PushButton;
}  // namespace kit

/// Shows the piggy bank, and breaks a full one: for its price, or for videos once the player has waited long enough.
class PiggyBankController : public IAPItemBase, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "PiggyBank";

  void Build(Node& root);
  /// With CurrentPiggyProduct().
  void Setup(std::string_view itemId) override;
  void PurchaseItem() override;
  void OnWatchRVButtonClicked();
  void OnOpenPiggyButtonClicked();
  void OnKeyBack() override;

 private:
  void BuildStage(const kit::Box& stage);
  void BuildButtons(const kit::Box& popup);

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void SetupButtons();
  void RefreshAdReady();
  void SetButtonsLit(bool lit);
  void FadeCaptions(float alpha);
  void ShowNotFullTooltip() const;

  Callback GetRecordChange() const override;
  void OnPurchaseSuccess() override;
  void TrackingIAPSucess() override;
  void OnLatePurchaseSuccess() override;

  /// The show only: the record has changed by then.
  void Break();
  // The break clip's events, in their order.
  void OnBreakAnimationStartGetCoin();
  void OnBreakAnimationFinishGetCoin();
  void OnBreakAnimationEnd();

  Handle<Image> m_Background;
  Handle<PiggyFigure> m_Figure;
  Handle<ClipMachine> m_Animator;
  Handle<Group> m_PiggyLevelPanel;
  Handle<Label> m_PiggyLevelText, m_PiggyInstructionText;
  Handle<Node> m_PiggyBankCoinInfo;
  Handle<kit::MeterBar> m_Saving;
  Handle<CoinStatus> m_CoinStatus;
  /// The ways to earn the break; the open button takes their place.
  Handle<Group> m_ButtonsTransform;
  Handle<kit::PushButton> m_BreakButton, m_WatchRVButton, m_OpenButton;
  Handle<Label> m_AdText, m_LoadingAdText;

  /// The balance before the break.
  int currentCoin = 0;
  bool breaking = false;
};

}  // namespace velmora
