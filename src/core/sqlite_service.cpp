/*
 * Reads and writes the one table of a store file, turning rows between JSON objects and SQLite
 * cells. Load creates a missing table and selects everything. Append and Replace both go through
 * Write, which works in one transaction and then raises StoreFiles::onWritten with the outcome.
 * The column list given to the constructor decides what is created, read and written.
 */
#include "core/sqlite_service.h"

#include <algorithm>

#include "config/const.h"
#include "engine/host/database.h"

namespace velmora {
namespace {

// In double quotes SQLite takes a name as an identifier, even if it is also a keyword.
std::string Quoted(const std::string& name) { return '"' + name + '"'; }

bool HasTable(Database& database) { return !database.Execute(Const::QUERY_TABLE).rows.empty(); }

// The declared type is asked first, as a date has no JSON type of its own to go by. Bools are
// stored as 0 or 1, and what is neither text, bool nor real is taken as a whole number.
Database::Value ToCell(const Json& value, const StoreTable::Column& column) {
  if (column.declaredType == "datetime") return FromJson<DateTime>(value).ToString();
  if (value.IsString()) return value.AsString();
  if (value.IsBool()) return int64_t{value.AsBool()};
  if (value.GetType() == Json::Type::Real) return value.AsDouble();
  return value.AsInt64();
}

Json FromCell(const Database::Value& cell) {
  if (const auto* integer = std::get_if<int64_t>(&cell)) return *integer;
  if (const auto* real = std::get_if<double>(&cell)) return *real;
  if (const auto* text = std::get_if<std::string>(&cell)) return *text;
  // A cell that holds none of these three types becomes a JSON null.
  return {};
}

}  // namespace

namespace detail {

void TellRowMended(const Files::Path& path, std::string_view table, const std::string& row, std::string_view field,
                   int64_t was, int64_t now) {
  Log::Warning("The file {}, table {}: {}'s {} was {}, outside its range, and is now {}", path.filename().string(),
               table, row, field, was, now);
}

void TellRowDropped(const Files::Path& path, std::string_view table, size_t row, const std::string& why) {
  Log::Warning("The file {}, table {}: row {} is left out, as it cannot be read: {}", path.filename().string(), table,
               row, EscapedForLog(why));
}

}  // namespace detail

StoreTable::StoreTable(std::string name, std::vector<Column> columns, Files::Path path)
    : m_Name(std::move(name)), m_Columns(std::move(columns)), m_Path(std::move(path)) {}

Json StoreTable::Load() const {
  Database& database = Database::Shared(m_Path);
  if (!HasTable(database)) database.Execute(CreateStatement());

  const Database::Result result = database.Execute("select * from " + Quoted(m_Name));
  Json rows = Json::Array();
  for (const Database::Row& cells : result.rows) {
    Json row = Json::Object();
    for (size_t i = 0; i < cells.size(); ++i) {
      const std::string& name = result.columns[i];
      // A column that the file has but the row type does not declare is passed over.
      if (std::ranges::count(m_Columns, name, &Column::name) > 0) row.Set(name, FromCell(cells[i]));
    }
    rows.Push(std::move(row));
  }
  return rows;
}

void StoreTable::Append(const Json& rows) const { Write(rows, false); }

void StoreTable::Replace(const Json& rows) const { Write(rows, true); }

bool StoreTable::Exists(const Files::Path& path) {
  Database& database = Database::Shared(path);
  return HasTable(database);
}

void StoreTable::Write(const Json& rows, bool replace) const {
  std::vector<std::string> names;
  for (const Column& column : m_Columns) names.push_back(Quoted(column.name));
  // For a table t with columns a and b: insert into "t"("a","b") values (?,?).
  const std::string insert = Format("insert into {0}({1}) values ({2})", Quoted(m_Name), Join(names, ","),
                                    Join(std::vector<std::string>(names.size(), "?"), ","));

  try {
    Database& database = Database::Shared(m_Path);
    // Emptying and refilling belong to one transaction, so that a failure between them does not
    // cost the old rows.
    database.Transaction([&] {
      if (!HasTable(database)) database.Execute(CreateStatement());
      if (replace) database.Execute("delete from " + Quoted(m_Name));
      for (const Json& row : rows.Items()) {
        Database::Row cells;
        // The cells follow the order of m_Columns, as the names in the statement do, because the
        // placeholders are matched by position only.
        for (const Column& column : m_Columns) cells.push_back(ToCell(row[column.name], column));
        database.Execute(insert, cells);
      }
    });
  } catch (const DatabaseError&) {
    // Listeners hear of the failure first, and the caller still gets the exception.
    StoreFiles::onWritten(m_Path, false);
    throw;
  }
  // Raised outside the try, so that an error thrown by a listener is not reported as a failed
  // write.
  StoreFiles::onWritten(m_Path, true);
}

std::string StoreTable::CreateStatement() const {
  std::vector<std::string> declarations;
  for (const Column& column : m_Columns) declarations.push_back(Quoted(column.name) + " " + column.declaredType);
  return Format("create table if not exists {0}({1})", Quoted(m_Name), Join(declarations, ", "));
}

}  // namespace velmora
