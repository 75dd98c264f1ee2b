/*
 * Finds what a booster or card pack costs, when a booster unlocks and how many are given, with a
 * fallback behind each lookup. A booster's table row settles the answer alone; without a row,
 * prices look up a member of the pricing table, while levels and free amounts go to the declared
 * remote whole numbers. The tables are reached through SOManager, and until that exists the
 * fallbacks answer.
 */
#include <array>

#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"
#include "config/remote/remote_manager.h"

namespace velmora {
namespace {

/// What holds for a booster that has no row in the table.
struct BoosterFallback {
  std::string_view keyName;
  int price;
  int priceOfThree;
};

// In the order of BoosterType.
constexpr std::array<BoosterFallback, 4> kBoosterFallbacks{{
    {"slot", 2150, 5400},
    {"sort", 1500, 3600},
    {"undo", 1000, 2400},
    {"magic_wand", 1600, 4000},
}};
// From the brown pack to the red one.
constexpr std::array kPackValues{100, 200, 500, 1500, 2000};

// The enum value is the index, so a BoosterType outside 0 to 3 throws std::out_of_range here.
const BoosterFallback& FallbackOf(BoosterType booster) { return kBoosterFallbacks.at(static_cast<size_t>(booster)); }

std::string KeyOf(std::string_view pattern, BoosterType booster) {
  return Format(pattern, FallbackOf(booster).keyName);
}

const BoosterRemoteData* RowOf(BoosterType booster) {
  return SOManager::instance ? SOManager::instance->TryGetBoosterRemoteData(EnumName(booster)) : nullptr;
}

}  // namespace

std::string RemoteManager::GetInGamePricing(std::string_view key, std::string_view defaultValue) {
  const auto text = SOManager::instance ? MemberText(SOManager::instance->inGamePricing, key) : std::nullopt;
  return text.value_or(std::string(defaultValue));
}

int RemoteManager::GetInGamePrice(std::string_view key, int defaultValue) {
  return ParseNumber<int>(GetInGamePricing(key, "")).value_or(defaultValue);
}

int RemoteManager::Get1BoosterPrice(BoosterType booster) {
  if (const auto* row = RowOf(booster)) return row->price;
  // For the slot booster the key becomes slot_price, and 2150 stands when the pricing table has no
  // whole number there.
  return GetInGamePrice(KeyOf("{0}_price", booster), FallbackOf(booster).price);
}

int RemoteManager::Get3BoosterPrice(BoosterType booster) {
  if (const auto* row = RowOf(booster)) return row->price_x3;
  return GetInGamePrice(KeyOf("booster_cost_3_{0}", booster), FallbackOf(booster).priceOfThree);
}

int RemoteManager::GetBoosterStartLevel(BoosterType booster) {
  if (const auto* row = RowOf(booster)) return row->levelUnlock;
  return GetInt(*RemoteInts::kBoosterStartLevels.at(static_cast<size_t>(booster)));
}

int RemoteManager::GetBoosterFreeAmount(BoosterType booster) {
  if (const auto* row = RowOf(booster)) return row->freeBooster;
  return GetInt(*RemoteInts::kFreeBoosters.at(static_cast<size_t>(booster)));
}

std::string RemoteManager::GetContinuePrice() { return GetInGamePricing("continue_price", "2000"); }

int RemoteManager::GetPackCardValue(InGameItemType type) {
  const auto* row = SOManager::instance ? SOManager::instance->TryGetPackCardRemoteData(EnumName(type)) : nullptr;
  if (row) return row->value;
  // Counts from brownPack, so the pack types must stay consecutive in the enum, in the order of
  // kPackValues: the third pack has offset 2 and is worth 500. Types before the first pack or
  // after the fifth answer 0.
  const int pack = static_cast<int>(type) - static_cast<int>(InGameItemType::brownPack);
  return pack >= 0 && pack < std::ssize(kPackValues) ? kPackValues[pack] : 0;
}

}  // namespace velmora
