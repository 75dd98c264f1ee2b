#pragma once

#include <string_view>

/// Lists the members of a stored struct, in their stored order and under their own names. JSON (json_binding.h) and
/// database rows are read and written from this list; the defaults are the members' initialisers.
///
///   struct Row {
///     std::string id;
///     std::optional<int> coins;
///     STORED_FIELDS(id, coins)
///   };
///
/// A struct whose stored names are not its members' names writes the function itself:
///
///   void VisitFields(auto& visit) { visit("Item1", x); visit("Item2", y); }
#define STORED_FIELDS(...) \
  void VisitFields(auto& visit) { ::engine::detail::VisitListed(visit, #__VA_ARGS__, __VA_ARGS__); }

/// The same for a derived struct: the fields of `Base`, then these.
#define STORED_FIELDS_AFTER(Base, ...)                               \
  void VisitFields(auto& visit) {                                    \
    Base::VisitFields(visit);                                        \
    ::engine::detail::VisitListed(visit, #__VA_ARGS__, __VA_ARGS__); \
  }

namespace engine::detail {

/// Takes the first name off a list such as "id, coins".
std::string_view TakeFieldName(std::string_view& names);

void VisitListed(auto& visit, std::string_view names, auto&... members) { (visit(TakeFieldName(names), members), ...); }

}  // namespace engine::detail

// What each field read from outside must be is declared beside the list.
#include "engine/base/field_limits.h"  // IWYU pragma: export
