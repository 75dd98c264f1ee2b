/*
 * Answers the game's questions on prices, seeds, level lists and named rows from what the last
 * refresh left in the registry. OnAwake subscribes Refresh to the arrival of the remote values,
 * then fills the level lists from the shipped funnel. The row lookups hand out pointers into maps
 * that a refresh clears or replaces, so a caller must not hold one across a refresh.
 */
#include "config/registry/so_manager.h"

#include "config/items/booster_type.h"
#include "config/items/in_game_item.h"
#include "config/registry/data_files.h"
#include "config/remote/remote_config_helper.h"
#include "engine/base/random.h"

namespace velmora {
namespace {

constexpr int kUnlistedSeedCount = 10;

template <class Row>
const Row* FindRow(const std::map<std::string, Row>& rows, const std::string& name) {
  const auto found = rows.find(name);
  return found == rows.end() ? nullptr : &found->second;
}

// "E12" is listed when the list holds either "E12" itself or "H12".
bool IsListed(const std::vector<std::string>& levels, std::string_view levelName) {
  const auto holds = [&](std::string_view name) { return std::ranges::find(levels, name) != levels.end(); };
  const auto original = SOManager::TryGetOriginalLevelName(levelName);
  return holds(levelName) || (original && holds(*original));
}

}  // namespace

bool IsBoosterName(std::string_view name) { return ParseEnum<BoosterType>(name).has_value(); }

bool IsCardPackName(std::string_view name) {
  const auto type = ParseEnum<InGameItemType>(name);
  return type && InGameItem{*type, 1}.IsPackCollectionCardType();
}

void SOManager::OnAwake() {
  OV_RemoteConfigHelper::OnRemoteReady.Add(this, &SOManager::Refresh);
  // There must be levels to play even if every refresh ends early.
  UpdateLevelLists(ReadDataText("levelFunnel/levelFunnel.json"));
}

int SOManager::GetContinuePrice(int attempt) const {
  // With costs {900, 1900}, attempt 0 costs 900 and attempt 5 costs 1900. The list must hold at
  // least one price, which UpdateReviveCosts ensures with its fallback.
  return reviveCosts[std::clamp(attempt, 0, static_cast<int>(reviveCosts.size()) - 1)];
}

int SOManager::GetSeed(const std::string& levelName) const {
  const auto* seeds = FindRow(m_SeedData, levelName);
  // A level whose row is an empty list is treated like a level without a row.
  return seeds && !seeds->empty() ? Random::Pick(*seeds) : Random::Range(0, kUnlistedSeedCount);
}

bool SOManager::CheckLevelHard(std::string_view levelName) const { return IsListed(m_HardLevels, levelName); }

bool SOManager::CheckLevelBonus(std::string_view levelName) const { return IsListed(m_BonusLevels, levelName); }

std::optional<std::string> SOManager::TryGetOriginalLevelName(std::string_view levelName) {
  if (!levelName.starts_with('E')) return std::nullopt;
  // Only the first letter is tested, so the name returned need not be that of a known level.
  return fmt::format("H{}", levelName.substr(1));
}

const RemoteMonetization* SOManager::GetMonetizationProfileData(MonetizationProfile profile) const {
  return FindRow(monetizationData, EnumName(profile));
}

const BoosterRemoteData* SOManager::TryGetBoosterRemoteData(const std::string& name) const {
  return FindRow(dictBoosterRemoteData, name);
}

const PackCardRemoteData* SOManager::TryGetPackCardRemoteData(const std::string& name) const {
  const auto* row = FindRow(dictPackCardRemoteData, name);
  return row && row->value > 0 ? row : nullptr;
}

}  // namespace velmora
