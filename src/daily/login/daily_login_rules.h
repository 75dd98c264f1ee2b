#pragma once

// The login calendar on the player's record: the day and the week that it has reached, and the days claimed.

#include <string>

namespace velmora {

class DailyLoginItemData;

/// Opens the next day of the week once the date has moved on and every day so far has been claimed; after day 7 the
/// next week begins. Saves a new day.
void SetupDailyLogin();
/// Pays the day `item`, if it can be claimed: its mark, the time of a claim on the current day, and its items, in one
/// save.
void ClaimDailyLoginDay(const DailyLoginItemData& item, const std::string& sourceCategory);

}  // namespace velmora
