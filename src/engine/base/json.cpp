/*
 * Holds JSON as one value type. Parse has nlohmann read the text and Convert copies that tree into
 * Json nodes; DumpTo walks the nodes back to text, using nlohmann only for strings that need
 * escaping. m_Type decides which field counts, and the As readers convert between scalars or end
 * in ThrowExpected. That error starts without a path, which Within builds up step by step as
 * nested readers pass it outward.
 */
#include "engine/base/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/strings.h"

namespace engine {
namespace {

// The root has depth 0, so a value at depth 65 is the first refused. This also bounds the
// recursion of DumpTo on parsed values.
constexpr int kMaxDepth = 64;

Json Convert(const nlohmann::ordered_json& value, int depth) {
  if (depth > kMaxDepth) throw JsonSyntaxError("JSON is nested too deeply");
  if (value.is_boolean()) return value.get<bool>();
  // Must precede the integer test, which accepts unsigned numbers too: 9223372036854775808 would
  // wrap to a negative int64_t, so it becomes a Real.
  if (value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>())) return value.get<double>();
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_array()) {
    std::vector<Json> items;
    items.reserve(value.size());
    for (const auto& item : value) items.push_back(Convert(item, depth + 1));
    return Json::Array(std::move(items));
  }
  if (value.is_object()) {
    std::vector<JsonMember> members;
    members.reserve(value.size());
    for (auto it = value.begin(); it != value.end(); ++it) members.push_back({it.key(), Convert(*it, depth + 1)});
    return Json::Object(std::move(members));
  }
  return {};
}

std::string DumpReal(double value) {
  // JSON has no spelling for NaN or infinity.
  if (!std::isfinite(value)) return "null";
  const std::string text = fmt::format("{}", value);
  // Keeps a Real a Real when read back: "5" becomes "5.0", while "1e+20" is already unmistakable.
  return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

}  // namespace

// m_Path keeps its leading dot so that outer steps can be put in front; only the message drops it.
// ".coins" within 2 within "rows" is stored as ".rows[2].coins" and shown as "rows[2].coins".
JsonShapeError::JsonShapeError(const std::string& problem, const std::string& path)
    : JsonError(path.empty() ? problem : path.substr(path[0] == '.' ? 1 : 0) + ": " + problem),
      m_Problem(problem),
      m_Path(path) {}

JsonShapeError JsonShapeError::Within(std::string_view member) const {
  return JsonShapeError(m_Problem, fmt::format(".{}{}", member, m_Path));
}

JsonShapeError JsonShapeError::Within(size_t index) const {
  return JsonShapeError(m_Problem, fmt::format("[{}]{}", index, m_Path));
}

void Json::DumpString(std::string_view text, std::string& out) {
  const auto isPlain = [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
  if (std::all_of(text.begin(), text.end(), isPlain)) {
    out.append(1, '"').append(text).append(1, '"');
  } else {
    // The replace handler matters: by default dump throws on invalid UTF-8.
    out += nlohmann::ordered_json(text).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  }
}

// JsonMember is still incomplete inside the class body, so whatever copies or destroys the vector
// of them is defined here.
Json::Json() = default;
Json::Json(Type type) : m_Type(type) {}
// Goes through the shortest decimal text: widening 0.3f directly would give 0.30000001192092896.
Json::Json(float value) : Json(ParseNumber<double>(fmt::format("{}", value)).value_or(value)) {}
Json::Json(double value) : m_Type(Type::Real), m_Real(value) {}
Json::Json(std::string text) : m_Type(Type::String), m_String(std::move(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
// Compares the type and the member order too, so 5 differs from 5.0.
bool Json::operator==(const Json&) const = default;

Json Json::Array() { return Json(Type::Array); }
Json Json::Object() { return Json(Type::Object); }

Json Json::Array(std::vector<Json> items) {
  Json array = Array();
  array.m_Items = std::move(items);
  return array;
}

Json Json::Object(std::vector<JsonMember> members) {
  Json object = Object();
  object.m_Members = std::move(members);
  return object;
}

Json Json::Parse(std::string_view text) {
  try {
    return Convert(nlohmann::ordered_json::parse(text), 0);
  } catch (const nlohmann::json::exception& error) {
    // Drops the bracketed prefix. Without a ']', npos + 1 is 0 and the whole message stays. The
    // depth error from Convert is no nlohmann exception and passes by this handler.
    const std::string_view message = error.what();  // "[json.exception.parse_error.101] parse error at line 1, ..."
    throw JsonSyntaxError(fmt::format("not JSON: {}", Trim(message.substr(message.find(']') + 1))));
  }
}

std::string Json::Dump() const {
  std::string text;
  DumpTo(text);
  return text;
}

void Json::DumpTo(std::string& out) const {
  switch (m_Type) {
    case Type::Null: out += "null"; break;
    case Type::Bool: out += m_Integer != 0 ? "true" : "false"; break;
    case Type::Integer: out += std::to_string(m_Integer); break;
    case Type::Real: out += DumpReal(m_Real); break;
    case Type::String: DumpString(m_String, out); break;
    case Type::Array:
      out += '[';
      for (const Json& item : m_Items) {
        // Only the first item sits at data(), so the others get a comma before them.
        if (&item != m_Items.data()) out += ',';
        item.DumpTo(out);
      }
      out += ']';
      break;
    case Type::Object:
      out += '{';
      for (const JsonMember& member : m_Members) {
        if (&member != m_Members.data()) out += ',';
        DumpString(member.name, out);
        out += ':';
        member.value.DumpTo(out);
      }
      out += '}';
      break;
  }
}

void Json::ThrowExpected(std::string_view what) const {
  // Containers are named by kind, which keeps their contents out of the message.
  const std::string found = IsArray() ? "an array" : IsObject() ? "an object" : Dump();
  throw JsonShapeError(fmt::format("expected {}, found {}", what, found));
}

bool Json::AsBool() const {
  // Integer 0 and 1 count as bools, but Real 1.0 does not. For types other than String, m_String
  // is empty, matches neither word and leads to the throw.
  if (IsBool() || (m_Type == Type::Integer && (m_Integer == 0 || m_Integer == 1))) return m_Integer != 0;
  if (EqualsIgnoringCase(Trim(m_String), "true")) return true;
  if (EqualsIgnoringCase(Trim(m_String), "false")) return false;
  ThrowExpected("true or false");
}

int Json::AsInt() const {
  const int64_t value = AsInt64();
  if (!std::in_range<int>(value)) ThrowExpected("a 32-bit number");
  return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
  if (m_Type == Type::Integer) return m_Integer;
  // 5.0 passes, 5.5 does not. The bound keeps the cast defined and stops infinity; NaN fails the
  // comparison with itself.
  if (m_Type == Type::Real && std::trunc(m_Real) == m_Real && std::abs(m_Real) < 0x1p63) {
    return static_cast<int64_t>(m_Real);
  }
  if (const auto spelt = ParseNumber<int64_t>(m_String)) return *spelt;
  ThrowExpected("a whole number");
}

float Json::AsFloat() const {
  const double value = AsDouble();
  // Casting a finite double beyond float's range, such as 1e39, would be undefined.
  if (std::abs(value) > std::numeric_limits<float>::max()) ThrowExpected("a smaller number");
  return static_cast<float>(value);
}

double Json::AsDouble() const {
  if (m_Type == Type::Integer) return static_cast<double>(m_Integer);
  if (m_Type == Type::Real) return m_Real;
  if (const auto spelt = ParseNumber<double>(m_String); spelt && std::isfinite(*spelt)) return *spelt;
  ThrowExpected("a number");
}

std::string Json::AsString() const {
  if (IsString()) return m_String;
  if (IsNumber() || IsBool()) return Dump();
  ThrowExpected("a text");
}

const std::vector<Json>& Json::Items() const {
  if (!IsArray()) ThrowExpected("an array");
  return m_Items;
}

const std::vector<JsonMember>& Json::Members() const {
  if (!IsObject()) ThrowExpected("an object");
  return m_Members;
}

// An exact match wins even after a near one; among near ones the first wins. In {"ID": 1, "id":
// 2}, "id" finds 2 and "Id" finds 1. A value that is no object has no members, so the result is
// null, not an error.
const Json* Json::Find(std::string_view name) const {
  const Json* near = nullptr;
  for (const JsonMember& member : m_Members) {
    if (member.name.size() != name.size()) continue;
    if (member.name == name) return &member.value;
    if (!near && EqualsIgnoringCase(member.name, name)) near = &member.value;
  }
  return near;
}

const Json& Json::operator[](std::string_view name) const {
  // One shared null stands for every missing member, so lookups can be chained through absent
  // objects.
  static const Json missing;
  const Json* member = Find(name);
  return member ? *member : missing;
}

Json& Json::Set(std::string_view name, Json value) {
  if (IsNull()) m_Type = Type::Object;
  if (!IsObject()) ThrowExpected("an object");
  // Matches the exact name only, unlike Find: setting "id" beside "ID" appends a second member.
  const auto found = std::ranges::find(m_Members, name, &JsonMember::name);
  if (found != m_Members.end()) {
    found->value = std::move(value);
  } else {
    m_Members.push_back({std::string(name), std::move(value)});
  }
  return *this;
}

Json& Json::Push(Json item) {
  // The type changes before the check, so a default-constructed Json can be filled directly.
  if (IsNull()) m_Type = Type::Array;
  if (!IsArray()) ThrowExpected("an array");
  m_Items.push_back(std::move(item));
  return *this;
}

}  // namespace engine
