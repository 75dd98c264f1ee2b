#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/supported_language.h"

namespace velmora {

/// Every text by id, in the languages of SupportedLanguage::kAll.
class TextTable {
 public:
  static constexpr char kAsset[] = "MasterData/LocalizedData.json";

  /// Takes a JSON array of rows. Anything else is logged, and gives an empty table.
  explicit TextTable(std::string_view json);

  bool Has(const std::string& id) const { return m_Rows.contains(id); }
  std::string Text(const std::string& id, const std::string& language) const;
  /// The language's own text, with no fallback: whether that language has the entry at all.
  bool HasIn(const std::string& id, const std::string& language) const;

 private:
  using Row = std::array<std::string, SupportedLanguage::kAll.size()>;

  std::unordered_map<std::string, Row> m_Rows;
};

}  // namespace velmora
