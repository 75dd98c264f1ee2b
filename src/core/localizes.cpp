#include "core/localizes.h"

#include <glib.h>

#include "core/text_table.h"
#include "core/user.h"
#include "engine/base/strings.h"
#include "engine/host/device.h"
#include "engine/host/files.h"

namespace velmora {

TextId::TextId(LocalizedKey key) : name(EnumName(key)) {}

namespace Localizes {
namespace {

const TextTable& Table() {
  static const TextTable table(Files::ReadAsset(TextTable::kAsset).value_or(""));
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

std::string ToCapitals(std::string_view text) {
  const std::string dotted = CurrentLanguage() == "Turkish" ? ReplaceAll(text, "i", "İ") : std::string(text);
  const std::unique_ptr<char, decltype(&g_free)> capitals(g_utf8_strup(dotted.c_str(), -1), g_free);
  return capitals.get();
}

std::string Argument(std::string value) {
  if (CurrentLanguage() != SupportedLanguage::Arabic) return value;
  // A first-strong isolate: the value takes the direction of its own first letter, or left to right when it has none,
  // and the digits and signs in it no longer take their order from the Arabic before them.
  return "\u2068" + value + "\u2069";
}

bool HasString(const TextId& id) { return Table().Has(id.name); }

}  // namespace Localizes
}  // namespace velmora
