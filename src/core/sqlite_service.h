#pragma once

#include "core/prelude.h"
#include "engine/base/json_binding.h"
#include "engine/host/files.h"

namespace velmora {

/// The single table of a store file, with rows as JSON objects. SQLiteService puts a row type over it.
class StoreTable {
 public:
  struct Column {
    std::string name;
    std::string declaredType;
  };

  StoreTable(std::string name, std::vector<Column> columns, Files::Path path);

  Json Load() const;
  void Append(const Json& rows) const;
  void Replace(const Json& rows) const;
  static bool Exists(const Files::Path& path);

 private:
  void Write(const Json& rows, bool replace) const;
  std::string CreateStatement() const;

  std::string m_Name;
  std::vector<Column> m_Columns;
  Files::Path m_Path;
};

/// The game's own SQLite files: the rivals' tables and the leaderboard's.
namespace StoreFiles {
/// Raised after each write, with the file and whether the write was kept. SaveFailureNotice tells the player of one
/// that was not.
inline Signal<const Files::Path&, bool> onWritten;
}  // namespace StoreFiles

namespace detail {
/// `row` names the row: "row 3".
void TellRowMended(const Files::Path& path, std::string_view table, const std::string& row, std::string_view field,
                   int64_t was, int64_t now);
void TellRowDropped(const Files::Path& path, std::string_view table, size_t row, const std::string& why);
}  // namespace detail

/// Keeps a list of rows as the one table of a SQLite file. A row type has STORED_FIELDS (numbers, bools, enumerations,
/// texts, dates), a `kTableName`, and declares what each of its numbers must be with FIELD_LIMITS, as the file lives on
/// the disk, where it can be damaged or edited. Each call goes through the file's shared connection
/// (Database::Shared), creating the file and the table when missing.
/// Failures throw (DatabaseError, engine/host/database.h) and leave the rows as they were.
template <class Row>
class SQLiteService {
 public:
  /// A number outside its limits is set right, to the nearest value that holds or to its default, and a row that cannot
  /// be read is left out: each told in a line that names the file, the table, the row and the field.
  static std::vector<Row> LoadData(const Files::Path& path) {
    static_assert(DeclaresFields<Row>, "declare what the numbers of this table's rows must be, with FIELD_LIMITS");
    const Json stored = Table(path).Load();
    std::vector<Row> rows;
    for (size_t index = 0; index < stored.Items().size(); ++index) {
      try {
        Row row;
        {
          const FieldChecksDeferred deferred;
          FromJson(stored.Items()[index], row);
        }
        MendDeclaredFields(row, [&](std::string_view field, int64_t was, int64_t now) {
          detail::TellRowMended(path, Row::kTableName, fmt::format("row {}", index + 1), field, was, now);
        });
        rows.push_back(std::move(row));
      } catch (const JsonError& error) {
        detail::TellRowDropped(path, Row::kTableName, index + 1, error.what());
      }
    }
    return rows;
  }
  /// Appends the rows.
  static void SaveData(const std::vector<Row>& rows, const Files::Path& path) { Table(path).Append(ToJson(rows)); }
  static void UpdateFileData(const std::vector<Row>& rows, const Files::Path& path) {
    Table(path).Replace(ToJson(rows));
  }
  static void ClearFileData(const Files::Path& path) { UpdateFileData({}, path); }
  /// Whether the file holds any table. It does not create one.
  static bool CheckTableExist(const Files::Path& path) { return StoreTable::Exists(path); }

 private:
  template <class T>
  static const char* DeclaredType(const T&) {
    if (std::same_as<T, std::string>) return "varchar";
    if (std::same_as<T, DateTime>) return "datetime";
    if (std::is_floating_point_v<T>) return "float";
    return sizeof(T) > sizeof(int32_t) || std::same_as<T, uint32_t> ? "bigint" : "integer";
  }

  static StoreTable Table(const Files::Path& path) {
    std::vector<StoreTable::Column> columns;
    auto add = [&](std::string_view name, auto& field) { columns.push_back({std::string(name), DeclaredType(field)}); };
    Row().VisitFields(add);
    return {Row::kTableName, std::move(columns), path};
  }
};

}  // namespace velmora
