#pragma once

#include <map>

#include "core/prelude.h"
#include "engine/host/files.h"

namespace engine {
class Database;
}

namespace velmora {

/// A player as the game service lists them.
struct RawUserData {
  std::string userId;
  std::string userName;
  int64_t score = 0;
  /// From 1.
  int rank = 0;
};

/// The same, with looks.
struct GlobalUserData : RawUserData {
  int avatarId = 0;
  int frameId = 0;
  int countryId = 0;
  /// -1 for none.
  int badgeId = -1;

  /// Takes the looks that the player has chosen.
  void WearPlayerLooks();

  /// The looks, which the file keeps by the player's id.
  STORED_FIELDS(avatarId, frameId, countryId, badgeId)
  // A look out of its range is drawn as the first; a badge below 0 is none.
  FIELD_LIMITS(FieldRule{"avatarId", Limits::Count()}.OrDefault(), FieldRule{"frameId", Limits::Count()}.OrDefault(),
               FieldRule{"countryId", Limits::Count()}.OrDefault(), {"badgeId", Limits::AnyInt()})
};

/// Invents looks for the players of the global leaderboard, and keeps them the same from visit to visit in a SQLite
/// file.
class GlobalUserService {
 public:
  explicit GlobalUserService(Files::Path databasePath);

  /// Dresses the players, in their order, and stores them. A failure is logged, stores nothing and gives nothing.
  std::optional<std::vector<GlobalUserData>> CreateOrUpdateUsers(const std::vector<RawUserData>& rawList);

  /// Any flag but the unknown one and `excludeId`.
  static int RandomCountryId(int excludeId);

 private:
  Database& Open() const;
  void DrawMissingBadges() const;
  std::optional<GlobalUserData> FindUser(Database& database, const std::string& userId) const;

  Files::Path m_DatabasePath;
  /// The players met in this run, by id.
  std::map<std::string, GlobalUserData> m_GlobalUserDataDict;
};

}  // namespace velmora
