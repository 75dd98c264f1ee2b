// A full disk and a data folder that cannot be written: a clear message, and the saved game unharmed.

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "soak/child.h"
#include "soak/player.h"
#include "soak/soak.h"

namespace velmora {
namespace {

enum class Trouble { None, FullDisk, ReadOnly };

// As on a full disk, no file can grow any more. The signal is left for the writes to fail with EFBIG.
void FillTheDisk() {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit none{0, 0};
  if (setrlimit(RLIMIT_FSIZE, &none) != 0) throw std::runtime_error("cannot limit the size of files");
}

// Makes the folder's modes bind, even for root: the process gives up the capabilities that override them.
void GiveUpOverrides() {
  __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
  if (syscall(SYS_capget, &header, data) != 0) throw std::runtime_error("cannot read the capabilities");
  for (auto& word : data) word.effective = 0;
  if (syscall(SYS_capset, &header, data) != 0) throw std::runtime_error("cannot give up the capabilities");
}

void SetWritable(const std::filesystem::path& folder, bool writable) {
  using std::filesystem::perms;
  const perms files = writable ? perms::owner_read | perms::owner_write : perms::owner_read;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    std::filesystem::permissions(entry.path(), entry.is_directory() ? files | perms::owner_exec : files);
  }
  std::filesystem::permissions(folder, files | perms::owner_exec);
}

// Plays `levels` levels, and says what was logged and at which level the game stood.
void Play(const Start& start, Trouble trouble, bool fromTheStart, int levels, const Reports& reports) {
  const auto troubleNow = [&] {
    if (trouble == Trouble::FullDisk) FillTheDisk();
    if (trouble == Trouble::ReadOnly) GiveUpOverrides();
  };
  Driver driver;
  Json report = Json::Object();
  if (fromTheStart) troubleNow();
  try {
    Boot(driver, start);
    if (!fromTheStart) troubleNow();
    Player player(driver);
    while (player.Levels() < levels) player.PlayLevel();
    report.Set("level", driver.Record()["level"]);
    driver.Quit();
  } catch (const std::exception& error) {
    report.Set("stopped", error.what());
  }
  report.Set("errors", Json::Array({driver.Errors().begin(), driver.Errors().end()}));
  reports.Send(report);
}

}  // namespace

Tally RunFullDisks(const SoakOptions& options) {
  Tally tally;
  const DataFolder folder;
  const auto run = [&](Trouble trouble, bool fromTheStart, int levels) {
    const Start start{.dataFolder = folder.Path(), .now = DateTime(2025, 3, 12, 10), .seed = options.seed};
    if (trouble == Trouble::ReadOnly) SetWritable(folder.Path(), false);
    Child child([&](const Reports& reports) { Play(start, trouble, fromTheStart, levels, reports); });
    const std::vector<Json> reports = child.Join();
    SetWritable(folder.Path(), true);
    ++tally.runs;
    return reports.at(0);
  };
  // Names the folder, or a file in it, and says what to do.
  const auto isClear = [&](const Json& message) {
    const std::string& text = message.AsString();
    return text.find(folder.Path().string()) != std::string::npos &&
           text.find("Free some space on the disk, or check that") != std::string::npos;
  };
  const auto check = [&](std::string_view what, const std::function<void()>& body) {
    try {
      body();
    } catch (const std::exception& error) {
      tally.faults.push_back(fmt::format("{}: {}", what, error.what()));
    }
  };

  int saved = 0;
  const auto playNormally = [&](std::string_view after) {
    check(fmt::format("the start after {}", after), [&] {
      const Json report = run(Trouble::None, true, 1);
      if (report.Find("stopped")) throw SoakFailure(report["stopped"].AsString());
      if (!report["errors"].Items().empty()) throw SoakFailure("an error was logged: " + report["errors"].Dump());
      const int level = report["level"].AsInt();
      // One level was won since.
      if (level <= saved)
        throw SoakFailure(fmt::format("level {} was saved, but the game went on at {}", saved, level - 1));
      saved = level;
      ++tally.levels;
      ++tally.wins;
    });
  };
  playNormally("nothing");
  for (const Trouble trouble : {Trouble::FullDisk, Trouble::ReadOnly}) {
    for (const bool fromTheStart : {true, false}) {
      const std::string what = fmt::format("{} {}", trouble == Trouble::FullDisk ? "a full disk" : "a read-only folder",
                                           fromTheStart ? "at the start" : "in play");
      check(what, [&] {
        const Json report = run(trouble, fromTheStart, 2);
        std::vector<Json> messages = report["errors"].Items();
        if (report.Find("stopped")) messages.push_back(report["stopped"]);
        // An open file can still be written when its folder turns read-only, so that one may pass unnoticed.
        if (messages.empty() && (trouble == Trouble::FullDisk || fromTheStart)) throw SoakFailure("nothing was said");
        for (const Json& message : messages) {
          if (!isClear(message)) throw SoakFailure("an unclear message: " + message.AsString());
        }
        // Each level saves several times; failures in a row are logged once.
        const auto failedSaves = std::ranges::count_if(
            messages, [](const Json& message) { return message.AsString().starts_with("Cannot save"); });
        if (failedSaves > 1) throw SoakFailure(fmt::format("{} failed saves were logged in a row", failedSaves));
      });
      playNormally(what);
    }
  }
  return tally;
}

}  // namespace velmora
