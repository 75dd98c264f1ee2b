/*
 * Reads the locale and machine type from the system, and passes clipboard text and addresses to
 * the desktop through SDL. HasDesktop decides whether SDL is called at all. Two strings keep the
 * last text and the last accepted address, so that copying, pasting and LastOpenedUrl still work
 * without a desktop.
 */
#include "engine/host/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <langinfo.h>
#include <sys/utsname.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <memory>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace engine::Device {
namespace {

std::string g_Clipboard;
std::string g_LastOpenedUrl;

/// The driver's pictures use SDL's video too, but it has no desktop behind it.
bool HasDesktop() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

// The letters are compared as unsigned, or the bytes of UTF-8 above 0x7F could be negative and
// count as control characters.
bool IsWebOrMailAddress(const std::string& url) {
  const bool knownScheme = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
  return knownScheme && std::ranges::none_of(url, [](unsigned char letter) { return letter < ' '; });
}

}  // namespace

std::string Language() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string_view locale = value;
    // "de_DE.UTF-8" and "de:en" both give "de", and "C.UTF-8" gives "C", which the next line turns
    // into "en".
    const std::string_view code = locale.substr(0, locale.find_first_of("_-.@:"));
    return code == "C" || code == "POSIX" ? "en" : ToLower(code);
  }
  return "en";
}

std::string GroupSeparator() {
  std::string separator;
  // A locale object of its own leaves the process's global locale as it is. The separator is
  // copied before freelocale, since its text belongs to that object.
  if (const locale_t locale = newlocale(LC_NUMERIC_MASK, "", nullptr)) {
    separator = nl_langinfo_l(THOUSEP, locale);
    freelocale(locale);
  }
  return separator.empty() ? "," : separator;
}

std::string Model() {
  utsname system{};
  return uname(&system) == 0 ? fmt::format("{} {}", system.sysname, system.machine) : "unknown";
}

std::string Clipboard() {
  if (!HasDesktop()) return g_Clipboard;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
  g_Clipboard = text;
  if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

bool OpenUrl(const std::string& url) {
  if (!IsWebOrMailAddress(url)) {
    Log::Warning("Not a web or mail address: {}", url);
    return false;
  }
  g_LastOpenedUrl = url;
  // A desktop that fails to open the address is only logged: the result still says accepted.
  if (HasDesktop() && SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
  return true;
}

const std::string& LastOpenedUrl() { return g_LastOpenedUrl; }

std::string EscapeUrl(const std::string& text) {
  constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
  std::string escaped;
  for (const char letter : text) {
    const bool plain = kUnreserved.find(letter) != std::string_view::npos;
    // A space becomes "%20". Without the cast a byte such as 0xC3 could be formatted as a negative
    // number instead of "%C3".
    escaped += plain ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
  }
  return escaped;
}

}  // namespace engine::Device
