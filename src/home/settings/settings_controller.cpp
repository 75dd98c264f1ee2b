/*
 * Fills the settings screen and handles its controls. Build has to run first, since Setup and
 * OnEnable work on the handles it stores; Setup then picks what is shown at home or in a level.
 * The switch handlers write to UserSettings and save at once, while most buttons hand over to
 * another screen or service. Handlers that need nothing from the screen are static.
 */
#include "home/settings/settings_controller.h"

#include <fmt/ranges.h>

#include "config/registry/so_manager.h"
#include "core/audio_manager.h"
#include "core/localize_elements.h"
#include "core/play_facts.h"
#include "core/user.h"
#include "core/user_settings.h"
#include "economy/lives/heart_manager.h"
#include "economy/lose/warning_heart_controller.h"
#include "economy/store/store_location.h"
#include "engine/host/device.h"
#include "home/settings/connect_area.h"
#include "levels/resources_controller.h"
#include "platform/billing.h"
#include "platform/settings.h"
#include "puzzle/controller/game_controller.h"
#include "puzzle/cup/cup_coffee.h"
#include "puzzle/tray/pack_coffee.h"
#include "services/analytics/vl_analytics.h"
#include "services/publisher/publisher.h"
#include "ui/screens/screen_manager.h"
#include "ui/widgets/switch_toggle_velmora.h"

namespace velmora {
namespace {

// A switch is on only at exactly its default volume.
constexpr SettingsData kDefaults;

// The path must begin with a slash. One slash at the end of the site's address is dropped, so the
// two join with a single one.
void OpenSitePage(std::string_view path) {
  std::string_view site = Settings::Get().siteUrl;
  if (site.ends_with('/')) site.remove_suffix(1);
  Device::OpenUrl(fmt::format("{}{}", site, path));
}

// Only the subject is escaped; the recipients go in as they are, joined by commas.
void SendEmail(const std::vector<std::string>& recipients, const std::string& subject) {
  Device::OpenUrl(fmt::format("mailto:{}?subject={}&body=", fmt::join(recipients, ","), Device::EscapeUrl(subject)));
}

std::string CurrentLevelName() {
  const auto& levels = SOManager::instance->m_Levels;
  const int level = User::data->level;
  // Levels count from 1 and the list from 0, so level 1 reads entry 0. With 50 entries, level 0 or
  // 51 gives an empty name.
  return level >= 1 && level <= std::ssize(levels) ? levels[level - 1] : "";
}

}  // namespace

void SettingsController::Setup(bool isInGame) {
  m_SliderSfx->Setup(UserSettings::data->SfxVolume == kDefaults.SfxVolume);
  m_SliderBgm->Setup(UserSettings::data->BgmVolume == kDefaults.BgmVolume);
  m_ToggleHaptic->Setup(UserSettings::data->IsOnHaptic);
  m_ToggleColorBlind->Setup(UserSettings::data->IsOnColorBlind);
  m_LocalizeTittle->SetText(isInGame ? LocalizedKey::TITLE_PAUSE : LocalizedKey::TITLE_SETTINGS);

  allButtonInGame->SetActive(isInGame);
  privacyGroup->SetActive(!isInGame);
  m_ConnectArea->Setup(isInGame);

  // False without a running level, and the && below then keeps the null instance from being read.
  // It is also false while the shown level is 1. Otherwise exactly one button shows: Home before
  // HasPlayed is set, Quit after.
  const bool mayLeave = GameController::instance && User::data->level_to_show > 1;
  homeButton->SetActive(mayLeave && !GameController::instance->HasPlayed);
  quitButton->SetActive(mayLeave && GameController::instance->HasPlayed);

  const bool hasDialog = PRPPrivacySettings::ShouldShowPrivacySettings();
  // The links stand in for the privacy dialog, and need a site to lead to.
  const bool showsLinks = !hasDialog && !Settings::Get().siteUrl.empty();
  privacySettingsButton->SetActive(hasDialog);
  privacyPolicyButton->SetActive(showsLinks);
  termsOfUseButton->SetActive(showsLinks);
  m_ContactButton->SetActive(!Settings::Get().contactMails.empty());
}

// Also on coming back from the store.
void SettingsController::OnEnable() {
  noAdsButton->SetActive(!Billing::Get().AreAdsRemoved());
  RefreshLanguages();
}

void SettingsController::RefreshLanguages() {
  std::vector<DropdownOption> options;
  // Stays 0, the first language, if the current one is not in the list.
  int chosen = 0;
  for (const Language& language : SupportedLanguage::kAll) {
    // The size before the push is the index that this option is about to get.
    if (language.name == Localizes::CurrentLanguage()) chosen = int(options.size());
    // The language's name in capitals is its text key. The result depends on the current language,
    // so the options have to be rebuilt after each change.
    options.push_back({.text = Localizes::GetString(ToUpper(language.name))});
  }
  // Set silently because onChanged leads to ChooseLanguage, which calls this method again.
  m_LanguageDropdown->SetOptions(std::move(options)).SetValueSilently(chosen);
}

void SettingsController::OnKeyBack() {
  // Ends the pause that the gear button began. The Continue button comes through here as well.
  if (GameController::instance) GameController::instance->IsPause = false;
  ScreenManager::Close(*this);
}

void SettingsController::OnSfxToggleSwitch(bool on) {
  // Switching on restores the default volume, not whatever value was stored before.
  UserSettings::data->SfxVolume = on ? kDefaults.SfxVolume : 0;
  UserSettings::Save();
}

void SettingsController::OnBGMToggleSwitch(bool on) {
  UserSettings::data->BgmVolume = on ? kDefaults.BgmVolume : 0;
  UserSettings::Save();
  AudioManager::UpdateVolume();
}

void SettingsController::OnHapticToggleSwitch(bool on) {
  UserSettings::data->IsOnHaptic = on;
  UserSettings::Save();
}

void SettingsController::OnColorBlindToggle(bool on) {
  UserSettings::data->IsOnColorBlind = on;
  UserSettings::Save();
  VL_Analytics::NexaColorBlindMode(on ? "on" : "off");
  // Stands before the early return, so it also runs at home, where there are no packs or cups to
  // update.
  ResourcesController::ClearDicCups();
  if (!GameController::instance) return;
  // The cups that wait in the machine, and the trays in spawners, are inactive.
  for (const auto& pack : Scenes::FindAll<PackCoffee>(Inactive::Include)) pack->SetUpColorBlind();
  for (const auto& cup : Scenes::FindAll<CupCoffee>(Inactive::Include)) cup->OnChangeColorBlindSetup();
}

void SettingsController::ChooseLanguage(int index) {
  // The options were added in the order of kAll, so the dropdown's index fits it; at() throws for
  // an index outside. The language has to change first, since the refreshes that follow read texts
  // in it.
  Localizes::SetLanguage(SupportedLanguage::kAll.at(index).name);
  RefreshLanguages();
  LocalizeElements::RefreshAll();
  HeartManager::Refresh();
}

void SettingsController::GoHome() {
  // A level may lead home its own way: a day of the daily challenge leads to its calendar.
  if (GameController::instance) return GameController::instance->LeaveForHome();
  ScreenManager::Load("Home");
}

void SettingsController::QuitLevel() {
  // Needs a running level; Setup shows the quit button only when there is one.
  const GameController& game = *GameController::instance;
  // Copied into the lambda by value, so that the warning screen doesn't depend on the level for
  // them. The loss is counted only when that screen calls OnQuitGame.
  const TokenEvent tokens{game.EventToken(), game.StrawberryJuiceEventCollectedAmount()};
  ScreenManager::Add<WarningHeartController>(
      {}, [tokens](WarningHeartController& warning) { warning.Init(OnQuitGame, tokens); });
}

void SettingsController::OnQuitGame() {
  GameController::CountQuitAsLoss();
  VL_Analytics::NexaMissionFail();
}

void SettingsController::OnNoAdsButtonTap() { StoreLocation::ShowStore("SettingsBuyNoAds"); }

void SettingsController::OnPrivacySettingsButtonTap() { PRPPrivacySettings::ShowPrivacySettings(); }

void SettingsController::OnPrivacyPolicyButtonTap() { OpenSitePage("/privacy/"); }

void SettingsController::OnTermsOfUseButtonTap() { OpenSitePage("/terms/"); }

void SettingsController::OnContactUsButtonTap() {
  // Both forms carry their own spaces, which separate the model from the level's name. That name
  // may be empty, and the subject then ends with the mark.
  const char* buyerMark = Billing::Get().HasEverBought() ? " * " : " ";
  SendEmail(Settings::Get().contactMails, fmt::format("About Velmora version {} - {}{}{}", VELMORA_VERSION,
                                                      Device::Model(), buyerMark, CurrentLevelName()));
}

}  // namespace velmora
