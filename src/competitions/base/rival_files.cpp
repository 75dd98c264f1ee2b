#include "competitions/base/rival_files.h"

#include "competitions/base/league_user_data.h"
#include "config/const.h"
#include "core/sqlite_service.h"
#include "core/user.h"
#include "engine/host/database.h"

namespace velmora {
namespace {

struct NewColumn {
  std::string_view name;
  int value;
};

/// The columns that one version of the game added. A table that lacks the first lacks them all.
using Upgrade = std::vector<NewColumn>;

const Upgrade kBadges{{"badgeId", -1}};
const Upgrade kRiders{{"rankId", -1},     {"motorId", 1},     {"cdTime", 300},
                      {"cdTimeMin", 300}, {"cdTimeMax", 300}, {"winRate", 50}};

template <class Row>
void Migrate(const Files::Path& path, const std::vector<Upgrade>& upgrades) {
  if (!Files::Exists(path) || !SQLiteService<Row>::CheckTableExist(path)) return;
  Database& database = Database::Shared(path);
  const auto columns = database.Execute(fmt::format("SELECT * FROM {} LIMIT 0", Row::kTableName)).columns;
  database.Transaction([&] {
    for (const Upgrade& upgrade : upgrades) {
      if (std::ranges::count(columns, upgrade.front().name) > 0) continue;
      // The rows that are there read as the default.
      for (const auto& [name, value] : upgrade) {
        database.Execute(fmt::format("ALTER TABLE {} ADD COLUMN {} INTEGER DEFAULT {}", Row::kTableName, name, value));
      }
    }
  });
}

}  // namespace

Files::Path LeagueFilePath() { return Files::DataFolder() / Const::LEAGUE_FILE; }

void WriteLeagueTable(const std::function<void()>& write) {
  static bool failing = false;
  try {
    write();
    if (std::exchange(failing, false)) Log::Info("The league's table is saved again");
  } catch (const std::exception& error) {
    if (!std::exchange(failing, true))
      Log::Error("The league's table cannot be saved: {}", EscapedForLog(error.what()));
  }
}

void MigrationLeagueData() { Migrate<LeagueUserData>(LeagueFilePath(), {kBadges}); }

void MigrationRaceData() {
  if (!User::data->inRacingTime) return;
  Migrate<LiveOpsRacingUserData>(Files::DataFolder() / Const::RACE_FILE, {kRiders, kBadges});
}

void LeagueDataJsonToDb() {
  const Files::Path file = Files::DataFolder() / "LeagueData.json";
  if (!Files::Exists(file)) return;
  std::vector<LeagueUserData> rivals;
  {
    // Their numbers are set right as the table is read, as any row of it is.
    const FieldChecksDeferred deferred;
    rivals = ParseJson<std::vector<LeagueUserData>>(Files::Read(file).value_or(""));
  }
  SQLiteService<LeagueUserData>::UpdateFileData(rivals, LeagueFilePath());
  Files::Remove(file);
}

}  // namespace velmora
