#pragma once

#include "config/items/in_game_item.h"

namespace velmora {

struct TableDeclaration;

/// The event's name in analytics and as a reward source, and its id in analytics.
inline constexpr char BOMB_BRIDGE_NAME[] = "Bomb Bridge";
inline constexpr int BOMB_BRIDGE_ID = 8;

/// What LiveOpsBombBridgeData ships with, in data/.
struct BombBridgeContent {
  /// Seconds from a shown result to the next duel.
  int timeToNextBombBridge = 0;
  /// Seconds of one duel.
  int battleTime = 0;
  InGameItemData bombReward;

  STORED_FIELDS(timeToNextBombBridge, battleTime, bombReward)
};

/// The bomb-bridge duels: how long one lasts, the wait between two, and what the winner takes. The shipped values are
/// data/bomb_bridge.json, and the table "bomb_bridge_data" replaces the numbers and items.
class LiveOpsBombBridgeData : public BombBridgeContent {
 public:
  LiveOpsBombBridgeData();
  static LiveOpsBombBridgeData& Get();

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// The first row of the table "bomb_bridge_data" is the one used.
  void UpdateFromJson(std::string_view json);
  void Check() const;
  void UpdateUnlockedLevelFromJson(int level) const;
};

}  // namespace velmora
