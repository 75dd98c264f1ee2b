#pragma once

#include "config/items/in_game_item.h"

namespace velmora {

struct TableDeclaration;

/// The treasure's count, and the file of its rivals.
inline constexpr char BARISTA_TREASURE_FORMAT[] = "{0}/100";
inline constexpr char BARISTA_TREASURE_FILE[] = "BattleRoyaleData.db";

/// The event's name in analytics and as a reward source, and its id in analytics.
inline constexpr char BATTLE_ROYALE_NAME[] = "Gold Rush";
inline constexpr int BATTLE_ROYALE_ID = 9;

/// What LiveOpsBattleRoyaleData ships with, in data/.
struct BattleRoyaleContent {
  /// Seconds from the end of a battle to the next.
  int timeToNextBattle = 0;
  /// Levels to win in a row; also the stones to climb.
  int levelRequired = 1;
  // The winners, the player among them.
  int minWinners = 1;
  int maxWinners = 1;
  /// Its coins are shared by the winners.
  InGameItemData battleReward;

  STORED_FIELDS(timeToNextBattle, levelRequired, minWinners, maxWinners, battleReward)
};

/// Gold Rush: a battle of a hundred players, of whom the winners share the pot. The shipped values are
/// data/battle_royale.json, and the table "battle_royale_data" replaces the numbers and the pot's items.
class LiveOpsBattleRoyaleData : public BattleRoyaleContent {
 public:
  static constexpr int kPlayers = 100;

  LiveOpsBattleRoyaleData();
  static LiveOpsBattleRoyaleData& Get();

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// The first row of the table's first battle id is the one used.
  void UpdateFromJson(std::string_view json);
  void Check() const;
  void UpdateUnlockedLevelFromJson(int level) const;
};

}  // namespace velmora
