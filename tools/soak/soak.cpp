/*
 * Sets up the process and gives the soaks their shared parts: tallies that add up into one, and a
 * temporary data folder that lasts as long as its object.
 */
#include "soak/soak.h"

#include "core/prelude.h"
#include "engine/base/strings.h"
#include "engine/host/files.h"

namespace velmora {

void PrepareSoaks() {
  setenv("TZ", "UTC", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  unsetenv("LANGUAGE");
  // Makes the C library take up the changed TZ; localtime_r need not do so itself.
  tzset();
  Files::SetApplicationName("velmora");
}

void Tally::Add(const Tally& other) {
  runs += other.runs;
  levels += other.levels;
  wins += other.wins;
  days += other.days;
  actions += other.actions;
  kills += other.kills;
  screens.insert(other.screens.begin(), other.screens.end());
  // Unlike a screen, a fault met twice counts twice.
  faults.insert(faults.end(), other.faults.begin(), other.faults.end());
  report += other.report;
}

std::string Tally::Summary() const {
  return fmt::format("{} runs, {} levels ({} won), {:.1f} simulated days, {} actions, {} kills, {} screens: {} faults",
                     runs, levels, wins, days, actions, kills, screens.size(), faults.size());
}

DataFolder::DataFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "velmora-soak-XXXXXX";
  // The Xs are replaced in place, so `pattern` then holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  m_Path = pattern;
}

DataFolder::~DataFolder() {
  std::error_code ignored;
  // A folder without write permission would keep its entries, so the owner's rights come back
  // first.
  std::filesystem::permissions(m_Path, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(m_Path, ignored);
}

}  // namespace velmora
