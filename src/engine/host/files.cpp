/*
 * Finds the asset and data folders, and reads, replaces, removes and renames whole files in them
 * or elsewhere. SetApplicationName has to come before either folder is asked for, and
 * SetDataFolder before LockDataFolder, which locks whatever folder is current. Descriptor closes
 * what was opened on every way out, exceptions included.
 */
#include "engine/host/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace engine::Files {
namespace {

std::string g_Name;
Path g_DataFolder;

class Descriptor {
 public:
  // O_CLOEXEC keeps the file from programs started later; one that inherited the lock file could
  // hold the lock after this process ended.
  Descriptor(const Path& file, int flags) : m_Id(open(file.c_str(), flags | O_CLOEXEC, 0666)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(m_Id);
  }

  bool IsOpen() const { return m_Id >= 0; }
  int Id() const { return m_Id; }

 private:
  int m_Id;
};

[[noreturn]] void Fail(std::string_view action, const Path& path, int error) {
  throw std::runtime_error(fmt::format("Cannot {} {}: {}", action, path.string(), std::strerror(error)));
}

void CreateFolder(const Path& folder) {
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (error) Fail("create the folder", folder, error.value());
}

Path UserDataHome() {
  // A relative XDG_DATA_HOME is ignored, as an unset one is.
  if (const char* folder = std::getenv("XDG_DATA_HOME"); folder && *folder == '/') return folder;
  const char* home = std::getenv("HOME");
  return Path(home ? home : ".") / ".local/share";
}

bool WriteAll(const Descriptor& out, std::string_view bytes) {
  // One write may take only part of the bytes, so the rest goes round again, as does a call that a
  // signal interrupted.
  while (!bytes.empty()) {
    const ssize_t written = write(out.Id(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return fsync(out.Id()) == 0;
}

}  // namespace

void SetApplicationName(std::string name) { g_Name = std::move(name); }

Path AssetFolder() {
  // For "/opt/game/bin/game" the prefix is "/opt/game". It is worked out once; the name is added
  // at each call.
  static const Path prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  return prefix / "share" / g_Name;
}

Path DataFolder() { return g_DataFolder.empty() ? UserDataHome() / g_Name : g_DataFolder; }

void SetDataFolder(const Path& folder) {
  CreateFolder(folder);
  // Made absolute, so that a later change of the working directory does not move the data.
  g_DataFolder = std::filesystem::absolute(folder);
}

void LockDataFolder() {
  // Static, because closing the descriptor gives up the lock. A second call closes the earlier one
  // first and so does not collide with itself.
  static std::optional<Descriptor> lock;
  const Path folder = DataFolder();
  CreateFolder(folder);
  lock.emplace(folder / "lock", O_RDWR | O_CREAT);
  if (!lock->IsOpen()) {
    throw std::runtime_error(
        fmt::format("Cannot write to the data folder {0}: {1}. Free some space on the disk, or "
                    "check that {0} can be written, then start again.",
                    folder.string(), std::strerror(errno)));
  }
  if (flock(lock->Id(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error(fmt::format("Another copy is already running on the data folder {}", folder.string()));
  }
}

bool Exists(const Path& file) {
  std::error_code ignored;
  return std::filesystem::exists(file, ignored);
}

std::optional<std::string> Read(const Path& file) {
  const Descriptor in(file, O_RDONLY);
  if (!in.IsOpen()) return std::nullopt;
  std::string bytes;
  char block[1 << 14];
  // Ends at 0, the end of the file. An error midway drops what was read, so a caller gets the
  // whole file or nothing; an empty file gives an empty string.
  while (const ssize_t count = read(in.Id(), block, sizeof block)) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) bytes.append(block, count);
  }
  return bytes;
}

std::optional<std::string> ReadAsset(std::string_view name) { return Read(AssetFolder() / name); }

void Write(const Path& file, std::string_view bytes) {
  CreateFolder(file.parent_path());
  // The draft is in the same folder because rename replaces a file in one step only within a file
  // system. WriteAll syncs it first, so the name does not pass to bytes that are not yet on the
  // disk.
  const Path draft = file.string() + ".new";
  const Descriptor out(draft, O_WRONLY | O_CREAT | O_TRUNC);
  if (out.IsOpen() && WriteAll(out, bytes) && rename(draft.c_str(), file.c_str()) == 0) return;
  // Kept before Remove, whose unlink may overwrite errno.
  const int error = errno;
  Remove(draft);
  Fail("write", file, error);
}

bool Remove(const Path& file) { return unlink(file.c_str()) == 0; }

Path SetAside(const Path& file) {
  Path aside = file.string() + ".damaged";
  // Numbering starts at 2: "x.db.damaged" is followed by "x.db.damaged2".
  for (int number = 2; Exists(aside); ++number) aside = fmt::format("{}.damaged{}", file.string(), number);
  if (rename(file.c_str(), aside.c_str()) != 0) Fail("set aside", file, errno);
  return aside;
}

}  // namespace engine::Files
