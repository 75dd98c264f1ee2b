#pragma once

#include "core/localized_key.h"
#include "core/prelude.h"
#include "core/supported_language.h"

/// The texts that the player reads. A missing translation gives the English text, and a missing text its id.
namespace velmora::Localizes {

/// The player's choice. The first call for a new player takes the device's language, and saves it.
std::string CurrentLanguage();
/// Saves the choice. Labels on screen follow at LocalizeElements::RefreshAll.
void SetLanguage(const std::string& language);

std::string GetString(const TextId& id);
std::string GetString(const TextId& id, const std::string& language);

/// A value to be set into a sentence. In a language that reads from right to left one with no letters of that language
/// is marked as reading from left to right, so that a price or a time keeps its own order there ("$6.99", not "6.99$").
std::string Argument(std::string value);

/// The text with {0}, {1}... replaced by the arguments.
template <class... Args>
std::string Get(const TextId& id, const Args&... args) {
  if constexpr (sizeof...(args) == 0) {
    return GetString(id);
  } else {
    return Format(GetString(id), Argument(fmt::format("{}", args))...);
  }
}

/// In capital letters, by the rules of the current language.
std::string ToCapitals(std::string_view text);

bool HasString(const TextId& id);

}  // namespace velmora::Localizes
