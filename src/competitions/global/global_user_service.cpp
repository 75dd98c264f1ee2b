/*
 * Gives the listed players looks that stay the same between visits. For each raw row the service
 * looks for the player in memory, then in the SQLite table, and invents looks only when both lack
 * them; the fresh name, score and rank are then laid over, and the row is stored. A whole list is
 * one transaction, and memory takes the result only after it has succeeded. The row whose rank
 * equals the global_rank of the player record gets the player's own name and looks.
 */
#include "competitions/global/global_user_service.h"

#include "competitions/global/global_leaderboard_rules.h"
#include "core/countries.h"
#include "core/sqlite_service.h"
#include "core/user.h"
#include "engine/host/database.h"
#include "home/profile/profile_customize_data.h"

namespace velmora {
namespace {

constexpr std::array<std::pair<const char*, const char*>, 7> kColumns{{{"userName", "varchar"},
                                                                       {"score", "bigint"},
                                                                       {"rank", "integer"},
                                                                       {"avatarId", "integer"},
                                                                       {"frameId", "integer"},
                                                                       {"countryId", "integer"},
                                                                       {"badgeId", "integer"}}};

// The upper bound is exclusive, as for the indices below, so this gives -1, for no badge, or a
// valid index.
int RandomBadgeId() { return Random::Range(-1, int(ProfileCustomizeListData::Get().m_Badges.size())); }

GlobalUserData CreateNewUser() {
  const auto& looks = ProfileCustomizeListData::Get();
  return {.avatarId = Random::Range(0, int(looks.m_Avatars.size())),
          .frameId = Random::Range(0, int(looks.m_Coffees.size())),
          .countryId = GlobalUserService::RandomCountryId(User::data->country_id),
          .badgeId = RandomBadgeId()};
}

// Assigns the base part alone, so the looks in the derived part stay as they were.
void UpdateUserFromRawData(GlobalUserData& user, const RawUserData& raw) { static_cast<RawUserData&>(user) = raw; }

void UpdatePlayerData(GlobalUserData& user) {
  if (user.rank != User::data->global_rank) return;
  user.userName = User::data->username;
  user.WearPlayerLooks();
}

void Store(Database& database, const GlobalUserData& user) {
  database.Execute(
      "INSERT OR REPLACE INTO GlobalUserData(userId, userName, score, rank, avatarId, frameId, countryId, badgeId) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      {user.userId, user.userName, user.score, user.rank, user.avatarId, user.frameId, user.countryId, user.badgeId});
}

}  // namespace

void GlobalUserData::WearPlayerLooks() {
  const UserData& record = *User::data;
  avatarId = record.current_avatar_id;
  frameId = record.current_coffee_id;
  countryId = record.country_id;
  badgeId = record.current_badge_id;
}

GlobalUserService::GlobalUserService(Files::Path databasePath) : m_DatabasePath(std::move(databasePath)) {
  if (!User::data->is_first_time_add_badge) return;
  try {
    DrawMissingBadges();
    // The flag falls only after the draw has succeeded, so a database error leaves it set and the
    // next construction tries again.
    MarkMissingBadgesDrawn();
  } catch (const DatabaseError& error) {
    Log::Error("log-qzv: One-time badgeId randomization failed: {}", error.what());
  }
}

// Makes the table, or adds the columns that an older version's lacks.
Database& GlobalUserService::Open() const {
  Database& database = Database::Shared(m_DatabasePath);
  database.Transaction([&] {
    // A new table starts with the key alone and gets its other columns in the loop, the same way
    // as an older one.
    database.Execute("CREATE TABLE IF NOT EXISTS GlobalUserData(userId varchar PRIMARY KEY NOT NULL)");
    // LIMIT 0 reads no rows but still names the columns.
    const auto present = database.Execute("SELECT * FROM GlobalUserData LIMIT 0").columns;
    for (const auto& [name, type] : kColumns) {
      if (std::ranges::count(present, name) > 0) continue;
      database.Execute(fmt::format("ALTER TABLE GlobalUserData ADD COLUMN {} {}", name, type));
    }
  });
  return database;
}

void GlobalUserService::DrawMissingBadges() const {
  Database& database = Open();
  database.Transaction([&] {
    for (const Database::Row& user : database.Execute("SELECT userId FROM GlobalUserData").rows) {
      database.Execute("UPDATE GlobalUserData SET badgeId = ? WHERE userId = ?", {RandomBadgeId(), user.front()});
    }
  });
}

std::optional<GlobalUserData> GlobalUserService::FindUser(Database& database, const std::string& userId) const {
  if (const auto met = m_GlobalUserDataDict.find(userId); met != m_GlobalUserDataDict.end()) return met->second;
  // Only the looks are read, since name, score and rank come fresh from the raw row.
  const auto found =
      database.Execute("SELECT avatarId, frameId, countryId, badgeId FROM GlobalUserData WHERE userId = ?", {userId});
  if (found.rows.empty()) return std::nullopt;
  // A look that is not a whole number of 32 bits reads as 0, and one outside its range is set right.
  const auto look = [&](int column) {
    const auto* number = std::get_if<int64_t>(&found.rows.front()[column]);
    return number && std::in_range<int>(*number) ? int(*number) : 0;
  };
  GlobalUserData user{.avatarId = look(0), .frameId = look(1), .countryId = look(2), .badgeId = look(3)};
  MendDeclaredFields(user, [&](std::string_view field, int64_t was, int64_t now) {
    detail::TellRowMended(m_DatabasePath, "GlobalUserData", fmt::format("the player {}", Json(userId).Dump()), field,
                          was, now);
  });
  return user;
}

std::optional<std::vector<GlobalUserData>> GlobalUserService::CreateOrUpdateUsers(
    const std::vector<RawUserData>& rawList) {
  std::vector<GlobalUserData> users;
  try {
    Database& database = Open();
    database.Transaction([&] {
      for (const RawUserData& raw : rawList) {
        // If an id occurs twice in the list, the second one finds the row just stored in this
        // transaction and so gets the same looks.
        const auto known = FindUser(database, raw.userId);
        GlobalUserData& user = users.emplace_back(known ? *known : CreateNewUser());
        UpdateUserFromRawData(user, raw);
        UpdatePlayerData(user);
        Store(database, user);
      }
    });
  } catch (const DatabaseError& error) {
    Log::Error("log-qzv: CreateOrUpdateUsers: Exception - {}", error.what());
    StoreFiles::onWritten(m_DatabasePath, false);
    return std::nullopt;
  }
  StoreFiles::onWritten(m_DatabasePath, true);
  // Done only now, so that looks from a failed transaction never stay in memory.
  for (const GlobalUserData& user : users) m_GlobalUserDataDict[user.userId] = user;
  return users;
}

int GlobalUserService::RandomCountryId(int excludeId) {
  // Draws from a range one value shorter and steps over `excludeId`. If the unknown flag were 0
  // and there were 5 flags in all, excluding 2 would draw 1 to 3 and turn them into 1, 3 and 4.
  const int drawn = Random::Range(Countries::kUnknown + 1, int(Countries::AllFlags().size()) - 1);
  return drawn >= excludeId ? drawn + 1 : drawn;
}

}  // namespace velmora
