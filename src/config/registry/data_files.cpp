/*
 * Serves table texts from two places: the shipped assets, where a missing file throws, and the
 * data folder's `remote/`, where a missing or refused one yields nothing. Remote names are
 * gathered feature by feature into one map, which the reader then looks up. The last two functions
 * cut settings out of parsed JSON.
 */
#include "config/registry/data_files.h"

#include "engine/host/files.h"
#include "services/publisher/publisher.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

/// With links and ".." resolved, so that neither leads out of the folder.
std::optional<fs::path> RegularFileInside(const fs::path& folder, const std::string& path) {
  std::error_code error;
  const fs::path root = fs::canonical(folder, error);
  if (error) return std::nullopt;
  const fs::path file = fs::canonical(root / path, error);
  if (error || !fs::is_regular_file(file, error)) return std::nullopt;
  // Whole path components are compared, so a sibling folder `remote2` does not pass for `remote`.
  // An absolute path, which replaces the root when joined to it, is refused here too.
  if (std::ranges::mismatch(root, file).in1 != root.end()) return std::nullopt;
  return file;
}

}  // namespace

std::string ReadDataText(std::string_view file) {
  const std::string path = fmt::format("data/{}", file);
  auto text = Files::ReadAsset(path);
  if (!text) throw std::runtime_error(fmt::format("{} is missing from the game's assets", path));
  return std::move(*text);
}

void CollectRemoteFiles(std::string_view feature, RemoteFileMap& files) {
  const std::string key = fmt::format("fileConfig_{}", feature);
  const std::string text = PRPAnalytics::GetStringValue(key);
  if (text.empty()) return;
  try {
    // A merge leaves names already taken alone, so the feature collected first wins a name that
    // two of them list.
    files.merge(ParseJson<RemoteFileMap>(text));
  } catch (const JsonError& error) {
    throw JsonError(fmt::format("remote value \"{}\": {}", key, error.what()));
  }
}

std::optional<std::string> ReadRemoteFile(const RemoteFileMap& files, const std::string& remoteFileName) {
  const auto listed = files.find(remoteFileName);
  if (remoteFileName.empty() || listed == files.end()) return std::nullopt;
  const fs::path folder = Files::DataFolder() / "remote";
  const auto file = RegularFileInside(folder, listed->second);
  auto text = file ? Files::Read(*file) : std::nullopt;
  if (!text) {
    Log::Warning("Table \"{}\" stays as it is: \"{}\" is not a readable file inside {}", remoteFileName, listed->second,
                 folder.string());
  }
  return text;
}

std::optional<std::string> MemberText(const Json& object, std::string_view name) {
  const Json& member = object[name];
  if (member.IsNull() || member == Json("")) return std::nullopt;
  return member.Dump();
}

// Each end loses all its quotes independently of the other, so the part `"53` of a split list
// gives 53.
std::string Unquoted(std::string_view text) {
  while (text.starts_with('"')) text.remove_prefix(1);
  while (text.ends_with('"')) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace velmora
