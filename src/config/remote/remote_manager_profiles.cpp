/*
 * Decides which monetization profile is in force and answers the advert and booster settings from
 * it. Getters such as GetRvLimit go through ProfileOr: with a profile mode set,
 * GetMonetizationProfile picks the profile and the matching GetMonetization function answers for
 * it; otherwise the plain key does. The mode is read anew each time, and the choice can rest on a
 * past purchase or on what the next video would earn. In that last mode, asking for a setting can
 * also write User::data->current_profile and send an analytics event, so these getters are not
 * pure reads.
 */
#include "config/registry/so_manager.h"
#include "config/remote/remote_manager.h"
#include "core/user.h"
#include "engine/base/enum_names.h"
#include "platform/billing.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/vl_analytics.h"
#include "services/publisher/publisher.h"

namespace velmora {
namespace {

using Profile = MonetizationProfile;

// Taken from the declaration, so a profile without a remote value falls back to the same 43200
// seconds as the plain key.
constexpr int kDefaultRvLimitTime = RemoteInts::kRvLimitTime.defaultValue;
constexpr int kDefaultRvLimitAmount = RemoteInts::kRvLimitAmount.defaultValue;
/// The only country in which the profile follows what videos earn.
constexpr int kEcpmSwitchCountry = 181;

// The adjacent literals join into one JSON array, so the comma that ends a piece has to stay. The
// values are quoted texts here, while the table below holds bare numbers.
constexpr char kBuiltInEcpmTable[] =
    R"([{"name":"RVx4Reward","value":"100"},{"name":"SweetCinema","value":"100"},)"
    R"({"name":"TimedDoubleRewards","value":"100"},{"name":"ClaimRewardx2","value":"100"},)"
    R"({"name":"LowECPM","value":"20"}])";
constexpr char kBuiltInPiggyTable[] =
    R"([{"piggyId":0,"requiredAdsToUnlock":3,"requiredDaysToUnlock":1,"requiredScreenOpens":3},)"
    R"({"piggyId":1,"requiredAdsToUnlock":8,"requiredDaysToUnlock":1,"requiredScreenOpens":3},)"
    R"({"piggyId":2,"requiredAdsToUnlock":18,"requiredDaysToUnlock":1,"requiredScreenOpens":3},)"
    R"({"piggyId":3,"requiredAdsToUnlock":40,"requiredDaysToUnlock":2,"requiredScreenOpens":3}])";

// With no manager, or no data for the profile, this gives a default-built record instead of null,
// so callers can go straight to their own fallback. The record is static because the returned
// reference outlives the call.
const RemoteMonetization& RemoteValues(Profile profile) {
  static const RemoteMonetization kNone;
  const auto* values = SOManager::instance ? SOManager::instance->GetMonetizationProfileData(profile) : nullptr;
  return values ? *values : kNone;
}

// Text that names no mode counts as RV. HasMonetizationProfileMode only tests for non-empty text,
// so a misspelt mode still puts the RV profile in force and the plain keys stay unused.
MonetizationMode Mode() {
  const std::string text = RemoteManager::GetString("default_monetization_profile", Const::RV_PROFILE);
  return ParseEnum<MonetizationMode>(text).value_or(MonetizationMode::RV);
}

Profile ProfileByEcpm() {
  // The declared value is in thousandths of the unit of nextRVeCPM: the default 20 gives 0.02. An
  // estimate equal to the threshold, or no video ready, leads to IAP.
  const float threshold = static_cast<float>(RemoteManager::GetLowECPMValue()) / 1000;
  return AdsManager::nextRVeCPM > threshold && PRPRewardedAds::IsReady() ? Profile::RV : Profile::IAP;
}

/// Where a purchase leads, in the modes that switch on one.
std::optional<Profile> ProfileOfBuyer(MonetizationMode mode) {
  switch (mode) {
    case MonetizationMode::RV_IAP_SWITCH: return Profile::IAP;
    case MonetizationMode::RV_PAYING_SWITCH:
    case MonetizationMode::IAP_PAYING_SWITCH: return Profile::PAYING;
    default: return std::nullopt;
  }
}

/// The answer of the profile in force, or the key's own value when none is.
template <class T>
T ProfileOr(T (*ofProfile)(Profile), T ofKey) {
  // The caller has already worked out ofKey, even when a profile answers, so reading a key must
  // have no side effects.
  return RemoteManager::HasMonetizationProfileMode() ? ofProfile(RemoteManager::GetMonetizationProfile()) : ofKey;
}

template <class Enum>
Enum GetMode(std::string_view key) {
  // An absent key and a text that is no member both end as none, so Enum needs a member of that
  // name.
  return ParseEnum<Enum>(RemoteManager::GetString(key, "none")).value_or(Enum::none);
}

}  // namespace

Profile RemoteManager::GetMonetizationProfile() {
  const MonetizationMode mode = Mode();
  if (mode == MonetizationMode::RV_IAP_ECPM_SWITCH) {
    if (User::data->country_id != kEcpmSwitchCountry) return Profile::RV;
    // Brings the record up to date before answering. Players of other countries have already left
    // with RV, and their record is not touched here.
    PushMonetizationProfileAnalytic(MonetizationProfileReasonSwitch::LowEcpm);
    return ProfileByEcpm();
  }
  // Billing is asked only in a mode that switches on a purchase. Under RV_PAYING_SWITCH a buyer
  // gets PAYING and anyone else falls through to RV; under IAP_PAYING_SWITCH the fall-through
  // gives IAP.
  if (const auto profile = ProfileOfBuyer(mode); profile && Billing::Get().HasEverBought()) return *profile;
  return mode == MonetizationMode::IAP || mode == MonetizationMode::IAP_PAYING_SWITCH ? Profile::IAP : Profile::RV;
}

void RemoteManager::PushMonetizationProfileAnalytic(MonetizationProfileReasonSwitch reason) {
  const bool byPurchase = reason == MonetizationProfileReasonSwitch::Purchase;
  std::optional<Profile> profile;
  if (byPurchase) {
    // The reason itself stands for the purchase; Billing is not asked again.
    profile = ProfileOfBuyer(Mode());
  } else if (Mode() == MonetizationMode::RV_IAP_ECPM_SWITCH) {
    profile = ProfileByEcpm();
  }
  // No profile means that this reason switches nothing in the current mode, such as a purchase
  // under RV_IAP_ECPM_SWITCH. The record then keeps its old value.
  if (!profile) return;

  const std::string next = EnumName(*profile);
  // Stores the new name and hands back the old one in a single step. The comparison after it keeps
  // repeated getter calls from reporting a profile that has not changed.
  const std::string previous = std::exchange(User::data->current_profile, next);
  if (previous == next) return;
  VL_Analytics::NexaMonetizationProfileEvent(Const::RV_PROFILE, previous, next,
                                             byPurchase ? Const::IAP_PURCHASE : Const::LOW_ECPM);
}

bool RemoteManager::GetContinueRV() { return ProfileOr(GetMonetizationRvContinue, GetBool("rv_continue", true)); }

bool RemoteManager::GetRVFreeLife() { return ProfileOr(GetMonetizationRvFreeLife, GetBool("rv_free_life", true)); }

bool RemoteManager::GetInterstitialOnFail() {
  return ProfileOr(GetMonetizationInterOnFail, GetBool("inter_on_fail", true));
}

bool RemoteManager::GetRvLimit() { return ProfileOr(GetMonetizationRvLimit, GetBool("rv_limit", false)); }

int RemoteManager::GetRvLimitTime() { return ProfileOr(GetMonetizationRvLimitTime, GetInt(RemoteInts::kRvLimitTime)); }

int RemoteManager::GetRvLimitAmount() {
  return ProfileOr(GetMonetizationRvLimitAmount, GetInt(RemoteInts::kRvLimitAmount));
}

TraySlotMode RemoteManager::GetTraySlotMode() {
  return ProfileOr(GetMonetizationTraySlotMode, GetMode<TraySlotMode>("tray_slot_mode"));
}

Buy1BoosterMode RemoteManager::GetBoosterMode() {
  return ProfileOr(GetMonetizationBuy1Booster, GetMode<Buy1BoosterMode>("buy_1_booster"));
}

std::string RemoteManager::GeteCPM_RV_Required() {
  return ProfileOr(GetMonetizationeCPMRVRequired, GetString("eCPM_RV_required", ""));
}

std::string RemoteManager::GetPiggyBankRVBinge() {
  return ProfileOr(GetMonetizationPiggyRvBinge, GetString("piggy_rv_binge", ""));
}

bool RemoteManager::GetMonetizationRvBooster(Profile profile) {
  return RemoteValues(profile).rv_booster.value_or(profile == Profile::RV);
}

bool RemoteManager::GetMonetizationRvContinue(Profile profile) {
  return RemoteValues(profile).rv_continue.value_or(profile == Profile::RV);
}

bool RemoteManager::GetMonetizationRvFreeLife(Profile profile) {
  return RemoteValues(profile).rv_free_life.value_or(true);
}

bool RemoteManager::GetMonetizationInterOnFail(Profile profile) {
  return RemoteValues(profile).inter_on_fail.value_or(profile != Profile::PAYING);
}

bool RemoteManager::GetMonetizationRvLimit(Profile profile) {
  // The plain key defaults to no limit; a profile other than RV is limited unless its remote value
  // says otherwise.
  return RemoteValues(profile).rv_limit.value_or(profile != Profile::RV);
}

int RemoteManager::GetMonetizationRvLimitTime(Profile profile) {
  return RemoteValues(profile).rv_limit_time.value_or(kDefaultRvLimitTime);
}

int RemoteManager::GetMonetizationRvLimitAmount(Profile profile) {
  // Indexed by the profile's number, so the amounts 6, 4 and 2 must follow the order of the enum,
  // and a new profile needs an entry of its own.
  constexpr int kAmountByProfile[] = {kDefaultRvLimitAmount, 4, 2};
  return RemoteValues(profile).rv_limit_amount.value_or(kAmountByProfile[static_cast<int>(profile)]);
}

TraySlotMode RemoteManager::GetMonetizationTraySlotMode(Profile profile) {
  return ParseEnum<TraySlotMode>(RemoteValues(profile).tray_slot_mode)
      .value_or(profile == Profile::RV ? TraySlotMode::rv : TraySlotMode::coinImmediately);
}

Buy1BoosterMode RemoteManager::GetMonetizationBuy1Booster(Profile profile) {
  return ParseEnum<Buy1BoosterMode>(RemoteValues(profile).buy_1_booster)
      .value_or(profile == Profile::RV ? Buy1BoosterMode::rv : Buy1BoosterMode::coin);
}

std::string RemoteManager::GetMonetizationeCPMRVRequired(Profile profile) {
  // Only RV has a built-in table; the others answer empty text. A remote value that is present
  // wins, even an empty one.
  return RemoteValues(profile).eCPM_RV_required.value_or(profile == Profile::RV ? kBuiltInEcpmTable : "");
}

std::string RemoteManager::GetMonetizationPiggyRvBinge(Profile profile) {
  return RemoteValues(profile).piggy_rv_binge.value_or(kBuiltInPiggyTable);
}

}  // namespace velmora
