/*
 * Turns text into enciphered files and back, with the key that the settings hold at the time of
 * each call. Writing goes through CloseS and deciphering through OpenB. The writers let failures
 * out as exceptions, while OpenF turns an unreadable file into an empty result.
 */
#include "levels/door_manager.h"

#include "core/prelude.h"
#include "engine/host/files.h"
#include "levels/level_cipher.h"
#include "platform/settings.h"

namespace velmora::DoorManager {
namespace {

std::string ReadAllBytes(const std::filesystem::path& file) {
  std::optional<std::string> bytes = Files::Read(file);
  // Thrown before CloseF has begun to write, so a bad source leaves the target alone.
  if (!bytes) throw std::runtime_error("Failed to load file: " + file.string() + " is missing or unreadable");
  return *std::move(bytes);
}

}  // namespace

void CloseS(std::string_view text, const std::filesystem::path& file) {
  Files::Write(file, LevelCipher::Close(text, Settings::Get().levelKey));
  Log::Info("Done: {}", file.string());
}

void CloseF(const std::filesystem::path& source, const std::filesystem::path& file) {
  CloseS(ReadAllBytes(source), file);
}

std::string OpenB(std::string_view bytes) { return LevelCipher::Open(bytes, Settings::Get().levelKey); }

std::optional<std::string> OpenF(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = Files::Read(file);
  if (!bytes) {
    Log::Info("Error loading file: {} is missing or unreadable", EscapedForLog(file.string()));
    return std::nullopt;
  }
  // OpenB reports bad bytes by throwing; exceptions of types other than runtime_error still pass
  // through to the caller.
  try {
    return OpenB(*bytes);
  } catch (const std::runtime_error& error) {
    // A file that is there and yet cannot be read is damaged, or was made with another key.
    Log::Warning("the level file {} cannot be deciphered: {}", EscapedForLog(file.string()),
                 EscapedForLog(error.what()));
    return std::nullopt;
  }
}

}  // namespace velmora::DoorManager
