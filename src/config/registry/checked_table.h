#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "core/prelude.h"

namespace velmora {

/// A data object that can say what is wrong with what it was given: it throws std::runtime_error naming the row and
/// the limit.
template <class T>
concept SelfChecking = requires(const T& object) { object.Check(); };

/// Reads a remote table into a copy of the data object, checks the copy whole, and only then lets it replace the
/// object. A table that cannot be read or that breaks a limit is logged by its name, the object keeps what it had,
/// and the refresh goes on. An empty table changes nothing. Answers whether the table was taken.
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
    Log::Warning("VL: the table \"{}\" was not used, the previous one is kept: {}", name, EscapedForLog(error.what()));
    return false;
  }
  object = std::move(candidate);
  return true;
}

}  // namespace velmora
