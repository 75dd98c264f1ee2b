#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Reads and writes enciphered files under the `levelKey` setting.
namespace velmora::DoorManager {

/// Enciphers a text into a file. A failure throws and leaves an existing file as it was.
void CloseS(std::string_view text, const std::filesystem::path& file);
/// The same for the contents of a plain file.
void CloseF(const std::filesystem::path& source, const std::filesystem::path& file);

/// The text of a file's bytes. Throws when they do not decipher.
std::string OpenB(std::string_view bytes);
/// The text of a file; nothing, and a line in the log, when it is missing or does not decipher.
std::optional<std::string> OpenF(const std::filesystem::path& file);

}  // namespace velmora::DoorManager
