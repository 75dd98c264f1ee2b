#pragma once

#include "config/items/in_game_item.h"

namespace velmora {

struct TableDeclaration;

/// A prize on a wheel, drawn with a likelihood in proportion to its chance.
struct WheelPiece : InGameItem {
  float chance = 100;
  // Filled by the wheel that shows it: its place, and the sum of the chances up to and with it.
  int Index = 0;
  double _weight = 0;

  /// Outside the card season a card pack is worth its coins, and is shown and granted as them.
  void CheckConvertToCoins();
};

/// One wheel: a lucky wheel, or the super wheel.
struct WheelData {
  std::string requirementType;
  std::vector<WheelPiece> pieces;

  bool IsSuperWheel() const;
};

/// The greatest chance of one piece; a wheel's chances are summed.
inline constexpr int kMostChance = 10000;

/// A row of the table "lucky_wheel".
struct RemoteLuckyWheelData : RemoteEconomyData {
  int wheelId = 0;
  std::string requirementType;
  int chance = 0;

  /// Its first amount, as a piece. None for a row without one.
  std::optional<WheelPiece> ToWheelPiece() const;

  STORED_FIELDS_AFTER(RemoteEconomyData, wheelId, requirementType, chance)
  FIELD_LIMITS_AFTER(RemoteEconomyData, {"wheelId", Limits::Count()}, {"chance", Limits::UpTo(kMostChance)})
};

/// The wheels, from data/economy/lucky_wheel.json or its remote table, and how long a spin takes. The lucky wheels come
/// first, and take turns; the super wheel is the last.
class LuckyWheelData {
 public:
  static constexpr char SUPER_LUCKY_WHEEL[] = "SUPER_LUCKY_WHEEL";

  LuckyWheelData();

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// Rows go to the wheel of their wheelId, in the order in which the ids first occur. A row that is not one prize is
  /// logged and left out. A table with no lucky wheel, with the super wheel anywhere but last, or with a wheel whose
  /// every chance is 0, throws, saying why, and changes nothing; one without a super wheel leaves the super wheel out.
  void UpdateFromJson(std::string_view json);

  /// Null when there is none.
  const WheelData* superWheelData() const;
  int LuckyWheelCount() const;
  /// The lucky wheel at that place; the first one, logged, for a place outside the list.
  const WheelData& LuckyWheel(int id) const;

  std::vector<WheelData> wheelData;
  /// Seconds from the start of a spin until the wheel stands still.
  float spinDuration = 5;
};

}  // namespace velmora
