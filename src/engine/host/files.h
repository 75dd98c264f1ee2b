#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Where the application's files are, and reading and writing them whole. Failures that throw are std::runtime_error
/// with a message fit for the player.
namespace engine::Files {

using Path = std::filesystem::path;

/// Names the folders: the assets are in `<executable>/../share/<name>`, and the data, until SetDataFolder, in
/// `$XDG_DATA_HOME/<name>`.
void SetApplicationName(std::string name);

Path AssetFolder();
Path DataFolder();
/// Creates the folder if it is missing; throws if that fails.
void SetDataFolder(const Path& folder);
/// Claims the data folder until the process ends. Throws if another process has it or it cannot be written.
void LockDataFolder();

bool Exists(const Path& file);
/// The file's bytes, or nothing if it is missing or unreadable.
std::optional<std::string> Read(const Path& file);
/// The same for a path inside the asset folder.
std::optional<std::string> ReadAsset(std::string_view name);
/// Replaces the file in one step, creating its folder: a failure throws and leaves the old file as it was.
void Write(const Path& file, std::string_view bytes);
/// False if there was no such file or it could not be deleted.
bool Remove(const Path& file);
/// Moves a file that cannot be used to a free name beside it ("x.db.damaged"), and returns that. Throws on failure.
Path SetAside(const Path& file);

}  // namespace engine::Files
