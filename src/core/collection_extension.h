#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

/// Shuffles and random picks over any list or array. Each call starts a generator of its own, so one seed always gives
/// one result for one input; without a seed the result is unpredictable.
namespace velmora::CollectionExtension {

/// The indices 0 to count - 1, stably sorted by one random key each.
std::vector<size_t> ShuffledIndices(size_t count, std::optional<int> seed);

template <class List>
auto RandomList(const List& list, std::optional<int> seed = {}) {
  std::vector<std::iter_value_t<decltype(std::begin(list))>> shuffled;
  for (const size_t index : ShuffledIndices(std::size(list), seed)) shuffled.push_back(list[index]);
  return shuffled;
}

/// The first element of the shuffle, or a default value for an empty list.
template <class List>
auto Randomvalue(const List& list, std::optional<int> seed = {}) {
  using Element = std::iter_value_t<decltype(std::begin(list))>;
  return std::empty(list) ? Element{} : Element(list[ShuffledIndices(std::size(list), seed).front()]);
}

template <class List, class Element>
Element RandomValueExceptValue(const List& list, const Element& value, std::optional<int> seed = {}) {
  std::vector<Element> others(std::begin(list), std::end(list));
  std::erase(others, value);
  return Randomvalue(others, seed);
}

/// The list without repeats, in order of first appearance.
template <class T>
std::vector<T> Distinct(const std::vector<T>& list) {
  std::vector<T> distinct;
  for (const T& element : list) {
    if (std::ranges::find(distinct, element) == distinct.end()) distinct.push_back(element);
  }
  return distinct;
}

}  // namespace velmora::CollectionExtension
