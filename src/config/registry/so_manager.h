#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "config/const.h"
#include "config/registry/checked_table.h"
#include "config/remote/monetization.h"
#include "core/singleton.h"
#include "engine/base/json.h"

namespace velmora {

/// One of the registry's data objects. It is made on first use, so the registry needs only its name.
template <class T>
class DataObject {
 public:
  T& operator*() {
    if (!m_Object) m_Object = std::make_shared<T>();
    return *m_Object;
  }
  T* operator->() { return &**this; }

 private:
  std::shared_ptr<T> m_Object;
};

/// A price in coins, of a booster or a revive: the dearest shipped is 5,400. One past it is refused as a table's fault.
inline constexpr Limits kPriceRange = Limits::UpTo(100'000);
/// What a won level pays, in coins, tokens or the piggy's coins, before its spread: the shipped pay is 50 to 100.
inline constexpr Limits kWinPayRange = Limits::UpTo(1000);
/// The boosters given as one unlocks: the shipped give one.
inline constexpr Limits kBoostersGiven = Limits::UpTo(20);

/// What a won level pays before its random spread.
struct RewardSettings {
  int rewardCoin = Const::REWARD_COIN;
  int rewardToken = Const::REWARD_TOKEN;
  int rewardPiggy = Const::PIGGY_COIN_PER_LEVEL;
};

/// Whether a name is that of a booster (BoosterType), or of a card pack's item type.
bool IsBoosterName(std::string_view name);
bool IsCardPackName(std::string_view name);

struct BoosterRemoteData {
  std::string name;
  int freeBooster = 0;
  int levelUnlock = 0;
  int price = 0;
  int price_x3 = 0;

  STORED_FIELDS(name, freeBooster, levelUnlock, price, price_x3)
  // A price below 0 would pay the player for a purchase.
  FIELD_LIMITS(FieldRule::Names("name", "a booster", IsBoosterName), {"freeBooster", kBoostersGiven},
               {"levelUnlock", Limits::Count()}, {"price", kPriceRange}, {"price_x3", kPriceRange})
};

struct PackCardRemoteData {
  std::string name;
  /// 0 or less leaves the pack its built-in value.
  int value = 0;

  STORED_FIELDS(name, value)
  FIELD_LIMITS(FieldRule::Names("name", "a card pack", IsCardPackName), {"value", Limits::AnyInt()})
};

/// A table that the refresh reads, by its name, with what its rows must be.
struct DeclaredTableOf {
  std::string name;
  TableDeclaration declaration;
};

/// The data registry: every feature's data object, and the tables derived from remote values and data files.
///
/// A new feature's data needs no line here:
///  1. Its data object is `SOManager::instance->Data<TipJarData>()`, made on first use and gone with the registry,
///     which its rules and screens reach through the one accessor `TipJarData::Get()`. Its constructor loads the
///     shipped contents, for instance with `UpdateFromJson(ReadDataText("economy/tip_jar_rewards.json"))`, so that it
///     is whole even if a refresh fails. Every refresh replaces its rows: what outlives a frame keeps a row's key or a
///     copy of it, never its address.
///  2. If it has a table, put that in assets/data/economy/tip_jar_rewards.json, and declare its rows (FIELD_LIMITS) and
///     `static TableDeclaration Declaration()`. An event lists it in the `tables` of its LiveEvent, as
///     `CheckedTable<TipJarData>(rank, "tip_jar_rewards")`, which keeps a remote table that breaks the declaration, or
///     the object's `Check()`, out; a feature that is no event registers its table with
///     `LiveEvents::RegisterTable` from its templates file. A refresh runs more than once, so
///     `UpdateFromJson(std::string_view)` replaces what an earlier one left.
class SOManager : public Singleton<SOManager> {
 public:
  DataObject<class InGameItemListData> m_InGameItemListData;
  DataObject<class IAPItemListData> m_IAPItemListData;
  DataObject<struct EventListData> m_EventListData;
  DataObject<class PiggyBankLevelData> m_PiggyBankLevelData;
  DataObject<class LuckyWheelData> m_LuckyWheelData;
  DataObject<class JoyBundleListData> m_JoyBundleListData;
  DataObject<class ThemeListData> m_ThemeListData;
  DataObject<class MapListData> m_MapListData;
  DataObject<class ProfileCustomizeListData> m_ProfileCustomizeListData;
  DataObject<struct ProfileAchievementData> m_ProfileAchievementData;
  DataObject<class LeagueRewardData> m_LeagueRewardData;
  DataObject<class LeaderboardData> m_leaderboardData;
  DataObject<class PopupIntroData> m_PopupIntroData;
  DataObject<class InformationDataList> m_InformationDataList;

  /// A feature's data object, made on first use: every live event's, each reached through its own `Get()`. A refresh
  /// replaces what the object holds, never the object.
  template <class T>
  T& Data() {
    std::shared_ptr<void>& object = m_Data[std::type_index(typeid(T))];
    if (!object) object = std::make_shared<T>();
    return *std::static_pointer_cast<T>(object);
  }

  /// Level n is entry n - 1.
  std::vector<std::string> m_Levels;
  std::vector<std::string> m_HardLevels;
  std::vector<std::string> m_BonusLevels;
  RewardSettings m_RewardSettings;
  Json inGamePricing = Json::Object();
  /// The eCPM table in force, as text.
  std::string eCPMData;

  /// Every table that the refresh reads through a declaration: the registry's own and every feature's, as they
  /// registered.
  static std::vector<DeclaredTableOf> DeclaredTables();
  /// Registers the registry's own tables (the prices, the boosters, the card packs, the products, the seeds, the
  /// monetization profiles, the adverts' revenues and the easing settings) as every feature registers its own.
  static void RegisterTables();

  /// Reads every table again, in the order of their ranks (TableRank). A table that cannot be read is logged by its
  /// name, once while it stays so, and keeps what it had; the refresh goes on with the others.
  void Refresh();

  /// The price of a level's revive number `attempt`, from 0; the last price holds from there on.
  int GetContinuePrice(int attempt) const;
  int GetSeed(const std::string& levelName) const;
  /// An easy variant counts as the level that it stands in for.
  bool CheckLevelHard(std::string_view levelName) const;
  bool CheckLevelBonus(std::string_view levelName) const;
  bool IsABTestHardLevels() const { return !m_HardLevels.empty(); }
  /// "H12" for its easy variant "E12".
  static std::optional<std::string> TryGetOriginalLevelName(std::string_view levelName);

  // Each is null when the table has no such row.
  const RemoteMonetization* GetMonetizationProfileData(MonetizationProfile profile) const;
  const BoosterRemoteData* TryGetBoosterRemoteData(const std::string& name) const;
  /// A row without a positive value counts as none.
  const PackCardRemoteData* TryGetPackCardRemoteData(const std::string& name) const;

 private:
  static constexpr int kFallbackReviveCost = 1000;

  void OnAwake() override;
  void RefreshTables();
  // The readers of the registry's own tables, each of a text that holds to its declaration.
  void ReadProfiles(const std::string& table);
  void ReadEcpm(const std::string& table);
  void ReadPrices(const std::string& table);
  void ReadBoosters(const std::string& table);
  void ReadCardPacks(const std::string& table);
  void ReadSeeds(const std::string& table);
  void ReadEasingSettingsTable(const std::string& table);
  void UpdateLevelLists(std::string_view funnel);
  /// A remote funnel that cannot serve the player is refused, with the reason, and the lists stay.
  void UpdateLevelFunnel(const std::string& funnel);
  void UpdateReviveCosts();

  std::map<std::string, RemoteMonetization> monetizationData;
  std::map<std::string, BoosterRemoteData> dictBoosterRemoteData;
  std::map<std::string, PackCardRemoteData> dictPackCardRemoteData;
  std::map<std::string, std::vector<int>> m_SeedData;
  std::vector<int> reviveCosts{kFallbackReviveCost};
  Json easingMechanismData = Json::Object();
  std::map<std::type_index, std::shared_ptr<void>> m_Data;
};

}  // namespace velmora
