#include "engine/host/prefs.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/host/database.h"
#include "engine/host/files.h"

namespace engine::Prefs {
namespace {

struct Store {
  std::optional<Database> database;
  std::map<std::string, Database::Value, std::less<>> values;
  /// The keys set or deleted since the last successful save.
  std::set<std::string> changed;
  /// The last save failed.
  bool failing = false;
  /// Where Open put the damaged file.
  std::filesystem::path setAside;
};

Store& TheStore() { return Immortal<Store>(); }

// SQLite maps its shared memory file: when that file can no longer be written or grown under it, a touch of the
// mapping raises SIGBUS, which would end the game without a word. The words are made beforehand, as a signal handler
// may not build them.
std::string& BusErrorWords() {
  static std::string words;
  return words;
}

void SayBusError(int signal) {
  const std::string& words = BusErrorWords();
  // Best effort: a standard error that cannot be written changes nothing.
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, words.data(), words.size());
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void SayOnBusError(const std::filesystem::path& file) {
  BusErrorWords() = fmt::format(
      "{0}: the game's files in {1} could not be read or written as it played, and it had to stop. What it saved "
      "last is kept, but the progress since then is not. Free some space on the disk, or check that {1} can be "
      "written, then start it again.\n",
      program_invocation_short_name, file.parent_path().string());
  struct sigaction action{};
  action.sa_handler = SayBusError;
  sigemptyset(&action.sa_mask);
  sigaction(SIGBUS, &action, nullptr);
}

void Load(const std::filesystem::path& file) {
  Database database(file);
  // With a write-ahead log a save needs no wait for the disk, and a power cut still cannot tear the file.
  database.Execute("PRAGMA journal_mode=WAL");
  database.Execute("PRAGMA synchronous=NORMAL");
  // A save that fills the log must not fold it, and sync the disk, inside its commit on the game's thread.
  database.FoldLogAside();
  database.Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
  for (Database::Row& row : database.Execute("SELECT key, value FROM prefs").rows) {
    if (const auto* key = std::get_if<std::string>(&row[0])) TheStore().values[*key] = std::move(row[1]);
  }
  TheStore().database = std::move(database);
}

template <class T>
const T* Find(std::string_view key) {
  const auto found = TheStore().values.find(key);
  return found == TheStore().values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Database::Value value) {
  Store& store = TheStore();
  const auto found = store.values.find(key);
  // The same value again, as a save of an unchanged record sets it, leaves nothing to write.
  if (found != store.values.end() && found->second == value) return;
  store.values.insert_or_assign(std::string(key), std::move(value));
  store.changed.emplace(key);
}

}  // namespace

void Open(const std::filesystem::path& file) {
  Close();
  try {
    try {
      Load(file);
    } catch (const DatabaseError& error) {
      if (!error.isDamaged) throw;
      const Files::Path aside = Database::SetAside(file);
      Log::Error("{}; it is kept as {}", error.what(), aside.string());
      Load(file);
      TheStore().setAside = aside;
    }
  } catch (const DatabaseError& error) {
    // A full disk, or a folder that may not be written: nothing could be kept, so nothing is played.
    throw std::runtime_error(fmt::format(
        "The game's progress cannot be kept: {}. Then start again; what the file holds is kept.", error.what()));
  }
  SayOnBusError(file);
}

std::filesystem::path SetAsideFile() { return TheStore().setAside; }

void Close() {
  Save();
  TheStore() = {};
}

void Save() {
  Store& store = TheStore();
  if (!store.database || store.changed.empty()) return;
  try {
    store.database->Transaction([&] {
      for (const std::string& key : store.changed) {
        if (const auto found = store.values.find(key); found != store.values.end()) {
          store.database->Execute("INSERT OR REPLACE INTO prefs(key, value) VALUES (?, ?)", {key, found->second});
        } else {
          store.database->Execute("DELETE FROM prefs WHERE key = ?", {key});
        }
      }
    });
    store.changed.clear();
    if (std::exchange(store.failing, false)) Log::Info("Saving works again");
  } catch (const DatabaseError& error) {
    // A full disk fails every save: the first says it, and the rest would flood the log.
    if (!std::exchange(store.failing, true)) {
      Log::Error("Cannot save the progress since the last save, which is not kept until a save works again: {}.",
                 error.what());
    }
    onSaveFailed();
    return;
  }
  onSaved();
}

bool IsFailing() { return TheStore().failing; }

bool HasKey(std::string_view key) { return TheStore().values.contains(key); }

std::string GetString(std::string_view key, std::string_view fallback) {
  const auto* text = Find<std::string>(key);
  return text ? *text : std::string(fallback);
}

std::string GetAsText(std::string_view key) {
  const auto found = TheStore().values.find(key);
  if (found == TheStore().values.end()) return "";
  return std::visit(
      [](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, std::string>) {
          return value;
        } else if constexpr (std::is_same_v<T, std::monostate>) {
          return "null";
        } else {
          return fmt::format("{}", value);
        }
      },
      found->second);
}

int GetInt(std::string_view key, int fallback) {
  const auto* number = Find<int64_t>(key);
  return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const auto* number = Find<double>(key);
  return number ? static_cast<float>(*number) : fallback;
}

void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

void SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }

void SetFloat(std::string_view key, float value) { Set(key, double{value}); }

void DeleteKey(std::string_view key) {
  if (TheStore().values.erase(std::string(key)) > 0) TheStore().changed.emplace(key);
}

void DeleteAll() {
  for (const auto& [key, value] : std::exchange(TheStore().values, {})) TheStore().changed.insert(key);
}

}  // namespace engine::Prefs
