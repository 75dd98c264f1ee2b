#pragma once

#include "ui/screens/screen_controller.h"

namespace velmora {

/// The developers' screen "Debug": the player's balances and the adverts' readiness, and a button for every cheat and
/// test. It acts on the running game's record and managers. Features add their own buttons through DebugEntries.
class DebugController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "Debug";

  /// Opens it as the hidden gesture does.
  static void Open();

  void Build(Node& root);
  /// Redraws the labels.
  void Refresh();
  void OnKeyBack() override;

  void OnAddCoinButtonTap();
  void OnAddCoffeeTokenButtonTap();
  static void OnHomeButtonTap();
  void OnGoToLevelButtonTap();
  void OnInputLevel(const std::string& text) { m_TestLevelIndex = text; }
  static void OnEndLeagueTap();
  static void OnClearAllData();
  void LoadCloudData();
  static void OnAddHeartButtonTap();
  static void AddUndo();
  static void OnBannerButtonTap();
  static void OnInterstitialButtonTap();
  static void OnRewardButtonTap();
  static void OnWinButtonTap();
  static void OnCrashButtonTap();
  static void OnRemoteButtonTap();
  void OnAddPiggyCoinButton();
  static void OnAddChallengeTicket();
  static void OnFpsButtonTap();
  static void OnEndInfiLiveButtonTap();
  static void OnTurnOnLOETap();
  static void OnSendAnalyticsTap();
  static void OnAddCollectionStarShop();

 private:
  void OnStart() override { Refresh(); }
  Routine CoLoadCloudData();

  Handle<TextInput> m_SeedText, m_LevelInput;
  Handle<Label> m_CoffeeTokenText, m_CoinText, m_PiggyText, m_BannerText, m_InterText, m_RewardText;
  /// Says why the cloud copy was not taken.
  Handle<Label> m_StatusText;
  std::string m_TestLevelIndex;
};

}  // namespace velmora
