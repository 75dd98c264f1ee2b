/*
 * Loads the duel's times and prize in two layers: the shipped content first, then the first row of
 * the economy table over it. UpdateFromJson can run again with newer text and replaces the same
 * fields.
 */
#include "competitions/bomb_bridge/bomb_bridge_data.h"
#include "config/registry/checked_table.h"

#include "competitions/bomb_bridge/bomb_bridge_rules.h"
#include "config/const.h"
#include "config/registry/data_files.h"
#include "config/registry/so_manager.h"
#include "core/user.h"
#include "schedule/event_manager.h"

namespace velmora {
namespace {

constexpr int kSecondsPerDay = 24 * 3600;

struct RemoteLiveOpsBombBridgeReward : RemoteEconomyData {
  // Optional, so that a row without the times can be told from one that says 0.
  int bomb_id = 0;
  std::optional<int> timeWaiting;
  std::optional<int> battleTime;

  STORED_FIELDS_AFTER(RemoteEconomyData, bomb_id, timeWaiting, battleTime)
  // A duel lasts under a day.
  FIELD_LIMITS_AFTER(RemoteEconomyData, {"bomb_id", Limits::Count()}, {"timeWaiting", Limits::Count()},
                     {"battleTime", Limits::Between(1, kSecondsPerDay - 1)})
};

}  // namespace

LiveOpsBombBridgeData::LiveOpsBombBridgeData() {
  // The cast assigns just the stored base part. It comes first, since the table below replaces the
  // times and the item list but no other field of the reward.
  static_cast<BombBridgeContent&>(*this) = ReadDataFile<BombBridgeContent>("bomb_bridge.json");
  UpdateFromJson(ReadDataText("economy/bomb_bridge_data.json"));
}

TableDeclaration LiveOpsBombBridgeData::Declaration() { return DeclareRows<RemoteLiveOpsBombBridgeReward>(20); }
LiveOpsBombBridgeData& LiveOpsBombBridgeData::Get() { return SOManager::instance->Data<LiveOpsBombBridgeData>(); }

void LiveOpsBombBridgeData::UpdateFromJson(std::string_view json) {
  const auto rows = ParseJson<std::vector<RemoteLiveOpsBombBridgeReward>>(json);
  if (rows.empty()) throw std::runtime_error("it has no row");
  const RemoteLiveOpsBombBridgeReward& row = rows.front();
  // Both checks throw before a field is written, so a table that fails them leaves the earlier
  // values standing.
  if (!row.timeWaiting || !row.battleTime) throw std::runtime_error("its first row has no times");
  timeToNextBombBridge = *row.timeWaiting;
  battleTime = *row.battleTime;
  bombReward.inGameItemList = row.ToInGameItemList();
}

void LiveOpsBombBridgeData::Check() const {
  if (bombReward.inGameItemList.empty()) throw std::runtime_error("the winner would take nothing");
}

void LiveOpsBombBridgeData::UpdateUnlockedLevelFromJson(int level) const {
  // The level is a global, not a member, which is why a const method can change it. The stored end
  // of the duel takes part in deciding whether it may change now.
  int& unlock = LEVEL_UNLOCK_BOMBBRIDGE;
  if (EventManager::CheckCanUpdateUnlockedLevel(level, unlock, User::data->bome_endTime)) unlock = level;
}

}  // namespace velmora
