/*
 * Runs the host services against real things: SQLite files in scratch folders, a file lock, SDL
 * drivers, a local socket and threads. The services are reached through static calls, so their
 * state, like the log's listeners and the environment variables set here, belongs to the process
 * and outlasts a test. Each Prefs test therefore opens a file of its own or closes the last one
 * first. Some open a second connection to the same file, which sees only what was committed and
 * can make saves fail through a trigger.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "engine/base/log.h"
#include "engine/host/database.h"
#include "engine/host/desktop.h"
#include "engine/host/device.h"
#include "engine/host/files.h"
#include "engine/host/http.h"
#include "engine/host/prefs.h"
#include "support/scratch_folder.h"

namespace engine {
namespace {

using testing::HasSubstr;

TEST(Prefs, ValuesKeepTheirKindAcrossRuns) {
  const ScratchFolder folder;
  Prefs::Open(folder / "prefs.db");
  Prefs::SetString("text", "12");
  Prefs::SetInt("count", -3);
  Prefs::SetFloat("volume", 0.3f);
  Prefs::SetInt("gone", 1);
  Prefs::Save();
  // The deletion comes after the save, so it reaches the file only if reopening first writes what
  // is pending.
  Prefs::DeleteKey("gone");

  Prefs::Open(folder / "prefs.db");
  EXPECT_EQ(Prefs::GetString("text"), "12");
  // A getter answers only for its own kind: the text 12 is not taken for a number, and the
  // fallback 7 comes back.
  EXPECT_EQ(Prefs::GetInt("text", 7), 7);
  EXPECT_EQ(Prefs::GetInt("count"), -3);
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.3f);
  EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST(Prefs, AFailedSaveWritesNothingAndIsMadeUpByTheNext) {
  const ScratchFolder folder;
  Prefs::Open(folder / "prefs.db");
  Database outside(folder / "prefs.db");
  // RAISE(FAIL) neither undoes earlier inserts nor ends the transaction, so a row already written
  // disappears only if the save rolls back.
  outside.Execute(
      "CREATE TRIGGER full BEFORE INSERT ON prefs WHEN NEW.key = 'b' BEGIN SELECT RAISE(FAIL, 'full'); END");
  Prefs::SetInt("a", 1);
  Prefs::SetInt("b", 2);
  Prefs::Save();
  EXPECT_EQ(outside.Execute("SELECT * FROM prefs").rows.size(), 0u);

  outside.Execute("DROP TRIGGER full");
  // Nothing is set again before this save, so both values must still be waiting from the failed
  // one.
  Prefs::Save();
  EXPECT_EQ(outside.Execute("SELECT * FROM prefs").rows.size(), 2u);
}

TEST(Prefs, EveryFailedSaveIsReportedAndOnlyTheFirstInARowLogged) {
  const ScratchFolder folder;
  Prefs::Open(folder / "prefs.db");
  Database outside(folder / "prefs.db");
  const Object listener;
  int reported = 0;
  Prefs::onSaveFailed.Add(&listener, [&] { ++reported; });
  // Listeners stay for the run.
  const auto logged = std::make_shared<int>(0);
  Log::AddListener([logged](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error && line.starts_with("Cannot save")) ++*logged;
  });
  // Each step: whether the disk is full, then the failures reported and logged after its save.
  struct Step {
    bool full;
    int reported, logged;
  };
  // Three failures in a row log one line. The success in the fourth step ends that row, so the
  // failure in the fifth is logged again.
  const Step steps[] = {{true, 1, 1}, {true, 2, 1}, {true, 3, 1}, {false, 3, 1}, {true, 4, 2}, {false, 4, 2}};
  for (int step = 0; const auto& [full, expectedReports, expectedLines] : steps) {
    outside.Execute(
        full ? "CREATE TRIGGER IF NOT EXISTS full BEFORE INSERT ON prefs BEGIN SELECT RAISE(FAIL, 'full'); END"
             : "DROP TRIGGER IF EXISTS full");
    // A new number each time gives every save something to insert, which is what fires the
    // trigger.
    Prefs::SetInt("step", ++step);
    Prefs::Save();
    EXPECT_EQ(reported, expectedReports) << "after step " << step;
    EXPECT_EQ(*logged, expectedLines) << "after step " << step;
  }
  EXPECT_EQ(outside.Execute("SELECT value FROM prefs WHERE key = 'step'").rows.at(0).at(0),
            Database::Value{int64_t{6}});
}

TEST(Prefs, ADamagedFileIsKeptAsideAndSaysWhere) {
  const ScratchFolder folder;
  const std::string rubbish(5000, 'x');
  // The text lacks SQLite's file header, so it cannot be opened as a database. It must be moved
  // aside unchanged while a new file takes its name.
  Files::Write(folder / "prefs.db", rubbish);
  Prefs::Open(folder / "prefs.db");
  EXPECT_EQ(Prefs::SetAsideFile(), folder / "prefs.db.damaged");
  Prefs::SetInt("a", 1);
  // The value was not saved explicitly, so it too depends on reopening to write it. SetAsideFile
  // tells only of the latest opening.
  Prefs::Open(folder / "prefs.db");
  EXPECT_EQ(Prefs::SetAsideFile(), "") << "the file opened whole this time";
  EXPECT_EQ(Prefs::GetInt("a"), 1);
  EXPECT_EQ(Files::Read(folder / "prefs.db.damaged"), rubbish);
}

TEST(Prefs, AnyValueReadsAsText) {
  // Values can be set and read back even with no file open.
  Prefs::Close();
  Prefs::SetString("text", "{}");
  Prefs::SetInt("whole", -7);
  Prefs::SetFloat("real", 0.5f);
  EXPECT_EQ(Prefs::GetAsText("text"), "{}");
  EXPECT_EQ(Prefs::GetAsText("whole"), "-7");
  EXPECT_EQ(Prefs::GetAsText("real"), "0.5");
  EXPECT_EQ(Prefs::GetAsText("none"), "");
}

TEST(Desktop, AnErrorsMessageIsWrappedToBeReadWhole) {
  const std::string message =
      "The settings file /home/player/.local/share/velmora/settings.json cannot be used: the member \"online\" "
      "must be true or false.\nNothing was changed.";
  const std::string wrapped = Desktop::WrappedForDialog(message, 30);
  for (const std::string& line : Split(wrapped, '\n')) EXPECT_LE(line.size(), 30u) << line;
  EXPECT_EQ(ReplaceAll(ReplaceAll(wrapped, "\n", ""), " ", ""), ReplaceAll(ReplaceAll(message, "\n", ""), " ", ""))
      << "nothing is lost";
  // The path has 47 letters and must be broken to fit 30, but it starts on a new line and its
  // first 26 letters stay together.
  EXPECT_THAT(wrapped, HasSubstr("\n/home/player/.local/share/"));
  EXPECT_THAT(wrapped, HasSubstr("false.\nNothing"));
  // Über has four letters but five bytes, so a count of bytes would find it too long for the line.
  EXPECT_EQ(Desktop::WrappedForDialog("Über grün", 4), "Über\ngrün") << "letters, not bytes";
}

// The log of a connection that stays open is folded back into the file once it has grown, away from the commits.
TEST(Database, TheLogIsFoldedIntoTheFileWhileTheConnectionStaysOpen) {
  const ScratchFolder folder;
  const std::filesystem::path file = folder / "saves.db";
  // The connection has to stay open, because SQLite folds the log by itself when the last one
  // closes.
  Database& database = Database::Shared(file);
  database.Execute("CREATE TABLE saves(number INTEGER, body TEXT)");
  const std::string body(8000, 'x');
  constexpr int kCommits = 1000;
  for (int number = 0; number < kCommits; ++number) {
    database.Execute("INSERT INTO saves VALUES (?, ?)", {int64_t{number}, body});
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The bodies add up to 8,000,000 bytes. Half of that is enough, since the latest commits may
  // still be in the log, and the size is polled because the fold runs in its own time.
  while (std::filesystem::file_size(file) < kCommits * body.size() / 2 && std::chrono::steady_clock::now() < deadline) {
    database.Execute("SELECT count(*) FROM saves");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_GE(std::filesystem::file_size(file), kCommits * body.size() / 2);
  EXPECT_EQ(std::get<int64_t>(Database(file).Execute("SELECT count(*) FROM saves").rows.at(0).at(0)), kCommits);
}

// Counts the disk syncs that SQLite asks for on a thread, by standing in as its default file layer while it lives.
class SyncsOnThisThread {
 public:
  // The shim copies the real layer and so keeps its other functions. The copy needs m_Real to be
  // set already, which its earlier place among the members ensures.
  SyncsOnThisThread() : m_Real(sqlite3_vfs_find(nullptr)), m_Shim(*m_Real) {
    // Set before registering, because the static callbacks find the object through Current. Only
    // one such object may live at a time.
    Current() = this;
    m_Shim.zName = "counting-syncs";
    // Each file keeps its real methods after SQLite's own part of it.
    m_Shim.szOsFile = m_Real->szOsFile + int(sizeof(const sqlite3_io_methods*));
    m_Shim.xOpen = &Open;
    sqlite3_vfs_register(&m_Shim, 1);
  }
  SyncsOnThisThread(const SyncsOnThisThread&) = delete;
  SyncsOnThisThread& operator=(const SyncsOnThisThread&) = delete;
  ~SyncsOnThisThread() {
    // The real layer is made the default again before the shim goes. Files opened through the shim
    // must be closed by now, as their method tables live in m_Methods.
    sqlite3_vfs_register(m_Real, 1);
    sqlite3_vfs_unregister(&m_Shim);
    Current() = nullptr;
  }

  int Count() const { return m_Syncs; }

 private:
  static SyncsOnThisThread*& Current() {
    static SyncsOnThisThread* current = nullptr;
    return current;
  }
  static const sqlite3_io_methods*& RealMethods(sqlite3_file* file) {
    // SQLite allots szOsFile bytes to a file, and the shim asks for one pointer more. This is that
    // slot, just behind the real layer's part.
    return *reinterpret_cast<const sqlite3_io_methods**>(reinterpret_cast<char*>(file) + Current()->m_Real->szOsFile);
  }

  static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    SyncsOnThisThread& self = *Current();
    const int status = self.m_Real->xOpen(self.m_Real, name, file, flags, outFlags);
    // SQLite closes a file whose methods are set even when opening it failed, so the methods
    // decide here and not the status.
    if (!file->pMethods) return status;
    RealMethods(file) = file->pMethods;
    const std::lock_guard lock(self.m_Mutex);
    // Files with the same real table share one altered copy. A map does not move its entries as it
    // grows, which the pointers handed to SQLite depend on.
    auto [counting, isNew] = self.m_Methods.try_emplace(file->pMethods, *file->pMethods);
    if (isNew) counting->second.xSync = &Sync;
    file->pMethods = &counting->second;
    return status;
  }

  static int Sync(sqlite3_file* file, int flags) {
    SyncsOnThisThread& self = *Current();
    // Syncs from other threads are passed on as well, but not counted.
    if (std::this_thread::get_id() == self.m_Thread) ++self.m_Syncs;
    return RealMethods(file)->xSync(file, flags);
  }

  sqlite3_vfs* m_Real;
  sqlite3_vfs m_Shim;
  std::thread::id m_Thread = std::this_thread::get_id();
  std::atomic<int> m_Syncs = 0;
  std::mutex m_Mutex;
  std::map<const sqlite3_io_methods*, sqlite3_io_methods> m_Methods;
};

// The record is saved inside a frame: a save whose commit fills the log leaves its fold, and the fold's disk syncs,
// to another thread.
TEST(Prefs, ASaveThatFillsTheLogLeavesItsFoldToAnotherThread) {
  const ScratchFolder folder;
  // This must come before the opening, since a connection keeps the file layer it was opened with.
  const SyncsOnThisThread syncs;
  Prefs::Open(folder / "prefs.db");
  const std::string body(16000, 'x');
  // Four pages a save: the log passes its mark of a thousand pages several times over.
  constexpr int kSaves = 1000;
  // Opening a new file syncs it.
  const int opening = syncs.Count();
  for (int save = 0; save < kSaves; ++save) {
    Prefs::SetString("record", fmt::format("{}{}", save, body));
    Prefs::Save();
  }
  // An unchanged count means that neither the commits nor the folds synced on this thread.
  EXPECT_EQ(syncs.Count(), opening);
  // Closing also ends the use of the counting layer before it is destroyed.
  Prefs::Close();
  EXPECT_EQ(std::get<std::string>(Database(folder / "prefs.db").Execute("SELECT value FROM prefs").rows.at(0).at(0)),
            fmt::format("{}{}", kSaves - 1, body));
}

TEST(Files, ASecondCopyOnTheDataFolderIsRefusedUntilTheFirstHasGone) {
  const ScratchFolder folder;
  Files::SetDataFolder(folder.Path());
  // Another process's lock: flock tells apart open files, not processes.
  const int other = open((folder / "lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_EQ(flock(other, LOCK_EX | LOCK_NB), 0);
  try {
    Files::LockDataFolder();
    ADD_FAILURE() << "a second copy was let in";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("Another copy is already running on the data folder"));
  }
  // Closing the only descriptor drops the lock, and the refusal before must not spoil the second
  // try.
  close(other);
  EXPECT_NO_THROW(Files::LockDataFolder());
}

// SDL falls back on drivers that show nothing; the game must not run unseen.
TEST(Desktop, WithoutAUsableDisplayItSaysSoAndFailsWithoutBooting) {
  std::vector<std::string> errors;
  Log::AddListener([&](LogLevel level, std::string_view line) {
    if (level == LogLevel::Error) errors.emplace_back(line);
  });
  // SDL does not know the first driver, while the second starts but shows nothing. Both must end
  // in an error code before the boot callback runs.
  for (const char* driver : {"bogus", "dummy"}) {
    setenv("SDL_VIDEODRIVER", driver, 1);
    bool booted = false;
    EXPECT_NE(Desktop::Run("Velmora", [&] { booted = true; }), 0) << driver;
    EXPECT_FALSE(booted) << driver;
    EXPECT_THAT(errors, testing::Contains(HasSubstr("Velmora cannot run. There is no display"))) << driver;
    errors.clear();
  }
}

TEST(Device, OpensOnlyWebAndMailAddresses) {
  EXPECT_TRUE(Device::OpenUrl("mailto:a@example.org?subject=" + Device::EscapeUrl("é &x")));
  // The last address has a web scheme but holds a line break. A refused address must not replace
  // the last opened one.
  for (const char* url : {"file:///etc/passwd", "--help", "https://a\nb"}) EXPECT_FALSE(Device::OpenUrl(url)) << url;
  EXPECT_EQ(Device::LastOpenedUrl(), "mailto:a@example.org?subject=%C3%A9%20%26x");
}

/// Answers the first request to a local port with these bytes, or with none never answers.
class OneShotServer {
 public:
  explicit OneShotServer(std::string answer) {
    // Keeps a proxy named in the environment from taking the local requests.
    setenv("no_proxy", "*", 1);
    // The port is left at zero, which lets the system pick a free one.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    EXPECT_EQ(bind(m_Socket, generic, size) | listen(m_Socket, 1) | getsockname(m_Socket, generic, &size), 0);
    url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    // The socket listens but nobody accepts or answers, so a client waits until its own timeout.
    if (answer.empty()) return;
    m_Thread = std::jthread([this, answer] {
      const int client = accept(m_Socket, nullptr, nullptr);
      char request[4096];
      // The request is read first, because closing with unread bytes can reset the connection
      // before the answer arrives.
      recv(client, request, sizeof request, 0);
      send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
      // The answers give no length, so closing marks the end of the body.
      close(client);
    });
  }
  ~OneShotServer() { close(m_Socket); }

  std::string url;

 private:
  int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
  std::jthread m_Thread;
};

HttpResponse Fetch(HttpRequest request) {
  std::optional<HttpResponse> response;
  // The callback writes to a local variable, so the loop may not end before it has run. Nothing
  // but the request's own end stops the wait.
  Http::Get(std::move(request), [&](HttpResponse answer) { response = std::move(answer); });
  while (!response) {
    Frame::Step(0);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return *response;
}

bool MapsTheNetworkLibrary() {
  std::ifstream maps("/proc/self/maps");
  return std::string(std::istreambuf_iterator<char>(maps), {}).find("libcurl") != std::string::npos;
}

TEST(Http, GivesTheBodyOrSaysWhatWentWrong) {
  // This holds only while nothing earlier in the process has made a request, as the library is
  // loaded on demand.
  EXPECT_FALSE(MapsTheNetworkLibrary()) << "before the first request";
  const std::string hello = "HTTP/1.0 200 OK\r\n\r\nhello";
  // The temporary server lives to the end of the full statement, and so until Fetch has returned.
  const HttpResponse good = Fetch({OneShotServer(hello).url});
  EXPECT_TRUE(good.Ok());
  EXPECT_EQ(good.body, "hello");

  EXPECT_THAT(Fetch({.url = OneShotServer(hello).url, .maxBytes = 4}).error, HasSubstr("larger"));
  EXPECT_THAT(Fetch({OneShotServer("HTTP/1.0 404 No\r\n\r\n").url}).error, HasSubstr("404"));
  EXPECT_THAT(Fetch({.url = OneShotServer("").url, .timeoutSeconds = 0.05f}).error, HasSubstr("Timeout"));
  EXPECT_FALSE(Fetch({"file:///etc/passwd"}).Ok());
}

TEST(Http, ASecretHeaderIsNeverRedirectedOrSplit) {
  const OneShotServer server("HTTP/1.0 302 Found\r\nLocation: http://127.0.0.1:1/\r\n\r\n");
  // This must fail before it connects, because the server's single answer is needed by the next
  // request.
  EXPECT_THAT(Fetch({server.url, {{"key", "a\r\nHost: b"}}}).error, HasSubstr("line break"));
  EXPECT_EQ(Fetch({server.url, {{"key", "secret"}}}).error, "HTTP status 302");
}

}  // namespace
}  // namespace engine
