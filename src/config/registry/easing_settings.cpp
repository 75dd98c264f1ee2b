#include "config/registry/easing_settings.h"

#include "config/database/database_controller.h"
#include "config/registry/data_files.h"

namespace velmora {
namespace {

constexpr char kDataSetId[] = "levelsDatabase";

std::vector<std::string> ListCell(const std::string& level, const std::string& column) {
  const std::string cell = DatabaseController::GetString(kDataSetId, level, column);
  if (cell.empty()) return {};
  std::vector<std::string> parts = Split(cell, ',');
  for (std::string& part : parts) part = Unquoted(Trim(part));
  return parts;
}

std::optional<std::string> Setting(const Json& table, std::string_view name) {
  const auto text = MemberText(table, name);
  return text ? std::optional(Unquoted(*text)) : std::nullopt;
}

void ReadNumber(const Json& table, std::string_view name, int& number) {
  if (const auto text = Setting(table, name)) number = ParseNumber<int>(*text).value_or(0);
}

}  // namespace

std::vector<EasingLevelDatabase> ReadEasingLevelsDatabase() {
  std::vector<EasingLevelDatabase> rows;
  for (const std::string& level : DatabaseController::GetAllKeys(kDataSetId)) {
    rows.push_back(
        {level, ListCell(level, "easyLevelNames"), ListCell(level, "normalSeeds"), ListCell(level, "easySeeds")});
  }
  return rows;
}

EasingDataConfig ReadEasingSettings(const Json& table) {
  EasingDataConfig config;
  if (const auto mode = Setting(table, "DDA_default_easing_mech")) {
    config.DDA_DefaultEasingMech = ParseEnum<EaseMechMode>(*mode).value_or(EaseMechMode::none);
  }
  ReadNumber(table, "DDA_easing_mech_switch_amount", config.DDA_EasingMechSwitchAmount);
  ReadNumber(table, "amount_of_move_done", config.AmountOfMoveDone);
  ReadNumber(table, "time_away", config.TimeAway);
  ReadNumber(table, "amount_of_easy_level", config.AmountOfEasyLevel);
  if (const auto rates = Setting(table, "easing_rate_by_retry")) {
    config.SolvableRateByRetry = ParseJson<std::vector<int>>(*rates);
  }
  if (auto products = Setting(table, "iap_easing_setting")) {
    // The object may come inside an array, inside a string, or both.
    std::erase_if(*products, [](char letter) { return letter == '[' || letter == ']' || letter == '\\'; });
    if (!products->empty()) config.DictIAPEasing = ParseJson<std::map<std::string, int>>(*products);
  }
  return config;
}

}  // namespace velmora
