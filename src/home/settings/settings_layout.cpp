/*
 * Builds the node trees of the settings screen, its notification row and its cloud save area,
 * which share the helpers for wells and option rows. The buttons for a level and those for home
 * are both built each time, and SettingsController::Setup later shows the ones that apply.
 * Controls that are shown, hidden or set afterwards are kept in members, so a control that is
 * added here and depends on the mode needs a handle too.
 */
#include "core/localize_elements.h"
#include "home/settings/base_notification_setting.h"
#include "home/settings/connect_area.h"
#include "home/settings/settings_controller.h"
#include "ui/kit/kit.h"
#include "ui/widgets/switch_toggle_velmora.h"

namespace velmora {
namespace {

constexpr float kRowHeight = 88;
constexpr float kWellPadding = 20;
constexpr float kButtonWidth = 440;

/// A well that is as high as its rows.
kit::Box AddWell(const kit::Box& parent, float spacing) {
  // The height of 0 is only a start: the layout on the next line fits it to the rows.
  const kit::Box well = parent.Well(0);
  well.node.Add<ColumnLayout>(spacing).SetPadding(kWellPadding, 18, kWellPadding, 18).FitContent(false, true);
  return well;
}

/// A picture and a name; the caller adds the control.
kit::Box AddOption(const kit::Box& parent, Picture icon, const kit::Text& name) {
  const kit::Box row = parent.Row(kRowHeight, 14);
  row.Icon(icon, 64);
  // The name takes the width that the icon and the control leave free.
  row.Flexible().Label(name, kit::Aligned(kit::Inked(32), TextAlign::Left));
  return row;
}

// Returns the switch and not its row, so that Setup can give it the stored value later.
Handle<SwitchToggleVelmora> AddSwitch(const kit::Box& row, std::function<void(bool)> onChanged = {}) {
  return row.Switch(std::move(onChanged)).node.Get<SwitchToggleVelmora>();
}

}  // namespace

void SettingsController::Build(Node& root) {
  // The title is left empty because it depends on the mode: Setup writes the pause or the settings
  // title into the ribbon's caption.
  const kit::Popup popup(root, {}, &SettingsController::OnKeyBack, {.ribbon = kit::Tone::Video, .spacing = 18});
  m_LocalizeTittle = popup.ribbon->Caption().node.Add<LocalizedKeyText>();
  BuildOptions(popup);
  // Runs ConnectArea::Build, further down, on a node of its own, which ConnectArea::Setup can
  // switch off as a whole in a level.
  m_ConnectArea = popup.Named("ConnectArea").Column().node.Build<ConnectArea>();
  BuildLevelButtons(popup);
  BuildHomeButtons(popup);
}

void SettingsController::BuildOptions(const kit::Box& popup) {
  const kit::Box well = AddWell(popup, 2);
  m_SliderSfx = AddSwitch(AddOption(well, "settings/sound", "SETTING_SOUND").Named("Sound"), OnSfxToggleSwitch);
  m_SliderBgm = AddSwitch(AddOption(well, "settings/music", "SETTING_MUSIC").Named("Music"), OnBGMToggleSwitch);
  m_ToggleHaptic =
      AddSwitch(AddOption(well, "settings/vibration", "SETTING_VIBRATION").Named("Vibration"), OnHapticToggleSwitch);
  m_ToggleColorBlind =
      AddSwitch(AddOption(well, "settings/color_blind", "SETTING_COLOR_BLIND").Named("ColorBlind"), OnColorBlindToggle);
  // The row is a component on its own node, so it can hide itself without touching the other
  // options.
  well.Area(kRowHeight).node.Build<BaseNotificationSetting>();

  const kit::Box language = well.Row(kRowHeight + 8, 14);
  language.Icon("settings/language", 64);
  m_LanguageDropdown = language.Named("Language").Flexible().Dropdown();
  // Bound to this screen, unlike the static handlers of the switches, because a change of language
  // rebuilds the options of this dropdown.
  m_LanguageDropdown->onChanged.Add(this, &SettingsController::ChooseLanguage);
}

void SettingsController::BuildLevelButtons(const kit::Box& popup) {
  const kit::Box column = popup.Column(14);
  // Holds the whole column, so at home one call hides Continue, Home, Quit and the no-ads button
  // together, whatever their own states are.
  allButtonInGame = column;
  // Does the same as the back key: it ends the pause and closes the screen.
  column.MainButton(LocalizedKey::BUTTON_CONTINUE, &SettingsController::OnKeyBack);
  const kit::Box wide = column.Sized(kButtonWidth);
  homeButton = wide.Named("Home").Button("icons/home", "TAB_HOME", GoHome, kit::Tone::Video).node;
  quitButton = wide.Named("Quit").Button("icons/heart_broken", "SETTING_QUIT", QuitLevel, kit::Tone::Build).node;
  noAdsButton = wide.Named("NoAds").Button("icons/no_ads", "PRODUCT_NO_ADS", OnNoAdsButtonTap, kit::Tone::Purple).node;
}

void SettingsController::BuildHomeButtons(const kit::Box& popup) {
  const kit::Box column = popup.Column(10);
  privacyGroup = column;
  // Gives the four buttons the same size and tone, and returns the node for Setup to show or hide.
  // Capturing by reference works because the lambda is used only inside this method.
  const auto link = [&](const char* name, const kit::Text& text, const kit::Action& action) -> Node& {
    return column.Named(name).Sized(kButtonWidth, 80).Button(text, action, kit::Tone::Neutral).node;
  };
  m_ContactButton = link("ContactUs", "SETTING_CONTACT_US", OnContactUsButtonTap);
  // This one and the two links below exclude each other: Setup shows the links only when there is
  // no privacy dialog.
  privacySettingsButton = link("PrivacySettings", "TITLE_PRIVACY_DIALOG", OnPrivacySettingsButtonTap);
  privacyPolicyButton = link("PrivacyPolicy", "SETTING_PRIVACY_POLICY", OnPrivacyPolicyButtonTap);
  termsOfUseButton = link("TermsOfUse", "SETTING_TERMS_OF_USE", OnTermsOfUseButtonTap);
}

void BaseNotificationSetting::Build(Node& root) {
  const kit::Box row = AddOption(root, "icons/bell", LocalizedKey::TITLE_NOTIFICATIONS);
  // Built without a callback, since it only displays the state. CheckNotificationPermission turns
  // it on once the permission is granted.
  m_NotificationToggle = row.Switch();
  // Only the system can switch it, so a tap anywhere on the row leads there.
  m_NotificationToggle->SetInteractable(false);
  kit::Box(root).Named("Notifications").TapArea(&BaseNotificationSetting::OnTap);
}

void ConnectArea::Build(Node& root) {
  const kit::Box well = AddWell(root, 8);
  // The row holds both messages, but SetupButton keeps just one active, and likewise one of the
  // two buttons below.
  const kit::Box message = well.Row(104, 14);
  message.Icon("settings/cloud", 96);
  // The messages wrap, so that a longer translation can use more lines within the height of 104.
  const TextStyle style = kit::Aligned(kit::Wrapped(kit::Inked(28)), TextAlign::Left);
  m_ConnectMessage = message.Flexible().Sized(0, 104).Label("CLOUD_CONNECT_MESSAGE", style).node;
  m_ConnectedMessage = message.Flexible().Sized(0, 104).Label("CLOUD_CONNECTED_MESSAGE", style).node;
  m_ConnectButton = well.Button("BUTTON_CONNECT", &ConnectArea::Connect, kit::Tone::Go).node;
  m_DisconnectButton = well.Button("BUTTON_DISCONNECT", &ConnectArea::Disconnect, kit::Tone::Build).node;
}

}  // namespace velmora
