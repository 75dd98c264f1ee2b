#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace velmora {

/// Adds `entry` to a registry that holds each key once. An entry registered again under its key (the templates files
/// run again when the game boots anew) takes the place of the first, so the registry keeps the order of first
/// registration.
template <class Entry, class Key>
void Enlist(std::vector<Entry>& registry, Entry entry, Key key) {
  const auto same = std::ranges::find(registry, std::invoke(key, entry), key);
  if (same == registry.end()) {
    registry.push_back(std::move(entry));
  } else {
    *same = std::move(entry);
  }
}

}  // namespace velmora
