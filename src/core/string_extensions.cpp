/*
 * Formats numbers for display and cuts lines of text into cells. Each function works on its
 * arguments alone, except that FormatCoin uses the device's separator.
 */
#include "core/string_extensions.h"

#include "engine/base/json_binding.h"
#include "engine/host/device.h"

namespace velmora::StringExtensions {
namespace {

using namespace engine;

// The device is asked once, so a separator changed later shows only after a restart.
const std::string& Separator() {
  static const std::string separator = Device::GroupSeparator();
  return separator;
}

}  // namespace

std::string FormatCoin(int amount) {
  std::string text = std::to_string(amount);
  const int firstDigit = amount < 0 ? 1 : 0;
  // Works from the right, so an insertion does not shift the places still to come. "-123456" gets
  // a separator at 4 and stops at 1, before one could follow the minus sign.
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, Separator());
  return text;
}

std::string FormatRank(int rank) {
  // 11, 12 and 13 take "th", and so do 111 to 113.
  const bool isTeen = rank % 100 >= 11 && rank % 100 <= 13;
  switch (isTeen ? 0 : rank % 10) {
    case 1: return std::to_string(rank) + "st";
    case 2: return std::to_string(rank) + "nd";
    case 3: return std::to_string(rank) + "rd";
    default: return std::to_string(rank) + "th";
  }
}

std::vector<std::string> SplitIgnoringInnerCommas(std::string_view input, char separator) {
  std::vector<std::string> cells;
  size_t start = 0;
  bool quoted = false;
  for (size_t i = 0; i < input.size(); ++i) {
    if (input[i] == '"') quoted = !quoted;
    if (input[i] != separator || quoted) continue;
    cells.emplace_back(Trim(input.substr(start, i - start)));
    start = i + 1;
  }
  // No separator follows the last cell: "a," gives "a" and an empty cell, while empty input gives
  // no cells.
  if (!input.empty()) cells.emplace_back(Trim(input.substr(start)));
  return cells;
}

std::string SplitStringIntoStringArrayJson(std::string_view text) {
  return ToJsonText(Split(ReplaceAll(text, "\"", ""), ','));
}

}  // namespace velmora::StringExtensions
