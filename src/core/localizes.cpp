#include "core/localizes.h"

#include <glib.h>

#include <algorithm>

#include "core/string_extensions.h"
#include "core/text_table.h"
#include "core/user.h"
#include "engine/base/strings.h"
#include "engine/host/device.h"
#include "engine/host/files.h"

namespace velmora {

TextId::TextId(LocalizedKey key) : name(EnumName(key)) {}

namespace Localizes {
namespace {

TextTable ReadTable() {
  const std::optional<std::string> text = Files::ReadAsset(TextTable::kAsset);
  if (text) return TextTable(*text);
  Log::Error(
      "The text table {} is missing from the game's assets, so every text shows its name; installing the game "
      "again brings it back",
      TextTable::kAsset);
  return TextTable("[]");
}

const TextTable& Table() {
  static const TextTable table = ReadTable();
  return table;
}

std::string DeviceLanguage() {
  const std::string code = Device::Language();
  for (const Language& language : SupportedLanguage::kAll) {
    if (code == language.code) return language.name;
  }
  return SupportedLanguage::English;
}

}  // namespace

std::string CurrentLanguage() {
  if (!User::data) return DeviceLanguage();  // The splash is on screen before the record has loaded.
  if (User::data->user_language.value_or("").empty()) SetLanguage(DeviceLanguage());
  return *User::data->user_language;
}

void SetLanguage(const std::string& language) {
  User::data->user_language = language;
  User::Save();
}

std::string GetString(const TextId& id) { return GetString(id, CurrentLanguage()); }

std::string GetString(const TextId& id, const std::string& language) { return Table().Text(id.name, language); }

std::string_view PluralForm(const std::string& language, long long count) {
  using namespace SupportedLanguage;
  const long long n = count < 0 ? -count : count;
  const long long tens = n % 100;
  if (language == Russian) {
    if (n % 10 == 1 && tens != 11) return "one";
    if (n % 10 >= 2 && n % 10 <= 4 && (tens < 12 || tens > 14)) return "few";
    return "many";
  }
  if (language == Arabic) {
    if (n == 1) return "one";
    if (n == 2) return "two";
    if (tens >= 3 && tens <= 10) return "few";
    if (tens >= 11) return "many";
    return "";
  }
  if (language == French) return n <= 1 ? "one" : "";
  // Japanese, Korean and Turkish put a number before a word as it is.
  if (language == Japanese || language == Korean || language == Turkish) return "";
  return n == 1 ? "one" : "";
}

std::string GetCountedString(const TextId& id, long long count) {
  const std::string language = CurrentLanguage();
  const std::string_view form = PluralForm(language, count);
  if (!form.empty()) {
    const std::string formId = id.name + ":" + std::string(form);
    if (Table().HasIn(formId, language)) return Table().Text(formId, language);
  }
  return GetString(id, language);
}

std::string GetAmount(const TextId& id, int amount) {
  return Format(GetCountedString(id, amount), Argument(StringExtensions::FormatCoin(amount)));
}

std::string ToCapitals(std::string_view text) {
  const std::string dotted = CurrentLanguage() == "Turkish" ? ReplaceAll(text, "i", "İ") : std::string(text);
  const std::unique_ptr<char, decltype(&g_free)> capitals(g_utf8_strup(dotted.c_str(), -1), g_free);
  return capitals.get();
}

std::string Argument(std::string value) {
  // Arabic letters are encoded with these lead bytes.
  const bool hasArabic = std::ranges::any_of(value, [](unsigned char c) { return c >= 0xd8 && c <= 0xdb; });
  if (CurrentLanguage() != SupportedLanguage::Arabic || hasArabic) return value;
  // After an Arabic word, digits are ordered as Arabic ones, and the signs around them as the Arabic text: "$6.99"
  // would read "6.99$". A left-to-right mark before the value lets its digits and signs keep their own order, and joins
  // it to Latin letters beside it, so that "x2" and "April 2025" stay whole. Punctuation that leads the value, as in
  // ", Bob", belongs to the sentence and stays outside.
  const std::size_t start = value.find_first_not_of(" ,.;:!?");
  if (start != std::string::npos) value.insert(start, "\u200e");
  return value;
}

bool HasString(const TextId& id) { return Table().Has(id.name); }

}  // namespace Localizes
}  // namespace velmora
