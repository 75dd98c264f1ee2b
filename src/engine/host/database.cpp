#include "engine/host/database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/host/files.h"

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

struct FileId {
  dev_t device = 0;
  ino_t inode = 0;

  static std::optional<FileId> Of(const std::string& file) {
    struct stat found{};
    if (stat(file.c_str(), &found) != 0) return std::nullopt;
    return FileId{found.st_dev, found.st_ino};
  }
  bool operator==(const FileId&) const = default;
};

}  // namespace

// Folds the log once it has grown past kFoldPages. Should the folds fall behind, the commit folds the log itself at
// kFoldOnCommitPages, as SQLite would.
class Database::Folder {
 public:
  static constexpr int kFoldPages = 1000;
  static constexpr int kFoldOnCommitPages = 10 * kFoldPages;

  explicit Folder(std::string file) : m_File(std::move(file)) {}
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  ~Folder() {
    {
      const std::lock_guard lock(m_Mutex);
      m_Stopping = true;
    }
    m_Wake.notify_one();
    if (m_Thread.joinable()) m_Thread.join();
  }

  // SQLite's hook after each commit, with the pages that the log holds.
  static int OnCommit(void* folder, sqlite3* connection, const char* schema, int pages) {
    if (pages >= kFoldOnCommitPages) {
      sqlite3_wal_checkpoint_v2(connection, schema, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (pages >= kFoldPages) {
      static_cast<Folder*>(folder)->Request();
    }
    return SQLITE_OK;
  }

 private:
  // The thread starts with the first fold, so that a process that only reads has none.
  void Request() {
    {
      const std::lock_guard lock(m_Mutex);
      m_Requested = true;
      if (!m_Thread.joinable()) m_Thread = std::thread([this] { Run(); });
    }
    m_Wake.notify_one();
  }

  void Run() {
    sqlite3* connection = nullptr;
    for (std::unique_lock lock(m_Mutex);;) {
      m_Wake.wait(lock, [this] { return m_Requested || m_Stopping; });
      if (m_Stopping) break;
      m_Requested = false;
      lock.unlock();
      // A first read opens the log, without which the connection would not know that the file has one.
      if (!connection &&
          (sqlite3_open_v2(m_File.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
           sqlite3_exec(connection, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)) {
        sqlite3_close(std::exchange(connection, nullptr));
      }
      // A fold that fails leaves the log as it is, whole; the next commit asks again.
      if (connection) sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      lock.lock();
    }
    sqlite3_close(connection);
  }

  std::string m_File;
  std::mutex m_Mutex;
  std::condition_variable m_Wake;
  bool m_Requested = false;
  bool m_Stopping = false;
  std::thread m_Thread;
};

namespace {

struct SharedConnection {
  Database database;
  // The files as they were opened: while the connection holds them, no other file can take their numbers.
  FileId file;
  std::optional<FileId> log;

  bool IsOf(const std::string& name) const { return FileId::Of(name) == file; }
};

std::map<std::string, SharedConnection>& SharedConnections() {
  // Closed at exit, which folds each log back into its file.
  static std::map<std::string, SharedConnection> connections;
  return connections;
}

// SQLite keeps the log of a file that was deleted or replaced under it. Left beside the new file, it would be replayed
// into it.
void ForgetReplaced(const std::string& name, const SharedConnection& connection) {
  if (connection.IsOf(name) || !connection.log || FileId::Of(name + "-wal") != connection.log) return;
  std::error_code ignored;
  std::filesystem::remove(name + "-wal", ignored);
  std::filesystem::remove(name + "-shm", ignored);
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

Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

void Database::FoldLogAside() {
  if (m_Folder) return;
  m_Folder = std::make_unique<Folder>(m_File);
  sqlite3_wal_hook(m_Connection.get(), Folder::OnCommit, m_Folder.get());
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

  // The columns are read after the first step: when another connection has changed the table, that step compiles the
  // statement again, and a "*" may have gained columns.
  Result result;
  int status = sqlite3_step(statement);
  const int width = sqlite3_column_count(statement);
  for (int i = 0; i < width; ++i) result.columns.emplace_back(sqlite3_column_name(statement, i));
  for (; status == SQLITE_ROW; status = sqlite3_step(statement)) {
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

Database& Database::Shared(const std::filesystem::path& file) {
  auto& connections = SharedConnections();
  const std::string name = file.string();
  if (const auto found = connections.find(name); found != connections.end()) {
    if (!found->second.database.m_Damaged && found->second.IsOf(name)) return found->second.database;
    ForgetReplaced(name, found->second);
    connections.erase(found);
  }
  // Also lets go of the files that others have deleted or replaced meanwhile.
  std::erase_if(connections, [](const auto& entry) {
    ForgetReplaced(entry.first, entry.second);
    return !entry.second.IsOf(entry.first);
  });
  std::error_code missing;
  const bool isNew = std::filesystem::file_size(file, missing) == 0 || missing;
  Database database(file);
  // A new file holds nothing that a power cut could lose: it turns to the log and starts it without waiting for a busy
  // disk. Later commits are made durable by the checkpoints, which sync the log first.
  if (isNew) database.Execute("PRAGMA synchronous=OFF");
  database.Execute("PRAGMA journal_mode=WAL");
  if (isNew) database.Execute("PRAGMA user_version=0");
  database.Execute("PRAGMA synchronous=NORMAL");
  // A first read opens the log, which then stays for as long as the connection.
  database.Execute("SELECT count(*) FROM sqlite_master");
  const std::optional<FileId> opened = FileId::Of(name);
  if (!opened) throw DatabaseError(name + ": the file vanished as it was opened", false);
  database.FoldLogAside();
  SharedConnection shared{std::move(database), *opened, FileId::Of(name + "-wal")};
  return connections.insert_or_assign(name, std::move(shared)).first->second.database;
}

std::filesystem::path Database::SetAside(const std::filesystem::path& file) {
  SharedConnections().erase(file.string());
  const Files::Path aside = Files::SetAside(file);
  // The log may hold the latest saves of the broken file, and must not be replayed into a new one.
  std::error_code noLog;
  std::filesystem::rename(file.string() + "-wal", aside.string() + "-wal", noLog);
  std::filesystem::remove(file.string() + "-shm", noLog);
  return aside;
}

void Database::Check(int status) {
  if (status == SQLITE_OK || status == SQLITE_DONE) return;
  const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB;
  m_Damaged = m_Damaged || damaged;
  std::string message = m_File + ": " + sqlite3_errmsg(m_Connection.get());
  // The disk or the folder refuses the file: the player can do something about that.
  const int kind = status & 0xff;
  if (kind == SQLITE_IOERR || kind == SQLITE_FULL || kind == SQLITE_READONLY || kind == SQLITE_CANTOPEN) {
    message += fmt::format(". Free some space on the disk, or check that {} can be written",
                           std::filesystem::path(m_File).parent_path().string());
  }
  throw DatabaseError(message, damaged);
}

}  // namespace engine
