#include "config/items/iap_item_list_data.h"
#include "config/registry/checked_table.h"
#include "config/registry/data_files.h"
#include "config/registry/easing_settings.h"
#include "config/registry/json_file_manager.h"
#include "config/registry/live_events.h"
#include "config/registry/so_manager.h"
#include "config/remote/remote_manager.h"
#include "core/user.h"
#include "levels/level_files.h"
#include "levels/vl_level_controller.h"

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

/// One booster a name, one card pack a name.
constexpr int64_t kMostNamedRows = 20;

/// Rows that held to their declaration, by their names.
template <class Row>
void ReadRowsByName(std::string_view name, const std::string& table, std::map<std::string, Row>& byName) {
  std::vector<Row> rows;
  if (!ReadOrWarn(name, table, rows)) return;
  byName.clear();
  for (const Row& row : rows) byName.emplace(row.name, row);
}

/// The members of the pricing row that the game reads. "continue_price" may also be a text of prices, one a revive.
const std::vector<FieldRule> kPricing = {
    {"continue_price", kPriceRange},
    {"slot_price", kPriceRange},
    {"sort_price", kPriceRange},
    {"undo_price", kPriceRange},
    {"magic_wand_price", kPriceRange},
    {"booster_cost_3_slot", kPriceRange},
    {"booster_cost_3_sort", kPriceRange},
    {"booster_cost_3_undo", kPriceRange},
    {"booster_cost_3_magic_wand", kPriceRange},
    // What a won level pays, before its spread.
    {"rewardCoin", kWinPayRange},
    {"rewardPiggy", kWinPayRange},
    {"rewardToken", kWinPayRange},
};

/// The first row of the prices, which is the one read.
const Json& PricingRow(const Json& rows) {
  if (rows.Items().empty()) throw JsonShapeError("the prices have no row");
  return rows.Items().front();
}

void CheckPricing(std::string_view text) {
  const Json rows = Json::Parse(text);
  const Json& row = PricingRow(rows);
  try {
    CheckDeclaredMembers(row, kPricing);
    if (const Json* prices = row.Find("continue_price"); prices && prices->IsString()) {
      for (const int price : RemoteManager::StringToIntList(ReplaceAll(prices->AsString(), "\"", ""))) {
        if (!kPriceRange.Holds(price)) throw JsonShapeError(kPriceRange.Describe(price), ".continue_price");
      }
    }
  } catch (const JsonShapeError& error) {
    throw error.Within(size_t{0});
  }
}

// Only the first row of the prices is read.
const TableDeclaration kPricingDeclaration{kPricing, 10, CheckPricing};
// The profiles by their names: a handful.
const TableDeclaration kProfilesDeclaration{RemoteMonetization::DeclaredFields(), 50, [](std::string_view text) {
                                              (void)ParseJson<std::map<std::string, RemoteMonetization>>(text);
                                            }};

/// The seeds of a level, by its name. No shipped table lists any.
const std::vector<FieldRule> kSeeds = {{"seed", kLevelSeeds}};

void CheckSeeds(std::string_view text) {
  for (const auto& [level, seeds] : ParseJson<std::map<std::string, std::vector<int>>>(text)) {
    for (size_t index = 0; index < seeds.size(); ++index) {
      if (!kSeeds[0].limits.Holds(seeds[index]))
        throw JsonShapeError(kSeeds[0].limits.Describe(seeds[index])).Within(index).Within(level);
    }
  }
}

// The seeds by level: a few thousand levels at most.
const TableDeclaration kSeedsDeclaration{kSeeds, 5000, CheckSeeds};

/// The revenue that each rewarded video must bring, by its event: rows of a name and a value that need not be whole,
/// so the one rule holds each value as a real number, at least 0. It is read where it is used, so what its reader
/// would refuse (text that is not JSON, a value that is no number or past a float's range) is refused here.
const std::vector<FieldRule> kEcpm = {{"value", Limits::Count()}};

void CheckEcpm(std::string_view text) {
  const auto rows = ParseRemoteJson<std::vector<eCPM_RV>>(text);
  for (size_t index = 0; index < rows.size(); ++index) {
    if (rows[index].value < float(kEcpm[0].limits.least)) {
      throw JsonShapeError(fmt::format("{} is below its least, {}", rows[index].value, kEcpm[0].limits.least))
          .Within("value")
          .Within(index);
    }
  }
}

// A revenue each rewarded video's event: a few dozen.
const TableDeclaration kEcpmDeclaration{kEcpm, 100, CheckEcpm};

/// Why a level funnel cannot serve the player, if it cannot: every Play would fail.
std::optional<std::string> FunnelFault(const std::vector<std::string>& levels, const std::vector<std::string>& hard) {
  const auto missing =
      std::ranges::find_if(levels, [](const std::string& name) { return !Tools::CanServeLevel(name); });
  if (missing != levels.end()) return fmt::format("no level file has the level {}", Json(*missing).Dump());
  if (!levels.empty() && std::ranges::all_of(levels, [&](const std::string& name) {
        return std::ranges::find(hard, name) != hard.end();
      })) {
    return std::string("it lists every level as hard");
  }
  // Past the end of a long list the player plays its last levels again; a short one has no level for them.
  const int reached = User::data ? User::data->level : 1;
  if (std::ssize(levels) < std::min(reached, VL_LevelController::kLoopLevel)) {
    return fmt::format("it has {} levels, and the player has reached level {}", levels.size(), reached);
  }
  return std::nullopt;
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

struct LevelLists {
  std::vector<std::string> levels, hard, bonus;
};

/// A list that the funnel leaves out keeps what it was.
LevelLists ReadLevelLists(std::string_view funnel, LevelLists lists) {
  const Json members = Json::Object(Json::Parse(funnel).Members());
  if (const auto list = ListText(members, "levels"); !list.empty()) lists.levels = LevelNames(list);
  if (const auto list = ListText(members, "hard_levels"); !list.empty()) lists.hard = SplitNames(list);
  if (const auto list = ListText(members, "bonus_levels"); !list.empty()) lists.bonus = SplitNames(list);
  return lists;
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
  // A remote number out of its range is told as the values arrive, whether or not this run comes to read it.
  for (const RemoteInt& value : RemoteInts::All()) RemoteManager::GetInt(value);

  UpdateLevelFunnel(RemoteManager::GetLevelDatas());
  const std::vector<EasingLevelDatabase> easingLevelsDatabase = ReadEasingLevelsDatabase();
  // Every table at the rank that it registered: the registry's own, and every feature's.
  for (const EventTable* table : LiveEvents::Tables())
    table->feed(table->text ? table->text() : RemoteManager::GetEconomyTable(table->name));
  EasingMechanism::Initialize(easingLevelsDatabase, ReadEasingSettings(easingMechanismData),
                              User::data->last_play_time);
}

void SOManager::RegisterTables() {
  using Reader = void (SOManager::*)(const std::string& text);
  // One of the registry's own tables, which is read only when it holds to its declaration.
  const auto own = [](int rank, std::string name, std::string (*text)(), TableDeclaration declaration, Reader read) {
    LiveEvents::RegisterTable({rank, name,
                               [name, declaration, read](const std::string& text) {
                                 if (ReadDeclared(name, declaration, text)) ((*instance).*read)(text);
                               },
                               text, declaration});
  };
  using namespace TableRank;
  own(kPrices, "monetization_profile_value", RemoteManager::GetMonetizationSetup, kProfilesDeclaration,
      &SOManager::ReadProfiles);
  own(kPrices + 1, "eCPM_RV_required", RemoteManager::GeteCPM_RV_Required, kEcpmDeclaration, &SOManager::ReadEcpm);
  own(kPrices + 2, "ingame_pricing", RemoteManager::GetInGamePricing, kPricingDeclaration, &SOManager::ReadPrices);
  own(kPrices + 3, "booster_data", RemoteManager::GetBoosterData, DeclareRows<BoosterRemoteData>(kMostNamedRows),
      &SOManager::ReadBoosters);
  own(kPrices + 4, "pack_card_data", RemoteManager::GetPackCardData, DeclareRows<PackCardRemoteData>(kMostNamedRows),
      &SOManager::ReadCardPacks);
  LiveEvents::RegisterTable(GameTable(kStore, "iap_items", &SOManager::m_IAPItemListData));
  own(kSchedule, "level_seed", RemoteManager::GetLevelSeed, kSeedsDeclaration, &SOManager::ReadSeeds);
  own(kEasing, std::string(RemoteManager::EASING_MECHANISM), RemoteManager::GetEasingMechanismConfig,
      EasingSettingsDeclaration(), &SOManager::ReadEasingSettingsTable);
}

void SOManager::ReadProfiles(const std::string& table) {
  decltype(monetizationData) profiles;
  ReadTable("monetization_profile_value", table,
            [&](const std::string& text) { FromJson(Json::Parse(text), profiles); });
  monetizationData = std::move(profiles);
}

void SOManager::ReadEcpm(const std::string& table) { eCPMData = table; }

void SOManager::ReadPrices(const std::string& table) {
  ReadTable("ingame_pricing", table,
            [this](const std::string& text) { inGamePricing = Json::Object(PricingRow(Json::Parse(text)).Members()); });
  const RewardSettings defaults;
  m_RewardSettings = {.rewardCoin = RemoteManager::GetInGamePrice("rewardCoin", defaults.rewardCoin),
                      .rewardToken = RemoteManager::GetInGamePrice("rewardToken", defaults.rewardToken),
                      .rewardPiggy = RemoteManager::GetInGamePrice("rewardPiggy", defaults.rewardPiggy)};
  UpdateReviveCosts();
}

void SOManager::ReadBoosters(const std::string& table) { ReadRowsByName("booster_data", table, dictBoosterRemoteData); }

void SOManager::ReadCardPacks(const std::string& table) {
  ReadRowsByName("pack_card_data", table, dictPackCardRemoteData);
}

void SOManager::ReadSeeds(const std::string& table) { ReadOrWarn("level_seed", table, m_SeedData); }

void SOManager::ReadEasingSettingsTable(const std::string& table) {
  ReadTable(RemoteManager::EASING_MECHANISM, table,
            [this](const std::string& text) { easingMechanismData = Json::Object(Json::Parse(text).Members()); });
}

std::vector<DeclaredTableOf> SOManager::DeclaredTables() {
  std::vector<DeclaredTableOf> tables;
  for (const EventTable* table : LiveEvents::Tables()) tables.push_back({table->name, table->declaration});
  return tables;
}

void SOManager::UpdateLevelFunnel(const std::string& funnel) {
  // Told apart from a funnel that cannot be read, which its reader tells.
  constexpr std::string_view kFault = "levelFunnel's levels";
  std::optional<LevelLists> lists;
  ReadTable("levelFunnel", funnel,
            [&](const std::string& text) { lists = ReadLevelLists(text, {m_Levels, m_HardLevels, m_BonusLevels}); });
  if (!lists) return;
  if (const auto fault = FunnelFault(lists->levels, lists->hard)) {
    if (detail::IsNewFailure(kFault, *fault))
      Log::Warning("VL: the table \"levelFunnel\" was not used, the previous one is kept: {}", *fault);
    return;
  }
  detail::ForgetFailure(kFault);
  m_Levels = std::move(lists->levels);
  m_HardLevels = std::move(lists->hard);
  m_BonusLevels = std::move(lists->bonus);
}

void SOManager::UpdateLevelLists(std::string_view funnel) {
  LevelLists lists = ReadLevelLists(funnel, {m_Levels, m_HardLevels, m_BonusLevels});
  m_Levels = std::move(lists.levels);
  m_HardLevels = std::move(lists.hard);
  m_BonusLevels = std::move(lists.bonus);
}

void SOManager::UpdateReviveCosts() {
  std::string prices = RemoteManager::GetContinuePrice();
  std::erase_if(prices, [](char letter) { return letter == '"' || letter == '\\'; });
  reviveCosts = RemoteManager::StringToIntList(prices);
  if (reviveCosts.empty()) reviveCosts = {kFallbackReviveCost};
}

}  // namespace velmora
