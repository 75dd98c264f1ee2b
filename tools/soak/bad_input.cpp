// Bad input: each remote table of each feature replaced in turn by malformed ones, each declared number of each table
// and of the levels' data set and each remote number set in turn to the edges of its range and past them, each table
// at its most rows and one past them, each remote number and each remote value that holds JSON set to what does not
// parse, and the record with each of its members damaged, and each that holds a value null, in turn. Each must be
// named in the log, keep the shipped table, value or the rest of the record, and let the game play on.

#include <regex>
#include <set>

#include "app/templates.h"
#include "competitions/barista_cup/barista_cup_data.h"
#include "competitions/barista_cup/barista_cup_rules.h"
#include "competitions/base/league_user_data.h"
#include "competitions/battle_royale/battle_royale_data.h"
#include "competitions/battle_royale/battle_royale_rules.h"
#include "config/const.h"
#include "config/registry/easing_settings.h"
#include "config/registry/so_manager.h"
#include "config/remote/remote_manager.h"
#include "core/string_extensions.h"
#include "core/user_data.h"
#include "engine/base/strings.h"
#include "engine/host/database.h"
#include "engine/host/files.h"
#include "soak/child.h"
#include "soak/player.h"
#include "soak/soak.h"

namespace velmora {
namespace {

// Far enough for every event to run and greet the player.
constexpr int kLevel = 80;
constexpr int kLevels = 2;
// The remote features whose tables are the shipped files of a folder, by their names.
constexpr std::array kFeatures{Const::ECONOMY_FEATURE, Const::LEVEL_FUNNEL};

struct Malformation {
  const char* name;
  std::string (*make)(const std::string& shipped);
};

// Each gives the table's text, or nothing where it does not apply.
constexpr std::array kMalformations{
    Malformation{"no JSON", [](const std::string&) -> std::string { return R"({"rows": [1, 2)"; }},
    Malformation{"JSON of another shape",
                 [](const std::string&) -> std::string { return R"([1, "two", {"3": null}])"; }},
    Malformation{"cut short", [](const std::string& shipped) { return shipped.substr(0, shipped.size() / 2); }},
};

struct Table {
  std::string feature;
  std::string name;
  std::string shipped;
};

// The levels' data set, which names its remote feature and file itself.
Table LevelsDataSet() {
  return {"levelsDatabase", "levelsDatabase",
          Files::Read(Files::AssetFolder() / "data" / "levelsDatabase.csv").value_or("")};
}

// Shipped beside the remote tables, but read from the game's own files alone.
constexpr std::array kShippedOnly{"deals", "thematic_offers"};

std::vector<Table> RemoteTables() {
  std::vector<Table> tables;
  for (const char* feature : kFeatures) {
    for (const auto& entry : std::filesystem::directory_iterator(Files::AssetFolder() / "data" / feature)) {
      if (std::ranges::find(kShippedOnly, entry.path().stem().string()) != kShippedOnly.end()) continue;
      tables.push_back({feature, entry.path().stem(), Files::Read(entry.path()).value_or("")});
    }
  }
  tables.push_back(LevelsDataSet());
  std::ranges::sort(tables, {}, &Table::name);
  return tables;
}

// The warnings and errors that a run logged.
struct Heard {
  std::vector<std::string> warnings;
  std::vector<std::string> errors;
};

std::shared_ptr<Heard> Listen() {
  auto heard = std::make_shared<Heard>();
  Log::AddListener([heard](LogLevel level, std::string_view line) {
    if (level == LogLevel::Warning) heard->warnings.emplace_back(line);
    if (level == LogLevel::Error) heard->errors.emplace_back(line);
  });
  return heard;
}

Json ToArray(const std::vector<std::string>& lines) { return Json::Array({lines.begin(), lines.end()}); }

// Boots, plays on, and says what the record holds at the end and what was heard.
void PlayAndReport(const Start& start, const Reports& reports) {
  const std::shared_ptr<Heard> heard = Listen();
  Driver driver;
  Boot(driver, start);
  Player player(driver);
  while (player.Levels() < kLevels) player.PlayLevel();
  Json record = driver.Record();
  driver.Quit();
  reports.Send(Json::Object({{"record", std::move(record)},
                             {"wins", Json(player.Wins())},
                             {"warnings", ToArray(heard->warnings)},
                             {"errors", ToArray(heard->errors)}}));
}

// A date, or a count of seconds by its name.
bool IsTime(const JsonMember& member) {
  const bool isDate = member.value.IsString() && member.value.AsString().size() >= 19 &&
                      member.value.AsString()[4] == '-' && member.value.AsString()[10] == 'T';
  return isDate || member.name.find("time") != std::string::npos || member.name.find("Time") != std::string::npos;
}

// The members whose values differ between two records. Times are left out: a warning's popup, or a table read
// again, lets the same play take a few frames more.
std::vector<std::string> Differences(const Json& record, const Json& expected) {
  std::vector<std::string> differ;
  for (const JsonMember& member : expected.Members()) {
    if (IsTime(member)) continue;
    const Json* value = record.Find(member.name);
    if (!value || value->Dump() != member.value.Dump()) differ.push_back(member.name);
  }
  return differ;
}

// A line of the log holds `name` and `words`, and no error leaves `name` out.
void CheckHeard(const Json& report, std::string_view name, std::string_view words) {
  bool named = false;
  for (const char* kind : {"warnings", "errors"}) {
    for (const Json& line : report[kind].Items()) {
      const std::string& text = line.AsString();
      const bool naming = text.find(name) != text.npos;
      named = named || (naming && text.find(words) != text.npos);
      if (!naming && std::string_view(kind) == "errors") throw SoakFailure("an error was logged: " + text);
    }
  }
  if (!named) throw SoakFailure(fmt::format("no log line names {} and says \"{}\"", name, words));
}

// Written for those who read saved games, and never read back.
constexpr std::array kNeverRead{"win_rate"};

// A value of the wrong kind for what the member holds; none for a member that may be empty or is never read.
std::optional<Json> Damaged(const JsonMember& member) {
  const Json& value = member.value;
  if (value.IsNull() || std::ranges::find(kNeverRead, member.name) != kNeverRead.end()) return std::nullopt;
  if (value.IsString()) return Json::Array({Json(1), Json(2)});
  return Json("damaged");
}

// A null, which stands for a lost value; none for a member that may be null or is never read.
std::optional<Json> Nulled(const JsonMember& member) {
  if (UserData::MayBeNull(member.name) || std::ranges::find(kNeverRead, member.name) != kNeverRead.end()) {
    return std::nullopt;
  }
  return Json();
}

struct Trial {
  std::string title;
  Start start;
  std::shared_ptr<const DataFolder> folder;
  std::function<void(const Json& report)> check;
};

// What the record holds at a place of it: its path in the stored text.
const Json* At(const Json& record, const std::vector<std::string>& path) {
  const Json* value = &record;
  for (const std::string& part : path) {
    if (part.starts_with('[')) {
      const size_t index = std::stoul(part.substr(1));
      if (!value->IsArray() || index >= value->Items().size()) return nullptr;
      value = &value->Items()[index];
    } else {
      if (!value->IsObject() || !(value = value->Find(part))) return nullptr;
    }
  }
  return value;
}

// Each number that the record declares, at -1, 0, the most of its range and the most of 32 bits, in the record of a
// player whose events greet and pay: one outside its range is named in the log and set right, and the game plays on
// without an error.
std::vector<Trial> RecordNumberTrials(const Start& base) {
  std::string specimen;
  const std::vector<UserData::RangedNumber> numbers = UserData::RangedNumbers(&specimen);
  const Json filled = Json::Parse(specimen);
  std::vector<JsonMember> members = Json::Parse(base.record).Members();
  std::erase_if(members, [](const JsonMember& member) { return member.name == UserData::kChallengeMedalMirror; });
  const Json record = Json::Object(std::move(members));

  std::vector<Trial> trials;
  for (const UserData::RangedNumber& number : numbers) {
    // A number inside a list or a member that the player's record leaves empty takes its place from the specimen.
    const std::string& member = number.path.front();
    Json text = record;
    if (!At(text, number.path)) text.Set(member, filled[member]);
    std::set<int64_t> values{-1, 0, number.range.most, std::numeric_limits<int32_t>::max()};
    for (const int64_t value : values) {
      Start start = base;
      start.record = WithNumberAt(text, number.path, value).Dump();
      const bool outside = !number.range.Holds(value);
      trials.push_back({fmt::format("the record's {} at {}", number.place, value), start,
                        std::make_shared<const DataFolder>(), [number, value, outside](const Json& report) {
                          if (!report["errors"].Items().empty()) {
                            throw SoakFailure("an error was logged: " + report["errors"].Items().front().AsString());
                          }
                          if (outside) CheckHeard(report, number.place, fmt::format("was {}, outside", value));
                          // Play may count a tally past its most, which is far from overflowing, but never below.
                          const Json* kept = At(report["record"], number.path);
                          if (kept && kept->IsNumber() && kept->AsInt64() < number.range.least) {
                            throw SoakFailure(fmt::format("{} is {} at the end", number.place, kept->Dump()));
                          }
                        }});
    }
  }
  return trials;
}

// A data folder whose remote folder holds one table, which the start's remote configuration names.
Trial TableTrial(std::string title, const Start& base, const Table& table, const std::string& text,
                 std::function<void(const Json& report)> check) {
  auto folder = std::make_shared<const DataFolder>();
  std::filesystem::create_directories(folder->Path() / "remote");
  Files::Write(folder->Path() / "remote" / table.name, text);
  Start start = base;
  start.remote["fileConfig_" + table.feature] = Json::Object({{table.name, Json(table.name)}}).Dump();
  return {std::move(title), std::move(start), std::move(folder), std::move(check)};
}

void CheckShippedKept(const Json& report, const Json& expected) {
  if (const auto differ = Differences(report["record"], expected); !differ.empty())
    throw SoakFailure("the shipped table or value was not kept: the record differs in " + Join(differ, ", "));
}

// ---- The declared cases. Each table's declaration says what every number of its rows must be, and each remote
// number's declaration its range: each is tried at -1, 0, its cap, one past it and the largest int. One outside its
// range must be refused in a line that names the table and the field, or the key, and leave play as the shipped one
// does; one inside may be taken, and must let the game play on with no error that does not name it.

std::vector<int64_t> EdgesOf(const Limits& limits) {
  std::vector<int64_t> edges = {-1, 0, limits.most, std::numeric_limits<int32_t>::max()};
  if (limits.most < std::numeric_limits<int32_t>::max()) edges.push_back(limits.most + 1);
  std::ranges::sort(edges);
  edges.erase(std::ranges::unique(edges).begin(), edges.end());
  return edges;
}

// Errors may name only the input on trial.
void CheckOnlyNamed(const Json& report, std::string_view name) {
  for (const Json& line : report["errors"].Items()) {
    if (line.AsString().find(name) == std::string::npos) throw SoakFailure("an error was logged: " + line.AsString());
  }
}

// The shipped rows with `field` of the first row that has it, or of the first row, set to `value`.
std::string WithField(const std::string& shipped, std::string_view field, int64_t value) {
  Json rows = Json::Parse(shipped);
  if (!rows.IsArray() || rows.Items().empty()) return "";
  Json changed = Json::Array();
  const auto& items = rows.Items();
  const auto holder = std::ranges::find_if(items, [&](const Json& row) { return row.IsObject() && row.Find(field); });
  const size_t target = holder == items.end() ? 0 : size_t(holder - items.begin());
  for (size_t index = 0; index < items.size(); ++index) {
    Json row = items[index];
    if (index == target) row.Set(std::string(field), Json(value));
    changed.Push(std::move(row));
  }
  return changed.Dump();
}

// What a table's trial checks: only the table is named, and one that the value breaks is refused by its field while
// the shipped rows stand.
std::function<void(const Json&)> RefusedByName(const Json& expected, const std::string& table, std::string_view field,
                                               bool refused) {
  return [&expected, table, field = std::string(field), refused](const Json& report) {
    CheckOnlyNamed(report, table);
    if (!refused) return;
    CheckHeard(report, table, field);
    CheckShippedKept(report, expected);
  };
}

// Every table that registered, which the templates do.
std::vector<DeclaredTableOf> DeclaredTables() {
  static const bool registered = (RegisterTemplates(), true);
  (void)registered;
  return SOManager::DeclaredTables();
}

std::vector<Trial> DeclaredTableTrials(const Start& base, const Json& expected) {
  std::vector<Trial> trials;
  for (const DeclaredTableOf& declared : DeclaredTables()) {
    const auto file = Files::AssetFolder() / "data" / Const::ECONOMY_FEATURE / (declared.name + ".json");
    const std::optional<std::string> shipped = Files::Read(file);
    if (!shipped) continue;  // A table that no file ships comes from a remote value alone.
    const Table table{Const::ECONOMY_FEATURE, declared.name, *shipped};
    for (const FieldRule& rule : declared.declaration.fields) {
      if (rule.exists) continue;
      for (const int64_t value : EdgesOf(rule.limits)) {
        const std::string text = WithField(*shipped, rule.field, value);
        if (text.empty()) continue;
        const bool refused = !rule.limits.Holds(value);
        trials.push_back(TableTrial(fmt::format("the table {} with {} {}", table.name, rule.field, value), base, table,
                                    text, RefusedByName(expected, table.name, rule.field, refused)));
      }
    }
  }
  return trials;
}

// The shipped rows repeated, in their order, to `count` rows.
std::string WithRows(const std::string& shipped, int64_t count) {
  const Json rows = Json::Parse(shipped);
  if (!rows.IsArray() || rows.Items().empty()) return "";
  Json many = Json::Array();
  for (int64_t row = 0; row < count; ++row) many.Push(rows.Items()[size_t(row) % rows.Items().size()]);
  return many.Dump();
}

// The shipped data set with its first row repeated to `count` rows, each under an id of its own.
std::string WithDataSetRows(const std::string& shipped, int64_t count) {
  const std::vector<std::string> lines = Split(shipped, '\n');
  if (lines.size() < 2) return "";
  std::string row = lines[1];
  if (row.ends_with('\r')) row.pop_back();
  const std::string cells = row.substr(row.find(','));
  std::vector<std::string> many{lines[0]};
  for (int64_t id = 0; id < count; ++id) many.push_back(fmt::format("R{}{}", id, cells));
  return Join(many, "\n");
}

// Each declared table, and the levels' data set, at its most rows and one past them: the first may be taken, or
// refused by what its rows must be together, and the second is refused by its rows.
std::vector<Trial> TableRowTrials(const Start& base, const Json& expected) {
  std::vector<Trial> trials;
  const auto add = [&](const Table& table, int64_t most, std::string (*withRows)(const std::string&, int64_t)) {
    for (const int64_t count : {most, most + 1}) {
      const std::string text = withRows(table.shipped, count);
      if (text.empty()) continue;
      trials.push_back(TableTrial(fmt::format("the table {} with {} rows", table.name, count), base, table, text,
                                  RefusedByName(expected, table.name, "rows are more than its most", count > most)));
    }
  };
  for (const DeclaredTableOf& declared : DeclaredTables()) {
    const auto file = Files::AssetFolder() / "data" / Const::ECONOMY_FEATURE / (declared.name + ".json");
    if (const std::optional<std::string> shipped = Files::Read(file))
      add({Const::ECONOMY_FEATURE, declared.name, *shipped}, declared.declaration.mostRows, WithRows);
  }
  add(LevelsDataSet(), LevelsDatabaseDeclaration().mostRows, WithDataSetRows);
  return trials;
}

// The shipped data set with the cell of `column` in its first row set to `cell`.
std::string WithCell(const std::string& shipped, std::string_view column, const std::string& cell) {
  std::vector<std::string> lines = Split(shipped, '\n');
  for (std::string& line : lines) {
    if (line.ends_with('\r')) line.pop_back();
  }
  if (lines.size() < 2) return "";
  const std::vector<std::string> header = Split(lines[0], ',');
  const auto place = std::ranges::find(header, column);
  std::vector<std::string> cells = StringExtensions::SplitIgnoringInnerCommas(lines[1], ',');
  if (place == header.end() || size_t(place - header.begin()) >= cells.size()) return "";
  cells[size_t(place - header.begin())] = cell;
  lines[1] = Join(cells, ",");
  return Join(lines, "\n");
}

// Each list of the levels' data set with a number at each edge of its range, with more items than its cap lets, and
// with a name that no level has.
std::vector<Trial> DataSetTrials(const Start& base, const Json& expected) {
  const Table table = LevelsDataSet();
  std::vector<Trial> trials;
  for (const FieldRule& rule : LevelsDatabaseDeclaration().fields) {
    std::vector<std::pair<std::string, bool>> cells;  // Each with whether it is refused.
    if (rule.exists) {
      cells.emplace_back("NoSuchLevel", true);
    } else {
      for (const int64_t value : EdgesOf(rule.limits))
        cells.emplace_back(std::to_string(value), !rule.limits.Holds(value));
      if (rule.mostItems) {
        for (const int64_t count : {*rule.mostItems, *rule.mostItems + 1}) {
          cells.emplace_back(Join(std::vector<std::string>(size_t(count), "1"), ","), count > *rule.mostItems);
        }
      }
    }
    for (const auto& [cell, refused] : cells) {
      const std::string text = WithCell(table.shipped, rule.field, '"' + cell + '"');
      if (text.empty()) continue;
      trials.push_back(TableTrial(fmt::format("the data set {} with {} \"{}\"", table.name, rule.field, cell), base,
                                  table, text, RefusedByName(expected, table.name, rule.field, refused)));
    }
  }
  return trials;
}

// A file of rivals that the game keeps on the disk, by its rows' declaration.
struct RivalFile {
  std::string file;
  std::string table;
  std::span<const FieldRule> fields;
  std::vector<std::pair<std::string, std::string>> columns;  // Each name with its declared type.
  int rows;
};

template <class Row>
RivalFile RivalFileOf(std::string file, int rows) {
  RivalFile rivals{std::move(file), Row::kTableName, Row::DeclaredFields(), {}, rows};
  auto add = [&](std::string_view name, auto& field) {
    const bool text = std::is_same_v<std::remove_cvref_t<decltype(field)>, std::string>;
    rivals.columns.emplace_back(name, text ? "varchar" : "integer");
  };
  Row().VisitFields(add);
  return rivals;
}

// Writes the rivals with a connection of its own, closed before the run: each row named and at 0 but for `field` of
// the first, at `value`.
void WriteRivals(const Files::Path& path, const RivalFile& rivals, std::string_view field, int64_t value) {
  Database database(path);
  std::vector<std::string> names;
  for (const auto& [name, type] : rivals.columns) names.push_back(fmt::format("\"{}\" {}", name, type));
  database.Execute(fmt::format("create table \"{}\"({})", rivals.table, Join(names, ", ")));
  for (int row = 0; row < rivals.rows; ++row) {
    Database::Row cells;
    for (const auto& [name, type] : rivals.columns) {
      if (type == "varchar")
        cells.emplace_back(fmt::format("Rival {}", row + 1));
      else
        cells.emplace_back(row == 0 && name == field ? value : int64_t{0});
    }
    database.Execute(fmt::format("insert into \"{}\" values ({})", rivals.table,
                                 Join(std::vector<std::string>(cells.size(), "?"), ",")),
                     cells);
  }
}

// Each declared number of each rivals' file at -1, 0, its cap and the largest int, in the data folder as the run
// begins: the game sets what breaks a rule right or leaves the row out, and plays on with no error that does not name
// the file. Whether the run reads a file depends on the competitions that the record is in.
std::vector<Trial> RivalFileTrials(const Start& base) {
  const std::vector<RivalFile> files = {
      RivalFileOf<LeagueUserData>(Const::LEAGUE_FILE, 30),
      RivalFileOf<LiveOpsRacingUserData>(Const::RACE_FILE, 4),
      RivalFileOf<BaristaCupUserData>(BARISTA_CUP_FILE, kBaristaBots),
      RivalFileOf<LiveOpsBattleRoyaleUserData>(BARISTA_TREASURE_FILE, 99),
  };
  std::vector<Trial> trials;
  for (const RivalFile& rivals : files) {
    for (const FieldRule& rule : rivals.fields) {
      for (const int64_t value : EdgesOf(rule.limits)) {
        auto folder = std::make_shared<const DataFolder>();
        WriteRivals(folder->Path() / rivals.file, rivals, rule.field, value);
        trials.push_back({fmt::format("the file {} with {} {}", rivals.file, rule.field, value), base, folder,
                          [file = rivals.file](const Json& report) { CheckOnlyNamed(report, file); }});
      }
    }
  }
  return trials;
}

// What does not parse as its remote value's kind: for a whole number, a text, JSON, a number past a float and 2^31.
constexpr std::array kUnparsedNumbers{"abc", "{", "1e308", "2147483648"};

std::vector<Trial> RemoteNumberTrials(const Start& base, const Json& expected) {
  std::vector<Trial> trials;
  for (const RemoteInt& number : RemoteInts::All()) {
    std::vector<std::string> texts;
    for (const int64_t value : EdgesOf(number.limits)) texts.push_back(std::to_string(value));
    texts.insert(texts.end(), kUnparsedNumbers.begin(), kUnparsedNumbers.end());
    for (const std::string& text : texts) {
      Start start = base;
      start.remote[std::string(number.key)] = text;
      const auto value = ParseNumber<int64_t>(text);
      const bool refused = !value || !number.limits.Holds(*value);
      trials.push_back({fmt::format("the remote value {} at {}", number.key, text), start,
                        std::make_shared<const DataFolder>(),
                        [&expected, key = std::string(number.key), refused](const Json& report) {
                          CheckOnlyNamed(report, key);
                          if (!refused) return;
                          CheckHeard(report, key, "was not used");
                          CheckShippedKept(report, expected);
                        }});
    }
  }
  return trials;
}

// Each declared remote value that holds JSON, which no file ships, as text that is not JSON, and with each of its
// declared numbers past a float and as a word: refused by its key, and play goes on as with the shipped values.
std::vector<Trial> RemoteJsonTrials(const Start& base, const Json& expected) {
  static const bool registered = (RegisterTemplates(), true);
  (void)registered;
  std::vector<Trial> trials;
  for (const DeclaredTableOf& declared : SOManager::DeclaredTables()) {
    const auto data = Files::AssetFolder() / "data";
    if (std::filesystem::exists(data / Const::ECONOMY_FEATURE / (declared.name + ".json")) ||
        std::filesystem::exists(data / Const::LEVEL_FUNNEL / (declared.name + ".json"))) {
      continue;
    }
    std::vector<std::string> texts = {"{"};
    for (const FieldRule& rule : declared.declaration.fields) {
      if (rule.exists) continue;
      for (const Json& value : {Json::Parse("1e308"), Json("abc")})
        texts.push_back(Json::Array({Json::Object({{std::string(rule.field), value}})}).Dump());
    }
    for (const std::string& text : texts) {
      Start start = base;
      start.remote[declared.name] = text;
      trials.push_back({fmt::format("the remote value {} at {}", declared.name, text), start,
                        std::make_shared<const DataFolder>(), [&expected, key = declared.name](const Json& report) {
                          CheckHeard(report, key, "");
                          CheckShippedKept(report, expected);
                        }});
    }
  }
  return trials;
}

}  // namespace

Json WithNumberAt(const Json& record, std::span<const std::string> path, int64_t value) {
  if (path.empty()) return Json(value);
  const std::string& part = path.front();
  if (part.starts_with('[')) {
    std::vector<Json> items = record.Items();
    Json& item = items.at(std::stoul(part.substr(1)));
    item = WithNumberAt(item, path.subspan(1), value);
    return Json::Array(std::move(items));
  }
  Json object = record;
  object.Set(part, WithNumberAt(record[part], path.subspan(1), value));
  return object;
}

std::string WithACountBelowZero(const std::string& table) {
  static const std::regex firstCount(
      R"~(("(coins|boosterUndo|boosterAddSlots|boosterSort|infinityLives|challengeTicket|coffeeToken|challengeMedal|brownPack|greenPack|bluePack|purplePack|redPack)"\s*:\s*)([1-9]))~");
  std::smatch count;
  if (!std::regex_search(table, count, firstCount)) return "";
  return count.prefix().str() + count[1].str() + "-" + count[3].str() + count.suffix().str();
}

Tally RunBadInputs(const SoakOptions& options) {
  Tally tally;
  const DateTime now(2025, 3, 12 + int(options.seed % 7), 10);
  const Start base{.now = now, .seed = options.seed, .record = PlayerRecord(kLevel, 0, now, options.seed)};
  const auto run = [](Start start, const std::shared_ptr<const DataFolder>& folder) {
    start.dataFolder = folder->Path();
    return [start](const Reports& reports) { PlayAndReport(start, reports); };
  };

  // What the shipped tables and an undamaged record lead to, for the tables' trials to be measured against.
  Json expected;
  {
    ChildPool pool(1, tally.faults);
    const auto folder = std::make_shared<const DataFolder>();
    // The pool outlives the folder in this block: the run keeps it until it ends.
    pool.Add(
        "the shipped tables", run(base, folder),
        [&](const std::vector<Json>& reports) { expected = reports.at(0)["record"]; }, folder);
  }
  if (!expected.IsObject()) return tally;

  std::vector<Trial> trials;
  for (const Table& table : RemoteTables()) {
    for (const Malformation& malformation : kMalformations) {
      const std::string text = malformation.make(table.shipped);
      if (text.empty()) continue;
      trials.push_back(TableTrial(fmt::format("the table {} with {}", table.name, malformation.name), base, table, text,
                                  [&expected, name = table.name](const Json& report) {
                                    CheckHeard(report, name, "");
                                    CheckShippedKept(report, expected);
                                  }));
    }
  }
  std::ranges::move(DeclaredTableTrials(base, expected), std::back_inserter(trials));
  std::ranges::move(DataSetTrials(base, expected), std::back_inserter(trials));
  std::ranges::move(TableRowTrials(base, expected), std::back_inserter(trials));
  std::ranges::move(RemoteNumberTrials(base, expected), std::back_inserter(trials));
  std::ranges::move(RemoteJsonTrials(base, expected), std::back_inserter(trials));
  const Json record = Json::Parse(base.record);
  for (const JsonMember& member : record.Members()) {
    for (const auto& [damage, value] : {std::pair{"damaged", Damaged(member)}, std::pair{"null", Nulled(member)}}) {
      if (!value) continue;
      Json text = record;
      text.Set(member.name, *value);
      Start start = base;
      start.record = text.Dump();
      // The level and its number stand in for each other.
      trials.push_back({fmt::format("the record's {} {}", member.name, damage), start,
                        std::make_shared<const DataFolder>(), [name = member.name](const Json& report) {
                          CheckHeard(report, name, "could not be read");
                          if (report["record"]["level"].AsInt() < kLevel) {
                            throw SoakFailure(fmt::format("the rest of the record was lost: level {}",
                                                          report["record"]["level"].AsInt()));
                          }
                        }});
    }
  }
  std::ranges::move(RecordNumberTrials(base), std::back_inserter(trials));
  std::ranges::move(RivalFileTrials(base), std::back_inserter(trials));

  // Fewer runs than trials take trials spread over the whole list.
  const std::size_t runs = std::min(trials.size(), std::size_t(std::max(options.runs, 1)));
  ChildPool pool(options.jobs, tally.faults);
  for (std::size_t index = 0; index < runs; ++index) {
    const Trial& trial = trials[index * trials.size() / runs];
    pool.Add(
        trial.title, run(trial.start, trial.folder),
        [&](const std::vector<Json>& reports) {
          tally.levels += kLevels;
          tally.wins += reports.at(0)["wins"].AsInt();
          trial.check(reports.at(0));
        },
        trial.folder);
    ++tally.runs;
  }
  pool.Finish();
  return tally;
}

}  // namespace velmora
