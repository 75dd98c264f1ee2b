/*
 * Appends each analytics entry to a log file, moves a full log aside first, and then tells the
 * listeners, even if the write failed.
 */
#include "platform/desktop/analytics_file.h"

#include <fstream>

#include "engine/host/files.h"

namespace velmora::AnalyticsFile {
namespace {

constexpr uintmax_t kSizeLimit = 1 << 20;

}  // namespace

void Append(const Json& entry) {
  const Files::Path file = Files::DataFolder() / "analytics.jsonl";
  std::error_code error;
  // A missing file sets the error, so nothing is moved. The size is checked before writing, so the
  // last entry may carry a file past 1 MiB.
  if (const uintmax_t size = std::filesystem::file_size(file, error); !error && size >= kSizeLimit) {
    std::filesystem::rename(file, Files::DataFolder() / "analytics.1.jsonl", error);
  }
  static bool warned = false;
  std::ofstream stream(file, std::ios::app);
  if (!(stream << entry.Dump() << '\n' << std::flush) && !std::exchange(warned, true)) {
    Log::Warning("{} cannot be written", file.string());
  }
  onAppended(entry);
}

}  // namespace velmora::AnalyticsFile
