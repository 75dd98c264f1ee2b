/*
 * Runs pieces of game play in forked processes and collects what they say. A child writes JSON
 * lines into a pipe through Reports, and the parent takes them one by one with Next or all at once
 * with Join, which also reaps the process and turns a bad end into a SoakFailure. ChildPool keeps
 * several children going and turns their exceptions into fault texts. The functions at the end
 * prepare a player's record, boot the game with it, and read the saved level back from disk.
 */
#include "soak/child.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/supported_language.h"
#include "core/user.h"
#include "engine/base/strings.h"
#include "engine/host/database.h"
#include "engine/host/prefs.h"
#include "ui/screens/screen_manager.h"

namespace velmora {

void Reports::Send(const Json& report) const {
  const std::string line = report.Dump() + "\n";
  // A pipe may take only part of a long line: if 3000 of 5000 bytes go, the next write starts at
  // byte 3000 with 2000 left.
  for (std::size_t written = 0; written < line.size();) {
    const ssize_t count = write(m_File, line.data() + written, line.size() - written);
    if (count <= 0) return;
    written += std::size_t(count);
  }
}

Child::Child(const Run& run) {
  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  // A file in memory, unlike a pipe, needs no reader, so a talkative child never blocks on its
  // standard error.
  m_Said = memfd_create("velmora-soak-said", MFD_CLOEXEC);
  if (m_Said < 0) throw std::runtime_error("cannot keep what the child says");
  // Text still buffered here would be copied by the fork and come out twice, once from each
  // process.
  std::fflush(nullptr);
  m_Process = fork();
  if (m_Process < 0) throw std::runtime_error("cannot start a process");
  if (m_Process == 0) {
    close(ends[0]);
    dup2(m_Said, STDERR_FILENO);
    const Reports reports(ends[1]);
    try {
      run(reports);
    } catch (const std::exception& error) {
      reports.Send(Json::Object({{"failure", error.what()}}));
      std::fflush(nullptr);
      // Leaves without the exit handlers and static destructors inherited from the parent, which
      // is why the flush comes first.
      _exit(EXIT_FAILURE);
    }
    std::fflush(nullptr);
    _exit(EXIT_SUCCESS);
  }
  // While the parent held this end open, its reads would never see the end of the pipe.
  close(ends[1]);
  m_Reports = ends[0];
}

Child::~Child() {
  if (m_Process > 0) {
    Kill();
    waitpid(m_Process, nullptr, 0);
  }
  if (m_Reports >= 0) close(m_Reports);
  if (m_Said >= 0) close(m_Said);
}

std::string Child::Said() const {
  constexpr off_t kTail = 6000;
  // Of 10000 bytes, the last 6000 are read from offset 4000; of 200, all from offset 0. Join calls
  // this after waitpid, when the child writes no more.
  const off_t size = lseek(m_Said, 0, SEEK_END);
  std::string said(std::size_t(std::min(size, kTail)), '\0');
  const ssize_t count = pread(m_Said, said.data(), said.size(), size - off_t(said.size()));
  said.resize(std::size_t(std::max<ssize_t>(count, 0)));
  return said.empty() ? "" : "; it said:\n" + said;
}

std::optional<Json> Child::Next(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    // Lines already buffered are answered before the deadline is looked at, and an incomplete line
    // stays in m_Unread for the next read.
    if (const std::size_t end = m_Unread.find('\n'); end != m_Unread.npos) {
      Json report = Json::Parse(std::string_view(m_Unread).substr(0, end));
      m_Unread.erase(0, end + 1);
      if (report.Find("failure")) {
        Join();
        throw SoakFailure(report["failure"].AsString());
      }
      return report;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{.fd = m_Reports, .events = POLLIN};
    // The first test also keeps a negative time from poll, which would take it as waiting for
    // ever.
    if (left.count() <= 0 || poll(&ready, 1, int(left.count())) == 0) {
      // KillInPayouts recognises a timeout by the words "no word" at the start, so keep them.
      throw SoakFailure(fmt::format("no word from the game in {} s", seconds));
    }
    char buffer[4096];
    const ssize_t count = read(m_Reports, buffer, sizeof buffer);
    // The process is not reaped here; Join does that and tells how it ended.
    if (count <= 0) return std::nullopt;
    m_Unread.append(buffer, std::size_t(count));
  }
}

void Child::Kill() {
  if (m_Process <= 0 || m_Killed) return;
  // Tells Join that a death by signal is expected.
  m_Killed = true;
  kill(m_Process, SIGKILL);
}

std::vector<Json> Child::Join() {
  if (m_Process <= 0) return {};
  std::vector<Json> reports;
  std::optional<std::string> failure;
  // Empties the pipe before waitpid, since a child blocked on a full pipe would never end.
  for (;;) {
    char buffer[4096];
    const ssize_t count = read(m_Reports, buffer, sizeof buffer);
    if (count <= 0) break;
    m_Unread.append(buffer, std::size_t(count));
  }
  for (const std::string& line : Split(m_Unread, '\n')) {
    if (line.empty()) continue;
    Json report = Json::Parse(line);
    if (report.Find("failure")) failure = report["failure"].AsString();
    reports.push_back(std::move(report));
  }
  m_Unread.clear();
  int status = 0;
  // With m_Process at -1, a second Join answers nothing and the destructor neither kills nor
  // waits.
  waitpid(std::exchange(m_Process, -1), &status, 0);
  if (failure) throw SoakFailure(*failure);
  // Comes after the reported failure, which counts even for a killed child, and before the signal
  // test, which would call the kill a crash.
  if (m_Killed) return reports;
  if (WIFSIGNALED(status)) {
    throw SoakFailure(fmt::format("the game crashed with signal {}{}", WTERMSIG(status), Said()));
  }
  if (WEXITSTATUS(status) != 0) {
    throw SoakFailure(fmt::format("the game stopped with status {}{}", WEXITSTATUS(status), Said()));
  }
  return reports;
}

void ChildPool::Add(std::string title, const Child::Run& run, Done done, std::shared_ptr<const void> keep) {
  if (std::ssize(m_Running) >= m_Jobs) FinishOne();
  m_Running.push_back({std::move(keep), std::make_unique<Child>(run), std::move(title), std::move(done)});
}

void ChildPool::Finish() {
  while (!m_Running.empty()) FinishOne();
}

void ChildPool::FinishOne() {
  std::vector<pollfd> files;
  for (const Running& running : m_Running) files.push_back({.fd = running.child->File(), .events = POLLIN});
  poll(files.data(), files.size(), -1);
  for (std::size_t index = 0; index < files.size(); ++index) {
    // Finish erases the entry, so the indices no longer match and the loop must stop.
    if (files[index].revents != 0) return Finish(index);
  }
}

void ChildPool::Finish(std::size_t index) {
  // Taken out of the list first, so the place is free even if Join throws. Members are destroyed
  // in reverse order, so the child goes before what keep holds.
  Running done = std::move(m_Running[index]);
  m_Running.erase(m_Running.begin() + std::ptrdiff_t(index));
  try {
    const std::vector<Json> reports = done.child->Join();
    if (done.done) done.done(reports);
  } catch (const std::exception& error) {
    m_Faults.push_back(fmt::format("{}: {}", done.title, error.what()));
  }
}

std::string PlayerRecord(int level, int coins, const DateTime& now, std::uint64_t seed) {
  if (level == 0) return {};
  UserData record;
  record.user_language = SupportedLanguage::kAll.at(seed % SupportedLanguage::kAll.size()).name;
  record.level = level;
  record.SetLevelToShow(level);
  record.IsTutorial1Complete = true;
  record.heart_get_first_5_free = true;
  record.heart = 5;
  record.CoinTransaction(coins);
  record.offline_time = now;
  // The ISO year goes with the ISO week: 30 December 2024 falls in week 1 of 2025.
  record.league_weekly_year = now.IsoYear();
  record.league_weekly_number = now.IsoWeek();
  return record.ToJsonText();
}

void Boot(Driver& driver, const Start& start) {
  driver.Open({.dataFolder = start.dataFolder, .now = start.now, .seed = start.seed, .size = start.size});
  for (const auto& [key, value] : start.remote) driver.SetRemote(key, value);
  // An empty record, as PlayerRecord gives for level 0, leaves the folder's own in place.
  if (!start.record.empty()) Prefs::SetString("USER_DATA", start.record);
  driver.Boot();
  driver.WaitUntil("the end of the boot", [] {
    return (Scenes::Current() == "Home" || Scenes::Current() == "Game") && !ScreenManager::IsChangingScene();
  });
}

void CheckNoError(const Driver& driver) {
  if (!driver.Errors().empty()) throw DriverError("an error was logged: " + driver.Errors().front());
}

std::optional<int> SavedLevel(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / "prefs.db";
  if (!std::filesystem::exists(file)) return std::nullopt;
  try {
    Database database(file);
    const Database::Result found = database.Execute("SELECT value FROM prefs WHERE key = 'USER_DATA'");
    if (found.rows.empty()) return std::nullopt;
    // A value stored as anything but text counts as no record.
    const auto* text = std::get_if<std::string>(&found.rows.front().front());
    if (!text) return std::nullopt;
    return Json::Parse(*text)["level_to_show"].AsInt();
  } catch (const std::exception&) {
    // Busy with the game's own save: the last answer still holds.
    return std::nullopt;
  }
}

}  // namespace velmora
