#include <gmock/gmock.h>

#include <regex>

#include "core/localized_key.h"
#include "core/prelude.h"
#include "core/text_table.h"
#include "engine/base/json.h"
#include "engine/host/files.h"

namespace velmora {
namespace {

std::string ShippedTable() {
  Files::SetApplicationName("velmora");
  return Files::ReadAsset(TextTable::kAsset).value();
}

std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

// A form for a count ("ID:one") is given only in the languages that have it, and keeps the placeholders of its entry.
TEST(Texts, EveryCellIsFilledAndHasThePlaceholdersOfTheEnglish) {
  const std::regex placeholder(R"((\{\d+\}|<sprite=\d+>))");
  const Json table = Json::Parse(ShippedTable());
  std::map<std::string, std::string> english;
  for (const Json& row : table.Items()) english[row["id"].AsString()] = row["english"].AsString();
  for (const Json& row : table.Items()) {
    const std::string id = row["id"].AsString();
    const std::string entry = id.substr(0, id.find(':'));
    ASSERT_TRUE(english.contains(entry)) << id;
    const auto expected = Matches(english[entry], placeholder);
    for (const auto& [language, cell] : row.Members()) {
      if (language == "id" || (entry != id && cell.AsString().empty())) continue;
      EXPECT_NE(cell.AsString(), "") << id << " in " << language;
      EXPECT_EQ(Matches(cell.AsString(), placeholder), expected) << id << " in " << language;
    }
  }
}

// An id is taken to be any upper-case literal in a layout, or on a line that speaks of texts. One that ends in an
// underscore is a prefix, and is left to the game tests, which fail on a missing text.
TEST(Texts, TheTableHasEveryIdThatTheCodeUses) {
  const TextTable table(ShippedTable());
  for (const LocalizedKey key : EnumValues<LocalizedKey>()) EXPECT_TRUE(table.Has(EnumName(key))) << EnumName(key);

  const std::regex literal(R"re("([A-Z][A-Z0-9_]{2,}[A-Z0-9])")re");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(VELMORA_SOURCE_DIR "/src")) {
    const bool isLayout = entry.path().string().ends_with("_layout.cpp");
    for (const std::string& line : Split(Files::Read(entry).value_or(""), '\n')) {
      const auto has = [&](const char* word) { return line.find(word) != std::string::npos; };
      if (!has("\"") || Trim(line).starts_with("//")) continue;
      if (!isLayout && !has("Localize") && !has("TextId") && !has("SetId") && !has("kit::")) continue;
      for (const std::string& id : Matches(line, literal)) EXPECT_TRUE(table.Has(id)) << id << " in " << entry.path();
    }
  }
}

TEST(TextTable, FallsBackToEnglishAndThenToTheId) {
  const TextTable table(R"([null, {"id": "A", "english": "one\\ntwo", "french": "un"}, {"id": "A", "english": "again"},
                            {"id": "B", "japanese": ""}])");
  EXPECT_EQ(table.Text("A", "French"), "un");
  EXPECT_EQ(table.Text("A", "Japanese"), "one\ntwo");
  EXPECT_EQ(table.Text("A", "french"), "one\ntwo");
  EXPECT_EQ(table.Text("B", "Japanese"), "B");
  EXPECT_EQ(table.Text("C\\n", "English"), "C\\n");
  for (const char* damaged : {"", "null", R"([{"id": "A", "english": "one"}, {"id": []}])"}) {
    EXPECT_EQ(TextTable(damaged).Text("A", "English"), "A");
  }
}

}  // namespace
}  // namespace velmora
