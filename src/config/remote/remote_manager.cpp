#include "config/remote/remote_manager.h"

#include <set>

#include "config/const.h"
#include "config/registry/data_files.h"
#include "config/registry/json_file_manager.h"
#include "config/remote/remote_config_helper.h"
#include "core/user.h"

namespace velmora {
namespace {

std::string ForcedGroup() { return User::data ? User::data->a_b_group.value_or("") : ""; }

/// Null where remote values do not apply.
const OV_RemoteConfigHelper* Reader() {
  return ForcedGroup().empty() ? OV_RemoteConfigHelper::instance.Get() : nullptr;
}

const std::string* GroupText(std::string_view key) {
  if (!RemoteManager::instance) return nullptr;
  const auto& parameters = RemoteManager::instance->paramDictionary;
  const auto found = parameters.find(key);
  return found == parameters.end() ? nullptr : &found->second;
}

std::optional<int> GroupNumber(std::string_view key) {
  const std::string* text = GroupText(key);
  if (!text) return std::nullopt;
  const auto number = ParseNumber<int>(*text);
  if (!number) Log::Error("The A/B value \"{}\" of \"{}\" is not an integer", *text, key);
  return number;
}

}  // namespace

void RemoteManager::OnAwake() {
  androidLocalConfigs = ReadDataFile<std::vector<OV_LocalConfig>>("ab_groups.json");
  SetupCurrentGroup();
}

void RemoteManager::SetupCurrentGroup() {
  if (androidLocalConfigs.empty()) return;
  auto currentConfig = std::ranges::find(androidLocalConfigs, ForcedGroup(), &OV_LocalConfig::name);
  if (currentConfig == androidLocalConfigs.end()) currentConfig = androidLocalConfigs.begin();
  for (const auto& item : currentConfig->parameterList) paramDictionary[item.parameterName] = item.parameterValue;
}

std::string RemoteManager::GetString(std::string_view key, std::string_view defaultValue) {
  if (const std::string* text = GroupText(key)) defaultValue = *text;
  const auto* reader = Reader();
  return reader ? reader->GetString(key, defaultValue) : std::string(defaultValue);
}

int RemoteManager::GetInt(const RemoteInt& value) {
  const int read = GetInt(value.key, value.defaultValue);
  if (value.limits.Holds(read)) return read;
  // The getters run every frame or so: each refused value is told once.
  static std::set<std::pair<std::string, int>, std::less<>> told;
  if (told.emplace(std::string(value.key), read).second) {
    Log::Warning("VL: the remote value \"{}\" was not used, its default {} stands: {}", value.key, value.defaultValue,
                 value.limits.Describe(read));
  }
  return value.defaultValue;
}

std::vector<RemoteInt> RemoteInts::All() {
  std::vector<RemoteInt> all = {
      kBannerStartLevel, kInterstitialStartLevel, kNoAdsPopupStart, kNoAdsPopupPeriod, kLowEcpm,
      kRvLimitTime,      kRvLimitAmount};
  all.insert(all.end(), kBoosterStartLevels.begin(), kBoosterStartLevels.end());
  all.insert(all.end(), kFreeBoosters.begin(), kFreeBoosters.end());
  return all;
}

int RemoteManager::GetInt(std::string_view key, int defaultValue) {
  const int local = GroupNumber(key).value_or(defaultValue);
  const auto* reader = Reader();
  return reader ? reader->GetInt(key, local) : local;
}

bool RemoteManager::GetBool(std::string_view key, bool defaultValue) {
  const bool local = GroupNumber(key).value_or(defaultValue) != 0;
  const auto* reader = Reader();
  return reader ? reader->GetBool(key, local) : local;
}

std::vector<int> RemoteManager::StringToIntList(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& part : Split(text, ',')) {
    if (const auto number = ParseNumber<int>(part)) numbers.push_back(*number);
  }
  return numbers;
}

std::string RemoteManager::GetLevelSeed() {
  std::string text = GetString("level_seed", "");
  return text.empty() ? "{}" : text;
}

RemoteManager::GoHomeType RemoteManager::GetGoHomeType() {
  const bool everyLevel = GetString("go_home_after_complete_lv", "every_level") == "every_level";
  return everyLevel ? GoHomeType::EveryLevel : GoHomeType::EnoughToken;
}

std::string RemoteManager::GetDataFromWhaleUserSetting(std::string_view key, std::string_view defaultValue) {
  const std::string text = GetString("whale_user", "");
  try {
    const auto member = text.empty() ? std::nullopt : MemberText(Json::Parse(text), key);
    if (member) return Unquoted(*member);
  } catch (const JsonError& error) {
    Log::Warning("Remote value \"whale_user\": {}", error.what());
  }
  return std::string(defaultValue);
}

std::string RemoteManager::GetEconomyTable(std::string_view table) {
  return JsonFileManager::GetData(Const::ECONOMY_FEATURE, table, "");
}

std::string RemoteManager::GetLevelDatas() { return JsonFileManager::GetData(Const::LEVEL_FUNNEL, "levelFunnel", ""); }

std::string RemoteManager::GetEasingMechanismConfig() {
  return JsonFileManager::GetData(Const::LEVEL_FUNNEL, EASING_MECHANISM, "");
}

}  // namespace velmora
