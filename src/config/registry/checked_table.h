#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "core/prelude.h"

namespace velmora {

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

/// Reads one of the game's own tables into its data object. Whatever fails, the object is left whole: the table is
/// read into a copy where the object can be copied.
template <class T>
void FeedTable(std::string_view name, T& dataObject, const std::string& table) {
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

/// Reads a remote table into a copy of the data object, checks the copy whole, and only then lets it replace the
/// object. A table that cannot be read or that breaks a limit is logged by its name, once while it stays so, the object
/// keeps what it had, and the refresh goes on. An empty table changes nothing. Answers whether the table was taken.
/// Beside the object's own Check, every reward row (RemoteEconomyData) refuses a count below 0 as it is read, so no
/// table, however it is fed, can take from the player.
///
///   FeedChecked("tip_jar_rewards", *m_TipJarData, RemoteManager::GetEconomyTable("tip_jar_rewards"));
template <class T>
bool FeedChecked(std::string_view name, T& object, const std::string& table) {
  if (table.empty()) return false;
  T candidate = object;
  try {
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
