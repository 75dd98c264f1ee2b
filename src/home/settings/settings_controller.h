#pragma once

#include "ui/screens/screen_controller.h"

namespace velmora {

namespace kit {
class Box;
}
class ConnectArea;
class LocalizedKeyText;
class SwitchToggleVelmora;

/// The device's settings and the language. At home it adds the cloud save, privacy and contact; in a level it is the
/// pause screen. Every change is stored at once, however the screen is left.
class SettingsController : public Component, public IKeyBack {
 public:
  static constexpr std::string_view NAME = "Settings";
  static constexpr std::string_view SETTINGS_SCREEN_NAME = NAME;

  void Build(Node& root);
  void Setup(bool isInGame);
  void OnKeyBack() override;

 private:
  void BuildOptions(const kit::Box& popup);
  void BuildLevelButtons(const kit::Box& popup);
  void BuildHomeButtons(const kit::Box& popup);

  void OnEnable() override;
  void RefreshLanguages();

  static void OnSfxToggleSwitch(bool on);
  static void OnBGMToggleSwitch(bool on);
  static void OnHapticToggleSwitch(bool on);
  static void OnColorBlindToggle(bool on);
  void ChooseLanguage(int index);

  static void GoHome();
  static void QuitLevel();
  static void OnQuitGame();
  static void OnNoAdsButtonTap();

  static void OnPrivacySettingsButtonTap();
  static void OnPrivacyPolicyButtonTap();
  static void OnTermsOfUseButtonTap();
  static void OnContactUsButtonTap();

  Handle<LocalizedKeyText> m_LocalizeTittle;
  Handle<SwitchToggleVelmora> m_SliderSfx, m_SliderBgm, m_ToggleHaptic, m_ToggleColorBlind;
  Handle<Dropdown> m_LanguageDropdown;
  Handle<ConnectArea> m_ConnectArea;
  Handle<Node> allButtonInGame, homeButton, quitButton, noAdsButton;
  Handle<Node> privacyGroup, privacySettingsButton, privacyPolicyButton, termsOfUseButton, m_ContactButton;
};

}  // namespace velmora
