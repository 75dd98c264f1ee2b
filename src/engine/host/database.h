#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& message, bool damaged) : std::runtime_error(message), isDamaged(damaged) {}

  /// The file itself is broken, as opposed to the disk being full or a statement wrong.
  bool isDamaged;
};

/// An open SQLite file, created if it was missing. Every failure throws DatabaseError.
class Database {
 public:
  using Value = std::variant<std::monostate, int64_t, double, std::string>;
  using Row = std::vector<Value>;
  struct Result {
    std::vector<std::string> columns;
    std::vector<Row> rows;
  };

  explicit Database(const std::filesystem::path& file);
  Database(Database&&) noexcept;
  Database& operator=(Database&&) noexcept;
  ~Database();

  /// Folds the write-ahead log back into the file on a thread of its own, with a connection of its own, once it has
  /// grown: SQLite would fold it inside the commit that crosses its mark, on the caller's thread, and a fold syncs the
  /// disk. For a connection in WAL mode that stays open.
  void FoldLogAside();

  /// Runs one statement, with `arguments` bound to its question marks. Each text is compiled once while the file is
  /// open.
  Result Execute(const std::string& sql, const Row& arguments = {});
  /// Keeps all that `work` does, or nothing if it throws.
  void Transaction(const std::function<void()>& work);

  /// The connection to `file` that stays open for the run, in WAL mode with synchronous=NORMAL: a commit then waits
  /// for no disk sync, and a power cut still cannot tear the file. A connection whose file has been removed, replaced
  /// or found broken is closed here and a new one opened. The reference holds until the next call for the same file.
  static Database& Shared(const std::filesystem::path& file);
  /// Closes the shared connection to `file`, moves the file to a free name beside it (Files::SetAside) with the log
  /// that belongs to it, and returns that name. Throws on failure.
  static std::filesystem::path SetAside(const std::filesystem::path& file);

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  sqlite3_stmt* Prepare(const std::string& sql);
  void Check(int status);

  std::string m_File;
  /// Set once SQLite has found the file broken.
  bool m_Damaged = false;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
  // Finalised before the connection closes.
  std::unordered_map<std::string, Statement> m_Statements;
  class Folder;
  // Goes first, so that the connection then folds what is left of the log as the last one to close.
  std::unique_ptr<Folder> m_Folder;
};

}  // namespace engine
