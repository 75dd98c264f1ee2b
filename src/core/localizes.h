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

/// Which of its forms a language gives a word counted `count` times: "one", "two", "few", "many", or "" for the
/// entry's own text.
std::string_view PluralForm(const std::string& language, long long count);
/// The text for a count: the entry "ID:one", "ID:few", ... where the current language has that form for the count, and
/// the entry "ID" otherwise.
std::string GetCountedString(const TextId& id, long long count);

/// The text with {0}, {1}... replaced by the arguments. A whole number in {0} is a count, and picks the form of the
/// text that agrees with it: "Spin the lucky wheel 1 time", "... 2 times".
template <class First, class... Rest>
std::string Get(const TextId& id, const First& first, const Rest&... rest) {
  if constexpr (std::is_integral_v<First> && !std::is_same_v<First, bool>) {
    return Format(GetCountedString(id, static_cast<long long>(first)), Argument(fmt::format("{}", first)),
                  Argument(fmt::format("{}", rest))...);
  } else {
    return Format(GetString(id), Argument(fmt::format("{}", first)), Argument(fmt::format("{}", rest))...);
  }
}
inline std::string Get(const TextId& id) { return GetString(id); }
/// As Get with a count, the count written as the game writes an amount, its thousands grouped: "Earn 1,500 coins".
std::string GetAmount(const TextId& id, int amount);

/// In capital letters, by the rules of the current language.
std::string ToCapitals(std::string_view text);

bool HasString(const TextId& id);

}  // namespace velmora::Localizes
