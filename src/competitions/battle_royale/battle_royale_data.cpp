/*
 * Loads the Gold Rush's numbers and pot in two layers. The constructor reads the shipped content
 * whole, then puts the shipped economy table over it through UpdateFromJson. That update judges
 * each row on its own limits, while Check compares the resulting values with one another.
 */
#include "competitions/battle_royale/battle_royale_data.h"
#include "config/registry/checked_table.h"

#include "competitions/battle_royale/battle_royale_rules.h"
#include "config/const.h"
#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"
#include "core/user.h"
#include "schedule/event_manager.h"

namespace velmora {
namespace {

constexpr int kMostBattleLevels = 100;

struct RemoteLiveOpsBattleRoyaleReward : RemoteEconomyData {
  int battleRoyale_id = 0;
  std::optional<int> timeWaiting;
  std::optional<int> levelRequired;
  // At least 1, which leaves a stored winnerNumber of 0 free to mean that no winners were drawn
  // yet.
  std::optional<int> minWinners;
  std::optional<int> maxWinners;

  STORED_FIELDS_AFTER(RemoteEconomyData, battleRoyale_id, timeWaiting, levelRequired, minWinners, maxWinners)
  FIELD_LIMITS_AFTER(RemoteEconomyData, {"battleRoyale_id", Limits::Count()}, {"timeWaiting", Limits::Count()},
                     {"levelRequired", Limits::Between(1, kMostBattleLevels)},
                     {"minWinners", Limits::Between(1, LiveOpsBattleRoyaleData::kPlayers)},
                     {"maxWinners", Limits::Between(1, LiveOpsBattleRoyaleData::kPlayers)})
};

}  // namespace

LiveOpsBattleRoyaleData::LiveOpsBattleRoyaleData() {
  // Assigns the base part alone, which is all that the file holds.
  static_cast<BattleRoyaleContent&>(*this) = ReadDataFile<BattleRoyaleContent>("battle_royale.json");
  UpdateFromJson(ReadDataText("economy/battle_royale_data.json"));
}

TableDeclaration LiveOpsBattleRoyaleData::Declaration() { return DeclareRows<RemoteLiveOpsBattleRoyaleReward>(20); }
LiveOpsBattleRoyaleData& LiveOpsBattleRoyaleData::Get() { return SOManager::instance->Data<LiveOpsBattleRoyaleData>(); }

void LiveOpsBattleRoyaleData::UpdateFromJson(std::string_view json) {
  const auto rows = ParseJson<std::vector<RemoteLiveOpsBattleRoyaleReward>>(json);
  if (rows.empty()) throw std::runtime_error("it has no row");
  const RemoteLiveOpsBattleRoyaleReward& row = rows.front();
  // The values are optional so that an absent one differs from a zero. The test comes before the
  // first assignment, so a row that lacks one leaves the old numbers in place.
  if (!row.timeWaiting || !row.levelRequired || !row.minWinners || !row.maxWinners) {
    throw std::runtime_error("its first row lacks a value");
  }
  timeToNextBattle = *row.timeWaiting;
  levelRequired = *row.levelRequired;
  minWinners = *row.minWinners;
  maxWinners = *row.maxWinners;
  battleReward.inGameItemList = row.ToInGameItemList();
}

void LiveOpsBattleRoyaleData::Check() const {
  // Equal bounds are valid and fix the number of winners.
  if (minWinners > maxWinners) throw std::runtime_error("there are fewer winners at most than at least");
  if (!battleReward.coins()) throw std::runtime_error("the pot has no coins");
}

void LiveOpsBattleRoyaleData::UpdateUnlockedLevelFromJson(int level) const {
  // A reference to the global, so this const method changes the unlock level for the whole game.
  int& unlock = LEVEL_UNLOCK_BATTLEROYALE;
  if (EventManager::CheckCanUpdateUnlockedLevel(level, unlock, User::data->last_battle_time)) unlock = level;
}

}  // namespace velmora
