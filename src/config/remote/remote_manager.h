#pragma once

#include <array>
#include <map>
#include <span>

#include "config/items/booster_type.h"
#include "config/items/in_game_item_type.h"
#include "config/remote/monetization.h"
#include "core/singleton.h"

namespace velmora {

struct TableDeclaration;

struct OV_ConfigItem {
  std::string parameterName;
  /// Integer text for an integer key, "0" or "1" for a boolean one.
  std::string parameterValue;

  STORED_FIELDS(parameterName, parameterValue)
};

/// The values of one A/B group, from data/ab_groups.json.
struct OV_LocalConfig {
  std::string name;
  std::string AB_TestName;
  std::vector<OV_ConfigItem> parameterList;

  STORED_FIELDS(name, AB_TestName, parameterList)
};

/// A whole-number remote value, declared once: its key, its built-in default and the range that it must keep. A value
/// that is not a whole number, or is outside the range, is refused, in one line of the log that names the key, and the
/// default stands.
struct RemoteInt {
  std::string_view key;
  int defaultValue = 0;
  Limits limits;
};

/// Every whole-number remote value that the game reads, declared here and only here: the game reads one through its
/// declaration (`RemoteManager::GetInt`), and whatever tries each (the refresh, the bad-input soak) walks this list.
namespace RemoteInts {
inline constexpr RemoteInt kDeclared[] = {
    {"banner_start_lv", 50000, Limits::Count()},
    {"interstitial_start_lv", 3, Limits::Count()},
    {"no_ads_popup_start", 1, Limits::Count()},
    {"no_ads_popup_period", 3, Limits::Count()},
    {"low_ecpm_value", 20, Limits::Count()},
    // Seconds.
    {"rv_limit_time", 12 * 60 * 60, Limits::Count()},
    {"rv_limit_amount", 6, Limits::Count()},
    // By booster, where no row of the booster table stands for one: the level that unlocks it, and the boosters given
    // then.
    {"start_level_slot", 2, Limits::Count()},
    {"start_level_sort", 3, Limits::Count()},
    {"start_level_undo", 4, Limits::Count()},
    {"start_level_magic_wand", 5, Limits::Count()},
    {"free_booster_slot", 1, Limits::Count()},
    {"free_booster_sort", 1, Limits::Count()},
    {"free_booster_undo", 1, Limits::Count()},
    {"free_booster_magic_wand", 1, Limits::Count()},
};

/// The declared value of a key; a key that is not declared does not build.
consteval const RemoteInt& Declared(std::string_view key) {
  for (const RemoteInt& value : kDeclared) {
    if (value.key == key) return value;
  }
  throw "a remote whole number that is not declared";
}

inline constexpr const RemoteInt& kBannerStartLevel = Declared("banner_start_lv");
inline constexpr const RemoteInt& kInterstitialStartLevel = Declared("interstitial_start_lv");
inline constexpr const RemoteInt& kNoAdsPopupStart = Declared("no_ads_popup_start");
inline constexpr const RemoteInt& kNoAdsPopupPeriod = Declared("no_ads_popup_period");
inline constexpr const RemoteInt& kLowEcpm = Declared("low_ecpm_value");
inline constexpr const RemoteInt& kRvLimitTime = Declared("rv_limit_time");
inline constexpr const RemoteInt& kRvLimitAmount = Declared("rv_limit_amount");
// In the order of BoosterType.
inline constexpr std::array<const RemoteInt*, 4> kBoosterStartLevels{
    &Declared("start_level_slot"), &Declared("start_level_sort"), &Declared("start_level_undo"),
    &Declared("start_level_magic_wand")};
inline constexpr std::array<const RemoteInt*, 4> kFreeBoosters{
    &Declared("free_booster_slot"), &Declared("free_booster_sort"), &Declared("free_booster_undo"),
    &Declared("free_booster_magic_wand")};

/// All of them, for whatever wants to try each.
inline constexpr std::span<const RemoteInt> All() { return kDeclared; }
}  // namespace RemoteInts

/// One getter for every tunable of the game. A value is the built-in default, replaced by that of the player's A/B
/// group, replaced by the remote one unless the group is forced. Nothing is cached.
class RemoteManager : public Singleton<RemoteManager> {
 public:
  enum class GoHomeType { EveryLevel, EnoughToken };

  static constexpr char EASING_MECHANISM[] = "easing_mechanism";

  /// Takes the values of the record's group, or else of the first, over those it has.
  void SetupCurrentGroup();

  std::vector<OV_LocalConfig> androidLocalConfigs;
  std::map<std::string, std::string, std::less<>> paramDictionary;

  static std::string GetString(std::string_view key, std::string_view defaultValue);
  /// The value as its declaration allows, else its default. A whole number is read only as one of RemoteInts.
  static int GetInt(const RemoteInt& value);
  static bool GetBool(std::string_view key, bool defaultValue);
  static std::vector<int> GetIntList(std::string_view key) { return StringToIntList(GetString(key, "")); }
  /// The parts of a comma list that are integers.
  static std::vector<int> StringToIntList(std::string_view text);

  // ---- Play
  static bool GetStartAtHome() { return GetBool("start_at_home", true); }
  static bool IsQuickAnim() { return GetBool("is_quick_anim", true); }
  static bool IsHintCup() { return GetBool("is_hint_cup", false); }
  static bool IsWeakHaptic() { return GetBool("is_weak_haptic", false); }
  static bool GetSevenSlotsMode() { return GetBool("seven_slots_mode", false); }
  static bool GoldPassExtraSlot() { return GetBool("gold_pass_extra_slot", false); }
  static bool ThirdRevive() { return GetBool("third_revive", false); }
  static bool RetryResetColor() { return GetBool("retry_reset_color", false); }
  static std::vector<int> GetSolvableRateByRetry() { return GetIntList("solvable_rate_by_retry"); }
  static std::string GetLevelSeed();
  static GoHomeType GetGoHomeType();

  // ---- Boosters and prices. A row of the booster table hides the single keys.
  static bool EnableMagicWandBooster() { return GetBool("enable_magic_wand_booster", true); }
  static bool GetBoosterIntroLevel() { return GetBool("booster_intro_level", false); }
  static bool ShowBoosterRecommendation() { return GetBool("show_booster_recommendation", false); }
  static int GetBoosterStartLevel(BoosterType booster);
  static int GetBoosterFreeAmount(BoosterType booster);
  static int Get1BoosterPrice(BoosterType booster);
  static int Get3BoosterPrice(BoosterType booster);
  /// The text of the revive prices; SOManager::GetContinuePrice gives the numbers.
  static std::string GetContinuePrice();
  /// The coins that stand in for a card pack; 0 for any other kind.
  static int GetPackCardValue(InGameItemType type);
  /// A member of the pricing table as JSON text, so a string keeps its quotes.
  static std::string GetInGamePricing(std::string_view key, std::string_view defaultValue);
  static int GetInGamePrice(std::string_view key, int defaultValue);

  // ---- Store and events
  static std::string GetStoreLocation() { return GetString("store_location", ""); }
  static std::string GetStoreStaus() { return GetDataFromWhaleUserSetting("store_status", "normal_store"); }
  static std::string GetHardLevelOfferOption() {
    return GetDataFromWhaleUserSetting("hard_level_fail_offer", "default");
  }
  /// A member of "whale_user" as text, else the default: also when the value breaks its declaration, which the refresh
  /// tells.
  static std::string GetDataFromWhaleUserSetting(std::string_view key, std::string_view defaultValue);
  static std::string GetWhaleUser() { return GetString("whale_user", ""); }
  /// What "whale_user" must be: an object whose members are texts.
  static TableDeclaration WhaleUserDeclaration();
  static std::string GetSetupEvents() { return GetString("setup_events", ""); }
  static bool GetFtueLiveopsScheduleRequirement() { return GetBool("ftue_liveops_schedule_requirement", false); }
  static std::string GetWeeklyQuestRewards() { return GetString("weekly_quest_rewards", ""); }

  // ---- Adverts
  static int GetBannerStartLevel() { return GetInt(RemoteInts::kBannerStartLevel); }
  static int GetInterstitialStartLevel() { return GetInt(RemoteInts::kInterstitialStartLevel); }
  static int GetNoAdsPopupStart() { return GetInt(RemoteInts::kNoAdsPopupStart); }
  static int GetNoAdsPopupPeriod() { return GetInt(RemoteInts::kNoAdsPopupPeriod); }
  static int GetLowECPMValue() { return GetInt(RemoteInts::kLowEcpm); }

  // ---- While a monetization profile is in force, it answers these in place of their keys.
  static bool GetContinueRV();
  static bool GetRVFreeLife();
  static bool GetInterstitialOnFail();
  static bool GetRvLimit();
  static int GetRvLimitTime();
  static int GetRvLimitAmount();
  static TraySlotMode GetTraySlotMode();
  static Buy1BoosterMode GetBoosterMode();
  static std::string GeteCPM_RV_Required();
  static std::string GetPiggyBankRVBinge();

  static bool HasMonetizationProfileMode() { return !GetString("default_monetization_profile", "").empty(); }
  static MonetizationProfile GetMonetizationProfile();
  static std::string GetMonetizationSetup() { return GetString("monetization_profile_value", ""); }
  /// Keeps the record's `current_profile` in step with a switching mode, and reports a change. Does not save.
  static void PushMonetizationProfileAnalytic(MonetizationProfileReasonSwitch reason);

  // What one profile answers: its remote value, else its built-in one.
  static bool GetMonetizationRvBooster(MonetizationProfile profile);
  static bool GetMonetizationRvContinue(MonetizationProfile profile);
  static bool GetMonetizationRvFreeLife(MonetizationProfile profile);
  static bool GetMonetizationInterOnFail(MonetizationProfile profile);
  static bool GetMonetizationRvLimit(MonetizationProfile profile);
  static int GetMonetizationRvLimitTime(MonetizationProfile profile);
  static int GetMonetizationRvLimitAmount(MonetizationProfile profile);
  static TraySlotMode GetMonetizationTraySlotMode(MonetizationProfile profile);
  static Buy1BoosterMode GetMonetizationBuy1Booster(MonetizationProfile profile);
  static std::string GetMonetizationeCPMRVRequired(MonetizationProfile profile);
  static std::string GetMonetizationPiggyRvBinge(MonetizationProfile profile);

  // ---- The tables of the data files, as text; empty for one that is missing.
  static std::string GetEconomyTable(std::string_view table);
  static std::string GetInGamePricing() { return GetEconomyTable("ingame_pricing"); }
  static std::string GetBoosterData() { return GetEconomyTable("booster_data"); }
  static std::string GetPackCardData() { return GetEconomyTable("pack_card_data"); }
  static std::string GetIAPItems() { return GetEconomyTable("iap_items"); }
  static std::string GetLeagueRewards() { return GetEconomyTable("league_rewards"); }
  static std::string GetLuckyWheel() { return GetEconomyTable("lucky_wheel"); }
  static std::string GetJoyBundleRewards() { return GetEconomyTable("joy_bundle_rewards"); }
  static std::string GetMetaBuildRewards() { return GetEconomyTable("meta_build_data"); }
  static std::string GetProfileCustomizeData() { return GetEconomyTable("profile_customize_items"); }
  static std::string GetDailyChallengeRewards() { return GetEconomyTable("daily_challenge_rewards"); }
  static std::string GetCollectionCardRewards() { return GetEconomyTable("collection_card_rewards"); }
  static std::string GetDailyLoginRewards() { return GetEconomyTable("daily_login_rewards"); }
  static std::string GetDailyRVRewards() { return GetEconomyTable("daily_rv_rewards"); }
  static std::string GetLevelDatas();
  static std::string GetEasingMechanismConfig();

 private:
  void OnAwake() override;
};

}  // namespace velmora
