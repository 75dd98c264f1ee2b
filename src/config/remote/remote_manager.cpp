/*
 * Settles each setting from up to three layers: a remote value wins over the value of the player's
 * A/B group, which wins over the built-in default. SetupCurrentGroup copies one group's parameters
 * into paramDictionary, and the getters look there before they ask the remote reader. It takes the
 * forced group from User::data, so the user must be loaded before it runs for that group to count.
 * Whole tables come through JsonFileManager instead.
 */
#include "config/remote/remote_manager.h"

#include <set>

#include "config/const.h"
#include "config/registry/checked_table.h"
#include "config/registry/data_files.h"
#include "config/registry/json_file_manager.h"
#include "config/remote/remote_config_helper.h"
#include "core/user.h"

namespace velmora {
namespace {

/// The members of "whale_user" that the game reads.
struct WhaleUserSetting {
  std::optional<std::string> hard_level_fail_offer;
  std::optional<std::string> store_status;

  STORED_FIELDS(hard_level_fail_offer, store_status)
  FIELD_LIMITS()
};

// Empty both before the user is loaded and for a user without a group; remote values apply in
// either case.
std::string ForcedGroup() { return User::data ? User::data->a_b_group.value_or("") : ""; }

/// Null where remote values do not apply.
const OV_RemoteConfigHelper* Reader() {
  return ForcedGroup().empty() ? OV_RemoteConfigHelper::instance.Get() : nullptr;
}

// The pointer leads into paramDictionary, so use it at once. Without a manager there is simply no
// group value.
const std::string* GroupText(std::string_view key) {
  if (!RemoteManager::instance) return nullptr;
  const auto& parameters = RemoteManager::instance->paramDictionary;
  const auto found = parameters.find(key);
  return found == parameters.end() ? nullptr : &found->second;
}

// As much of a refused text as a line of the log quotes.
constexpr size_t kQuotedLength = 40;

// A missing key and a text that is no integer both give none, so the caller's own default applies.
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
  // The fallback below takes the first group, which an empty list does not have.
  if (androidLocalConfigs.empty()) return;
  auto currentConfig = std::ranges::find(androidLocalConfigs, ForcedGroup(), &OV_LocalConfig::name);
  // An unknown or empty group name gets the first group of the data file, so the order of that
  // file matters.
  if (currentConfig == androidLocalConfigs.end()) currentConfig = androidLocalConfigs.begin();
  for (const auto& item : currentConfig->parameterList) paramDictionary[item.parameterName] = item.parameterValue;
}

std::string RemoteManager::GetString(std::string_view key, std::string_view defaultValue) {
  if (const std::string* text = GroupText(key)) defaultValue = *text;
  const auto* reader = Reader();
  return reader ? reader->GetString(key, defaultValue) : std::string(defaultValue);
}

// For limits 0 to 10, a default of 3 and a group value of 5, a remote "7" gives 7, while "70" or
// "abc" gives 5. With a group value of 50 the fallback is 3.
int RemoteManager::GetInt(const RemoteInt& value) {
  // The player's A/B group may hold a default of its own, which a remote value that cannot be taken leaves standing.
  const int64_t local = GroupNumber(value.key).value_or(value.defaultValue);
  const int64_t fallback = value.limits.Holds(local) ? local : value.defaultValue;
  // Starts from the group's value unchecked, not from the fallback, so that one out of range is
  // also refused and logged when no remote text replaces it.
  int64_t read = local;
  std::string refusal;
  if (const auto* reader = Reader()) {
    // The empty default tells a missing remote value, which is no refusal, from one that cannot be
    // read.
    if (const std::string text = reader->GetString(value.key, ""); !text.empty()) {
      const auto number = ParseRemoteInt(text);
      if (!number) refusal = fmt::format("\"{}\" is not a whole number", EscapedForLog(text, kQuotedLength));
      read = number.value_or(fallback);
    }
  }
  if (refusal.empty() && value.limits.Holds(read)) return int(read);
  if (refusal.empty()) refusal = value.limits.Describe(read);
  // The getters run every frame or so, and the refresh tries each as the values arrive: each refusal is told once.
  static std::set<std::pair<std::string, std::string>, std::less<>> told;
  // The reason is part of the key, so a different bad value under the same name is logged again.
  if (told.emplace(std::string(value.key), refusal).second) {
    Log::Warning("VL: the remote value \"{}\" was not used, its default {} stands: {}", value.key, fallback, refusal);
  }
  return int(fallback);
}

bool RemoteManager::GetBool(std::string_view key, bool defaultValue) {
  // Group values must be written as integers here: any but 0 means true.
  const bool local = GroupNumber(key).value_or(defaultValue) != 0;
  const auto* reader = Reader();
  return reader ? reader->GetBool(key, local) : local;
}

// Parts that are not integers are dropped and the rest move up: "900,x,1900" gives {900, 1900}.
// The list may come back empty, which the caller must handle.
std::vector<int> RemoteManager::StringToIntList(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string& part : Split(text, ',')) {
    if (const auto number = ParseNumber<int>(part)) numbers.push_back(*number);
  }
  return numbers;
}

std::string RemoteManager::GetLevelSeed() {
  std::string text = GetString("level_seed", "");
  // An empty object still parses, as a table without levels, so reading it clears the seeds of an
  // earlier refresh.
  return text.empty() ? "{}" : text;
}

RemoteManager::GoHomeType RemoteManager::GetGoHomeType() {
  // Only the exact text "every_level" selects EveryLevel; any other text, even a misspelt one,
  // selects EnoughToken.
  const bool everyLevel = GetString("go_home_after_complete_lv", "every_level") == "every_level";
  return everyLevel ? GoHomeType::EveryLevel : GoHomeType::EnoughToken;
}

// The whole object is parsed before the member is looked up, so a text that fails there gives the
// default even for a key that is itself readable.
std::string RemoteManager::GetDataFromWhaleUserSetting(std::string_view key, std::string_view defaultValue) {
  const std::string text = GetWhaleUser();
  if (text.empty()) return std::string(defaultValue);
  try {
    (void)ParseRemoteJson<WhaleUserSetting>(text);
    if (const auto member = MemberText(Json::Parse(text), key)) return Unquoted(*member);
  } catch (const JsonError&) {
    // The refresh has told it.
  }
  return std::string(defaultValue);
}

TableDeclaration RemoteManager::WhaleUserDeclaration() {
  // An object of a few members, of which the game reads two.
  constexpr int kMostMembers = 20;
  // The check is the same parse that GetDataFromWhaleUserSetting makes, so keep the two in step.
  return {WhaleUserSetting::DeclaredFields(), kMostMembers,
          [](std::string_view text) { (void)ParseRemoteJson<WhaleUserSetting>(text); }};
}

// The refresh uses this for a table that registered no text getter of its own.
std::string RemoteManager::GetEconomyTable(std::string_view table) {
  return JsonFileManager::GetData(Const::ECONOMY_FEATURE, table, "");
}

std::string RemoteManager::GetLevelDatas() { return JsonFileManager::GetData(Const::LEVEL_FUNNEL, "levelFunnel", ""); }

// This table is filed under the level funnel's feature, not the economy's, so it has to be
// registered with this getter.
std::string RemoteManager::GetEasingMechanismConfig() {
  return JsonFileManager::GetData(Const::LEVEL_FUNNEL, EASING_MECHANISM, "");
}

}  // namespace velmora
