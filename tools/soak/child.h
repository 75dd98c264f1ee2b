#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "drive/driver.h"

namespace velmora {

// A run that went wrong. The soak goes on with the next, and counts it.
struct SoakFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a child says to the soak that started it: one line of JSON at a time.
class Reports {
 public:
  explicit Reports(int file) : m_File(file) {}
  void Send(const Json& report) const;

 private:
  int m_File;
};

// A run of the game in a process of its own, as the game's state is static. What the run throws fails it, with its
// message. What it writes to the standard error is kept aside, and its end goes with a crash's failure.
class Child {
 public:
  using Run = std::function<void(const Reports&)>;

  explicit Child(const Run& run);
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child();

  // The next report, or none once the child has ended. Throws SoakFailure when the child reported a failure, or when
  // `seconds` pass first.
  std::optional<Json> Next(double seconds = 600);
  void Kill();
  // Where the reports come from, to wait for several children at once.
  int File() const { return m_Reports; }
  // Waits for the end, and answers every report not read yet. Throws SoakFailure if it reported a failure, or if it
  // crashed without being killed.
  std::vector<Json> Join();

 private:
  // The end of what the child wrote to the standard error.
  std::string Said() const;

  pid_t m_Process = -1;
  int m_Reports = -1;
  int m_Said = -1;
  std::string m_Unread;
  bool m_Killed = false;
};

// Children side by side, at most `jobs` at a time. As each ends, its reports go to its `done`; what Join or `done`
// throws is a fault, named by the child's title.
class ChildPool {
 public:
  using Done = std::function<void(const std::vector<Json>& reports)>;

  ChildPool(int jobs, std::vector<std::string>& faults) : m_Jobs(jobs), m_Faults(faults) {}
  ChildPool(const ChildPool&) = delete;
  ChildPool& operator=(const ChildPool&) = delete;
  ~ChildPool() { Finish(); }

  // Starts the run once a place is free. `keep` lives until the child has ended: its data folder, say.
  void Add(std::string title, const Child::Run& run, Done done = {}, std::shared_ptr<const void> keep = {});
  // Waits for every child.
  void Finish();

 private:
  struct Running {
    std::shared_ptr<const void> keep;
    std::unique_ptr<Child> child;
    std::string title;
    Done done;
  };

  void FinishOne();
  void Finish(std::size_t index);

  int m_Jobs;
  std::vector<std::string>& m_Faults;
  std::vector<Running> m_Running;
};

// Setting up the game in a child: the options that every soak shares, and a record to start from.
struct Start {
  std::filesystem::path dataFolder;
  DateTime now;
  std::uint64_t seed = 1;
  // A record to start with in place of what the folder holds, as JSON text.
  std::string record;
  Vec2 size{720, 1600};
  // Keys of the remote configuration, set before the boot.
  std::map<std::string, std::string> remote;
};

// The record of a player at `level` (past the tutorial, with full lives) who has chosen a language, each seed another;
// none for a new player at level 0.
std::string PlayerRecord(int level, int coins, const DateTime& now, std::uint64_t seed);

// Opens the folder and boots the game in it, until the first scene after the boot.
void Boot(Driver& driver, const Start& start);
// Throws DriverError naming the first error logged, if there was one.
void CheckNoError(const Driver& driver);

// The level that the record on the folder's disk shows the player, by a connection of its own, or none without one:
// the next level to load goes back past the list's last level, the one shown never does.
std::optional<int> SavedLevel(const std::filesystem::path& dataFolder);

}  // namespace velmora
