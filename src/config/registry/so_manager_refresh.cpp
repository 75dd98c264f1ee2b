#include "collection/cards/collection_card_data.h"
#include "collection/cinema/coffee_cinema_data.h"
#include "collection/collect_token/collect_token_data.h"
#include "collection/collection_event/collection_event_data.h"
#include "competitions/barista_cup/barista_cup_data.h"
#include "competitions/battle_royale/battle_royale_data.h"
#include "competitions/bomb_bridge/bomb_bridge_data.h"
#include "competitions/league/league_reward_data.h"
#include "competitions/race/race_data.h"
#include "config/items/iap_item_list_data.h"
#include "config/registry/checked_table.h"
#include "config/registry/data_files.h"
#include "config/registry/easing_settings.h"
#include "config/registry/json_file_manager.h"
#include "config/registry/so_manager.h"
#include "config/remote/remote_manager.h"
#include "core/user.h"
#include "daily/challenge/daily_challenge_reward_data.h"
#include "daily/digging/digging_stage_data.h"
#include "daily/login/daily_login_reward_data.h"
#include "daily/missions/coffee_mission_data.h"
#include "daily/reward/daily_rv_reward_data.h"
#include "economy/lucky_wheel/lucky_wheel_data.h"
#include "economy/piggy_bank/piggy_bank_level_data.h"
#include "economy/reward_chain/joy_bundle_data.h"
#include "home/maps/map_list_data.h"
#include "home/profile/profile_customize_data.h"
#include "liveops/event_manager.h"
#include "liveops/season_pass/season_pass_data.h"
#include "liveops/strawberry_juice/strawberry_juice_data.h"
#include "liveops/win_streak/win_streak_data.h"

namespace velmora {
namespace {

/// Hands a text that is not empty to its reader. A failure names the table and quotes its beginning, escaped, once
/// while it stays so; the refresh goes on with the other tables, and this one keeps what it had.
void Read(std::string_view name, const std::string& text, const auto& read) {
  constexpr size_t kQuotedLength = 40;
  if (text.empty()) return;
  try {
    read(text);
    detail::ForgetFailure(name);
  } catch (const std::exception& error) {
    const std::string failure = fmt::format("the table \"{}\": {}; it begins {}", name, EscapedForLog(error.what()),
                                            EscapedForLog(text, kQuotedLength));
    if (detail::IsNewFailure(name, failure)) Log::Error("in the refresh of the data tables, {}", failure);
  }
}

/// Whatever fails, the object is left whole: the table is read into a copy where the object can be copied.
template <class T>
void Feed(std::string_view name, T& dataObject, const std::string& table) {
  Read(name, table, [&](const std::string& text) {
    if constexpr (std::is_copy_assignable_v<T>) {
      T candidate = dataObject;
      candidate.UpdateFromJson(text);
      dataObject = std::move(candidate);
    } else {
      dataObject.UpdateFromJson(text);
    }
  });
}

/// Leaves `value` as it is, and lets the refresh go on, when the text is JSON of another shape. Answers whether the
/// table was taken.
template <class T>
bool ReadOrWarn(std::string_view name, const std::string& table, T& value) {
  bool taken = false;
  Read(name, table, [&](const std::string& text) {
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
  Read("monetization_profile_value", RemoteManager::GetMonetizationSetup(),
       [&](const std::string& text) { FromJson(Json::Parse(text), profiles); });
  monetizationData = std::move(profiles);
  eCPMData = RemoteManager::GeteCPM_RV_Required();
  RefreshPrices();
  Read("levelFunnel", RemoteManager::GetLevelDatas(), [this](const std::string& text) { UpdateLevelLists(text); });
  const std::vector<EasingLevelDatabase> easingLevelsDatabase = ReadEasingLevelsDatabase();

  // The features' tables go in this order: products, league, piggy bank, lucky wheel, reward chain, maps.
  Feed("iap_items", *m_IAPItemListData, RemoteManager::GetIAPItems());
  Feed("league_rewards", *m_LeagueRewardData, RemoteManager::GetLeagueRewards());
  Feed("piggy_rv_binge", *m_PiggyBankLevelData, RemoteManager::GetPiggyBankRVBinge());
  Feed("lucky_wheel", *m_LuckyWheelData, RemoteManager::GetLuckyWheel());
  FeedChecked("season_pass_rewards", *m_SeasonPassListData, RemoteManager::GetEconomyTable("season_pass_rewards"));
  FeedChecked("collect_token_rewards", *m_LiveOpsTokenEventData,
              RemoteManager::GetEconomyTable("collect_token_rewards"));
  FeedChecked("collection_event_rewards", *m_LiveOpsCollectionEventData,
              RemoteManager::GetEconomyTable("collection_event_rewards"));
  Feed("joy_bundle_rewards", *m_JoyBundleListData, RemoteManager::GetJoyBundleRewards());
  Feed("meta_build_data", *m_MapListData, RemoteManager::GetMetaBuildRewards());
  FeedChecked("collection_card_rewards", *m_CollectionCardData, RemoteManager::GetCollectionCardRewards());
  FeedChecked("strawberry_juice_rewards", *m_StrawberryJuiceEventData,
              RemoteManager::GetEconomyTable("strawberry_juice_rewards"));
  FeedChecked("win_streak_rewards", *m_WinStreakEventData, RemoteManager::GetEconomyTable("win_streak_rewards"));
  m_WinStreakEventDataBackup->UpdateBackupDataFromJson(ReadDataText("win_streak_backup.json"));

  // The competitions: the barista cup, then the race, the bomb bridge and the battle royale.
  FeedChecked("barista_cup_rewards", *m_BaristaCupData, RemoteManager::GetEconomyTable("barista_cup_rewards"));
  FeedChecked("race_data", *m_RacingData, RemoteManager::GetEconomyTable("race_data"));
  FeedChecked("bomb_bridge_data", *m_BombBridgeData, RemoteManager::GetEconomyTable("bomb_bridge_data"));
  FeedChecked("battle_royale_data", *m_BattleRoyaleData, RemoteManager::GetEconomyTable("battle_royale_data"));

  ReadOrWarn("level_seed", RemoteManager::GetLevelSeed(), m_SeedData);
  UpdateReviveCosts();
  Feed("setup_events", *EventManager::instance, RemoteManager::GetSetupEvents());
  FeedChecked("coffee_cinema_rewards", *m_CoffeeCinemaData, RemoteManager::GetEconomyTable("coffee_cinema_rewards"));
  Feed("profile_customize_items", *m_ProfileCustomizeListData, RemoteManager::GetProfileCustomizeData());

  FeedChecked("coffee_mission_rewards", *m_MissionStageData, RemoteManager::GetEconomyTable("coffee_mission_rewards"));
  FeedChecked("digging_event_rewards", *m_DiggingStageData, RemoteManager::GetEconomyTable("digging_event_rewards"));
  // Daily features
  FeedChecked("daily_challenge_rewards", *m_DailyChallengeRewarData, RemoteManager::GetDailyChallengeRewards());
  FeedChecked("daily_login_rewards", *m_DailyLoginRewardData, RemoteManager::GetDailyLoginRewards());
  FeedChecked("daily_rv_rewards", *m_DailyRVRewardData, RemoteManager::GetDailyRVRewards());

  Read(RemoteManager::EASING_MECHANISM, RemoteManager::GetEasingMechanismConfig(),
       [this](const std::string& text) { easingMechanismData = Json::Object(Json::Parse(text).Members()); });
  EasingMechanism::Initialize(easingLevelsDatabase, ReadEasingSettings(easingMechanismData),
                              User::data->last_play_time);
}

void SOManager::RefreshPrices() {
  Read("ingame_pricing", RemoteManager::GetInGamePricing(), [this](const std::string& text) {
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
