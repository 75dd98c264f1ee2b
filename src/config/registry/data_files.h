#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/json_binding.h"

namespace velmora {

/// The text of a file of assets/data/. Throws std::runtime_error if it is missing.
std::string ReadDataText(std::string_view file);

/// The same file, parsed. The error of a bad one names it.
template <class T>
T ReadDataFile(std::string_view file) {
  try {
    return engine::ParseJson<T>(ReadDataText(file));
  } catch (const engine::JsonError& error) {
    throw std::runtime_error("data/" + std::string(file) + ": " + error.what());
  }
}

/// Remote files that replace shipped tables: each one's name and its path in the data folder's `remote/`.
using RemoteFileMap = std::map<std::string, std::string>;

/// Adds the files that "fileConfig_<feature>" lists; a name already there stays. Throws JsonError for a bad list.
void CollectRemoteFiles(std::string_view feature, RemoteFileMap& files);
/// The text of the file listed under this name. Anything but a regular file inside `remote/` is logged and refused.
std::optional<std::string> ReadRemoteFile(const RemoteFileMap& files, const std::string& remoteFileName);

/// An object's member as JSON text; nothing for one that is missing, null or an empty string.
std::optional<std::string> MemberText(const engine::Json& object, std::string_view name);
/// Without the double quotes at both ends.
std::string Unquoted(std::string_view text);

}  // namespace velmora
