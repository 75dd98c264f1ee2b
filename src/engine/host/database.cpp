#include "engine/host/database.h"

#include <sqlite3.h>

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 1000;

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
  if (const auto* integer = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *integer);
  if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
  if (const auto* text = std::get_if<std::string>(&value)) {
    return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  return sqlite3_bind_null(statement, index);
}

Database::Value Column(sqlite3_stmt* statement, int index) {
  switch (sqlite3_column_type(statement, index)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return static_cast<int64_t>(sqlite3_column_int64(statement, index));
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    default: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, index));
      return bytes ? std::string(bytes, sqlite3_column_bytes(statement, index)) : std::string();
    }
  }
}

// Leaves a statement ready for its next use.
int Rewind(sqlite3_stmt* statement) {
  sqlite3_clear_bindings(statement);
  return sqlite3_reset(statement);
}

}  // namespace

Database::Database(const std::filesystem::path& file) : m_File(file.string()), m_Connection(nullptr, sqlite3_close) {
  sqlite3* connection = nullptr;
  const int status = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  m_Connection.reset(connection);
  Check(status);
  sqlite3_busy_timeout(connection, kBusyTimeoutMs);
}

sqlite3_stmt* Database::Prepare(const std::string& sql) {
  if (const auto found = m_Statements.find(sql); found != m_Statements.end()) return found->second.get();
  sqlite3_stmt* statement = nullptr;
  const int status = sqlite3_prepare_v2(m_Connection.get(), sql.c_str(), -1, &statement, nullptr);
  Statement owned(statement, sqlite3_finalize);
  Check(status);
  return m_Statements.emplace(sql, std::move(owned)).first->second.get();
}

Database::Result Database::Execute(const std::string& sql, const Row& arguments) {
  sqlite3_stmt* statement = Prepare(sql);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> rewinder(statement, Rewind);
  for (int index = 1; const Value& argument : arguments) Check(Bind(statement, index++, argument));

  Result result;
  const int width = sqlite3_column_count(statement);
  for (int i = 0; i < width; ++i) result.columns.emplace_back(sqlite3_column_name(statement, i));
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = result.rows.emplace_back();
    for (int i = 0; i < width; ++i) row.push_back(Column(statement, i));
  }
  Check(status);
  return result;
}

void Database::Transaction(const std::function<void()>& work) {
  Execute("BEGIN");
  try {
    work();
    Execute("COMMIT");
  } catch (...) {
    // Unchecked: after some failures SQLite has rolled back already.
    sqlite3_exec(m_Connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::Check(int status) const {
  if (status == SQLITE_OK || status == SQLITE_DONE) return;
  throw DatabaseError(m_File + ": " + sqlite3_errmsg(m_Connection.get()),
                      status == SQLITE_CORRUPT || status == SQLITE_NOTADB);
}

}  // namespace engine
