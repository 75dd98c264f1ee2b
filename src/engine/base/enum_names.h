#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The names of any `enum class` whose values lie in -1..254, as the compiler knows them. Nothing is registered.

namespace engine {
namespace detail {

class EnumTable {
 public:
  static constexpr int kFirst = -1;
  static constexpr int kCount = 256;

  /// Takes the signature of a function whose template arguments are the kCount values from kFirst.
  explicit EnumTable(std::string_view signature);

  std::string Name(int value) const;
  std::optional<int> Parse(std::string_view text, bool ignoreCase) const;
  const std::vector<int>& Values() const { return m_Values; }

 private:
  std::vector<int> m_Values;
  std::vector<std::string_view> m_Names;
};

template <auto... Values>
const char* SignatureOf() {
  return __PRETTY_FUNCTION__;
}

template <class Enum>
const EnumTable& TableOf() {
  static const EnumTable table([]<int... I>(std::integer_sequence<int, I...>) {
    return SignatureOf<static_cast<Enum>(I + EnumTable::kFirst)...>();
  }(std::make_integer_sequence<int, EnumTable::kCount>()));
  return table;
}

}  // namespace detail

/// The member's name, or the number of a value that has none.
template <class Enum>
std::string EnumName(Enum value) {
  return detail::TableOf<Enum>().Name(static_cast<int>(value));
}

/// The member of that name, or the value of a decimal number.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view text, bool ignoreCase = false) {
  const std::optional<int> value = detail::TableOf<Enum>().Parse(text, ignoreCase);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

/// Every member, by rising value.
template <class Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  for (const int value : detail::TableOf<Enum>().Values()) values.push_back(static_cast<Enum>(value));
  return values;
}

}  // namespace engine
