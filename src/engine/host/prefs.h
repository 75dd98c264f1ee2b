#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/signal.h"

/// The key-value store. Changes are seen at once and reach the disk together at the next Save or Close. Until Open it
/// lives in memory only. A key that holds another kind of value reads as the fallback.
namespace engine::Prefs {

/// Throws std::runtime_error, saying what to do, if the file cannot be opened. A damaged file is set aside, and the
/// store starts empty. From then on a bus error, which the file's mapping raises when the disk or the folder stops
/// taking its writes, says so on the standard error before it ends the process.
void Open(const std::filesystem::path& file);
/// Where the last Open set a damaged file aside; empty when the file opened whole.
std::filesystem::path SetAsideFile();
/// Saves, and forgets everything.
void Close();
/// A failure (a full disk) is logged; the file stays as it was, and the changes are tried again at the next Save.
/// Only the first of failures in a row is logged as an error.
void Save();

/// Raised by each save that fails.
inline Signal<> onSaveFailed;
/// Raised after each save that wrote changes, for tools that watch what a kill at that moment would leave.
inline Signal<> onSaved;
/// The last save failed: whoever listens to `onSaveFailed` late has missed the start of this run of failures.
bool IsFailing();

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = "");
/// The value as text, whatever its kind: a number in digits, a null as "null". Empty for a key that is not there.
std::string GetAsText(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);
void DeleteAll();

}  // namespace engine::Prefs
