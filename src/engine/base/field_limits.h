#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/limits.h"

// What each field of a stored struct that is read from outside must be, declared once beside its fields: every whole
// number keeps its Limits, and a text that names something names what exists. JSON (json_binding.h) checks a struct
// that declares them as it reads it, and refuses it with a JsonShapeError that names the field; a whole number that
// has no declared range is refused too, so that a field added later cannot slip through.
//
//   struct Row {
//     std::string name;
//     std::optional<int> count;
//     STORED_FIELDS(name, count)
//     FIELD_LIMITS({"count", Limits::UpTo(64)}, FieldRule::Names("name", "a booster", IsBoosterName))
//   };
//
// A derived struct declares its own after its base's: FIELD_LIMITS_AFTER(Base, {"botId", Limits::Count()}).
//
// The types that the player record keeps declare their numbers in the same way. The record's reader sets a number
// outside its limits right instead of refusing it: it reads under FieldChecksDeferred and then walks the declarations
// itself, and a rule's OrDefault() says that the number takes the field's default there rather than the nearest value.

namespace engine {

class Json;

struct FieldRule {
  std::string_view field;
  Limits limits;
  /// For a text that names something: whether a name exists, and what the names are, for the message.
  bool (*exists)(std::string_view name) = nullptr;
  std::string_view names;

  /// For a reader that sets a number outside its limits right instead of refusing it: whether the number takes the
  /// field's default rather than the nearest value that holds, where the nearest would mean something else.
  bool toDefault = false;
  /// For a list: the most items that it may hold, a cap that the shipped data fits with room to spare. Each item keeps
  /// the rule's limits, or names what exists.
  std::optional<int64_t> mostItems;

  static FieldRule Names(std::string_view field, std::string_view names, bool (*exists)(std::string_view)) {
    return {.field = field, .exists = exists, .names = names};
  }
  /// The same rule, set right to the default.
  FieldRule OrDefault() const {
    FieldRule rule = *this;
    rule.toDefault = true;
    return rule;
  }
  /// The same rule for each item of a list of at most `most` items.
  FieldRule Listing(int64_t most) const {
    FieldRule rule = *this;
    rule.mostItems = most;
    return rule;
  }
};

/// While one lives, JSON reads declaring structs on this thread without checking them: for a reader that sets right
/// what breaks a rule once it has read it, by the same declarations, rather than refusing what holds it.
class FieldChecksDeferred {
 public:
  FieldChecksDeferred();
  ~FieldChecksDeferred();
  FieldChecksDeferred(const FieldChecksDeferred&) = delete;
  FieldChecksDeferred& operator=(const FieldChecksDeferred&) = delete;

  static bool Held();
};

/// A struct that declares what its fields must be.
template <class T>
concept DeclaresFields = requires {
  { T::DeclaredFields() } -> std::same_as<std::span<const FieldRule>>;
};

namespace detail {

std::vector<FieldRule> JoinedRules(std::span<const FieldRule> base, std::initializer_list<FieldRule> own);
const FieldRule* FindRule(std::span<const FieldRule> rules, std::string_view field);
/// Throws a JsonShapeError within the field when the number breaks its rule, or has none.
void CheckNumber(const FieldRule* rule, std::string_view field, int64_t value);
void CheckName(const FieldRule* rule, std::string_view field, std::string_view name);
/// Throws a JsonShapeError within the field when a list holds more items than its rule lets it.
void CheckItems(const FieldRule& rule, std::string_view field, size_t count);
/// "easySeeds[2]": an item's place, for the messages.
std::string ItemPlace(std::string_view field, size_t index);

template <class T>
concept WholeNumber = std::is_integral_v<T> && !std::is_same_v<T, bool>;
template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;
template <class T>
concept Maybe = requires { typename T::value_type; } && std::is_same_v<T, std::optional<typename T::value_type>>;
/// A struct with STORED_FIELDS.
template <class T>
concept Stored = requires(T& value, void (*visit)(std::string_view, int&)) { value.VisitFields(visit); };

/// Fails the build for a struct inside one that declares its fields' rules, itself or in a list, a map or an optional,
/// that declares none of its own: the numbers inside it would enter unchecked. JSON checks each by its own rules as it
/// reads it.
template <class T>
constexpr void RequireOwnDeclaration() {
  if constexpr (Stored<T>) {
    static_assert(DeclaresFields<T>, "a struct inside one that declares its fields' rules declares its own");
  } else if constexpr (requires { typename T::mapped_type; }) {
    RequireOwnDeclaration<typename T::mapped_type>();
  } else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>) {
    RequireOwnDeclaration<typename T::value_type>();
  }
}

struct RuleChecker {
  std::span<const FieldRule> rules;

  template <class T>
  void operator()(std::string_view field, const T& member) const {
    RequireOwnDeclaration<T>();
    if constexpr (WholeNumber<T>) {
      CheckNumber(FindRule(rules, field), field, member);
    } else if constexpr (Maybe<T>) {
      if (member) (*this)(field, *member);
    } else if constexpr (std::is_same_v<T, std::string>) {
      CheckName(FindRule(rules, field), field, member);
    } else if constexpr (Stored<T>) {
      // JSON checks it as it reads it, by its own rules.
    } else if constexpr (List<T>) {
      // A list that no rule names is left to its reader.
      const FieldRule* rule = FindRule(rules, field);
      if (!rule) return;
      CheckItems(*rule, field, member.size());
      for (size_t index = 0; index < member.size(); ++index) {
        if constexpr (WholeNumber<typename T::value_type>) {
          CheckNumber(rule, ItemPlace(field, index), member[index]);
        } else if constexpr (std::is_same_v<typename T::value_type, std::string>) {
          CheckName(rule, ItemPlace(field, index), member[index]);
        }
      }
    }
  }
};

}  // namespace detail

/// Throws a JsonShapeError, within the field, for the first field that breaks its rule, unless the checks are deferred.
template <DeclaresFields T>
void CheckDeclaredFields(const T& value) {
  if (FieldChecksDeferred::Held()) return;
  detail::RuleChecker checker{T::DeclaredFields()};
  const_cast<T&>(value).VisitFields(checker);  // The checker changes nothing.
}

/// Sets each whole number of `value` that breaks its rule right, as the record's reader does: to the nearest value that
/// holds, or to the field's default where the rule says OrDefault. `told(field, was, now)` hears each. A number that
/// has no rule throws a JsonShapeError within its field.
template <DeclaresFields T, class Told>
void MendDeclaredFields(T& value, Told&& told) {
  std::vector<int64_t> defaults;
  T initial{};
  auto takeDefault = [&](std::string_view, auto& member) {
    if constexpr (detail::WholeNumber<std::remove_cvref_t<decltype(member)>>) defaults.push_back(int64_t(member));
  };
  initial.VisitFields(takeDefault);
  size_t next = 0;
  auto mend = [&](std::string_view field, auto& member) {
    using Member = std::remove_cvref_t<decltype(member)>;
    if constexpr (detail::WholeNumber<Member>) {
      const int64_t fallback = defaults.at(next++);
      const FieldRule* rule = detail::FindRule(T::DeclaredFields(), field);
      if (!rule || rule->exists) detail::CheckNumber(nullptr, field, 0);
      const int64_t was = int64_t(member);
      if (rule->limits.Holds(was)) return;
      member = static_cast<Member>(rule->toDefault ? fallback : rule->limits.Nearest(was));
      told(field, was, int64_t(member));
    }
  };
  value.VisitFields(mend);
}

/// The same for the declared members of a JSON object that hold whole numbers: a member of another kind, or one that
/// nothing reads and so has no rule, is left to its reader.
void CheckDeclaredMembers(const Json& object, std::span<const FieldRule> rules);

}  // namespace engine

#define FIELD_LIMITS(...)                                                 \
  static std::span<const ::engine::FieldRule> DeclaredFields() {          \
    static const std::vector<::engine::FieldRule> kDeclared{__VA_ARGS__}; \
    return kDeclared;                                                     \
  }

#define FIELD_LIMITS_AFTER(Base, ...)                                         \
  static std::span<const ::engine::FieldRule> DeclaredFields() {              \
    static const std::vector<::engine::FieldRule> kDeclared =                 \
        ::engine::detail::JoinedRules(Base::DeclaredFields(), {__VA_ARGS__}); \
    return kDeclared;                                                         \
  }
