#include "config/registry/easing_settings.h"

#include "config/database/database_controller.h"
#include "config/registry/data_files.h"
#include "engine/base/json_binding.h"
#include "levels/level_files.h"

namespace velmora {
namespace {

constexpr char kDataSetId[] = "levelsDatabase";

/// A cell's list: "\"53, 332\"" holds 53 and 332, and a part that is empty once trimmed, as in "" or "53,,332", names
/// nothing.
std::vector<std::string> ListItems(const std::string& cell) {
  std::vector<std::string> parts;
  for (const std::string& part : Split(cell, ',')) {
    if (std::string item = Unquoted(Trim(part)); !item.empty()) parts.push_back(std::move(item));
  }
  return parts;
}

std::vector<std::string> ListCell(const std::string& level, const std::string& column) {
  return ListItems(DatabaseController::GetString(kDataSetId, level, column));
}

/// A level's lists hold at most three items in the shipped data set.
constexpr int64_t kMostListed = 8;

bool IsLevelName(std::string_view name) { return Tools::CanServeLevel(name); }

/// A row of the data set, as its declaration reads it.
struct LevelsDatabaseRow {
  std::vector<std::string> easyLevelNames;
  std::vector<int> normalSeeds;
  std::vector<int> easySeeds;

  STORED_FIELDS(easyLevelNames, normalSeeds, easySeeds)
  FIELD_LIMITS(FieldRule::Names("easyLevelNames", "a level that has a file", IsLevelName).Listing(kMostListed),
               FieldRule{"normalSeeds", kLevelSeeds}.Listing(kMostListed),
               FieldRule{"easySeeds", kLevelSeeds}.Listing(kMostListed))
};

/// A list of seeds as numbers, where they are numbers, so that the row's reader names one that is not.
Json ListJson(const std::string& cell, bool numbers) {
  Json items = Json::Array();
  for (const std::string& item : ListItems(cell)) {
    const std::optional<int64_t> number = numbers ? ParseNumber<int64_t>(item) : std::nullopt;
    items.Push(number ? Json(*number) : Json(item));
  }
  return items;
}

void CheckLevelRows(std::string_view text) {
  for (const auto& [level, cells] : ParseJson<DataSetCells<std::string>>(text)) {
    Json row = Json::Object();
    for (const auto& [column, cell] : cells) row.Set(column, ListJson(cell, column != "easyLevelNames"));
    try {
      (void)FromJson<LevelsDatabaseRow>(row);
    } catch (const JsonShapeError& error) {
      throw error.Within(level);
    }
  }
}

std::optional<std::string> Setting(const Json& table, std::string_view name) {
  const auto text = MemberText(table, name);
  return text ? std::optional(Unquoted(*text)) : std::nullopt;
}

void ReadNumber(const Json& table, std::string_view name, int& number) {
  if (const auto text = Setting(table, name)) number = ParseNumber<int>(*text).value_or(0);
}

/// The numbers of "easing_mechanism", each a text. A switch of -1 flips the mode once it has run out; the easy levels
/// that an absence or a purchase grants add up in the record, so they stay small.
const std::vector<FieldRule> kSettings = {
    {"DDA_easing_mech_switch_amount", Limits::Between(-1, 1000)},
    {"amount_of_move_done", Limits::UpTo(1000)},
    {"time_away", Limits::Count()},
    {"amount_of_easy_level", Limits::UpTo(100)},
    {"easing_rate_by_retry", Limits::Percent()},
    {"iap_easing_setting", Limits::UpTo(100)},
};

void CheckSetting(const FieldRule& rule, int value) {
  if (!rule.limits.Holds(value)) throw JsonShapeError(rule.limits.Describe(value));
}

const FieldRule& Rule(std::string_view name) { return *engine::detail::FindRule(kSettings, name); }

void CheckSettings(std::string_view text) {
  const Json table = Json::Object(Json::Parse(text).Members());
  for (const std::string_view name :
       {"DDA_easing_mech_switch_amount", "amount_of_move_done", "time_away", "amount_of_easy_level"}) {
    const auto setting = Setting(table, name);
    const auto value = setting ? ParseNumber<int>(*setting) : std::nullopt;
    try {
      if (value) CheckSetting(Rule(name), *value);
    } catch (const JsonShapeError& error) {
      throw error.Within(name);
    }
  }
  if (const auto rates = Setting(table, "easing_rate_by_retry")) {
    const auto values = ParseJson<std::vector<int>>(*rates);
    for (size_t index = 0; index < values.size(); ++index) {
      try {
        CheckSetting(Rule("easing_rate_by_retry"), values[index]);
      } catch (const JsonShapeError& error) {
        throw error.Within(index).Within("easing_rate_by_retry");
      }
    }
  }
  if (auto products = Setting(table, "iap_easing_setting")) {
    std::erase_if(*products, [](char letter) { return letter == '[' || letter == ']' || letter == '\\'; });
    if (products->empty()) return;
    for (const auto& [product, amount] : ParseJson<std::map<std::string, int>>(*products)) {
      try {
        CheckSetting(Rule("iap_easing_setting"), amount);
      } catch (const JsonShapeError& error) {
        throw error.Within(product).Within("iap_easing_setting");
      }
    }
  }
}

}  // namespace

// Seven settings are read.
TableDeclaration EasingSettingsDeclaration() { return {kSettings, 50, CheckSettings}; }

// A row a level: the shipped data set has 169.
TableDeclaration LevelsDatabaseDeclaration() { return {LevelsDatabaseRow::DeclaredFields(), 2000, CheckLevelRows}; }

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
