/*
 * Cuts an enum's member names out of a function signature and looks them up by value or by text.
 * The names are views into that signature, so its text must outlive the table.
 */
#include "engine/base/enum_names.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace engine::detail {

// The signature ends in "[Values = <(Color)-1, Color::Red, Color::Green, (Color)2, ...>]".
EnumTable::EnumTable(std::string_view signature) {
  for (int value = kFirst; value < kFirst + kCount; ++value) {
    // The last argument has no comma after it, so it ends before the closing ">]".
    const size_t end = std::min(signature.find(','), signature.size() - std::string_view(">]").size());
    const std::string_view argument = signature.substr(0, end);
    signature.remove_prefix(end + 1);
    const size_t mark = argument.find_last_of(":)");
    if (argument[mark] != ':') continue;
    m_Values.push_back(value);
    m_Names.push_back(argument.substr(mark + 1));
  }
}

std::string EnumTable::Name(int value) const {
  // The constructor adds values in rising order, which the binary search needs.
  const auto found = std::ranges::lower_bound(m_Values, value);
  if (found == m_Values.end() || *found != value) return std::to_string(value);
  return std::string(m_Names[found - m_Values.begin()]);
}

std::optional<int> EnumTable::Parse(std::string_view text, bool ignoreCase) const {
  text = Trim(text);
  for (size_t i = 0; i < m_Names.size(); ++i) {
    if (ignoreCase ? EqualsIgnoringCase(m_Names[i], text) : m_Names[i] == text) return m_Values[i];
  }
  // A number is accepted even when no member has it, so what Name writes for an unnamed value can
  // be read back.
  return ParseNumber<int>(text);
}

}  // namespace engine::detail
