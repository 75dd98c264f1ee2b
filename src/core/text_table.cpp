/*
 * Loads the translated texts from JSON and looks them up by id and language. The constructor
 * stores each row as an array in the order of SupportedLanguage::kAll, so a language's place in
 * that list is its column here. Text falls back to English and then to the id itself, while HasIn
 * reports on the one language.
 */
#include "core/text_table.h"

#include "core/prelude.h"
#include "engine/base/json.h"

namespace velmora {
namespace {

// Must match the place of English in SupportedLanguage::kAll.
constexpr size_t kEnglishColumn = 0;

std::string Cell(const Json& row, std::string_view column) {
  const Json& cell = row[column];
  return cell.IsNull() ? "" : cell.AsString();
}

std::optional<size_t> FindColumn(const std::string& language) {
  for (size_t column = 0; column < SupportedLanguage::kAll.size(); ++column) {
    if (language == SupportedLanguage::kAll[column].name) return column;
  }
  return std::nullopt;
}

size_t ColumnOf(const std::string& language, const std::string& id) {
  if (const auto column = FindColumn(language)) return *column;
  Log::Warning("Localize missing {0} {1}", language, id);
  return kEnglishColumn;
}

}  // namespace

TextTable::TextTable(std::string_view json) {
  try {
    const Json rows = Json::Parse(json);
    for (const Json& row : rows.Items()) {
      Row texts;
      for (size_t column = 0; column < texts.size(); ++column) {
        // The table writes a line break as a backslash and an n, which become a real one here.
        texts[column] = ReplaceAll(Cell(row, ToLower(SupportedLanguage::kAll[column].name)), "\\n", "\n");
      }
      // A row without an id is skipped, and of rows with the same id the first is kept.
      if (std::string id = Cell(row, "id"); !id.empty()) m_Rows.try_emplace(std::move(id), std::move(texts));
    }
  } catch (const JsonError& error) {
    Log::Error("The text table {0} cannot be read: {1}", kAsset, error.what());
    // Rows read before the error go too, so a broken table is not left half filled.
    m_Rows.clear();
  }
}

std::string TextTable::Text(const std::string& id, const std::string& language) const {
  const auto found = m_Rows.find(id);
  if (found == m_Rows.end()) {
    Log::Warning("Language Dictionary does not contain id: {0}", id);
    return id;
  }
  // An empty translation counts as missing, so English is tried next.
  for (const size_t column : {ColumnOf(language, id), kEnglishColumn}) {
    if (!found->second[column].empty()) return found->second[column];
  }
  return id;
}

bool TextTable::HasIn(const std::string& id, const std::string& language) const {
  const auto found = m_Rows.find(id);
  const auto column = FindColumn(language);
  // Uses FindColumn and not ColumnOf, which would answer for English when the language is unknown.
  return found != m_Rows.end() && column && !found->second[*column].empty();
}

}  // namespace velmora
