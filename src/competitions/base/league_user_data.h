#pragma once

#include <string>

#include "core/user_data_ranges.h"
#include "engine/base/field_limits.h"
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
  // A look out of its range is drawn as the first; a badge below 0 is none. A score stays far from overflowing as
  // rivals play on.
  FIELD_LIMITS({"id", engine::Limits::Count()}, {"score", engine::Limits::UpTo(record_ranges::kMost)},
               engine::FieldRule{"avatarId", engine::Limits::Count()}.OrDefault(),
               engine::FieldRule{"frameId", engine::Limits::Count()}.OrDefault(),
               engine::FieldRule{"countryId", engine::Limits::Count()}.OrDefault(),
               {"badgeId", engine::Limits::AnyInt()})
};

}  // namespace velmora
