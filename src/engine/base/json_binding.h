#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/enum_names.h"
#include "engine/base/field_limits.h"
#include "engine/base/fields.h"
#include "engine/base/json.h"
#include "engine/base/strings.h"

// Reads and writes C++ values as JSON:
//
//   auto rows = ParseJson<std::vector<Row>>(text);  // throws JsonSyntaxError or JsonShapeError
//   std::string text = ToJsonText(rows);
//
// Bound are numbers, bools, strings, dates, enumerations (written as numbers, read by name too), optionals (null when
// empty), vectors, sets, maps keyed by text, number or enumeration, Json itself, and structs with STORED_FIELDS. A
// member that is missing keeps its default, and so does one that is null unless it is an optional; unknown members are
// ignored. Any other type can bring `void ReadJson(const Json&, T&)` and `Json WriteJson(const T&)` in its namespace.
// A struct that has `void CheckRead() const` has it called once its members are read: it throws JsonShapeError for a
// value that the JSON holds in the right shape but that the struct cannot take, and the error names where it stood.
// One that declares its fields' rules (field_limits.h) is checked against them in the same way. A reader that holds
// JsonNullsRefused has a null refused too, where it is not an optional.

namespace engine {

template <class T>
Json ToJson(const T& value);
template <class T>
void FromJson(const Json& json, T& value);
template <class T>
void AppendJsonText(const T& value, std::string& out);

/// While one lives, JSON refuses a null on this thread where it reads a value that is neither an optional nor Json
/// itself, as it refuses a value of the wrong kind: for a reader to whom a null stands for a value that was lost, such
/// as the player record's, rather than for one that was never given.
class JsonNullsRefused {
 public:
  JsonNullsRefused() { ++s_Held; }
  ~JsonNullsRefused() { --s_Held; }
  JsonNullsRefused(const JsonNullsRefused&) = delete;
  JsonNullsRefused& operator=(const JsonNullsRefused&) = delete;

  static bool Held() { return s_Held > 0; }

 private:
  static inline thread_local int s_Held = 0;
};

namespace detail {

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept Sequence = requires(T list, typename T::value_type item) { list.insert(list.end(), std::move(item)); };

/// Reads a member or an item, and says in an error which one it was.
template <class T, class Place>
void ReadNested(const Json& json, T& value, Place place) {
  if (json.IsNull() && !Optional<T>) {
    if (!JsonNullsRefused::Held() || std::same_as<T, Json>) return;
    throw JsonShapeError("expected a value, found null").Within(place);
  }
  try {
    FromJson(json, value);
  } catch (const JsonShapeError& error) {
    throw error.Within(place);
  }
}

struct FieldReader {
  const Json& object;

  void operator()(std::string_view name, auto& member) const {
    if (const Json* json = object.Find(name)) ReadNested(*json, member, name);
  }
};

struct FieldWriter {
  std::vector<JsonMember> members;

  void operator()(std::string_view name, const auto& member) { members.push_back({std::string(name), ToJson(member)}); }
};

/// Writes a struct's fields straight as text, the members of the object that FieldWriter would build.
struct FieldTextWriter {
  std::string& out;
  bool first = true;

  void operator()(std::string_view name, const auto& member) {
    if (!std::exchange(first, false)) out += ',';
    Json::DumpString(name, out);
    out += ':';
    AppendJsonText(member, out);
  }
};

template <class T>
T Require(std::optional<T> value, std::string_view what, const Json& found) {
  if (!value) throw JsonShapeError("expected " + std::string(what) + ", found " + found.Dump());
  return *value;
}

template <class Key>
std::string KeyText(const Key& key) {
  if constexpr (std::is_enum_v<Key>) {
    return EnumName(key);
  } else {
    return Json(key).AsString();
  }
}

}  // namespace detail

/// The object of a struct's listed fields, for a WriteJson that adds to it.
template <class T>
Json FieldsToJson(const T& value) {
  detail::FieldWriter writer;
  const_cast<T&>(value).VisitFields(writer);  // One list serves reading and writing; the writer changes nothing.
  return Json::Object(std::move(writer.members));
}

/// Reads a struct's listed fields, for a ReadJson that reads more.
template <class T>
void FieldsFromJson(const Json& json, T& value) {
  json.Members();  // Throws unless it is an object.
  detail::FieldReader reader{json};
  value.VisitFields(reader);
}

template <class T>
Json ToJson(const T& value) {
  if constexpr (requires { WriteJson(value); }) {
    return WriteJson(value);
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<int>(value);
  } else if constexpr (std::is_convertible_v<T, Json>) {
    return value;
  } else if constexpr (std::same_as<T, DateTime>) {
    return value.ToIso();
  } else if constexpr (detail::Optional<T>) {
    return value ? ToJson(*value) : Json();
  } else if constexpr (detail::Map<T>) {
    detail::FieldWriter writer;
    for (const auto& [key, item] : value) writer(detail::KeyText(key), item);
    return Json::Object(std::move(writer.members));
  } else if constexpr (detail::Sequence<T>) {
    Json array = Json::Array();
    for (const typename T::value_type& item : value) array.Push(ToJson(item));
    return array;
  } else {
    return FieldsToJson(value);
  }
}

/// The text of ToJson(value).Dump(), written without building the Json between: a save of a large record spends most
/// of its time on that tree. A type with its own WriteJson still goes through it.
template <class T>
void AppendJsonText(const T& value, std::string& out) {
  if constexpr (requires { WriteJson(value); }) {
    WriteJson(value).DumpTo(out);
  } else if constexpr (std::is_enum_v<T>) {
    out += std::to_string(static_cast<int>(value));
  } else if constexpr (std::same_as<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_integral_v<T>) {
    out += std::to_string(static_cast<int64_t>(value));
  } else if constexpr (std::same_as<T, std::string>) {
    Json::DumpString(value, out);
  } else if constexpr (std::same_as<T, Json>) {
    value.DumpTo(out);
  } else if constexpr (std::is_convertible_v<T, Json>) {
    Json(value).DumpTo(out);
  } else if constexpr (std::same_as<T, DateTime>) {
    Json::DumpString(value.ToIso(), out);
  } else if constexpr (detail::Optional<T>) {
    if (value) {
      AppendJsonText(*value, out);
    } else {
      out += "null";
    }
  } else if constexpr (detail::Map<T>) {
    detail::FieldTextWriter writer{out};
    out += '{';
    for (const auto& [key, item] : value) writer(detail::KeyText(key), item);
    out += '}';
  } else if constexpr (detail::Sequence<T>) {
    out += '[';
    for (bool first = true; const typename T::value_type& item : value) {
      if (!std::exchange(first, false)) out += ',';
      AppendJsonText(item, out);
    }
    out += ']';
  } else {
    detail::FieldTextWriter writer{out};
    out += '{';
    const_cast<T&>(value).VisitFields(writer);  // As in FieldsToJson: the writer changes nothing.
    out += '}';
  }
}

/// Reads over what `value` holds: a struct keeps the members that the JSON lacks, a container is replaced.
template <class T>
void FromJson(const Json& json, T& value) {
  if constexpr (requires { ReadJson(json, value); }) {
    ReadJson(json, value);
  } else if constexpr (std::same_as<T, Json>) {
    value = json;
  } else if constexpr (std::same_as<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::is_integral_v<T>) {
    const int64_t number = json.AsInt64();
    if (!std::in_range<T>(number)) throw JsonShapeError(json.Dump() + " is out of range");
    value = static_cast<T>(number);
  } else if constexpr (std::same_as<T, float>) {
    value = json.AsFloat();
  } else if constexpr (std::same_as<T, double>) {
    value = json.AsDouble();
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsString();
  } else if constexpr (std::is_enum_v<T>) {
    value = json.IsString() ? detail::Require(ParseEnum<T>(json.AsString(), true), "a known name", json)
                            : static_cast<T>(json.AsInt());
  } else if constexpr (std::same_as<T, DateTime>) {
    value = detail::Require(DateTime::ParseIso(json.AsString()), "a date", json);
  } else if constexpr (detail::Optional<T>) {
    value.reset();
    if (!json.IsNull()) FromJson(json, value.emplace());
  } else if constexpr (detail::Map<T>) {
    value.clear();
    for (const JsonMember& member : json.Members()) {
      typename T::key_type key{};
      FromJson(Json(member.name), key);
      detail::ReadNested(member.value, value[key], std::string_view(member.name));
    }
  } else if constexpr (detail::Sequence<T>) {
    value.clear();
    for (size_t index = 0; const Json& element : json.Items()) {
      typename T::value_type item{};
      detail::ReadNested(element, item, index++);
      value.insert(value.end(), std::move(item));
    }
  } else {
    FieldsFromJson(json, value);
    if constexpr (DeclaresFields<T>) CheckDeclaredFields(value);
    if constexpr (requires { std::as_const(value).CheckRead(); }) std::as_const(value).CheckRead();
  }
}

template <class T>
T FromJson(const Json& json) {
  T value{};
  FromJson(json, value);
  return value;
}

/// The text "null" is a wrong shape unless T is an optional.
template <class T>
T ParseJson(std::string_view text) {
  return FromJson<T>(Json::Parse(text));
}

template <class T>
std::string ToJsonText(const T& value) {
  std::string text;
  AppendJsonText(value, text);
  return text;
}

}  // namespace engine
