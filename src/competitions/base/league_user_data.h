#pragma once

#include <string>

#include "engine/base/fields.h"

namespace velmora {

/// A row of a league's table.
struct LeagueUserData {
  static constexpr char kTableName[] = "LeagueUserData";

  /// The place, from 1.
  int id = 0;
  std::string userName;
  int score = 0;
  int avatarId = 0;
  int frameId = 0;
  int countryId = 0;
  /// Negative for none.
  int badgeId = 0;

  STORED_FIELDS(id, userName, score, avatarId, frameId, countryId, badgeId)
};

}  // namespace velmora
