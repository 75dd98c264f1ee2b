#pragma once

#include <algorithm>
#include <vector>

#include "core/collection_extension.h"

namespace velmora {

/// Shuffles the cups of a group of several layers: one part in `ratio` of the first layer's cups comes first, and the
/// rest of them mix with the layers below. Every level's seeds were chosen for exactly this order.
template <class Cup>
std::vector<Cup> BlendLayers(const std::vector<Cup>& cups, int firstLayerCups, int ratio, int seed) {
  const auto shuffled = [seed](auto begin, auto end) {
    return CollectionExtension::RandomList(std::vector<Cup>(begin, end), seed);
  };
  const auto joined = [](std::vector<Cup> front, const std::vector<Cup>& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
  };
  const auto split = cups.begin() + firstLayerCups;
  const std::vector<Cup> first = shuffled(cups.begin(), split);
  const auto lead = first.begin() + firstLayerCups / std::clamp(ratio, 1, 99);
  const std::vector<Cup> rest = joined({lead, first.end()}, shuffled(split, cups.end()));
  return joined(shuffled(first.begin(), lead), shuffled(rest.begin(), rest.end()));
}

}  // namespace velmora
