/*
 * Shuffles by drawing one random key per index and sorting the indices by those keys.
 */
#include "core/collection_extension.h"

#include <algorithm>
#include <numeric>

#include "core/subtractive_random.h"

namespace velmora::CollectionExtension {

std::vector<size_t> ShuffledIndices(size_t count, std::optional<int> seed) {
  SubtractiveRandom random = seed ? SubtractiveRandom(*seed) : SubtractiveRandom();
  std::vector<int> keys(count);
  for (int& key : keys) key = random.Next();

  std::vector<size_t> indices(count);
  std::iota(indices.begin(), indices.end(), 0);
  // Equal keys fall back to the lower index: keys 7, 3, 7 give the order 1, 0, 2.
  std::ranges::sort(indices, {}, [&](size_t index) { return std::pair(keys[index], index); });
  return indices;
}

}  // namespace velmora::CollectionExtension
