#include "config/items/iap_item_list_data.h"
#include "config/registry/checked_table.h"
#include "config/registry/data_files.h"
#include "config/registry/easing_settings.h"
#include "config/registry/json_file_manager.h"
#include "config/registry/live_events.h"
#include "config/registry/so_manager.h"
#include "config/remote/remote_manager.h"
#include "core/user.h"

namespace velmora {
namespace {

/// Leaves `value` as it is, and lets the refresh go on, when the text is JSON of another shape. Answers whether the
/// table was taken.
template <class T>
bool ReadOrWarn(std::string_view name, const std::string& table, T& value) {
  bool taken = false;
  ReadTable(name, table, [&](const std::string& text) {
    try {
      value = ParseJson<T>(text);
      taken = true;
    } catch (const JsonShapeError& error) {
      Log::Warning("VL: JsonSerializationException in the table \"{}\": {}", name, EscapedForLog(error.what()));
    }
  });
  return taken;
}

template <class Row>
void ReadRowsByName(std::string_view name, const std::string& table, std::map<std::string, Row>& byName) {
  std::vector<Row> rows;
  if (!ReadOrWarn(name, table, rows)) return;
  byName.clear();
  for (const Row& row : rows) byName.emplace(row.name, row);
}

/// The refresh runs several times a start: a failure that stays the same is told once, until a refresh works.
std::string& LastRefreshFailure() {
  static std::string failure;
  return failure;
}

/// A list of the level funnel is the first string of an array.
std::string ListText(const Json& funnel, std::string_view name) {
  const auto texts = FromJson<std::optional<std::vector<std::string>>>(funnel[name]);
  return texts && !texts->empty() ? texts->front() : "";
}

std::vector<std::string> SplitNames(std::string_view list) { return Split(ReplaceAll(list, "\"", ""), ','); }

struct LvInfo {
  std::string name;

  STORED_FIELDS(name)
};

/// The levels come as an object of LvInfo, or as a comma list.
std::vector<std::string> LevelNames(std::string_view list) {
  std::vector<std::string> names;
  try {
    const Json levels = Json::Parse(list);
    for (const JsonMember& level : levels.Members()) names.push_back(FromJson<LvInfo>(level.value).name);
  } catch (const JsonError&) {
    names.clear();
  }
  return names.empty() ? SplitNames(list) : names;
}

}  // namespace

void SOManager::Refresh() {
  Guarded("the refresh of the data tables", [this] {
    try {
      RefreshTables();
      LastRefreshFailure().clear();
    } catch (const std::exception& error) {
      if (std::exchange(LastRefreshFailure(), error.what()) != error.what()) throw;
    }
  });
}

void SOManager::RefreshTables() {
  if (JsonFileManager::instance) JsonFileManager::instance->InitData();

  decltype(monetizationData) profiles;
  ReadTable("monetization_profile_value", RemoteManager::GetMonetizationSetup(),
            [&](const std::string& text) { FromJson(Json::Parse(text), profiles); });
  monetizationData = std::move(profiles);
  eCPMData = RemoteManager::GeteCPM_RV_Required();
  RefreshPrices();
  ReadTable("levelFunnel", RemoteManager::GetLevelDatas(), [this](const std::string& text) { UpdateLevelLists(text); });
  const std::vector<EasingLevelDatabase> easingLevelsDatabase = ReadEasingLevelsDatabase();

  // The registry's own tables at their ranks, and every feature's at the rank that it registered.
  std::vector<std::pair<int, std::function<void()>>> steps = {
      {TableRank::kStore, [this] { FeedTable("iap_items", *m_IAPItemListData, RemoteManager::GetIAPItems()); }},
      {TableRank::kSchedule,
       [this] {
         ReadOrWarn("level_seed", RemoteManager::GetLevelSeed(), m_SeedData);
         UpdateReviveCosts();
       }},
  };
  for (const EventTable* table : LiveEvents::Tables()) {
    steps.emplace_back(table->rank, [table] {
      table->feed(table->text ? table->text() : RemoteManager::GetEconomyTable(table->name));
    });
  }
  std::ranges::stable_sort(steps, {}, &decltype(steps)::value_type::first);
  for (const auto& [rank, step] : steps) step();

  ReadTable(RemoteManager::EASING_MECHANISM, RemoteManager::GetEasingMechanismConfig(),
            [this](const std::string& text) { easingMechanismData = Json::Object(Json::Parse(text).Members()); });
  EasingMechanism::Initialize(easingLevelsDatabase, ReadEasingSettings(easingMechanismData),
                              User::data->last_play_time);
}

void SOManager::RefreshPrices() {
  ReadTable("ingame_pricing", RemoteManager::GetInGamePricing(), [this](const std::string& text) {
    const Json rows = Json::Parse(text);
    if (rows.Items().empty()) throw JsonShapeError("the prices have no row");
    inGamePricing = Json::Object(rows.Items().front().Members());
  });
  ReadRowsByName("booster_data", RemoteManager::GetBoosterData(), dictBoosterRemoteData);
  ReadRowsByName("pack_card_data", RemoteManager::GetPackCardData(), dictPackCardRemoteData);

  const RewardSettings defaults;
  m_RewardSettings = {.rewardCoin = RemoteManager::GetInGamePrice("rewardCoin", defaults.rewardCoin),
                      .rewardToken = RemoteManager::GetInGamePrice("rewardToken", defaults.rewardToken),
                      .rewardPiggy = RemoteManager::GetInGamePrice("rewardPiggy", defaults.rewardPiggy)};
}

void SOManager::UpdateLevelLists(std::string_view funnel) {
  const Json lists = Json::Object(Json::Parse(funnel).Members());
  if (const auto list = ListText(lists, "levels"); !list.empty()) m_Levels = LevelNames(list);
  if (const auto list = ListText(lists, "hard_levels"); !list.empty()) m_HardLevels = SplitNames(list);
  if (const auto list = ListText(lists, "bonus_levels"); !list.empty()) m_BonusLevels = SplitNames(list);
}

void SOManager::UpdateReviveCosts() {
  std::string prices = RemoteManager::GetContinuePrice();
  std::erase_if(prices, [](char letter) { return letter == '"' || letter == '\\'; });
  reviveCosts = RemoteManager::StringToIntList(prices);
  if (reviveCosts.empty()) reviveCosts = {kFallbackReviveCost};
}

}  // namespace velmora
