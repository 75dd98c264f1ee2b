#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "core/collection_extension.h"

namespace velmora {

/// Deals a list like a shuffled deck: every element comes once before any comes again, and a new pass does not begin
/// with the element dealt last.
template <class T>
class NonRepeatingRandomPicker {
 public:
  explicit NonRepeatingRandomPicker(std::vector<T> list) : originalList(std::move(list)) { refreshSuffledList(); }

  /// False once every element has been withdrawn.
  bool IsAvailable() const { return !originalList.empty(); }

  /// Nothing at the end of a pass, unless `isLoop` asks for another.
  std::optional<T> GetNext(bool isLoop) {
    if (shuffledList.empty() && isLoop) refreshSuffledList();
    if (shuffledList.empty()) return std::nullopt;
    currentValue = shuffledList.front();
    shuffledList.erase(shuffledList.begin());
    return currentValue;
  }

  /// Withdraws one copy of the element for good.
  void RemoveElement(const T& element) {
    for (std::vector<T>* list : {&shuffledList, &originalList}) {
      if (const auto found = std::ranges::find(*list, element); found != list->end()) list->erase(found);
    }
  }

 private:
  void refreshSuffledList() {
    shuffledList = CollectionExtension::RandomList(originalList);
    if (!shuffledList.empty() && shuffledList.front() == currentValue) {
      std::ranges::rotate(shuffledList, shuffledList.begin() + 1);
    }
  }

  std::vector<T> originalList;
  /// What is left of this pass, next first.
  std::vector<T> shuffledList;
  /// Before the first deal the default value counts as dealt last.
  T currentValue{};
};

}  // namespace velmora
