#pragma once

#include <optional>
#include <string>

#include "engine/base/fields.h"

namespace velmora {

// All of these are configured by member name.
enum class MonetizationProfile { RV, IAP, PAYING };
enum class MonetizationMode { RV, IAP, RV_IAP_SWITCH, RV_PAYING_SWITCH, IAP_PAYING_SWITCH, RV_IAP_ECPM_SWITCH };
enum class MonetizationProfileReasonSwitch { Purchase, LowEcpm };
enum class Buy1BoosterMode { none, rv, coin };
enum class TraySlotMode { none, rv, coin, coinImmediately };

/// One profile of "monetization_profile_value". What it leaves out takes the profile's built-in value.
struct RemoteMonetization {
  std::optional<bool> rv_booster;
  std::optional<bool> rv_continue;
  std::string tray_slot_mode;
  std::optional<bool> rv_free_life;
  std::optional<std::string> piggy_rv_binge;
  std::optional<std::string> eCPM_RV_required;
  std::optional<bool> rv_limit;
  std::optional<int> rv_limit_time;
  std::optional<int> rv_limit_amount;
  std::string buy_1_booster;
  std::optional<bool> inter_on_fail;

  STORED_FIELDS(rv_booster, rv_continue, tray_slot_mode, rv_free_life, piggy_rv_binge, eCPM_RV_required, rv_limit,
                rv_limit_time, rv_limit_amount, buy_1_booster, inter_on_fail)
  FIELD_LIMITS({"rv_limit_time", engine::Limits::Count()}, {"rv_limit_amount", engine::Limits::Count()})
};

/// One row of "eCPM_RV_required": what videos must earn, per thousand, for the placement of an eCPMEvent to be
/// offered. The value may be written as a number or as a text that holds one.
struct eCPM_RV {
  std::string name;
  float value = 0;

  STORED_FIELDS(name, value)
};

}  // namespace velmora
