#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/fields.h"

namespace velmora {

struct TableDeclaration;

/// What it takes before a full piggy can be broken with videos: the days since it filled and the times that the player
/// has looked at it since then, and then the videos themselves.
struct RemotePiggyBankLevel {
  int piggyId = 0;
  int requiredAdsToUnlock = 0;
  int requiredDaysToUnlock = 0;
  int requiredScreenOpens = 0;

  STORED_FIELDS(piggyId, requiredAdsToUnlock, requiredDaysToUnlock, requiredScreenOpens)
  FIELD_LIMITS({"piggyId", engine::Limits::Count()}, {"requiredAdsToUnlock", engine::Limits::Count()},
               {"requiredDaysToUnlock", engine::Limits::Count()}, {"requiredScreenOpens", engine::Limits::Count()})
};

/// The same with the level's pictures. The piggy's two are of one size, and the front lies over the back.
struct PiggyBankLevel : RemotePiggyBankLevel {
  std::string background, piggyFront, piggyBack;

  STORED_FIELDS_AFTER(RemotePiggyBankLevel, background, piggyFront, piggyBack)
};

/// The piggy's levels, from data/piggy_levels.json.
class PiggyBankLevelData {
 public:
  PiggyBankLevelData();

  /// What its table's rows must be.
  static TableDeclaration Declaration();
  /// Takes the requirements of the remote rows that name a known level.
  void UpdateFromJson(std::string_view json);

  /// By piggyId.
  std::map<int, PiggyBankLevel> piggyLevels;
};

}  // namespace velmora
