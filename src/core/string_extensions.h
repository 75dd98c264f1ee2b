#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora::StringExtensions {

/// With the device's group separator: "1,234,567".
std::string FormatCoin(int amount);
/// "1st", "12th", "22nd".
std::string FormatRank(int rank);

/// The trimmed cells of a table's line. A separator between double quotes does not split, and the quotes stay.
std::vector<std::string> SplitIgnoringInnerCommas(std::string_view input, char separator);
/// `a,b` becomes `["a","b"]`; double quotes are dropped first.
std::string SplitStringIntoStringArrayJson(std::string_view text);

}  // namespace velmora::StringExtensions
