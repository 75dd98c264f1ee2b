#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "engine/base/field_limits.h"
#include "engine/base/json_binding.h"

namespace velmora {

/// What a table of remote rows is: its row's fields with what each must be (FIELD_LIMITS, field_limits.h), declared
/// once beside the row, the most rows that it may hold, and the reader that checks a text against them. A data object
/// that is fed a table says which with `static TableDeclaration Declaration()`, mostly
/// `return DeclareRows<TipJarRow>(40);`; one that says none cannot be fed, and a table registered without one does not
/// build, so no table enters unchecked. What rows must be together (milestones that rise, groups that have profiles)
/// its `Check()` adds.
struct TableDeclaration {
  /// `mostRows` is a cap that the shipped table fits with room to spare: every screen that shows a table, and every
  /// start, reads it whole.
  TableDeclaration(std::span<const FieldRule> fields, int64_t mostRows, void (*read)(std::string_view text))
      : fields(fields), mostRows(mostRows), m_Read(read) {}

  /// Every declared field of a row, for whatever wants to try each (the bad-input soak).
  std::span<const FieldRule> fields;
  /// The most rows of an array, or members of an object, that the table may hold.
  int64_t mostRows;

  /// Reads a table's text through the declaration: throws a JsonShapeError that names the row and the field, or says
  /// that it holds more rows than its most, before reading any; a JsonError for text that is not JSON.
  void Read(std::string_view text) const;

 private:
  void (*m_Read)(std::string_view text);
};

/// The declaration of a table that is a JSON array of at most `mostRows` of `Row`.
template <DeclaresFields Row>
TableDeclaration DeclareRows(int64_t mostRows) {
  return {Row::DeclaredFields(), mostRows, [](std::string_view text) { (void)ParseJson<std::vector<Row>>(text); }};
}

/// A data object that says which table it reads.
template <class T>
concept DeclaredTable = requires {
  { T::Declaration() } -> std::same_as<TableDeclaration>;
};

/// A data object that can say what is wrong with what it was given: it throws std::runtime_error naming the row and
/// the limit.
template <class T>
concept SelfChecking = requires(const T& object) { object.Check(); };

namespace detail {
/// Whether this table's failure is new: the same one again, with no success in between, is not told twice.
bool IsNewFailure(std::string_view name, const std::string& error);
void ForgetFailure(std::string_view name);
}  // namespace detail

/// Hands a text that is not empty to its reader. A failure names the table and quotes its beginning, escaped, as an
/// error, once while it stays so; the refresh goes on with the other tables.
void ReadTable(std::string_view name, const std::string& text, const std::function<void(const std::string&)>& read);

/// Reads a table through its declaration: one that breaks it is logged by its name, the row and the field, once while
/// it stays so, and answers false. Text that is not JSON is left to the reader that follows.
bool ReadDeclared(std::string_view name, const TableDeclaration& declaration, const std::string& table);

/// Reads a remote value's JSON as `T`, for the declaration of a value that is read where it is used: text that is not
/// JSON breaks it too, for no reader at the refresh follows to tell it.
template <class T>
T ParseRemoteJson(std::string_view text) {
  try {
    return ParseJson<T>(text);
  } catch (const JsonSyntaxError& error) {
    throw JsonShapeError(std::string("it is not JSON: ") + error.what());
  }
}

/// Reads one of the game's own tables into its data object, through its declaration. Whatever fails, the object is
/// left whole: the table is read into a copy where the object can be copied.
template <DeclaredTable T>
void FeedTable(std::string_view name, T& dataObject, const std::string& table) {
  if (!ReadDeclared(name, T::Declaration(), table)) return;
  ReadTable(name, table, [&](const std::string& text) {
    if constexpr (std::is_copy_assignable_v<T>) {
      T candidate = dataObject;
      candidate.UpdateFromJson(text);
      dataObject = std::move(candidate);
    } else {
      dataObject.UpdateFromJson(text);
    }
  });
}

/// Reads a remote table into a copy of the data object, through its declaration, checks the copy whole, and only then
/// lets it replace the object. A table that cannot be read or that breaks a limit is logged by its name (and the row
/// and the field that break it), once while it stays so, the object keeps what it had, and the refresh goes on. An
/// empty table changes nothing. Answers whether the table was taken. Every reward row (RemoteEconomyData) declares its
/// counts at least 0, so no table can take from the player.
///
///   FeedChecked("tip_jar_rewards", *m_TipJarData, RemoteManager::GetEconomyTable("tip_jar_rewards"));
template <DeclaredTable T>
bool FeedChecked(std::string_view name, T& object, const std::string& table) {
  if (table.empty()) return false;
  T candidate = object;
  try {
    T::Declaration().Read(table);
    candidate.UpdateFromJson(table);
    if constexpr (SelfChecking<T>) candidate.Check();
  } catch (const std::exception& error) {
    if (detail::IsNewFailure(name, error.what())) {
      Log::Warning("VL: the table \"{}\" was not used, the previous one is kept: {}", name,
                   EscapedForLog(error.what()));
    }
    return false;
  }
  detail::ForgetFailure(name);
  object = std::move(candidate);
  return true;
}

}  // namespace velmora
