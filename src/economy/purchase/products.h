#pragma once

#include <string>
#include <string_view>

// The ids of the store's products. data/products.json lists them all, and Const has those that rules name.
namespace velmora::Products {

inline constexpr std::string_view kPrefix = "com.drovik.velmora.";

// The whole id of "coins.1", and the other way round.
inline std::string Id(std::string_view shortId) { return std::string(kPrefix).append(shortId); }
inline std::string ShortId(std::string_view id) {
  return std::string(id.starts_with(kPrefix) ? id.substr(kPrefix.size()) : id);
}

}  // namespace velmora::Products
