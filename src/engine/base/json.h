#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Anything that went wrong in reading JSON.
struct JsonError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The text is not JSON.
struct JsonSyntaxError : JsonError {
  using JsonError::JsonError;
};

/// The text is JSON, but a value is not what its reader needs. The message says where: "rows[2].coins: ...".
class JsonShapeError : public JsonError {
 public:
  explicit JsonShapeError(const std::string& problem, const std::string& path = "");

  /// The same error as seen from the object or array that holds the value.
  JsonShapeError Within(std::string_view member) const;
  JsonShapeError Within(size_t index) const;

 private:
  std::string m_Problem;
  std::string m_Path;
};

struct JsonMember;

/// A JSON value whose objects keep their members in order. To read and write structs, see json_binding.h.
class Json {
 public:
  enum class Type : uint8_t { Null, Bool, Integer, Real, String, Array, Object };

  Json();
  Json(std::nullptr_t) : Json() {}
  template <std::integral Integer>
  Json(Integer value) : Json(std::same_as<Integer, bool> ? Type::Bool : Type::Integer) {
    m_Integer = static_cast<int64_t>(value);
  }
  /// Written with the fewest digits that give the float back: 0.3f is 0.3.
  Json(float value);
  Json(double value);
  Json(std::string text);
  Json(std::string_view text) : Json(std::string(text)) {}
  Json(const char* text) : Json(std::string(text)) {}
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Array();
  static Json Array(std::vector<Json> items);
  static Json Object();
  /// Json::Object({{"ok", true}, {"scene", name}})
  static Json Object(std::vector<JsonMember> members);
  /// Throws JsonSyntaxError.
  static Json Parse(std::string_view text);

  /// Compact text. Bytes that are not UTF-8 are replaced, so that what is written can always be read.
  std::string Dump() const;
  /// The same text, appended to `out`.
  void DumpTo(std::string& out) const;
  /// A text as Dump writes it, quoted and escaped, appended to `out`.
  static void DumpString(std::string_view text, std::string& out);

  Type GetType() const { return m_Type; }
  bool IsNull() const { return m_Type == Type::Null; }
  bool IsBool() const { return m_Type == Type::Bool; }
  bool IsNumber() const { return m_Type == Type::Integer || m_Type == Type::Real; }
  bool IsString() const { return m_Type == Type::String; }
  bool IsArray() const { return m_Type == Type::Array; }
  bool IsObject() const { return m_Type == Type::Object; }

  // These convert where nothing is lost ("5" and 5.0 are 5, and 5 is "5"), and throw JsonShapeError otherwise.
  bool AsBool() const;
  int AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  std::string AsString() const;
  const std::vector<Json>& Items() const;
  const std::vector<JsonMember>& Members() const;

  /// The member of exactly that name, else the one that differs in letter case only, else null.
  const Json* Find(std::string_view name) const;
  /// As Find, with a null value for a missing member.
  const Json& operator[](std::string_view name) const;

  /// Replaces the member of that name or appends it. A null value becomes an object first.
  Json& Set(std::string_view name, Json value);
  /// Appends an item. A null value becomes an array first.
  Json& Push(Json item);

  bool operator==(const Json& other) const;

 private:
  explicit Json(Type type);
  [[noreturn]] void ThrowExpected(std::string_view what) const;

  Type m_Type = Type::Null;
  int64_t m_Integer = 0;
  double m_Real = 0;
  std::string m_String;
  std::vector<Json> m_Items;
  std::vector<JsonMember> m_Members;
};

struct JsonMember {
  std::string name;
  Json value;

  bool operator==(const JsonMember&) const = default;
};

}  // namespace engine
